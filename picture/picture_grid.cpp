/*
 * Makes a picture the input grid, getting the array first so that a refusal returns before
 * anything is installed.
 */
#include "picture_grid.h"

#include "demo_state.h"
#include "grid_fit.h"
#include "picture_files.h"

bool InstallPicture(const wxImage& image)
{
    const int W = image.GetWidth();
    const int H = image.GetHeight();
    int* grey = GreyGridForNewInput(W, H);
    if (!grey)
        return false;
    // ConvertToGrey fills the array while the arguments are evaluated, before InstallGreyGrid
    // runs.
    InstallGreyGrid(W, H, grey, ConvertToGrey(image, grey));
    theDemo.threshold = PictureThreshold(theDemo.greyMin, theDemo.greyMax);
    return true;
}
