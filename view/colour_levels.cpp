/*
 * Measures the context's float-to-byte rounding by experiment: it draws one pixel per level in a
 * trial grey, reads the block back and narrows 255 searches at once, so the whole table costs 31
 * draws and reads. GL state is saved before the first change and restored at the end, while the
 * back buffer keeps the test pixels.
 */
#include "colour_levels.h"

#include <GL/gl.h>

#include <cstdint>
#include <cstring>

namespace
{
float FloatOfBits(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
} // namespace

std::array<float, 256> MeasureColourLevels()
{
    glPushAttrib(GL_VIEWPORT_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_PIXEL_MODE_BIT | GL_TRANSFORM_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, 16.0, 0.0, 16.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, 16, 16);
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);

    // Positive floats order like their bit patterns, so each level's start is
    // found exactly by bisecting the bits between 0 and 1.0; one pixel a level.
    std::uint32_t low[256], high[256];
    for (int n = 0; n < 256; ++n)
    {
        low[n] = 0;                // stored below n
        high[n] = 0x3f800000u;     // 1.0: stored as n or more
    }
    unsigned char stored[16 * 16 * 3];
    // The range spans just under 2 to the 30th bit patterns, so 30 halvings leave neighbours; in a
    // further round middle equals low and nothing changes.
    for (int round = 0; round < 31; ++round)
    {
        glBegin(GL_QUADS);
        for (int n = 1; n < 256; ++n)
        {
            const float middle = FloatOfBits(low[n] + (high[n] - low[n]) / 2);
            const int x = n % 16, y = n / 16;
            glColor3f(middle, middle, middle);
            glVertex2i(x, y);
            glVertex2i(x + 1, y);
            glVertex2i(x + 1, y + 1);
            glVertex2i(x, y + 1);
        }
        glEnd();
        glReadPixels(0, 0, 16, 16, GL_RGB, GL_UNSIGNED_BYTE, stored);
        for (int n = 1; n < 256; ++n)
        {
            const std::uint32_t middle = low[n] + (high[n] - low[n]) / 2;
            // Level 37 is drawn at x 5, y 2, so its red byte is stored[111].
            if (stored[3 * n] >= n)
                high[n] = middle;
            else
                low[n] = middle;
        }
    }

    std::array<float, 256> levels{};
    for (int n = 1; n < 256; ++n)
        levels[n] = FloatOfBits(high[n]);

    // Matrices go first, as each pop needs its own matrix mode; the attribute pop then restores
    // the caller's mode.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
    return levels;
}
