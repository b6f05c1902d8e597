#pragma once

// What the X server shows, read through any connection to it: pixels of a
// window or of the screen, the pop-up windows it shows, and whether a window
// manager runs. The toolkit's tests and the built program's share it; none of
// it needs the toolkit.

#include <ostream>
#include <vector>

// Xlib's display, without Xlib's macros in every test that reads pixels.
struct _XDisplay;
using XDisplay = _XDisplay;

struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

std::ostream& operator<<(std::ostream& out, const Rgb& pixel);

struct ServerImage
{
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels; // top row first

    Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The root window of the display's default screen: the whole screen.
unsigned long ScreenWindow(XDisplay* display);

// A rectangle of any X window (the root window for the whole screen), after
// everything this connection has sent is drawn; empty (width 0) when it
// cannot be read, e.g. when part of it lies off the screen.
ServerImage ReadWindowFromServer(XDisplay* display, unsigned long window, int x, int y, int width, int height);
// The whole of a window; empty when it cannot be read.
ServerImage ReadWholeWindow(XDisplay* display, unsigned long window);

// Which pixels are dark, as text is on a light widget, row by row.
std::vector<bool> DarkPixels(const ServerImage& image);
int CountDark(const std::vector<bool>& dark);
// The number of pixels that are dark in one mask and not in the other;
// masks of different sizes differ everywhere.
int DarkDifference(const std::vector<bool>& a, const std::vector<bool>& b);

struct ScreenRect
{
    int x, y, width, height;
};

// The screen rectangles of the mapped pop-up windows (menus, the lists of
// choices): windows the window manager does not frame.
std::vector<ScreenRect> ShownPopups(XDisplay* display);

// Whether a window manager runs on the display: it announces itself on the
// root window (_NET_SUPPORTING_WM_CHECK).
bool WindowManagerRunning(XDisplay* display);
