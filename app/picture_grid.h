#pragma once

#include <wx/image.h>

// The threshold "Load data" sets for a new picture: half way up its grey levels.
int PictureThreshold(int greyMin, int greyMax);

// Makes a decoded picture the input grid as "Load data" does: one cell per
// pixel with its grey level (ConvertToGrey), the grey range of the levels and
// the picture's threshold. False, with nothing changed, when the grid and the
// transform's arrays for it would not fit in memory. The transform is left for
// ResetTransform.
bool InstallPicture(const wxImage& image);
