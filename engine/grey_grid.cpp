#include "grey_grid.h"

#include "demo_state.h"
#include "grid_arrays.h"

#include <algorithm>

void InstallGreyGrid(int width, int height, int* levels)
{
    DemoState& s = theDemo;
    const long long cells = static_cast<long long>(width) * height;
    const auto [lowest, highest] = std::minmax_element(levels, levels + cells);
    s.greyMin = *lowest;
    s.greyMax = *highest;
    s.gridWidth = width;
    s.gridHeight = height;
    s.inputPattern = BlankInput;
    delete[] s.greyImage;
    s.greyImage = levels;
}

void InstallGreyGrid(int width, int height, const std::vector<int>& levels)
{
    int* copy = AllocateGridArray(static_cast<long long>(levels.size()));
    std::copy(levels.begin(), levels.end(), copy);
    InstallGreyGrid(width, height, copy);
}
