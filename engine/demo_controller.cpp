/*
 * Decides how a demo moves between phases without touching a grid or a timer. NextDemoPhase is a
 * pure function from phase, event and mode to the next phase plus one effect; DemoController
 * stores the phase and hands the effect to its caller, who must carry it out. A jump along a
 * timeline bypasses the events and derives the phase from position and mode. The button's label
 * and enabled state are computed from the phase, so they need no updating of their own.
 */
#include "demo_controller.h"

#include "choices.h"

#include <algorithm>

DemoPhase FirstDemoPhase(int demoMode) { return demoMode == CompleteTransform ? DemoPhase::Complete : DemoPhase::Ready; }

DemoTransition NextDemoPhase(DemoPhase phase, DemoEvent event, int demoMode)
{
    const bool complete = phase == DemoPhase::Complete;
    switch (event)
    {
    case DemoEvent::ModeChanged: return {FirstDemoPhase(demoMode), DemoEffect::None};
    // "Complete transform" stays as it is; a demo starts again.
    case DemoEvent::Restart: return {complete ? phase : DemoPhase::Ready, DemoEffect::None};
    // No effect stops the timer here: an animated demo's next tick finds it finished and asks for
    // SlowTimer.
    case DemoEvent::Finished: return {complete ? phase : DemoPhase::Finished, DemoEffect::None};
    // The clock counts afresh at the new speed while the timer runs: a running
    // demo's, and an animated demo's that has finished and ticks on.
    case DemoEvent::SpeedChanged:
    {
        const bool ticking =
            phase == DemoPhase::Running || (phase == DemoPhase::Finished && demoMode == AnimatedDemo);
        return {phase, ticking ? DemoEffect::StartTimer : DemoEffect::None};
    }
    case DemoEvent::Tick:
        if (phase == DemoPhase::Running)
            return {phase, DemoEffect::Step};
        // A tick that arrives late, after a pause or a restart, changes nothing.
        return {phase, phase == DemoPhase::Finished ? DemoEffect::SlowTimer : DemoEffect::None};
    case DemoEvent::Press:
        switch (phase)
        {
        case DemoPhase::Complete: return {phase, DemoEffect::None};
        // This press only resets; another one is needed to start again.
        case DemoPhase::Finished: return {DemoPhase::Ready, DemoEffect::Reset};
        case DemoPhase::Running: return {DemoPhase::Paused, DemoEffect::StopTimer};
        case DemoPhase::Ready:
        case DemoPhase::Stepping:
        case DemoPhase::Paused:
            if (demoMode == AnimatedDemo)
                return {DemoPhase::Running, DemoEffect::StartTimer};
            return {DemoPhase::Stepping, DemoEffect::Step};
        }
    }
    // Reached only by a value outside the enumerations, since the listed cases all return.
    return {phase, DemoEffect::None};
}

DemoPhase DemoPhaseAfterMove(int position, int end, int demoMode)
{
    if (demoMode == CompleteTransform)
        return DemoPhase::Complete;
    // Tested before the end, so a timeline with no steps (end 0) counts as ready, not finished.
    if (position == 0)
        return DemoPhase::Ready;
    if (position == end)
        return DemoPhase::Finished;
    return demoMode == AnimatedDemo ? DemoPhase::Paused : DemoPhase::Stepping;
}

DemoButton DemoButtonOf(DemoPhase phase)
{
    switch (phase)
    {
    case DemoPhase::Stepping: return DemoButton::NextStep;
    case DemoPhase::Running: return DemoButton::Pause;
    case DemoPhase::Paused: return DemoButton::Continue;
    case DemoPhase::Finished: return DemoButton::Reset;
    case DemoPhase::Complete:
    case DemoPhase::Ready: break;
    }
    return DemoButton::Start;
}

const char* DemoButtonText(DemoButton button)
{
    switch (button)
    {
    case DemoButton::NextStep: return DemoButtonLabel::NextStep;
    case DemoButton::Pause: return DemoButtonLabel::Pause;
    case DemoButton::Continue: return DemoButtonLabel::Continue;
    case DemoButton::Reset: return DemoButtonLabel::Reset;
    case DemoButton::Start: break;
    }
    return DemoButtonLabel::Start;
}

bool DemoButtonEnabled(DemoPhase phase) { return phase != DemoPhase::Complete; }

DemoController::DemoController(DemoControllerOptions options, int demoMode)
    : m_options(options), m_phase(FirstDemoPhase(demoMode))
{
}

DemoEffect DemoController::Handle(DemoEvent event, int demoMode)
{
    const DemoTransition t = NextDemoPhase(m_phase, event, demoMode);
    // The phase has already changed when the caller carries out the effect.
    m_phase = t.phase;
    return t.effect;
}

void DemoController::Moved(int position, int end, int demoMode) { m_phase = DemoPhaseAfterMove(position, end, demoMode); }

ViewSize DemoController::ViewFor(int gridWidth, int gridHeight, int boxWidth, int boxHeight) const
{
    if (!m_options.squareCells || gridWidth < 1 || gridHeight < 1)
        return {boxWidth, boxHeight};
    // Rounded to the nearest pixel, halves up.
    const long long longer = std::max(gridWidth, gridHeight);
    // Adding half the divisor before dividing does the rounding: in a box 100 wide, 8 x 3 cells
    // give a height of (600 + 8) / 16 = 38 for an exact 37.5. The box's height plays no part, and
    // 2LL keeps the product in 64 bits.
    const auto side = [&](int cells) { return static_cast<int>((2LL * boxWidth * cells + longer) / (2 * longer)); };
    return {side(gridWidth), side(gridHeight)};
}
