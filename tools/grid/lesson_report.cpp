#include "lesson_report.h"

#include "engine.h"
#include "grid_run.h"
#include "timeline.h"

namespace
{
std::string CellText(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
} // namespace

bool RunLessonReport(const GridOptions& options, const GreyMatrix* grey, std::string& out, std::string& error)
{
    GridOptions demo = options;
    demo.demoMode = SingleStepDemo;
    LessonSettings settings;
    settings.inputTitle = PrepareGridEngine(demo, grey);
    std::string shown;
    SetStatusSink([&shown](const std::string& text) { shown = text; });
    ResetTransform();
    Timeline timeline(shown);
    settings.transformType = theDemo.transformType;
    settings.width = theDemo.gridWidth;
    settings.height = theDemo.gridHeight;
    settings.threshold = theDemo.threshold;
    settings.end = timeline.End();

    const auto refuse = [&error](const std::string& problem) {
        SetStatusSink(nullptr);
        error = problem;
        return false;
    };
    if (options.explain && !timeline.CellInGrid(options.explainX, options.explainY))
        return refuse("--explain " + CellText(options.explainX, options.explainY) + ": the cell is outside the " +
                      std::to_string(settings.width) + " x " + std::to_string(settings.height) +
                      " grid (columns 0 to " + std::to_string(settings.width - 1) + ", rows 0 to " +
                      std::to_string(settings.height - 1) + ")");
    const long steps = options.allSteps ? settings.end : options.steps;
    if (steps > settings.end)
        return refuse("--steps " + std::to_string(steps) + ": the transform is complete after " +
                      std::to_string(settings.end) + " steps");
    timeline.GoTo(steps);
    settings.step = steps;

    if (options.explain)
        out = FormatStory({settings, TellCellStory(timeline, options.explainX, options.explainY)}, options.format);
    else
        out = FormatCandidates({settings, FindScanCandidates(theDemo)}, options.format);
    SetStatusSink(nullptr);
    return true;
}
