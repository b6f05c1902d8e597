#pragma once

#include "cell_story.h"
#include "grey_matrix.h"
#include "grid_options.h"
#include "scan_candidates.h"

#include <string>

// The lessons the tool prints instead of its report: the candidates at the
// scan cell of the step reached, and a cell's story. Both run the demo in step
// mode, whatever --mode says.

// What every lesson names first: the settings and where the run stands.
struct LessonSettings
{
    int transformType = 0;
    int width = 0;
    int height = 0;
    int threshold = 0;
    std::string inputTitle;
    long step = 0; // the step count reached
    long end = 0;  // the step count of the complete stage
    MaskWeights mask;    // a chamfer mask of the user's own, on the chamfer; unset for 10/14
    bool mended = false; // the mended 8-point rule, on the 8-point transform
};

struct CandidatesReport
{
    LessonSettings settings;
    ScanCandidates found;
};

struct StoryReport
{
    LessonSettings settings;
    CellStory story;
};

// The demo of `options` in step mode at its reset, ready for a timeline;
// the engine's texts go to `shown` until the caller hands the status line
// back (SetStatusSink(nullptr)). Returns where the grey levels came from.
std::string StartTimeline(const GridOptions& options, const GreyMatrix* grey, std::string& shown);

// The settings of the demo StartTimeline prepared, read from `inputTitle`,
// `end` and the engine, at step 0.
LessonSettings DemoSettings(std::string inputTitle, long end);

// Runs the lesson `options` asks for and formats it into `out`; false, with
// a one-line message in `error` and nothing in `out`, for a cell outside the
// grid or a step count past the end.
bool RunLessonReport(const GridOptions& options, const GreyMatrix* grey, std::string& out, std::string& error);

// Moves --steps on to the step at which the breakpoint of `options`, if any,
// stops the demo (in step mode); false, with a one-line message in `error`
// and `options` as they were, for a cell outside the grid or a breakpoint that
// never hits before the end.
bool ResolveBreakpoint(GridOptions& options, const GreyMatrix* grey, std::string& error);

std::string FormatCandidates(const CandidatesReport& report, OutputFormat format);
std::string FormatStory(const StoryReport& report, OutputFormat format);
