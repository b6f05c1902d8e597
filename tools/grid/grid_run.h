#pragma once

#include "grey_matrix.h"
#include "grid_options.h"
#include "grid_report.h"

// Runs the engine as the program does: start-up values, the chosen settings,
// the input (a built-in pattern, or `grey` when given), the reset, then the
// requested step calls of the current family. The report borrows the engine's
// arrays, so it is valid until the engine runs again.
GridReport RunGridEngine(const GridOptions& options, const GreyMatrix* grey);
