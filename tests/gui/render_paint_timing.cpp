/*
 * Times forced repaints of the canvas for a small grid and a large one, then prints both medians
 * and records them as test properties.
 */
#include "main_loop.h"
#include "render_checks.h"

#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/stopwatch.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
// Figures only, never a pass mark: run with --gtest_also_run_disabled_tests.
using RenderPaintTiming = WindowTest;

double MedianRepaintMs(int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
    {
        wxStopWatch watch;
        // Refresh only marks the canvas as needing a paint; Update carries it out before
        // returning, so the paint falls within the measured time.
        theCanvas->Refresh(false);
        theCanvas->Update();
        times.push_back(watch.TimeInMicro().ToDouble() / 1000.0);
    }
    std::sort(times.begin(), times.end());
    // With 21 runs this is entry 10, with ten times on either side, so a few slow paints hardly
    // move it. At least one run is needed.
    return times[times.size() / 2];
}

TEST_F(RenderPaintTiming, DISABLED_MedianRepaintOfSmallAndLargeGrids)
{
    RunLoopFor(100);
    const double small = MedianRepaintMs(21);
    SelectChoice(theFrame->m_demoModeChoice, CompleteTransform);
    MoveSlider(theFrame->m_sizeSlider, 400);
    ASSERT_EQ(theDemo.gridWidth, 400);
    RunLoopFor(100);
    const double large = MedianRepaintMs(21);
    std::printf("repaint, median of 21: 15 x 15 demo %.2f ms, 400 x 400 complete %.2f ms\n", small, large);
    RecordProperty("repaint_15_ms", std::to_string(small));
    RecordProperty("repaint_400_ms", std::to_string(large));
}
} // namespace
