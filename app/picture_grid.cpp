#include "picture_grid.h"

#include "demo_state.h"
#include "picture_files.h"

namespace
{
// The new grid must fit before anything of the old one is given up: the grey
// levels are allocated here and kept, the distance and offset arrays are tried
// once and released again (the reset replaces the old ones when the size differs).
int* AllocateGridFor(int W, int H)
{
    const long long cells = static_cast<long long>(W) * H;
    int* grey = TryAllocateGridArray(cells);
    int* distances = grey ? TryAllocateGridArray(cells) : nullptr;
    int* offsets = distances ? TryAllocateGridArray(2 * cells) : nullptr;
    const bool fits = offsets != nullptr;
    delete[] offsets;
    delete[] distances;
    if (!fits)
    {
        delete[] grey;
        return nullptr;
    }
    return grey;
}
} // namespace

bool InstallPicture(const wxImage& image)
{
    const int W = image.GetWidth();
    const int H = image.GetHeight();
    int* grey = AllocateGridFor(W, H);
    if (!grey)
        return false;
    ConvertToGrey(image, grey);
    InstallGreyGrid(W, H, grey);
    theDemo.threshold = PictureThreshold(theDemo.greyMin, theDemo.greyMax);
    return true;
}
