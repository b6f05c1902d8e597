#pragma once

#include "demo_state.h"

#include <vector>

// The view without text, computed on the CPU: every pixel takes the colour of
// the cell under its centre, exactly where the per-cell squares would put it.
// The cost follows the view's pixels, not the grid's cells, so a picture of
// millions of cells paints as fast as a small grid.
class CellRaster
{
public:
    // Fills the image for a view of viewWidth x viewHeight physical pixels:
    // RGB bytes, bottom row first, rows tightly packed (as GL reads and draws them).
    const std::vector<unsigned char>& Render(const DemoState& state, int viewWidth, int viewHeight);

private:
    std::vector<unsigned char> m_pixels;
    std::vector<int> m_cellOfColumn; // grid column under each pixel column, or -1 in the margin
};

// The 8-bit value a colour component becomes in the frame buffer.
unsigned char ColourByte(float component);
