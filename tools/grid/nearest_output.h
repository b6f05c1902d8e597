#pragma once

#include "grey_matrix.h"
#include "grid_options.h"
#include "lesson_report.h"
#include "nearest_edge.h"

#include <string>

// --nearest: the edge point every cell's distance refers to, exact and the
// transform's own, for the finished transform.
struct NearestReport
{
    LessonSettings settings;
    NearestEdgeMap map;
};

// Runs the demo of `options` in step mode and maps its finished transform's
// nearest edge points; false, with a one-line message in `error`, when the
// options stop the transform before its end.
bool RunNearestReport(const GridOptions& options, const GreyMatrix* grey, NearestReport& report, std::string& error);

// Text: both maps as tables of x,y in pixels, the transform's with a '*' where
// its point is not the nearest. CSV: one line a cell. JSON: exactNearest and
// transformNearest as rows of [x, y] (null for none), and notNearest as rows
// of 0 and 1.
std::string FormatNearest(const NearestReport& report, OutputFormat format);

// A half-pixel coordinate in pixels: "3", "3.5".
std::string PixelsOfHalves(int halves);
