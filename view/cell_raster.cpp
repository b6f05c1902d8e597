#include "cell_raster.h"

#include "render_rules.h"
#include "view_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The cell under each pixel centre along one axis, or -1 in the margin: a
// centre on an edge belongs to the cell that starts there, as GL fills it.
void CellsAlongAxis(int cells, int pixels, std::vector<int>& cellOf)
{
    cellOf.assign(pixels, -1);
    int k = 0;
    long start = SnappedEdge(0, cells, pixels);
    long end = SnappedEdge(1, cells, pixels);
    for (int i = 0; i < pixels; ++i)
    {
        const long centre = 256L * i;
        while (k < cells && centre >= end)
        {
            ++k;
            start = end;
            end = SnappedEdge(k + 1, cells, pixels);
        }
        if (k < cells && centre >= start)
            cellOf[i] = k;
    }
}
} // namespace

std::array<float, 256> CellRaster::RoundedProductLevels()
{
    // Positive floats order like their bit patterns: bisect the bits for the
    // first float whose product with 255 rounds to n or more.
    std::array<float, 256> levels{};
    for (int n = 1; n < 256; ++n)
    {
        std::uint32_t low = 0, high = 0x3f800000u; // 0 and 1.0
        while (high - low > 1)
        {
            const std::uint32_t middle = low + (high - low) / 2;
            float value;
            std::memcpy(&value, &middle, sizeof value);
            if (std::nearbyint(value * 255.0f) >= static_cast<float>(n))
                high = middle;
            else
                low = middle;
        }
        std::memcpy(&levels[n], &high, sizeof high);
    }
    return levels;
}

unsigned char CellRaster::ColourByte(float component) const
{
    // The last level that begins at or below the component: start from the
    // nearest level, which is at most a step or two off.
    int level = static_cast<int>(std::clamp(component, 0.0f, 1.0f) * 255.0f + 0.5f);
    while (level > 0 && component < m_levelStart[level])
        --level;
    while (level < 255 && component >= m_levelStart[level + 1])
        ++level;
    return static_cast<unsigned char>(level);
}

const std::vector<std::uint32_t>& CellRaster::Render(const DemoState& state, int viewWidth, int viewHeight, int font)
{
    m_width = viewWidth;
    m_height = viewHeight;
    m_gridWidth = state.gridWidth;
    m_gridHeight = state.gridHeight;
    const int W = state.gridWidth;
    const int H = state.gridHeight;
    constexpr std::uint32_t Black = 0xff000000u;
    const size_t rowPixels = static_cast<size_t>(viewWidth);
    m_pixels.assign(rowPixels * viewHeight, Black);
    CellsAlongAxis(W, viewWidth, m_cellOfColumn);
    CellsAlongAxis(H, viewHeight, m_bandOfRow);

    const float colourScale = ColourScale(W, H);
    int previousRow = -1;
    for (int j = 0; j < viewHeight; ++j)
    {
        // Pixel rows count from the bottom, grid rows from the top.
        const int band = m_bandOfRow[j];
        if (band < 0)
            continue;
        const int y = H - 1 - band;
        std::uint32_t* out = m_pixels.data() + rowPixels * j;
        if (y == previousRow)
        {
            std::memcpy(out, out - rowPixels, rowPixels * sizeof *out);
            continue;
        }
        previousRow = y;
        int lastCell = -1;
        std::uint32_t colour = Black;
        for (int i = 0; i < viewWidth; ++i, ++out)
        {
            const int x = m_cellOfColumn[i];
            if (x < 0)
                continue;
            if (x != lastCell)
            {
                const Colour c = ShownCellColour(state, x, y, colourScale);
                colour = Black | std::uint32_t{ColourByte(c.r)} << 16 | std::uint32_t{ColourByte(c.g)} << 8 |
                         ColourByte(c.b);
                lastCell = x;
            }
            *out = colour;
        }
    }
    if (font != 0)
    {
        DrawCellTexts(state, font);
        DrawGridLines(state);
    }
    return m_pixels;
}
