#pragma once

#include <string>

// The seven bitmap fonts of the view's text, as constant tables. A glyph record
// is a byte sequence: the width w, then `height` rows bottom row first, each
// ceil(w / 8) bytes, leftmost pixel in the most significant bit.
struct BitmapFont
{
    const char* name;  // the X font the glyphs were made from
    int characterCount; // 256
    int height;
    const unsigned char* const* glyphs; // indexed by character code 0 to 255
    float xorig;
    float yorig;
};

// The font of a selector 1 to 7, or null for any other selector.
const BitmapFont* FindBitmapFont(int selector);

// Width in pixels of a character of a font (its advance); the font must exist.
int GlyphWidth(const BitmapFont& font, int character);

// Sum of the glyph widths of a string (how far the raster position moves).
int TextWidth(const BitmapFont& font, const char* text);

// A UTF-8 text in the fonts' characters, which are Latin-1: the narrow
// no-break space as a no-break space, the typographic apostrophe and minus
// sign as ASCII's, any other character beyond Latin-1 as '?'. ASCII stays as
// it is.
std::string InFontCharacters(const std::string& utf8);
