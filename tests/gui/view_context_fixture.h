#pragma once

#include "window_fixture.h"

#include <wx/glcanvas.h>

#include <memory>

// GL calls made by the test itself, with a context of its own on the real
// view: the viewport covers the view, one unit per pixel, drawing to the back
// buffer and reading from it, cleared to black, white current.
class ViewContextTest : public WindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Resizes the view (see SetViewClientSize) and makes a new context on it.
    void ResizeView(wxSize size);

    int m_width = 0;
    int m_height = 0;

private:
    void MakeContext();

    std::unique_ptr<wxGLContext> m_context;
};
