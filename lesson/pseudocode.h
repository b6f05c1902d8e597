#pragma once

#include "scan_candidates.h"

#include <string>
#include <vector>

// Each transform's pass as a few lines of pseudocode, the line each step runs,
// and what a step did in one sentence, for lessons that show the rule beside
// the grid it works on. Written here, next to the stages they describe, so the
// page and the tool cannot tell them differently.

// The lines of `transformType`'s whole run, from the seeding to the border.
const std::vector<std::string>& PseudocodeLines(int transformType);

// The same lines for a demo's variant: a chamfer mask of the user's own
// (`mask` set, on the chamfer) names its weights in its half steps, the
// mended 8-point rule (`mended`, on the 8-point transform) says that a
// diagonal neighbour across the edge offers its magnitude. Line for line as
// the transform's own, so that PseudocodeLineOfStage serves them too.
std::vector<std::string> PseudocodeLines(int transformType, const MaskWeights& mask, bool mended);

// The line that a step beginning at `stage` runs, or -1 for a stage that runs
// none (the reset before the first step, a complete transform).
int PseudocodeLineOfStage(int transformType, int stage);

// What a step did, in words made from its own record: `before` holds the
// candidates the step compared (FindScanCandidates just before it), for any
// stage. "Cell (6, 4): 9, from the upper-left neighbour, −5 + 14".
std::string StepSentence(int transformType, const ScanCandidates& before);
// The same for a chamfer mask of the user's own (`mask` set), in its half steps.
std::string StepSentence(int transformType, const ScanCandidates& before, const MaskWeights& mask);

// A value as the course writes it: "−5" with a true minus sign, and "max" or
// "−max" for a cell no distance has reached.
std::string CourseNumber(int value);

// Tenths of a pixel as pixels with one decimal: "1.1", "−0.5".
std::string CoursePixels(int tenths);

// `text` with every hyphen before a number ("-5", "-max") or between spaces
// ("a - b") as a true minus sign.
std::string WithMinusSigns(const std::string& text);
