#include "my_gl_canvas.h"

#include "completion_rule.h"
#include "demo_state.h"
#include "gldraw.h"
#include "my_frame.h"
#include "render_rules.h"
#include "transform_steps.h"
#include "view_picture.h"

#include <wx/dcclient.h>

#include <GL/gl.h>

void MyGLCanvas::ApplyCompletionRule()
{
    if (CompleteOrMarkShown())
        theFrame->ShowDemoFinished();
}

namespace
{
bool useCellRaster = true;
} // namespace

void MyGLCanvas::UseCellRaster(bool use) { useCellRaster = use; }

void MyGLCanvas::DrawCellRaster(int font)
{
    const std::vector<std::uint32_t>& pixels = m_raster.Render(theDemo, m_viewportWidth, m_viewportHeight, font);
    DrawViewPixels(m_viewportWidth, m_viewportHeight, pixels.data());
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
    CHECK_GL_ERRORS();
    glFlush();
    SwapBuffers();
}
