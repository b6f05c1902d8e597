#pragma once

#include "cell_raster.h"

#include <wx/glcanvas.h>

// The OpenGL view of the grid: one grid cell is one unit of world space and
// the whole grid fills the view. It paints the grid, lets the user draw the
// input with the mouse and steps the demo with the space key.
class MyGLCanvas : public wxGLCanvas
{
public:
    MyGLCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
               const wxString& name);
    ~MyGLCanvas() override;

    // Viewport and projection for a view of width x height logical pixels over
    // the current grid; records the size as the canvas size of the demo.
    void ResizeView(int width, int height);

    // Draws the current grid into the back buffer and reads it back as rows
    // of RGB bytes, bottom row first, each exactly canvasWidth x 3 bytes.
    // Reading the front buffer after a swap is not reliable (Mesa under Xvfb
    // and composited desktops give black), so the view is drawn again for the read.
    void ReadViewPixels(unsigned char* buffer);

    bool IsInitialised() const { return m_initialised; }

    // The view is drawn as one picture computed on the CPU, whose cost does
    // not grow with the number of cells or characters. Tests and benchmarks
    // switch it off to compare with the plain drawing of one square per cell.
    static void UseCellRaster(bool use);

private:
    void InitGL();
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnDropFiles(wxDropFilesEvent& event);

    // Sets the viewport in physical pixels for the last recorded size.
    void ApplyViewport();
    void SetViewport(int width, int height);
    // In "Complete transform" mode an unfinished transform is run to its end;
    // in a demo mode the first paint of a finished transform ends the demo.
    void ApplyCompletionRule();
    // The view's drawing, from the clear to the grid lines, without the swap.
    void DrawScene(int font);
    void DrawCellRaster(int font);

    wxGLContext* m_context;
    bool m_initialised;
    int m_width;
    int m_height;
    int m_lastFont = 0; // the text font of the last paint, for redrawing it
    int m_viewportWidth = 0; // physical pixels
    int m_viewportHeight = 0;
    CellRaster m_raster;

    wxDECLARE_EVENT_TABLE();
};

extern MyGLCanvas* theCanvas;
