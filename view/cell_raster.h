#pragma once

#include "demo_state.h"

#include <array>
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

    // How the GL driver stores a float colour component in an 8-bit channel:
    // level n begins at levelStart[n] (levelStart[0] is 0). Drivers differ in
    // how they round, so the view asks its own; until then, round to nearest.
    void SetColourLevels(const std::array<float, 256>& levelStart) { m_levelStart = levelStart; }
    unsigned char ColourByte(float component) const;

private:
    std::array<float, 256> m_levelStart = NearestLevels();
    static std::array<float, 256> NearestLevels();

    std::vector<unsigned char> m_pixels;
    std::vector<int> m_cellOfColumn; // grid column under each pixel column, or -1 in the margin
    std::vector<int> m_bandOfRow;    // world row under each pixel row (from the bottom), or -1
};
