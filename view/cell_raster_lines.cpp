#include "cell_raster.h"

#include "view_geometry.h"

#include <cstdlib>

namespace
{
// The pixels a one-pixel line lights along its length, by the diamond-exit
// rule: those whose diamond (|dx| + |dy| < 1/2 around the centre) the line
// leaves. Positions are in 1/256 pixel relative to pixel centres, `across`
// the line's offset from the centre of the row or column it runs along.
template <typename Light>
void LightAlongLine(long from, long to, long across, int pixels, Light light)
{
    const long halfWidth = 128 - std::labs(across);
    for (int i = 0; i < pixels; ++i)
    {
        const long exit = 256L * i + halfWidth;
        if (from < exit && exit < to)
            light(i);
    }
}

// The row or column a line at `position` runs through; a line exactly between
// two takes the lower one, as GL does.
int LineIndex(long position, long& across)
{
    const long centred = position + 128; // relative to pixel edges
    const int index = static_cast<int>((centred - 1) >= 0 ? (centred - 1) / 256 : -1);
    across = position - 256L * index;
    return index;
}
} // namespace

void CellRaster::DrawGridLines(const DemoState& state)
{
    const int W = state.gridWidth;
    const int H = state.gridHeight;
    auto light = [this](int column, int row) {
        m_pixels[static_cast<size_t>(row) * m_width + column] = White;
    };
    const long left = SnappedEdge(0, W, m_width), right = SnappedEdge(W, W, m_width);
    const long bottom = SnappedEdge(0, H, m_height), top = SnappedEdge(H, H, m_height);
    for (int i = 0; i <= H; ++i)
    {
        long across = 0;
        const int row = LineIndex(SnappedEdge(i, H, m_height), across);
        if (row >= 0 && row < m_height)
            LightAlongLine(left, right, across, m_width, [&](int column) { light(column, row); });
    }
    for (int j = 0; j <= W; ++j)
    {
        long across = 0;
        const int column = LineIndex(SnappedEdge(j, W, m_width), across);
        if (column >= 0 && column < m_width)
            LightAlongLine(bottom, top, across, m_height, [&](int row) { light(column, row); });
    }
}
