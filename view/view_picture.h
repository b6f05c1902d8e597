#pragma once

#include "cell_raster.h"
#include "demo_state.h"

#include <vector>

// The text font the view's paint chooses for a state shown at a view size
// (0: no text and no grid lines).
int ViewFont(const DemoState& state, int viewWidth, int viewHeight);

// The view of a state as a picture: viewWidth x viewHeight RGB pixels, top
// row first, drawn by the same cell raster as the window's view. A picture
// saved from the window and one made here from the same state and size are
// the same pixel for pixel.
std::vector<unsigned char> ViewPicture(CellRaster& raster, const DemoState& state, int viewWidth, int viewHeight);

// Turns the raster's pixels (bottom row first, 0xAARRGGBB words) into RGB
// bytes with the top row first.
void RasterToPicture(const std::vector<std::uint32_t>& pixels, int width, int height, unsigned char* rgb);

// The same as RGBA bytes, alpha opaque, for a browser's canvas.
void RasterToRgba(const std::vector<std::uint32_t>& pixels, int width, int height, unsigned char* rgba);
