#include "cell_raster.h"

#include "render_rules.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The view shows world [-0.01, cells + 0.01] over its pixels; the cell under
// the centre of pixel i is the whole part of its world coordinate, or -1 in
// the margin.
int CellUnderPixelCentre(int pixel, int pixels, int cells)
{
    const double world = (pixel + 0.5) * (cells + 0.02) / pixels - 0.01;
    if (world < 0.0 || world >= cells)
        return -1;
    return static_cast<int>(world);
}
} // namespace

unsigned char ColourByte(float component)
{
    const float clamped = std::clamp(component, 0.0f, 1.0f);
    return static_cast<unsigned char>(std::lround(clamped * 255.0f));
}

const std::vector<unsigned char>& CellRaster::Render(const DemoState& state, int viewWidth, int viewHeight)
{
    const int W = state.gridWidth;
    const int H = state.gridHeight;
    const size_t rowBytes = 3 * static_cast<size_t>(viewWidth);
    m_pixels.assign(rowBytes * viewHeight, 0);
    m_cellOfColumn.resize(viewWidth);
    for (int i = 0; i < viewWidth; ++i)
        m_cellOfColumn[i] = CellUnderPixelCentre(i, viewWidth, W);

    const float colourScale = ColourScale(W, H);
    int previousRow = -1;
    for (int j = 0; j < viewHeight; ++j)
    {
        // Pixel rows count from the bottom, grid rows from the top.
        const int band = CellUnderPixelCentre(j, viewHeight, H);
        if (band < 0)
            continue;
        const int y = H - 1 - band;
        unsigned char* out = m_pixels.data() + rowBytes * j;
        if (y == previousRow)
        {
            std::memcpy(out, out - rowBytes, rowBytes);
            continue;
        }
        previousRow = y;
        int lastCell = -1;
        unsigned char rgb[3] = {0, 0, 0};
        for (int i = 0; i < viewWidth; ++i, out += 3)
        {
            const int x = m_cellOfColumn[i];
            if (x < 0)
                continue;
            if (x != lastCell)
            {
                const Colour c = ShownCellColour(state, x, y, colourScale);
                rgb[0] = ColourByte(c.r);
                rgb[1] = ColourByte(c.g);
                rgb[2] = ColourByte(c.b);
                lastCell = x;
            }
            out[0] = rgb[0];
            out[1] = rgb[1];
            out[2] = rgb[2];
        }
    }
    return m_pixels;
}
