#pragma once

#include <vector>

// Makes a grid of grey levels the input, as a loaded picture does: the grid
// size becomes width x height, the pattern choice blank, and the grey range the
// smallest and largest level, the zero border included. `levels` is a grid
// array (grid_arrays.h) of width x height levels, row-major, with a zero
// border; the state takes it in place of the old one. The transform is left
// for ResetTransform.
void InstallGreyGrid(int width, int height, int* levels);

// The same with a copy of `levels`.
void InstallGreyGrid(int width, int height, const std::vector<int>& levels);
