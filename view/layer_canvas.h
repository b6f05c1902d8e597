#pragma once

#include "bitmap_fonts.h"
#include "error_layer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

// The RGB picture the layers' rasters draw on (error_raster, nearest_raster),
// with the few shapes they need.

constexpr LayerColour Black = {0, 0, 0};
constexpr LayerColour White = {255, 255, 255};
constexpr LayerColour LineGrey = {200, 200, 200};

class Canvas
{
public:
    Canvas(int width, int height) : m_width(width), m_height(height), m_rgb(3 * static_cast<size_t>(width) * height, 255) {}

    void Set(int x, int y, LayerColour c)
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return;
        unsigned char* p = &m_rgb[3 * (static_cast<size_t>(y) * m_width + x)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }

    void Fill(int x0, int y0, int x1, int y1, LayerColour c) // [x0, x1) x [y0, y1)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                Set(x, y, c);
    }

    // `text` with its box centred on (cx, cy).
    void Text(const BitmapFont& font, const std::string& text, int cx, int cy, LayerColour c)
    {
        int x = cx - TextWidth(font, text.c_str()) / 2;
        const int bottom = cy + font.height / 2 - static_cast<int>(font.yorig) / 2;
        for (char ch : text)
        {
            const unsigned char* glyph = font.glyphs[static_cast<unsigned char>(ch)];
            const int w = glyph[0], rowBytes = (w + 7) / 8;
            for (int row = 0; row < font.height; ++row)
                for (int col = 0; col < w; ++col)
                    if (glyph[1 + row * rowBytes + col / 8] & (0x80 >> (col % 8)))
                        Set(x + col, bottom - row, c);
            x += w;
        }
    }

    std::vector<unsigned char> Take() { return std::move(m_rgb); }

private:
    int m_width, m_height;
    std::vector<unsigned char> m_rgb;
};


// Black or white, whichever reads better on `c`.
inline LayerColour TextColourOn(LayerColour c)
{
    return 299 * c.r + 587 * c.g + 114 * c.b > 128000 ? Black : White;
}

// Where a layer's W x H cells fall in a view of viewWidth x viewHeight
// pixels: square cells, as large as fit, centred.
struct LayerGrid
{
    int W, H;
    double side, left, top;

    LayerGrid(int width, int height, int viewWidth, int viewHeight)
        : W(width), H(height),
          side(std::min(static_cast<double>(viewWidth) / width, static_cast<double>(viewHeight) / height)),
          left((viewWidth - side * width) / 2), top((viewHeight - side * height) / 2)
    {
    }

    int ColumnAt(int px) const { return static_cast<int>(std::floor((px + 0.5 - left) / side)); }
    int RowAt(int py) const { return static_cast<int>(std::floor((py + 0.5 - top) / side)); }
    int CellLeft(int x) const { return static_cast<int>(std::lround(left + x * side)); }
    int CellTop(int y) const { return static_cast<int>(std::lround(top + y * side)); }

    // Light grey lines between cells of 6 pixels or more.
    void DrawLines(Canvas& canvas) const
    {
        if (side < 6)
            return;
        for (int x = 0; x <= W; ++x)
            canvas.Fill(CellLeft(x), CellTop(0), CellLeft(x) + 1, CellTop(H), LineGrey);
        for (int y = 0; y <= H; ++y)
            canvas.Fill(CellLeft(0), CellTop(y), CellLeft(W), CellTop(y) + 1, LineGrey);
    }
};
