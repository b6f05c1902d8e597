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
