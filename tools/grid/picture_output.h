#pragma once

#include "caption_band.h"
#include "grid_options.h"
#include "grid_output.h"

#include <string>
#include <vector>

// The file dialogs' filter (0 to 4: BMP, PNG, JPEG, TIFF, PNM) whose format a
// file name asks for by its ending, in any case: bmp, png, jpg or jpeg, tif
// or tiff, pnm or ppm. -1 for any other ending.
int PictureFilterOfName(const std::string& path);

// True when the name ends in .gif, in any case.
bool IsGifName(const std::string& path);

// Writes width x height RGB pixels, top row first, as a picture of the view
// in the format the file name asks for. On failure `error` says why.
bool WriteViewPicture(const std::string& path, int width, int height, std::vector<unsigned char>& rgb,
                      std::string& error);

// What the caption of the engine's state after `report` tells, when the
// options ask for one (--caption).
std::optional<CaptionFacts> CaptionOf(const GridOptions& options, const GridReport& report);

// With facts, puts the caption band below a width x height picture and adds
// its height to `height`; without, leaves both as they are.
void AddCaption(const std::optional<CaptionFacts>& caption, std::vector<unsigned char>& rgb, int width, int& height);

// Writes the picture of the engine's current state for the options' map
// (StatePicture: the view as the window's "Save view" would, the exact map or
// the error layer) to options.renderFile, with the caption below when one is
// given.
bool RenderViewFile(const GridOptions& options, std::optional<CaptionFacts> caption, std::string& error);
