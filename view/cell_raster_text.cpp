#include "cell_raster.h"

#include "bitmap_fonts.h"
#include "render_rules.h"

#include <algorithm>
#include <cmath>

namespace
{
// The window coordinate of a world coordinate along one axis of a view that
// shows [-0.01, cells + 0.01] over `pixels`, in single precision as GL
// transforms a raster position.
float WindowCoordinate(float world, int cells, int pixels)
{
    const double low = -0.01, high = cells + 0.01;
    const float scale = static_cast<float>(2.0 / (high - low));
    const float offset = static_cast<float>(-(high + low) / (high - low));
    const float ndc = scale * world + offset;
    const float half = static_cast<float>(pixels) * 0.5f;
    return ndc * half + half;
}

constexpr std::uint32_t White = 0xffffffffu;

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
            const float left = WindowCoordinate(static_cast<float>(x) + 0.05f, W, m_width);
            const float base = static_cast<float>(H - y - 1);
            DrawText(CellText(state, x, y), font, left, WindowCoordinate(base + 0.1f, H, m_height), order);
            const ScanHighlight highlight = HighlightFor(state, x, y);
            if (highlight.highlighted)
                DrawText(LabelText(state, x, y, highlight.weight), font, left,
                         WindowCoordinate(base + 0.7f, H, m_height), order);
        }
    }
}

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
