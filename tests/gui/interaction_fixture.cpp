/*
 * Brings the main window's demo controller into a wanted state through its controls, and checks it
 * by button label, button enabling, timer and stage together. Reach builds on StartAnimation and
 * RunAnimationToItsEnd for the animated states and on real clicks for the single-step ones, and
 * reports false when a click or wait times out. All of it works on the global frame, canvas and
 * demo state, so a setting made here stays in force for the rest of the test.
 */
#include "interaction_fixture.h"

#include "transform_steps.h"

#include "main_loop.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/slider.h>

#include <sstream>

std::string PressWayName(PressWay way) { return way == PressWay::Button ? "Button" : "SpaceKey"; }

void InteractionTest::TearDown()
{
    // The simulator belongs to one main window, so it is dropped before the base class ends the
    // test.
    ForgetSimulator();
    WindowTest::TearDown();
}

std::string ControllerStateName(ControllerState state)
{
    switch (state)
    {
    case ControllerState::Complete: return "Complete";
    case ControllerState::SingleStepReady: return "SingleStepReady";
    case ControllerState::Stepping: return "Stepping";
    case ControllerState::AnimatedReady: return "AnimatedReady";
    case ControllerState::Running: return "Running";
    case ControllerState::Paused: return "Paused";
    case ControllerState::FinishedTicking: return "FinishedTicking";
    case ControllerState::Finished: return "Finished";
    }
    return "";
}

// GoogleTest builds test names from this, so each state needs a distinct result of letters, digits
// or underscores.
std::string ControllerStateCaseName(const ::testing::TestParamInfo<ControllerState>& state)
{
    return ControllerStateName(state.param);
}

bool InteractionTest::Reach(ControllerState state)
{
    // A 10 x 10 grid has 100 cells to scan instead of the default 225; the new size also puts the
    // demo back at stage 1.
    MoveSlider(theFrame->m_sizeSlider, 10);
    const auto scanning = [] { return theDemo.stage >= 3 && theDemo.stage < ShownFinishedStage; };
    switch (state)
    {
    case ControllerState::Complete: SelectChoice(theFrame->m_demoModeChoice, CompleteTransform); return true;
    case ControllerState::SingleStepReady: return true;
    // The presses take the stage from 1 to 2, to 3, and then scan the first cell while staying at
    // 3.
    case ControllerState::Stepping: return ClickDemoButton() && ClickDemoButton() && ClickDemoButton();
    case ControllerState::AnimatedReady: SelectChoice(theFrame->m_demoModeChoice, AnimatedDemo); return true;
    case ControllerState::Running: return StartAnimation(SafeInterval) && RunLoopUntil(scanning);
    case ControllerState::Paused: return StartAnimation(SafeInterval) && RunLoopUntil(scanning) && ClickDemoButton();
    case ControllerState::FinishedTicking: return StartAnimation(SafeInterval) && RunAnimationToItsEnd();
    case ControllerState::Finished:
        // The engine makes all steps but the last; the last is a real press,
        // whose paint shows the end.
        if (!ClickDemoButton())
            return false;
        // Stops one stage short, so that the click below is what completes the transform.
        while (theDemo.stage < CompleteStage(theDemo.transformType) - 1)
            StepTransform();
        return ClickDemoButton() && theDemo.stage == ShownFinishedStage && ButtonLabel() == "Reset demo";
    }
    return false;
}

bool InteractionTest::Press(PressWay way)
{
    if (way == PressWay::Button)
        return ClickDemoButton();
    // Space reaches the view only with keyboard focus; the pointer is left alone if the view
    // already has it.
    if (wxWindow::FindFocus() != theCanvas && !FocusView())
        return false;
    return PressSpace();
}

::testing::AssertionResult InteractionTest::ControllerIs(const std::string& label, bool enabled, bool timerRunning,
                                                         int stage)
{
    const std::string actualLabel = ButtonLabel();
    const bool actualEnabled = theFrame->m_demoButton->IsEnabled();
    const bool actualRunning = theFrame->m_timer->IsRunning();
    if (actualLabel == label && actualEnabled == enabled && actualRunning == timerRunning && theDemo.stage == stage)
        return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "controller is {\"" << actualLabel << "\", " << (actualEnabled ? "enabled" : "disabled") << ", timer "
        << (actualRunning ? "running" : "stopped") << ", stage " << theDemo.stage << "}, expected {\"" << label
        << "\", " << (enabled ? "enabled" : "disabled") << ", timer " << (timerRunning ? "running" : "stopped")
        << ", stage " << stage << "}";
    return ::testing::AssertionFailure() << out.str();
}

::testing::AssertionResult InteractionTest::StoppedAtStart(bool complete, int completeStage)
{
    // Judged before the wait but returned after it; the wait of 100 ms then catches ticks that
    // still arrive from a stopped timer.
    const ::testing::AssertionResult controller =
        ControllerIs("Start demo", !complete, false, complete ? completeStage : 1);
    EventCounter ticks(theFrame, wxEVT_TIMER);
    RunLoopFor(2 * SafeInterval);
    if (!controller)
        return controller;
    if (ticks.Count() != 0)
        return ::testing::AssertionFailure() << ticks.Count() << " timer ticks after the demo stopped";
    return ::testing::AssertionSuccess();
}

bool InteractionTest::StartAnimation(int interval)
{
    // Choosing the mode resets the demo, so it has to come before the click that starts it.
    SelectChoice(theFrame->m_demoModeChoice, AnimatedDemo);
    MoveSlider(theFrame->m_speedSlider, interval);
    return ClickDemoButton();
}

bool InteractionTest::RunAnimationToItsEnd()
{
    MoveSlider(theFrame->m_speedSlider, 1);
    const bool finished = RunLoopUntil([] { return theDemo.stage == ShownFinishedStage; }, 60000);
    // Restored even after a timeout, because clicks need the slower interval for the simulator's
    // yield to return.
    MoveSlider(theFrame->m_speedSlider, SafeInterval);
    return finished;
}

Rgb InteractionTest::CellPixel(const std::vector<unsigned char>& pixels, int x, int y)
{
    const wxPoint centre = CellCentre(x, y);
    return PixelAt(pixels, centre.x, centre.y);
}
