#include "case_names.h"
#include "main_loop.h"
#include "render_checks.h"

#include <wx/choice.h>

namespace
{
class RenderDemoEndTest : public WindowTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(RenderDemoEndTest, PaintAfterTheLastStepEndsTheSingleStepDemo)
{
    MoveSlider(theFrame->m_sizeSlider, 10); // fewer steps, same ending
    SelectChoice(theFrame->m_transformChoice, GetParam());
    const int complete = CompleteStage(GetParam());
    const int limit = 4 * theDemo.gridWidth * theDemo.gridHeight + 20;
    int presses = 0;
    while (theDemo.stage != ShownFinishedStage && presses < limit)
    {
        PressDemoButton();
        ++presses;
        // Each press repaints at once, so no paint ever leaves the
        // transform sitting at its final stage.
        ASSERT_NE(theDemo.stage, complete) << "after press " << presses;
        if (theDemo.stage != ShownFinishedStage)
        {
            ASSERT_EQ(ButtonLabel(), "Next demo step") << "after press " << presses;
        }
    }
    ASSERT_EQ(theDemo.stage, ShownFinishedStage);
    EXPECT_EQ(ButtonLabel(), "Reset demo");
    // The finished transform is drawn without a scan highlight.
    EXPECT_EQ(CellsOffTheRules(ViewPixels()), "");
}

using RenderAnimatedDemoEndTest = RenderDemoEndTest;

TEST_P(RenderAnimatedDemoEndTest, TimerRunsTheDemoToResetDemo)
{
    // A small grid keeps the run short. The ticks must come slower than a
    // step and its paint take, or the event pump never runs dry.
    MoveSlider(theFrame->m_sizeSlider, 10);
    MoveSlider(theFrame->m_speedSlider, 40);
    SelectChoice(theFrame->m_transformChoice, GetParam());
    SelectChoice(theFrame->m_demoModeChoice, AnimatedDemo);
    PressDemoButton();
    ASSERT_TRUE(theFrame->m_timer->IsRunning());
    ASSERT_TRUE(RunLoopUntil([] { return theDemo.stage == ShownFinishedStage; }, 60000)) << "stage " << theDemo.stage;
    EXPECT_EQ(ButtonLabel(), "Reset demo");
}

INSTANTIATE_TEST_SUITE_P(AllTransforms, RenderDemoEndTest, ::testing::Values(0, 1, 2, 3), TransformCaseName);
// One transform of each family: the timer path is the same for both of a family.
INSTANTIATE_TEST_SUITE_P(OnePerFamily, RenderAnimatedDemoEndTest,
                         ::testing::Values(ChamferTransform, EuclideanCityBlock), TransformCaseName);
} // namespace
