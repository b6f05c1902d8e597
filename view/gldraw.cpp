#include "gldraw.h"

#include "bitmap_fonts.h"

#include <wx/log.h>

#include <GL/gl.h>

#include <cstdlib>

void glutBitmapCharacter(int font, int character)
{
    // wxLogGeneric is compiled at every wxDEBUG_LEVEL, unlike wxLogDebug, and
    // still drops the message when the debug level is disabled at run time.
    const BitmapFont* bitmapFont = FindBitmapFont(font);
    if (bitmapFont == nullptr)
    {
        wxLogGeneric(wxLOG_Debug, "Unknown font in glutBitmapCharacter");
        std::exit(1);
    }
    // One unsigned test rejects 0, negative codes and codes above 255.
    if (static_cast<unsigned>(character) - 1u > 254u)
    {
        wxLogGeneric(wxLOG_Debug, "Unknown character in glutBitmapCharacter");
        std::exit(1);
    }

    const unsigned char* glyph = bitmapFont->glyphs[character];
    const GLsizei width = glyph[0];

    // Glyph rows are byte-aligned and tightly packed; the caller's unpack
    // settings are put back afterwards.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, 0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBitmap(width, bitmapFont->height, bitmapFont->xorig, bitmapFont->yorig,
        static_cast<GLfloat>(width), 0.0f, glyph + 1);
    glPopClientAttrib();
}
