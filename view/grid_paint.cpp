#include "my_gl_canvas.h"

#include "demo_state.h"
#include "gldraw.h"
#include "my_frame.h"
#include "render_rules.h"
#include "transform_steps.h"
#include "view_picture.h"

#include <wx/dcclient.h>

#include <GL/gl.h>

namespace
{
void DrawText(const std::string& text, int font)
{
    for (unsigned char c : text)
        glutBitmapCharacter(font, c);
}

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
    glRasterPos2f(static_cast<float>(x) + 0.05f, static_cast<float>(H - y - 1) + 0.1f);
    DrawText(CellText(s, x, y), font);
    if (highlight.highlighted)
    {
        glRasterPos2f(static_cast<float>(x) + 0.05f, static_cast<float>(H - y - 1) + 0.7f);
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
} // namespace

void MyGLCanvas::ApplyCompletionRule()
{
    DemoState& s = theDemo;
    const int complete = CompleteStage(s.transformType);
    if (s.demoMode == CompleteTransform)
    {
        if (s.stage < complete)
            RunTransformToCompletion();
    }
    else if (s.stage == complete)
    {
        theFrame->ShowDemoFinished();
        s.stage = ShownStage;
    }
}

namespace
{
bool useCellRaster = true;
} // namespace

void MyGLCanvas::UseCellRaster(bool use) { useCellRaster = use; }

void MyGLCanvas::DrawCellRaster(int font)
{
    const std::vector<std::uint32_t>& pixels = m_raster.Render(theDemo, m_viewportWidth, m_viewportHeight, font);
    // Place the picture at the viewport's lower left corner, in pixel units.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, m_viewportWidth, 0.0, m_viewportHeight, -1.0, 1.0);
    glRasterPos2i(0, 0);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glDrawPixels(m_viewportWidth, m_viewportHeight, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    glPopClientAttrib();
    glPopMatrix();
}

void MyGLCanvas::DrawScene(int font)
{
    const DemoState& s = theDemo;
    glDrawBuffer(GL_BACK);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (useCellRaster)
    {
        DrawCellRaster(font);
        return;
    }
    const float colourScale = ColourScale(s.gridWidth, s.gridHeight);
    for (int y = 0; y < s.gridHeight; ++y)
        for (int x = 0; x < s.gridWidth; ++x)
            DrawCell(s, x, y, font, colourScale);
    if (font != 0)
        DrawGridLines(s.gridWidth, s.gridHeight);
}

void MyGLCanvas::OnPaint(wxPaintEvent&)
{
    // A paint handler must create a paint DC even though GL does the drawing.
    wxPaintDC dc(this);
    SetCurrent(*m_context);
    if (!m_initialised)
    {
        InitGL();
        m_initialised = true;
        // The window's layout may have given the view another size than the
        // one start-up assumed; the grid must fill the view and the mouse
        // mapping must match it.
        const wxSize client = GetClientSize();
        if (client.x != m_width || client.y != m_height)
            ResizeView(client.x, client.y);
    }

    // The font follows the stage at the start of the paint, before the
    // completion rule may move it on.
    m_lastFont = ViewFont(theDemo, theDemo.canvasWidth, theDemo.canvasHeight);
    ApplyCompletionRule();

    DrawScene(m_lastFont);
    glFlush();
    SwapBuffers();
}
