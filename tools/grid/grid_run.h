#pragma once

#include "grey_matrix.h"
#include "grid_options.h"
#include "grid_output.h"

#include <functional>
#include <string>

// Runs the engine as the program does: start-up values, the chosen settings,
// the input (a built-in pattern, or `grey` when given), the reset, then the
// requested step calls of the current family. The report borrows the engine's
// arrays, so it is valid until the engine runs again.
GridReport RunGridEngine(const GridOptions& options, const GreyMatrix* grey);

// What follows the transform's label for a demo's variant: ", mask 3,4" for a
// chamfer mask of the user's own, ", mended" for the mended 8-point rule, or
// nothing.
std::string VariantOf(const DemoState& s);

// Start-up values, the chosen settings and the input, without the reset;
// returns where the grey levels came from.
std::string PrepareGridEngine(const GridOptions& options, const GreyMatrix* grey);

// The demo of the chosen settings in "Single step demo", whatever the mode:
// `frame` sees the state after the reset, after every `every` step calls and
// after the last one (once, when the two coincide). Returns the number of step
// calls from the reset to the complete stage. A null `frame` only counts.
using FrameSink = std::function<void(const DemoState&)>;
long RunDemoFrames(const GridOptions& options, const GreyMatrix* grey, long every, const FrameSink& frame);
