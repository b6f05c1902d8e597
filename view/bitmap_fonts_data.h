#pragma once

#include "bitmap_fonts.h"

// The seven fonts in selector order (selector 1 first), generated from the
// glyph list by tools/gen_bitmap_fonts.py.
extern const BitmapFont bitmapFontTable[7];

// Length in bytes of the glyph record of each font (selector - 1) and code,
// for checking the generated tables against their own width bytes.
extern const unsigned short bitmapGlyphRecordSizes[7][256];
