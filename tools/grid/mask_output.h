#pragma once

#include "grid_options.h"

#include <string>

// --balance: the balanced real 3 x 3 weights on an M x M grid with their
// worst deviation, and, with --mask, the mask's own figures beside them.
std::string FormatBalance(const GridOptions& options);
