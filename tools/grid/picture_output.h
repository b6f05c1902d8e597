#pragma once

#include <wx/image.h>

#include <string>
#include <vector>

// The picture format a file name asks for by its extension (any case): png,
// bmp, jpg or jpeg, tif or tiff, pnm or ppm, gif; wxBITMAP_TYPE_INVALID for
// any other.
wxBitmapType PictureTypeOfName(const std::string& path);

// Empties the toolkit's registry of image handlers and registers the one for
// `type` (one of the types above).
void RegisterHandlerFor(wxBitmapType type);

// Writes width x height RGB pixels, top row first, as a picture of the view
// in the format the file name asks for. On failure `error` says why.
bool WriteViewPicture(const std::string& path, int width, int height, std::vector<unsigned char>& rgb,
                      std::string& error);
