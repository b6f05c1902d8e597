/*
 * Runs the grid demo in step mode and turns a reached state into a lesson, or turns a breakpoint
 * into a step count. StartTimeline prepares the engine and points its status texts at a string the
 * caller owns, and a Timeline over that string then moves the engine. RunLessonReport and
 * ResolveBreakpoint both follow this path and hand the status line back before returning. The
 * engine state is the shared theDemo, so settings and candidates describe whatever step the
 * timeline last reached.
 */
#include "lesson_report.h"

#include "chamfer_mask.h"
#include "counted_words.h"
#include "engine.h"
#include "grid_run.h"
#include "language.h"
#include "timeline.h"

#include <algorithm>
#include <utility>

namespace
{
std::string CellText(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

std::string OutsideGrid(const std::string& option)
{
    // The last column and row are one less than the size: an 8 x 6 grid is reported as columns 0
    // to 7, rows 0 to 5.
    const int w = theDemo.gridWidth, h = theDemo.gridHeight;
    return Filled("%s: the cell is outside the %s x %s grid (columns 0 to %s, rows 0 to %s)",
                  {option, std::to_string(w), std::to_string(h), std::to_string(w - 1), std::to_string(h - 1)});
}

} // namespace

std::string StartTimeline(const GridOptions& options, const GreyMatrix* grey, std::string& shown)
{
    GridOptions demo = options;
    demo.demoMode = SingleStepDemo;
    const std::string title = PrepareGridEngine(demo, grey);
    // The sink keeps a reference to `shown`, so that string must outlive it. It is set before the
    // reset so that a text sent by the reset already lands there.
    SetStatusSink([&shown](const std::string& text) { shown = text; });
    ResetTransform();
    return title;
}

LessonSettings DemoSettings(std::string inputTitle, long end)
{
    LessonSettings settings;
    settings.transformType = theDemo.transformType;
    settings.width = theDemo.gridWidth;
    settings.height = theDemo.gridHeight;
    settings.threshold = theDemo.threshold;
    settings.inputTitle = std::move(inputTitle);
    settings.end = end;
    if (RunsOwnMask(theDemo.transformType, theDemo.mask))
        settings.mask = theDemo.mask;
    settings.mended = RunsMendedRule(theDemo.transformType, theDemo.mendedDiagonals);
    return settings;
}

bool ResolveBreakpoint(GridOptions& options, const GreyMatrix* grey, std::string& error)
{
    if (!options.breakpoint)
        return true;
    const Breakpoint& b = *options.breakpoint;
    std::string shown;
    StartTimeline(options, grey, shown);
    Timeline timeline(shown);
    bool hit = false;
    // A pass boundary names no cell, so its x and y are not checked.
    if (b.kind != Breakpoint::PassBoundary && !timeline.CellInGrid(b.x, b.y))
        error = OutsideGrid(BreakpointOption(b));
    else
    {
        // A start past the end is cut to the end: with 100 steps in all, --steps 150 searches from
        // 100.
        const long from = options.allSteps ? timeline.End() : std::min<long>(options.steps, timeline.End());
        timeline.GoTo(from);
        hit = timeline.RunToBreakpoint(b);
        if (hit)
        {
            // The hit is handed on through the options: a search from step 5 that stops at 12
            // leaves steps at 12, and allSteps must go or it would override that count.
            options.steps = static_cast<int>(timeline.Position());
            options.allSteps = false;
        }
        else
            error = Filled("%s: the breakpoint never hits between step %s and the end (step %s)",
                           {BreakpointOption(b), std::to_string(from), std::to_string(timeline.End())});
    }
    SetStatusSink(nullptr);
    return hit;
}

bool RunLessonReport(const GridOptions& options, const GreyMatrix* grey, std::string& out, std::string& error)
{
    std::string shown;
    std::string title = StartTimeline(options, grey, shown);
    Timeline timeline(shown);
    LessonSettings settings = DemoSettings(std::move(title), timeline.End());

    // Every early exit goes through here, because the sink must be released before `shown` goes
    // out of scope.
    const auto refuse = [&error](const std::string& problem) {
        SetStatusSink(nullptr);
        error = problem;
        return false;
    };
    if (options.explain && !timeline.CellInGrid(options.explainX, options.explainY))
        return refuse(OutsideGrid("--explain " + CellText(options.explainX, options.explainY)));
    const long steps = options.allSteps ? settings.end : options.steps;
    // The end itself is allowed: with 100 steps in all, 100 passes and 101 is refused.
    if (steps > settings.end)
        return refuse("--steps " + std::to_string(steps) + ": the transform is complete after " +
                      Counted(settings.end, "step", "steps"));
    // The candidates are read from theDemo, so the engine has to stand at the requested step
    // before they are looked for.
    timeline.GoTo(steps);
    settings.step = steps;

    if (options.explain)
        out = FormatStory({settings, TellCellStory(timeline, options.explainX, options.explainY)}, options.format);
    else
        out = FormatCandidates({settings, FindScanCandidates(theDemo)}, options.format);
    SetStatusSink(nullptr);
    return true;
}
