#pragma once

// Helpers of the rendering tests: where the projection puts the grid in the
// view's pixels, and comparisons of those pixels with the view's drawing rules.

#include "control_events.h"
#include "render_rules.h"
#include "window_fixture.h"

#include <functional>
#include <string>
#include <vector>

// Presses the demo button until the scan stands at (scanX, scanY) in `stage`;
// false if the transform ends first.
bool StepDemoTo(int stage, int scanX, int scanY);

using Pixels = std::vector<unsigned char>; // canvasWidth x canvasHeight RGB, top row first

// Inclusive pixel rectangle of the view, row 0 at the top.
struct PixelRect
{
    int left, top, right, bottom;
};

// The columns (or rows, of the top-down image) that a grid line may take: one,
// or the two beside a pixel edge when the line lies exactly on that edge.
struct PixelSpan
{
    int first, last;
};
// Where the projection puts the grid line at world x = j and at world y = i.
PixelSpan GridLineColumns(int j);
PixelSpan GridLineRows(int i);
// The pixels of cell (x, y) strictly between its four grid lines.
PixelRect CellInterior(int x, int y);

// The colour the drawing rules give cell (x, y) in the current state.
Colour RuleColour(int x, int y);

bool IsWhite(Rgb pixel);
int CountWhite(const Pixels& pixels, PixelRect area);

// One line per cell whose centre pixel differs from RuleColour; empty if none.
std::string CellsOffTheRules(const Pixels& pixels);

// The grid reaches every edge of a width x height picture of the view: the
// pixels `inset` in from its four corners show the corner cells' rule
// colours. One line per corner that does not; empty if none.
std::string CornersOffTheRules(int width, int height, int inset, const std::function<Rgb(int x, int y)>& pixelAt);
