#pragma once

#include "exact_steps.h"
#include "grey_matrix.h"
#include "grid_options.h"

#include <string>
#include <vector>

// --transform exact: the exact signed distance pass by pass (lesson/exact_steps.h).
struct ExactStepsReport
{
    int width = 0;
    int height = 0;
    int threshold = 0;
    std::string inputTitle;
    long step = 0; // the steps taken: all in complete mode, else --steps (at most the end)
    long end = 0;
    ExactSteps::Pass pass = ExactSteps::Pass::Columns; // of the next step
    int line = -1;                                   // the column or row the next step works
    // Per cell, row-major: tenths as the map shows them, NoEdgePoint for
    // none, and cells not reached yet at -/+LargeValue by their side.
    std::vector<int> map;
    bool columnStep = false; // what the last step did, when there was one
    ExactColumnStep column;
    ExactRowStep row;
};

// Runs the engine as --exact does (for the grey levels, the threshold and a
// map to draw on) and steps the exact distance as far as `options` asks.
ExactStepsReport RunExactSteps(const GridOptions& options, const GreyMatrix* grey);

// Text: the settings, where the steps stand, the map and the last step's
// work. CSV: the map alone, values as stored (empty for none). JSON: the
// same as the text, the map as rows (null for none) and the last step as
// "lastStep".
std::string FormatExactSteps(const ExactStepsReport& report, OutputFormat format);
