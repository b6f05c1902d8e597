#pragma once

#include "grid_report.h"

#include <string>

// A printable answer key: the settings, stage and status text, then the grey
// levels, the distance map and, while the Euclidean scans run, the offsets.
std::string FormatText(const GridReport& report);

// The distance map alone, one row a line, values as stored (a spreadsheet gets
// numbers, so no "min"/"max" words).
std::string FormatCsv(const GridReport& report);

// One JSON object with the size, stage, scan position, threshold, grey range,
// status text and the three arrays as rows.
std::string FormatJson(const GridReport& report);

// Appends `text` as a JSON string, quoted and escaped.
void AppendJsonString(std::string& out, const std::string& text);
