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

// The grey level "Load data" gives each pixel of a picture: the mean of its
// red, green and blue; the outermost ring is 0. `pixels` holds width x height
// pixels, row-major, `bytesPerPixel` bytes each with red, green and blue
// first; `grey` receives width x height levels.
void GreyLevelsOfPixels(const unsigned char* pixels, int width, int height, int bytesPerPixel, int* grey);

// The threshold "Load data" sets for a new picture: half way up its grey levels.
int PictureThreshold(int greyMin, int greyMax);
