#pragma once

#include "bitmap_fonts.h"
#include "error_layer.h"

#include <cstddef>
#include <string>
#include <vector>

// RGB bytes of a picture, top row first, drawn on without any toolkit: the
// error layer and the caption band paint with it, and write their text in
// the view's own bitmap fonts.
using RgbColour = LayerColour;

class RgbCanvas
{
public:
    RgbCanvas(int width, int height)
        : m_width(width), m_height(height), m_rgb(3 * static_cast<std::size_t>(width) * height, 255)
    {
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void Set(int x, int y, RgbColour c)
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return;
        unsigned char* p = &m_rgb[3 * (static_cast<std::size_t>(y) * m_width + x)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }

    void Fill(int x0, int y0, int x1, int y1, RgbColour c) // [x0, x1) x [y0, y1)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                Set(x, y, c);
    }

    // `text` starting at column `left`, its glyphs' bottom row on row `bottom`.
    void TextAt(const BitmapFont& font, const std::string& text, int left, int bottom, RgbColour c)
    {
        int x = left;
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

    // `text` with its box centred on (cx, cy).
    void Text(const BitmapFont& font, const std::string& text, int cx, int cy, RgbColour c)
    {
        TextAt(font, text, cx - TextWidth(font, text.c_str()) / 2,
               cy + font.height / 2 - static_cast<int>(font.yorig) / 2, c);
    }

    std::vector<unsigned char> Take() { return std::move(m_rgb); }

private:
    int m_width, m_height;
    std::vector<unsigned char> m_rgb;
};
