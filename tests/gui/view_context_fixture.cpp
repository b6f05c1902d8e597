/*
 * Gives a test its own GL context on the open window's canvas. MakeContext sets the projection and
 * buffers afresh after a resize, because a new context starts with GL's defaults.
 */
#include "view_context_fixture.h"

#include <GL/gl.h>

#include <cmath>

void ViewContextTest::SetUp()
{
    WindowTest::SetUp();
    if (HasFatalFailure())
        return;
    MakeContext();
}

void ViewContextTest::TearDown()
{
    m_context.reset();
    WindowTest::TearDown();
}

void ViewContextTest::ResizeView(wxSize size)
{
    m_context.reset();
    ASSERT_TRUE(SetViewClientSize(size));
    MakeContext();
}

void ViewContextTest::MakeContext()
{
    m_context = std::make_unique<wxGLContext>(theCanvas);
    ASSERT_TRUE(theCanvas->SetCurrent(*m_context));
    // GL counts physical pixels: 101 logical units at scale 1.5 round to 152.
    const double scale = theCanvas->GetContentScaleFactor();
    m_width = static_cast<int>(std::lround(theCanvas->GetClientSize().x * scale));
    m_height = static_cast<int>(std::lround(theCanvas->GetClientSize().y * scale));
    glViewport(0, 0, m_width, m_height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, m_width, 0, m_height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
    // The default of 4 would pad rows whose byte count is no multiple of 4 and overrun tightly
    // sized buffers.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
}
