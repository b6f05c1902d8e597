#include "main_loop.h"
#include "interaction_fixture.h"

#include <wx/choice.h>
#include <wx/slider.h>

#include <functional>
#include <tuple>

namespace
{
// A change of a setting, and what it must have stored.
struct SettingChange
{
    const char* name;
    std::function<void()> apply;
    std::function<bool()> applied;
    int demoModeAfter; // -1: the mode is not changed
};

std::vector<SettingChange> SettingChanges()
{
    return {
        {"InputChoice", [] { SelectChoice(theFrame->m_inputChoice, RectangularInput); },
         [] { return theDemo.inputPattern == RectangularInput; }, -1},
        {"SizeSlider", [] { MoveSlider(theFrame->m_sizeSlider, 12); },
         [] { return theDemo.gridWidth == 12 && theDemo.gridHeight == 12; }, -1},
        {"ThresholdSlider", [] { MoveSlider(theFrame->m_thresholdSlider, 50); },
         [] { return theDemo.threshold == 50; }, -1},
        {"TransformChoice", [] { SelectChoice(theFrame->m_transformChoice, EuclideanChamfer); },
         [] { return theDemo.transformType == EuclideanChamfer; }, -1},
        {"CompleteMode", [] { SelectChoice(theFrame->m_demoModeChoice, CompleteTransform); },
         [] { return theDemo.demoMode == CompleteTransform; }, CompleteTransform},
        {"SingleStepMode", [] { SelectChoice(theFrame->m_demoModeChoice, SingleStepDemo); },
         [] { return theDemo.demoMode == SingleStepDemo; }, SingleStepDemo},
        {"AnimatedMode", [] { SelectChoice(theFrame->m_demoModeChoice, AnimatedDemo); },
         [] { return theDemo.demoMode == AnimatedDemo; }, AnimatedDemo},
    };
}

using ResetCase = std::tuple<ControllerState, SettingChange>;

class SettingChangeTest : public InteractionTest, public ::testing::WithParamInterface<ResetCase>
{
};

// Whatever the demo was doing, a new setting stops the timer and puts the demo
// back to its start (or straight to the end in "Complete transform").
TEST_P(SettingChangeTest, StopsTheTimerAndStartsTheDemoAgain)
{
    const ControllerState state = std::get<0>(GetParam());
    const SettingChange& change = std::get<1>(GetParam());
    ASSERT_TRUE(Reach(state));
    const int modeAfter = change.demoModeAfter >= 0 ? change.demoModeAfter : theDemo.demoMode;

    change.apply();
    EXPECT_TRUE(change.applied());
    const bool complete = modeAfter == CompleteTransform;
    // No stage's explanation is left over from before the reset.
    EXPECT_EQ(StatusText(), complete ? SummaryText(theDemo.transformType) : "");

    // No tick is left to step the fresh transform on.
    const int stage = theDemo.stage;
    EXPECT_TRUE(StoppedAtStart(complete, CompleteStage(theDemo.transformType)));
    EXPECT_EQ(theDemo.stage, stage);
}

INSTANTIATE_TEST_SUITE_P(
    FromEveryState, SettingChangeTest,
    ::testing::Combine(::testing::Values(ControllerState::Complete, ControllerState::Stepping,
                                         ControllerState::Running, ControllerState::Paused,
                                         ControllerState::FinishedTicking, ControllerState::Finished),
                       ::testing::ValuesIn(SettingChanges())),
    [](const ::testing::TestParamInfo<ResetCase>& p) {
        return ControllerStateName(std::get<0>(p.param)) + "_" + std::get<1>(p.param).name;
    });
} // namespace
