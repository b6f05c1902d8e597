#pragma once

// Draws one character of a bitmap font (selector 1 to 7, code 1 to 255) at the
// current raster position and moves the position right by the glyph width.
// The context's pixel-unpack state is the same afterwards. An unknown font or
// character is a programming error: it is logged at debug level and the
// process ends with exit status 1.
void glutBitmapCharacter(int font, int character);
