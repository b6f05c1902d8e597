#pragma once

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
// registered. A PNM header that the toolkit's decoder would choke on (a zero
// maximum value divides by zero in it) is refused before it gets there.
bool LoadPicture(wxInputStream& stream, int filterIndex, wxImage& image);

// True when the stream holds what the PNM decoder reads safely: "P1" to "P6"
// alone on the first line, then width, height and (but for P1 and P4) a maximum value of 1 to 65535,
// separated by spaces, tabs or line ends, with # comment lines where the
// decoder takes them; in the plain (text) kinds, every sample a number no
// larger than the maximum. The stream is left
// at its start.
bool PnmHeaderIsSound(wxInputStream& stream);

// The grey level of each pixel is the mean of its red, green and blue; the
// outermost ring is 0. Fills `grey` (width x height ints) and the extremes.
void ConvertToGrey(const wxImage& image, int* grey, int& greyMin, int& greyMax);
