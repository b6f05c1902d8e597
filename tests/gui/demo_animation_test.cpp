#include "main_loop.h"
#include "interaction_fixture.h"

#include <wx/choice.h>
#include <wx/slider.h>

#include <vector>

namespace
{
std::vector<int> Distances()
{
    return std::vector<int>(theDemo.distanceMap, theDemo.distanceMap + theDemo.gridWidth * theDemo.gridHeight);
}

class AnimatedDemoTest : public InteractionTest, public ::testing::WithParamInterface<PressWay>
{
};

// Ready -> Running -> Paused -> Running -> Finished, ticking -> Ready.
TEST_P(AnimatedDemoTest, PressesStartPauseContinueAndResetTheAnimation)
{
    const PressWay way = GetParam();
    MoveSlider(theFrame->m_sizeSlider, 10);
    SelectChoice(theFrame->m_demoModeChoice, AnimatedDemo);
    ASSERT_TRUE(ControllerIs("Start demo", true, false, 1));
    // A slow timer, so the checks below come before the first tick.
    MoveSlider(theFrame->m_speedSlider, 1000);
    EXPECT_EQ(theDemo.demoSpeed, 1000);
    EXPECT_FALSE(theFrame->m_timer->IsRunning());
    EventCounter ticks(theFrame, wxEVT_TIMER);

    // The press that starts the timer makes no step itself.
    ASSERT_TRUE(Press(way));
    EXPECT_TRUE(ControllerIs("Pause demo", true, true, 1));
    EXPECT_EQ(theFrame->m_timer->GetInterval(), 1000);
    EXPECT_EQ(StatusText(), "");

    ASSERT_TRUE(Press(way));
    EXPECT_TRUE(ControllerIs("Continue demo", true, false, 1));

    // Continue at the interval stored while paused; the ticks step the scans.
    MoveSlider(theFrame->m_speedSlider, SafeInterval);
    EXPECT_FALSE(theFrame->m_timer->IsRunning());
    ASSERT_TRUE(Press(way));
    EXPECT_EQ(ButtonLabel(), "Pause demo");
    EXPECT_TRUE(theFrame->m_timer->IsRunning());
    EXPECT_EQ(theFrame->m_timer->GetInterval(), SafeInterval);
    // Wait for a step of the forward scan: the scan has left its first cell.
    ASSERT_TRUE(RunLoopUntil([] { return theDemo.stage == 3 && theDemo.scanX > 1; }));
    EXPECT_EQ(StatusText(), StageText(false, 3));

    // Pausing mid-scan freezes the scan where it is.
    ASSERT_TRUE(Press(way));
    EXPECT_EQ(ButtonLabel(), "Continue demo");
    EXPECT_FALSE(theFrame->m_timer->IsRunning());
    const int pausedStage = theDemo.stage;
    const int pausedX = theDemo.scanX;
    const int pausedY = theDemo.scanY;
    RunLoopFor(2 * SafeInterval);
    EXPECT_EQ(theDemo.stage, pausedStage);
    EXPECT_EQ(theDemo.scanX, pausedX);
    EXPECT_EQ(theDemo.scanY, pausedY);

    // Running to the end relabels the button; the timer goes on.
    ASSERT_TRUE(Press(way));
    EXPECT_TRUE(theFrame->m_timer->IsRunning());
    ASSERT_TRUE(RunAnimationToItsEnd());
    EXPECT_TRUE(ControllerIs("Reset demo", true, true, ShownFinishedStage));
    EXPECT_EQ(StatusText(), StageText(false, 5));

    // Finished, ticking: the timer goes on, each tick only repaints.
    const std::vector<int> finished = Distances();
    const int ticksAtEnd = ticks.Count();
    ASSERT_TRUE(RunLoopUntil([&] { return ticks.Count() >= ticksAtEnd + 3; }));
    EXPECT_TRUE(ControllerIs("Reset demo", true, true, ShownFinishedStage));
    EXPECT_EQ(Distances(), finished);

    ASSERT_TRUE(Press(way));
    EXPECT_TRUE(ControllerIs("Start demo", true, false, 1));
    EXPECT_EQ(StatusText(), "");
    EXPECT_TRUE(Near(CellCentrePixel(5, 5), 0.6f, 0.6f, 0.6f));
    const int ticksAtReset = ticks.Count();
    RunLoopFor(2 * SafeInterval);
    EXPECT_EQ(ticks.Count(), ticksAtReset);
    EXPECT_EQ(theDemo.stage, 1);
}

INSTANTIATE_TEST_SUITE_P(Presses, AnimatedDemoTest, ::testing::Values(PressWay::Button, PressWay::SpaceKey),
                         [](const ::testing::TestParamInfo<PressWay>& p) { return PressWayName(p.param); });

struct SpeedCase
{
    ControllerState state;
    bool restarts; // the timer runs at the new interval at once
};

class SpeedSliderTest : public InteractionTest, public ::testing::WithParamInterface<SpeedCase>
{
};

TEST_P(SpeedSliderTest, RestartsARunningTimerAndOtherwiseOnlyStoresTheInterval)
{
    const SpeedCase c = GetParam();
    ASSERT_TRUE(Reach(c.state));
    // No events are processed from here to the checks, so no tick comes in between.
    const std::string label = ButtonLabel();
    const bool wasRunning = theFrame->m_timer->IsRunning();
    const int stage = theDemo.stage;

    MoveSlider(theFrame->m_speedSlider, 400);
    EXPECT_EQ(theDemo.demoSpeed, 400);
    EXPECT_EQ(theFrame->m_timer->IsRunning(), c.restarts);
    if (c.restarts)
    {
        EXPECT_EQ(theFrame->m_timer->GetInterval(), 400);
    }
    EXPECT_EQ(ButtonLabel(), label);
    EXPECT_EQ(wasRunning, c.restarts);
    EXPECT_EQ(theDemo.stage, stage);
}

INSTANTIATE_TEST_SUITE_P(States, SpeedSliderTest,
                         ::testing::Values(SpeedCase{ControllerState::SingleStepReady, false},
                                           SpeedCase{ControllerState::Stepping, false},
                                           SpeedCase{ControllerState::AnimatedReady, false},
                                           SpeedCase{ControllerState::Running, true},
                                           SpeedCase{ControllerState::Paused, false},
                                           SpeedCase{ControllerState::FinishedTicking, true}),
                         [](const ::testing::TestParamInfo<SpeedCase>& p) {
                             return ControllerStateName(p.param.state);
                         });

} // namespace
