#pragma once

#include "grid_options.h"
#include "grid_output.h"

#include <string>
#include <vector>

// The exact signed distance of the report's grid (--exact) and its
// transform's error against it (--error), in the tool's three formats. Cells
// without an edge point print as "none" (text), an empty field (CSV) or null
// (JSON).
std::string FormatExact(const GridReport& report, OutputFormat format);

// A W x H map (row-major, tenths of a pixel) as CSV rows, or as the JSON
// member `name` holding one array a row (no comma after it).
void AppendMapCsvRows(std::string& out, int W, int H, const std::vector<int>& cells);
void AppendMapJsonRows(std::string& out, const char* name, int W, int H, const std::vector<int>& cells);

// Refuses (false, with `error` saying why) a transform that has not finished:
// its map is not yet a distance to compare.
bool CanFormatError(const GridReport& report, std::string& error);
std::string FormatError(const GridReport& report, OutputFormat format);
