#pragma once

#include <optional>
#include <string>
#include <vector>

// The state of the engine after a run, as the output formats see it. The
// arrays are borrowed (from the engine, or from a test's own arrays).
struct GridReport
{
    int width = 0;
    int height = 0;
    int stage = 0;
    int scanX = 0;
    int scanY = 0;
    int threshold = 0;
    int greyMin = 0;
    int greyMax = 0;
    int transformType = 0;
    int demoMode = 0;
    std::string variant;                // after the transform's label: ", mask 3,4", or empty
    std::string inputTitle;             // where the grey levels came from
    std::optional<std::string> status;  // the last status text, if any was written
    const int* greyImage = nullptr;     // width x height, row-major
    const int* distanceMap = nullptr;   // width x height, row-major
    const int* offsetMap = nullptr;     // (vx, vy) per cell; null until the Euclidean seeding
};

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

// The lines a text report of a grid opens with: its size, where its grey
// levels came from and its threshold.
void AppendGridLines(std::string& out, int W, int H, const std::string& inputTitle, int threshold);

// A W x H table of one text per cell (row-major), right-aligned under the
// column indexes, with the row index in front.
void AppendStringTable(std::string& out, int W, int H, const std::vector<std::string>& cells);
