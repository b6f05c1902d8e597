#pragma once

// The font tables read the way glBitmap reads them, so tests can tell which
// pixels a string must light.

#include "bitmap_fonts.h"

#include <string>

// True when the glyph's bit at (row, column) is set: row 0 is the bottom row.
// Columns at or beyond the glyph's width are never drawn.
bool GlyphPixel(const BitmapFont& font, int character, int row, int column);

// First and last drawn column of a string laid out from pen position 0;
// last < first when nothing is drawn.
struct InkColumns
{
    int first, last;
    int Width() const { return last - first + 1; }
};
InkColumns TextInk(const BitmapFont& font, const std::string& text);
