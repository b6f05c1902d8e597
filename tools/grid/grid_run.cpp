#include "grid_run.h"

#include "chamfer_mask.h"
#include "demo.h"
#include "engine.h"
#include "int_text.h"

#include <algorithm>
#include <vector>

namespace
{
// A chamfer mask keeps its values in half steps of its own; every output
// shows them as lengths in tenths of a pixel, as the other transforms' are
// (the reset's +1 and -1, which only say inside and outside, stay as they are).
void ShowMaskValuesInTenths(DemoState& s)
{
    const std::vector<int> tenths = MapInTenths(s);
    std::copy(tenths.begin(), tenths.end(), s.distanceMap);
}
} // namespace

std::string VariantOf(const DemoState& s)
{
    if (RunsOwnMask(s.transformType, s.mask))
        return ", mask " + MaskText(s.mask);
    if (RunsMendedRule(s.transformType, s.mendedDiagonals))
        return ", mended";
    return "";
}

std::string PrepareGridEngine(const GridOptions& options, const GreyMatrix* grey)
{
    DemoState& s = theDemo;
    ApplyStartupValues();
    s.threshold = options.threshold;
    s.transformType = options.transformType;
    s.demoMode = options.demoMode;
    s.mask = options.mask;
    s.mendedDiagonals = options.mendedDiagonals;
    if (grey)
    {
        // As a loaded picture: its size, its grey levels and their range.
        InstallGreyGrid(grey->width, grey->height, grey->cells);
        return options.pictureFile ? "picture " + QuoteFileName(*options.pictureFile)
                                   : "grey file " + QuoteFileName(options.greyFile.value_or(""));
    }
    s.gridWidth = options.gridWidth;
    s.gridHeight = options.gridHeight;
    s.inputPattern = options.inputPattern;
    MakeInputImage();
    return Inputs[s.inputPattern].label;
}

GridReport RunGridEngine(const GridOptions& options, const GreyMatrix* grey)
{
    DemoState& s = theDemo;
    GridReport report;
    report.inputTitle = PrepareGridEngine(options, grey);

    std::optional<std::string> status;
    SetStatusSink([&status](const std::string& text) { status = text; });
    ResetTransform();
    // A step at the complete stage changes nothing (in "Complete transform" it
    // repeats the summary), so stopping there gives what every requested call
    // would have given.
    const int completeStage = CompleteStage(s.transformType);
    for (int call = 0; (options.allSteps || call < options.steps) && s.stage < completeStage; ++call)
        StepTransform();
    SetStatusSink(nullptr);
    ShowMaskValuesInTenths(s); // the run is over: what is left is only shown

    report.width = s.gridWidth;
    report.height = s.gridHeight;
    report.stage = s.stage;
    report.scanX = s.scanX;
    report.scanY = s.scanY;
    report.threshold = s.threshold;
    report.greyMin = s.greyMin;
    report.greyMax = s.greyMax;
    report.transformType = s.transformType;
    report.demoMode = s.demoMode;
    report.variant = VariantOf(s);
    report.status = std::move(status);
    report.greyImage = s.greyImage;
    report.distanceMap = s.distanceMap;
    if (IsEuclidean(s.transformType) && s.stage >= SeededStage) // vectors exist once seeded
        report.offsetMap = s.offsetMap;
    return report;
}

long RunDemoFrames(const GridOptions& options, const GreyMatrix* grey, long every, const FrameSink& frame)
{
    GridOptions demo = options;
    demo.demoMode = SingleStepDemo;
    PrepareGridEngine(demo, grey);
    ResetTransform();
    const int completeStage = CompleteStage(theDemo.transformType);
    long calls = 0;
    const auto show = [&frame]() {
        if (!theDemo.mask.IsSet())
            return frame(theDemo);
        Demo shown(theDemo);
        ShowMaskValuesInTenths(shown.State());
        frame(shown.State());
    };
    if (frame)
        show();
    while (theDemo.stage < completeStage)
    {
        StepTransform();
        ++calls;
        if (frame && (calls % every == 0 || theDemo.stage >= completeStage))
            show();
    }
    return calls;
}
