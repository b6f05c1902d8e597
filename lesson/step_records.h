#pragma once

#include "weighted.h"

#include <cstddef>
#include <string>
#include <vector>

class Timeline;

// A timeline's steps as a lesson beside the pseudocode reads them: the line
// each step ran, the cells it changed, and for each cell the step that last
// set it. One walk over the timeline records them all, so a press on a line or
// a cell needs no replay.
struct StepRecords
{
    int transformType = 0;
    MaskWeights mask; // a chamfer mask of the user's own, its sentences in its half steps
    int width = 0, height = 0;
    // Per step count k from 1 to the end (index k; index 0 is the reset):
    std::vector<int> stage;                      // `stage` when step k began
    std::vector<int> line;                       // the pseudocode line it ran
    std::vector<std::vector<int>> changedCells;  // cells (x + width * y) whose value or vector it changed
    std::vector<long> lastSet;                   // per cell: the last step that changed it, 0 for none

    long End() const { return static_cast<long>(stage.size()) - 1; }
};

// Walks `timeline` from its reset to its end (coming back to where it was).
StepRecords RecordSteps(Timeline& timeline);

// The cells line `line` changed in its latest run of steps up to `position`:
// the current pass of a scan, or the one before it when another line runs now.
std::vector<int> CellsChangedByLine(const StepRecords& records, int line, long position);

// What step `step` (1 to the end) did, in words made from its record.
std::string SentenceOfStep(Timeline& timeline, const StepRecords& records, long step);
