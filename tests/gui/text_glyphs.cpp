/*
 * Looks up single bits in a font's packed glyph data and, from those, finds the columns a string
 * lights by moving a pen along by each glyph's width.
 */
#include "text_glyphs.h"

#include <algorithm>
#include <climits>

bool GlyphPixel(const BitmapFont& font, int character, int row, int column)
{
    const unsigned char* glyph = font.glyphs[character];
    const int width = glyph[0];
    if (column < 0 || column >= width || row < 0 || row >= font.height)
        return false;
    // Rows are padded to whole bytes after the leading width byte, leftmost pixel in the top bit:
    // width 9 takes 2 bytes, and column 8 is bit 7 of the second.
    const int bytesPerRow = (width + 7) / 8;
    const unsigned char byte = glyph[1 + row * bytesPerRow + column / 8];
    return (byte >> (7 - column % 8)) & 1;
}

InkColumns TextInk(const BitmapFont& font, const std::string& text)
{
    InkColumns ink{INT_MAX, INT_MIN};
    int pen = 0;
    for (unsigned char c : text)
    {
        const int width = GlyphWidth(font, c);
        for (int column = 0; column < width; ++column)
            for (int row = 0; row < font.height; ++row)
                if (GlyphPixel(font, c, row, column))
                {
                    ink.first = std::min(ink.first, pen + column);
                    ink.last = std::max(ink.last, pen + column);
                }
        pen += width;
    }
    return ink;
}
