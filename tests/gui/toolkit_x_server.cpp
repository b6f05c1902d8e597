/*
 * Passes the toolkit's own X connection to the functions that read windows and move the pointer,
 * and converts between wx rectangles and points and plain coordinates.
 */
#include "toolkit_x_server.h"

#include "my_gl_canvas.h"

#include <wx/utils.h>

XDisplay* ToolkitDisplay() { return static_cast<XDisplay*>(wxGetX11Display()); }

ServerImage ReadViewFromServer() { return ReadWholeWindow(ToolkitDisplay(), theCanvas->GetXWindow()); }

ServerImage ReadScreenFromServer(const wxRect& rect)
{
    XDisplay* display = ToolkitDisplay();
    return ReadWindowFromServer(display, ScreenWindow(display), rect.x, rect.y, rect.width, rect.height);
}

std::vector<wxRect> ShownPopups()
{
    std::vector<wxRect> popups;
    // Not a recursion: the display argument selects the overload that takes one.
    for (const ScreenRect& r : ShownPopups(ToolkitDisplay()))
        popups.emplace_back(r.x, r.y, r.width, r.height);
    return popups;
}

bool WindowManagerRunning() { return WindowManagerRunning(ToolkitDisplay()); }

bool PointerTo(wxPoint screen, bool click) { return PointerTo(ToolkitDisplay(), screen.x, screen.y, click); }
