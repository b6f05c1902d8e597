#pragma once

#include "demo_state.h"

#include <cstdint>

// The view's drawing in GL calls; each needs a current GL context.

// Draws one character of a bitmap font (selector 1 to 7, code 1 to 255) at the
// current raster position and moves the position right by the glyph width.
// The context's pixel-unpack state is the same afterwards. An unknown font or
// character is a programming error: it is logged at debug level and the
// process ends with exit status 1.
void glutBitmapCharacter(int font, int character);

// Cell (x, y) as one flat square in its shown colour; with a font (not 0),
// its text and, when the scan highlights it, its label on top, in white.
void DrawCell(const DemoState& s, int x, int y, int font, float colourScale);

// The lines around and between the cells, in white.
void DrawGridLines(int gridWidth, int gridHeight);

// A picture of width x height 0xAARRGGBB words, bottom row first, at the
// viewport's lower left corner, one word a pixel. Leaves the projection and
// the pixel-unpack state as it found them.
void DrawViewPixels(int width, int height, const std::uint32_t* pixels);

// Reports the GL errors the calls before it left, naming this file and line:
// a debug build fails a toolkit assertion for each; a release build leaves
// the check out, as glGetError may make the driver wait for queued work.
#ifdef NDEBUG
#define CHECK_GL_ERRORS() static_cast<void>(0)
#else
#define CHECK_GL_ERRORS() ReportGLErrors(__FILE__, __LINE__)
#endif
void ReportGLErrors(const char* file, int line);
