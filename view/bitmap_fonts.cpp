/*
 * Finds the constant font tables and measures text with them, taking each byte as one glyph code.
 * UTF-8 text has to go through InFontCharacters first, or TextWidth would count each byte of a
 * longer sequence as a character.
 */
#include "bitmap_fonts.h"

#include "bitmap_fonts_data.h"

const BitmapFont* FindBitmapFont(int selector)
{
    if (selector < 1 || selector > 7)
        return nullptr;
    return &bitmapFontTable[selector - 1];
}

int GlyphWidth(const BitmapFont& font, int character)
{
    // A code with no glyph slot draws nothing, so it takes no room either.
    if (character < 0 || character >= font.characterCount)
        return 0;
    return font.glyphs[character][0];
}

int TextWidth(const BitmapFont& font, const char* text)
{
    int width = 0;
    // Bytes above 127 are Latin-1 codes, not negative ones.
    for (const char* next = text; *next != '\0'; ++next)
        width += GlyphWidth(font, static_cast<unsigned char>(*next));
    return width;
}

std::string InFontCharacters(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        // The mask keeps the lead byte's own code bits: for length 3, 0x7f >> 3 is 0x0f, so 0xe2
        // gives 2.
        unsigned code = length == 1 ? lead : lead & (0x7fu >> length);
        // A sequence cut off by the end of the text is decoded from the bytes there are.
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3fu);
        i += static_cast<std::size_t>(length);
        if (code == 0x202f)
            code = 0xa0;
        else if (code == 0x2019)
            code = '\'';
        else if (code == 0x2212)
            code = '-';
        out += static_cast<char>(code <= 0xff ? code : '?');
    }
    return out;
}
