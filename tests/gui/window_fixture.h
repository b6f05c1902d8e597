#pragma once

#include "demo_state.h"
#include "my_frame.h"
#include "my_gl_canvas.h"
#include "shown_stage.h"
#include "x_server.h"

#include <gtest/gtest.h>

#include <wx/scrolwin.h>
#include <wx/splitter.h>

#include <string>
#include <vector>

// Starts the program as it starts itself, with the picture its command line
// names if any, and waits until its window is shown and its view ready;
// false if they are not.
bool StartProgram(const wxString& picture = wxString());

// Closes the program's main window, waits until it has gone, and forgets the
// program's state, so that the next start begins as a new process would;
// false if the window did not go.
bool CloseProgram();

// The main window's two parts: the splitter that holds the view at its left,
// and the scrolled control panel at its right.
wxSplitterWindow* Splitter();
wxScrolledWindow* ControlPanel();

// Starts the real program's main window for each test, exactly as the program
// starts, and closes it afterwards. A failing test leaves a screenshot of the
// window in the build folder.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The view as the program would save it: canvasWidth x canvasHeight RGB
    // pixels, top row first.
    std::vector<unsigned char> ViewPixels() const;
    // One pixel of the view, (0, 0) the top left.
    static Rgb PixelAt(const std::vector<unsigned char>& pixels, int x, int y);
    // The view's pixel at the centre of grid cell (x, y).
    Rgb CellCentrePixel(int x, int y) const;
    // The centre of grid cell (x, y) in the view's pixels.
    static wxPoint CellCentre(int x, int y);

    // Resizes the window so the view's client area gets exactly this size
    // (the sash decides the width, the window the height); true on success.
    static bool SetViewClientSize(wxSize size);

    static std::string StatusText();
    static std::string ButtonLabel();

    // The colour GL stores for a float colour, within rounding.
    static bool Near(Rgb pixel, float r, float g, float b, int tolerance = 2);

private:
    void SaveScreenshot() const;
};
