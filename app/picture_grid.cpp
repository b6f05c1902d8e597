#include "picture_grid.h"

#include "demo_state.h"
#include "picture_files.h"

bool InstallPicture(const wxImage& image)
{
    const int W = image.GetWidth();
    const int H = image.GetHeight();
    // The new grid must fit before anything of the old one is given up.
    int* grey = AllocateGreyGridThatFits(W, H);
    if (!grey)
        return false;
    ConvertToGrey(image, grey);
    InstallGreyGrid(W, H, grey);
    theDemo.threshold = PictureThreshold(theDemo.greyMin, theDemo.greyMax);
    return true;
}
