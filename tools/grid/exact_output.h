#pragma once

#include "grid_options.h"
#include "grid_output.h"

#include <string>

// The exact signed distance of the report's grid (--exact) and its
// transform's error against it (--error), in the tool's three formats. Cells
// without an edge point print as "none" (text), an empty field (CSV) or null
// (JSON).
std::string FormatExact(const GridReport& report, OutputFormat format);

// Refuses (false, with `error` saying why) a transform that has not finished:
// its map is not yet a distance to compare.
bool CanFormatError(const GridReport& report, std::string& error);
std::string FormatError(const GridReport& report, OutputFormat format);
