#pragma once

#include "demo_state.h"

#include <wx/image.h>

// Makes a decoded picture the input grid as "Load data" does: one cell per
// pixel with its grey level (ConvertToGrey), the grey range of the levels and
// the picture's threshold. False, with nothing changed, when the grid and the
// transform's arrays for it would not fit in memory. The transform is left for
// ResetTransform.
bool InstallPicture(const wxImage& image);
