#include "my_gl_canvas.h"

#include "colour_levels.h"
#include "demo_state.h"
#include "gldraw.h"
#include "view_geometry.h"

#include <GL/gl.h>

#include <cmath>

MyGLCanvas* theCanvas = nullptr;

wxBEGIN_EVENT_TABLE(MyGLCanvas, wxGLCanvas)
    EVT_SIZE(MyGLCanvas::OnSize)
    EVT_ERASE_BACKGROUND(MyGLCanvas::OnEraseBackground)
    EVT_PAINT(MyGLCanvas::OnPaint)
    EVT_MOUSE_EVENTS(MyGLCanvas::OnMouse)
    EVT_KEY_DOWN(MyGLCanvas::OnKeyDown)
    EVT_DROP_FILES(MyGLCanvas::OnDropFiles)
wxEND_EVENT_TABLE()

MyGLCanvas::MyGLCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name)
    : wxGLCanvas(parent, id, nullptr, pos, size, style, name),
      m_context(new wxGLContext(this)),
      m_initialised(false),
      m_width(0),
      m_height(0)
{
    SetBackgroundColour(*wxBLACK);
    // A picture dropped on the view becomes the input.
    DragAcceptFiles(true);
}

MyGLCanvas::~MyGLCanvas() { delete m_context; }

void MyGLCanvas::ApplyViewport()
{
    // GL works in physical pixels; the view's size, the demo's canvas size and
    // the mouse mapping stay in the toolkit's logical pixels.
    const double scale = GetContentScaleFactor();
    SetViewport(static_cast<int>(std::lround(m_width * scale)), static_cast<int>(std::lround(m_height * scale)));
}

void MyGLCanvas::SetViewport(int width, int height)
{
    m_viewportWidth = width;
    m_viewportHeight = height;
    glViewport(0, 0, width, height);
}

void MyGLCanvas::ResizeView(int width, int height)
{
    m_width = width;
    m_height = height;
    SetCurrent(*m_context);
    ApplyViewport();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const ViewInterval across = ViewWorld(theDemo.gridWidth), up = ViewWorld(theDemo.gridHeight);
    glOrtho(across.low, across.high, up.low, up.high, -1.0, 1.0);
    CHECK_GL_ERRORS();
    theDemo.canvasWidth = width;
    theDemo.canvasHeight = height;
}

void MyGLCanvas::InitGL()
{
    SetCurrent(*m_context);
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_FRONT);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    // Every square has one colour; flat shading keeps it exact across the square.
    glShadeModel(GL_FLAT);
    // The cell-raster paint must store colours exactly as drawing them would.
    m_raster.SetColourLevels(MeasureColourLevels());
    CHECK_GL_ERRORS();
}

void MyGLCanvas::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_initialised)
        return;
    GetClientSize(&m_width, &m_height);
    ResizeView(m_width, m_height);
}

void MyGLCanvas::OnEraseBackground(wxEraseEvent&)
{
    // The view is drawn by GL only; erasing would make it flicker.
}

void MyGLCanvas::ReadViewPixels(unsigned char* buffer)
{
    SetCurrent(*m_context);
    if (!m_initialised)
    {
        InitGL();
        m_initialised = true;
    }
    // Drawn at the logical size, so a scaled display still saves the view's size.
    SetViewport(theDemo.canvasWidth, theDemo.canvasHeight);
    DrawScene(m_lastFont);
    glFinish();
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, theDemo.canvasWidth, theDemo.canvasHeight, GL_RGB, GL_UNSIGNED_BYTE, buffer);
    glReadBuffer(GL_FRONT);
    ApplyViewport();
    CHECK_GL_ERRORS();
}
