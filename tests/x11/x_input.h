#pragma once

// Real pointer and keyboard input from outside the process, through xdotool,
// as a user's would come: nothing in the test's process runs a toolkit loop
// while it is sent (the toolkit's own simulator yields after each event,
// which never ends while a 1 ms timer keeps the queue full).

#include "x_server.h"

#include <string>

// Runs xdotool with these arguments; true when it succeeded.
bool Xdo(const std::string& arguments);

// Presses and releases keys, e.g. "alt+f", "space", "Escape".
bool Keys(const std::string& keys);

// Moves the pointer to a point of the screen and, when `click` is set, clicks
// there.
bool PointerTo(XDisplay* display, int screenX, int screenY, bool click);

// The standard output of a shell command.
std::string CommandOutput(const std::string& command);
