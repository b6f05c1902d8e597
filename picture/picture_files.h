#pragma once

#include "demo_state.h"

#include <wx/image.h>

// The five picture formats of "Load data" and "Save view", in the order of
// the file dialogs' filters.
extern const char* const imageWildcard;
extern const wxBitmapType imageFileTypes[5];

// Empties the toolkit's registry of image handlers and registers the one
// handler of the filter's format, so a file is always read or written in the
// format the user chose, never guessed from its name. Returns that format.
wxBitmapType RegisterImageHandler(int filterIndex);

// Reads a picture in the format of the filter, with only that format's handler
// registered. A PNM picture reaches the toolkit's decoder only as its canonical
// copy (pnm_canonical.h); one that breaks the format's rules is refused. A PNG
// file reaches it only when its chunks lie whole inside it (png_chunks.h), a
// BMP file only when it holds the pixel data its header declares
// (bmp_header.h), a TIFF file only when its strips or tiles do (tiff_chunks.h),
// a sequential JPEG only when it is long enough for its frame (jpeg_frame.h).
bool LoadPicture(wxInputStream& stream, int filterIndex, wxImage& image);

// The grey level of each pixel is the mean of its red, green and blue; the
// outermost ring is 0. Fills `grey` (width x height ints) and returns the
// levels' range.
GreyRange ConvertToGrey(const wxImage& image, int* grey);
