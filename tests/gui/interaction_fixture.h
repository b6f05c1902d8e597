#pragma once

#include "interaction_driver.h"
#include "transform_texts.h"
#include "window_fixture.h"

#include <string>

// How the user presses the demo button: with the pointer, or with the space
// key while the view has the keyboard focus.
enum class PressWay { Button, SpaceKey };

std::string PressWayName(PressWay way);

// The states of the demo controller, as the user sees them.
enum class ControllerState
{
    Complete,        // "Complete transform": button disabled, transform finished
    SingleStepReady, // "Single step demo", not started
    Stepping,        // "Single step demo", some steps made
    AnimatedReady,   // "Animated demo", not started
    Running,         // "Animated demo", timer running, scans under way
    Paused,          // "Animated demo", timer stopped mid-scan
    FinishedTicking, // "Animated demo" at its end, timer still running
    Finished         // "Single step demo" at its end, shown: "Reset demo"
};

std::string ControllerStateName(ControllerState state);

// The name of a test case whose parameter is a ControllerState.
std::string ControllerStateCaseName(const ::testing::TestParamInfo<ControllerState>& state);

// The main window under test, plus the checks that the interaction tests share.
class InteractionTest : public WindowTest
{
protected:
    void TearDown() override;

    // One press of the demo button the given way; the handler has run when it returns.
    static bool Press(PressWay way);

    // The demo controller's visible state: the button's label, whether the
    // button is enabled, whether the timer runs, and the stage.
    static ::testing::AssertionResult ControllerIs(const std::string& label, bool enabled, bool timerRunning,
                                                   int stage);

    // The demo stopped and back at its start, as any setting leaves it:
    // "Start demo", disabled at `completeStage` in "Complete transform",
    // enabled at stage 1 otherwise, the timer stopped, and no tick left to
    // step it on (the loop runs for twice SafeInterval to see).
    static ::testing::AssertionResult StoppedAtStart(bool complete, int completeStage);

    // Starts the animated demo at `interval` milliseconds per step with a
    // click on the demo button.
    static bool StartAnimation(int interval);

    // Lets a running animation go at full speed until it has finished, then
    // slows the timer to SafeInterval again.
    static bool RunAnimationToItsEnd();

    // Brings the controller into `state` on a 10 x 10 grid with real presses;
    // an animation is left running at SafeInterval.
    static bool Reach(ControllerState state);

    // Pixel of the centre of grid cell (x, y) in a copy of the view.
    static Rgb CellPixel(const std::vector<unsigned char>& pixels, int x, int y);
};
