/*
 * Turns picture pixels into grey levels and installs a grid of levels as the program's input,
 * replacing size, range and image in the shared state together.
 */
#include "grey_grid.h"

#include "demo_state.h"
#include "grid_arrays.h"

#include <algorithm>

void InstallGreyGrid(int width, int height, int* levels)
{
    DemoState& s = theDemo;
    const long long cells = static_cast<long long>(width) * height;
    // Needs at least one cell, since the results are dereferenced.
    const auto [lowest, highest] = std::minmax_element(levels, levels + cells);
    s.greyMin = *lowest;
    s.greyMax = *highest;
    s.gridWidth = width;
    s.gridHeight = height;
    s.inputPattern = BlankInput;
    // The state now owns `levels`, so it must come from new[] and must not be the array being
    // released here.
    delete[] s.greyImage;
    s.greyImage = levels;
}

void InstallGreyGrid(int width, int height, const std::vector<int>& levels)
{
    // The copy is sized by the vector, which must therefore hold at least width x height levels.
    int* copy = AllocateGridArray(static_cast<long long>(levels.size()));
    std::copy(levels.begin(), levels.end(), copy);
    InstallGreyGrid(width, height, copy);
}

void GreyLevelsOfPixels(const unsigned char* pixels, int width, int height, int bytesPerPixel, int* grey)
{
    for (int y = 0; y < height; ++y)
    {
        const unsigned char* pixel = pixels + static_cast<long long>(bytesPerPixel) * width * y;
        int* row = grey + static_cast<long long>(width) * y;
        for (int x = 0; x < width; ++x, pixel += bytesPerPixel)
        {
            const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            // The division drops the remainder: 10, 20 and 25 give 18.
            row[x] = border ? 0 : (pixel[0] + pixel[1] + pixel[2]) / 3;
        }
    }
}

int PictureThreshold(int greyMin, int greyMax) { return (greyMin + greyMax) / 2; }
