#pragma once

// Real pointer and keyboard input from outside the process, through xdotool,
// as a user's would come: nothing in this process runs the toolkit's loop
// while it is sent (the toolkit's own simulator yields after each event,
// which never ends while a 1 ms timer keeps the queue full).

#include <wx/gdicmn.h>

#include <string>

// Runs xdotool with these arguments; true when it succeeded.
bool Xdo(const std::string& arguments);

// Moves the pointer to a screen point and, when `click` is set, clicks there.
bool PointerTo(wxPoint screen, bool click);

// Presses and releases keys, e.g. "alt+f", "space", "Escape".
bool Keys(const std::string& keys);
