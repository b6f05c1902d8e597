#pragma once

// The X server seen through the toolkit's own connection, so that everything
// the toolkit has sent is drawn before a read: the view's pixels in physical
// pixels (on a scaled display the window is larger than the toolkit's
// logical size), the screen with the window manager's frames, pop-ups and
// the toolkit's widgets, which the toolkit's own drawing calls never report,
// and real input from outside the process (x_input.h).

#include "x_input.h"
#include "x_server.h"

#include <wx/gdicmn.h>

#include <vector>

// The toolkit's connection to the X server.
XDisplay* ToolkitDisplay();

// The canvas's own X window; empty (width 0) when it cannot be read, e.g.
// when part of it lies off the screen.
ServerImage ReadViewFromServer();

// The pixels of a rectangle of the screen; empty if it cannot be read.
ServerImage ReadScreenFromServer(const wxRect& rect);

// The screen rectangles of the mapped pop-up windows.
std::vector<wxRect> ShownPopups();

// Whether a window manager runs on the display the toolkit uses.
bool WindowManagerRunning();

// Moves the real pointer to a screen point and, when `click` is set, clicks there.
bool PointerTo(wxPoint screen, bool click);
