#include "gldraw.h"

#include "bitmap_fonts.h"
#include "render_rules.h"
#include "view_geometry.h"

#include <wx/debug.h>
#include <wx/log.h>
#include <wx/string.h>

#include <GL/gl.h>

#include <cstdlib>
#include <string>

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

namespace
{
void DrawText(const std::string& text, int font)
{
    for (unsigned char c : text)
        glutBitmapCharacter(font, c);
}
} // namespace

void DrawCell(const DemoState& s, int x, int y, int font, float colourScale)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    const int d = s.distanceMap[y * W + x];

    const Colour base = CellColour(d, s.transformType, s.stage, colourScale);
    glColor3f(base.r, base.g, base.b);
    const ScanHighlight highlight = HighlightFor(s, x, y);
    if (highlight.highlighted)
        glColor3f(highlight.colour.r, highlight.colour.g, highlight.colour.b);

    glBegin(GL_QUADS);
    glVertex2i(x, H - y - 1);
    glVertex2i(x + 1, H - y - 1);
    glVertex2i(x + 1, H - y);
    glVertex2i(x, H - y);
    glEnd();

    if (font == 0)
        return;
    glColor3f(1.0f, 1.0f, 1.0f);
    const WorldPoint text = CellTextOrigin(x, y, H);
    glRasterPos2f(text.x, text.y);
    DrawText(CellText(s, x, y), font);
    if (highlight.highlighted)
    {
        const WorldPoint label = LabelTextOrigin(x, y, H);
        glRasterPos2f(label.x, label.y);
        DrawText(LabelText(s, x, y, highlight.weight), font);
    }
}

void DrawGridLines(int W, int H)
{
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_LINES);
    for (int i = 0; i <= H; ++i)
    {
        glVertex2i(0, i);
        glVertex2i(W, i);
    }
    for (int j = 0; j <= W; ++j)
    {
        glVertex2i(j, 0);
        glVertex2i(j, H);
    }
    glEnd();
}

void DrawViewPixels(int width, int height, const std::uint32_t* pixels)
{
    // In pixel units from the viewport's lower left corner.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glRasterPos2i(0, 0);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glDrawPixels(width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    glPopClientAttrib();
    glPopMatrix();
}

namespace
{
const char* GLErrorName(GLenum error)
{
    switch (error)
    {
    case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
    case GL_STACK_OVERFLOW: return "GL_STACK_OVERFLOW";
    case GL_STACK_UNDERFLOW: return "GL_STACK_UNDERFLOW";
    case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
    default: return "unknown GL error";
    }
}
} // namespace

void ReportGLErrors(const char* file, int line)
{
    // glGetError clears one flag a call; the same error twice in a row means
    // it cannot be cleared (no current context), so stop there.
    GLenum last = GL_NO_ERROR;
    for (GLenum error = glGetError(); error != GL_NO_ERROR && error != last; error = glGetError())
    {
        wxFAIL_MSG_AT(wxString::Format("%s (0x%04x)", GLErrorName(error), error), file, line, "");
        last = error;
    }
}
