#pragma once

// The view's pixels as the X server holds them: the canvas's own X window,
// read in physical pixels (on a scaled display the window is larger than the
// toolkit's logical size).

#include "window_fixture.h"

#include <vector>

struct ServerImage
{
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels; // top row first

    Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Empty (width 0) when the window cannot be read, e.g. when part of it lies
// off the screen.
ServerImage ReadViewFromServer();

// A rectangle of any X window (the root window for the whole screen), after
// everything the toolkit has sent is drawn; empty when it cannot be read.
ServerImage ReadWindowFromServer(unsigned long window, int x, int y, int width, int height);
