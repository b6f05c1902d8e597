#include "cell_raster.h"

#include "bitmap_fonts.h"
#include "render_rules.h"
#include "view_geometry.h"

#include <cmath>

namespace
{
// The first pixel of a bitmap drawn at raster position `position`. Mesa nudges
// the position up by 0.0001 before it floors, so a position that comes out a
// hair below a whole pixel, as a whole number in exact arithmetic often does
// in single precision, still starts on that pixel.
int BitmapStart(float position, float origin)
{
    constexpr float nudge = 0.0001f;
    return static_cast<int>(std::floor(position + nudge - origin));
}
} // namespace

long CellRaster::OrderOfPixel(int column, int row) const
{
    const int x = m_cellOfColumn[column];
    const int band = m_bandOfRow[row];
    if (x < 0 || band < 0)
        return -1;
    return static_cast<long>(m_gridHeight - 1 - band) * m_gridWidth + x;
}

// A glyph drawn over a cell stays visible only where no later square covers
// it: over its own cell, the cells drawn before it, and the margin.
void CellRaster::DrawText(const std::string& text, int font, float windowX, float windowY, long cellOrder)
{
    const BitmapFont& bitmapFont = *FindBitmapFont(font);
    for (unsigned char character : text)
    {
        const unsigned char* glyph = bitmapFont.glyphs[character];
        const int width = glyph[0];
        const int rowBytes = (width + 7) / 8;
        const int left = BitmapStart(windowX, bitmapFont.xorig);
        const int bottom = BitmapStart(windowY, bitmapFont.yorig);
        for (int j = 0; j < bitmapFont.height; ++j)
        {
            const int row = bottom + j;
            if (row < 0 || row >= m_height)
                continue;
            const unsigned char* bits = glyph + 1 + j * rowBytes;
            for (int i = 0; i < width; ++i)
            {
                const int column = left + i;
                if (column < 0 || column >= m_width || !(bits[i / 8] & (0x80 >> (i % 8))))
                    continue;
                if (OrderOfPixel(column, row) > cellOrder)
                    continue;
                m_pixels[static_cast<size_t>(row) * m_width + column] = White;
            }
        }
        windowX += static_cast<float>(width);
    }
}

void CellRaster::DrawCellTexts(const DemoState& state, int font)
{
    const int W = state.gridWidth;
    const int H = state.gridHeight;
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            const long order = static_cast<long>(y) * W + x;
            const WorldPoint text = CellTextOrigin(x, y, H);
            const float left = WindowCoordinate(text.x, W, m_width);
            DrawText(CellText(state, x, y), font, left, WindowCoordinate(text.y, H, m_height), order);
            const ScanHighlight highlight = HighlightFor(state, x, y);
            if (highlight.highlighted)
                DrawText(LabelText(state, x, y, highlight.weight), font, left,
                         WindowCoordinate(LabelTextOrigin(x, y, H).y, H, m_height), order);
        }
    }
}
