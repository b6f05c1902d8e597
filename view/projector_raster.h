#pragma once

// The view for a projector: the same cells under the same pointer mapping as
// the view, coloured on a high-contrast scale that colour-blind viewers tell
// apart (blues inside, oranges outside, black at the edge), with each cell's
// text drawn as large as the cell allows, in black or white, whichever stands
// out more on that cell. The window's own view is untouched.

#include "demo_state.h"

#include <cstdint>
#include <vector>

struct Rgb
{
    std::uint8_t r, g, b;
};

// The scale's colour of a signed length in tenths, saturating at colourScale.
Rgb ProjectorDistanceColour(double length, float colourScale);

// The colour of cell (x, y) at the state's transform and stage.
Rgb ProjectorCellColour(const DemoState& state, int x, int y, float colourScale);

// The text colour that stands out more on `cell`: black or white.
Rgb ProjectorTextColour(Rgb cell);

// WCAG's contrast ratio of two colours, from 1 to 21.
double ContrastRatio(Rgb a, Rgb b);

// The projector view at width x height pixels, RGBA, top row first.
std::vector<std::uint8_t> RenderProjector(const DemoState& state, int width, int height);
