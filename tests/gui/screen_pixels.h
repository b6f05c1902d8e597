#pragma once

// What the X server shows on the screen, read from the root window: the
// window manager's frames, popups and the toolkit's widgets included, which
// the toolkit's own drawing calls never report.

#include "render_x_pixels.h"

#include <wx/gdicmn.h>

#include <vector>

// The pixels of a rectangle of the screen; empty (width 0) if it cannot be read.
ServerImage ReadScreenFromServer(const wxRect& rect);

// Which pixels are dark, as text is on a light widget, row by row.
std::vector<bool> DarkPixels(const ServerImage& image);
int CountDark(const std::vector<bool>& dark);

// The number of pixels that are dark in one mask and not in the other;
// masks of different sizes differ everywhere.
int DarkDifference(const std::vector<bool>& a, const std::vector<bool>& b);

// The screen rectangles of the mapped pop-up windows (menus, the lists of
// choices): windows the window manager does not frame.
std::vector<wxRect> ShownPopups();
