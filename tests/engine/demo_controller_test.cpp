/*
 * Checks which phase, button and side effect follow from each listed event on the demo. The first
 * test feeds a table of transitions to NextDemoPhase, which takes its whole input as arguments, so
 * the order of the rows does not matter. The later tests go through a DemoController, which keeps
 * its phase between calls, so there the order of the Handle and Moved calls is part of what is
 * tested. Phases are compared through Name, so that a failure prints words instead of numbers.
 */
#include "choices.h"
#include "demo_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using P = DemoPhase;
using E = DemoEvent;
using F = DemoEffect;

const char* Name(DemoPhase p)
{
    // Indexed by the enumerator's value, so the words must stand in the order of the enumerators.
    // A phase added without its word here would read past the end of the array.
    static const char* const names[] = {"complete", "ready", "stepping", "running", "paused", "finished"};
    return names[static_cast<int>(p)];
}

const char* Name(DemoEvent e)
{
    static const char* const names[] = {"press", "restart", "mode changed", "speed changed", "tick", "finished"};
    return names[static_cast<int>(e)];
}

// The first three fields are the arguments of NextDemoPhase, the rest what must come out of it.
struct Row
{
    DemoPhase phase;
    DemoEvent event;
    int mode;
    DemoPhase after;
    const char* label; // the button's text after the event
    bool enabled;
    DemoEffect effect;
};

// The phases a demo mode can be in. Complete is left out because Restart and Finished keep it
// where it is, which has rows of its own in Table.
const P Demos[] = {P::Ready, P::Stepping, P::Running, P::Paused, P::Finished};
const P All[] = {P::Complete, P::Ready, P::Stepping, P::Running, P::Paused, P::Finished};
const int DemoModes[] = {SingleStepDemo, AnimatedDemo};

// Writes out the 21 transitions that depend on the phase, then generates those where the phase
// before makes no difference: 18 for a changed mode and 20 for a restart or a shown end, 59 rows
// in all.
std::vector<Row> Table()
{
    std::vector<Row> rows = {
        // Presses: start or step, start the timer, pause, continue, reset.
        {P::Ready, E::Press, SingleStepDemo, P::Stepping, "Next demo step", true, F::Step},
        {P::Stepping, E::Press, SingleStepDemo, P::Stepping, "Next demo step", true, F::Step},
        {P::Ready, E::Press, AnimatedDemo, P::Running, "Pause demo", true, F::StartTimer},
        {P::Running, E::Press, AnimatedDemo, P::Paused, "Continue demo", true, F::StopTimer},
        {P::Paused, E::Press, AnimatedDemo, P::Running, "Pause demo", true, F::StartTimer},
        {P::Finished, E::Press, SingleStepDemo, P::Ready, "Start demo", true, F::Reset},
        {P::Finished, E::Press, AnimatedDemo, P::Ready, "Start demo", true, F::Reset},
        // "Complete transform": the button does nothing.
        {P::Complete, E::Press, CompleteTransform, P::Complete, "Start demo", false, F::None},
        // The timer steps only a running demo; a finished one ticks on slowly.
        {P::Running, E::Tick, AnimatedDemo, P::Running, "Pause demo", true, F::Step},
        {P::Finished, E::Tick, AnimatedDemo, P::Finished, "Reset demo", true, F::SlowTimer},
        {P::Paused, E::Tick, AnimatedDemo, P::Paused, "Continue demo", true, F::None},
        {P::Ready, E::Tick, AnimatedDemo, P::Ready, "Start demo", true, F::None},
        {P::Complete, E::Tick, CompleteTransform, P::Complete, "Start demo", false, F::None},
        // A new speed restarts the clock of a timer that runs (a finished animation's
        // ticks on) and leaves every phase where it is.
        {P::Running, E::SpeedChanged, AnimatedDemo, P::Running, "Pause demo", true, F::StartTimer},
        {P::Paused, E::SpeedChanged, AnimatedDemo, P::Paused, "Continue demo", true, F::None},
        {P::Finished, E::SpeedChanged, AnimatedDemo, P::Finished, "Reset demo", true, F::StartTimer},
        {P::Finished, E::SpeedChanged, SingleStepDemo, P::Finished, "Reset demo", true, F::None},
        {P::Stepping, E::SpeedChanged, SingleStepDemo, P::Stepping, "Next demo step", true, F::None},
        {P::Complete, E::SpeedChanged, CompleteTransform, P::Complete, "Start demo", false, F::None},
        // A restart in "Complete transform" leaves it there; so does its paint.
        {P::Complete, E::Restart, CompleteTransform, P::Complete, "Start demo", false, F::None},
        {P::Complete, E::Finished, CompleteTransform, P::Complete, "Start demo", false, F::None},
    };
    // With ModeChanged the mode column holds the newly chosen mode, which alone decides the phase
    // after it.
    for (const P p : All)
    {
        // A mode chosen from anywhere: "Complete transform", or a demo ready to start.
        rows.push_back({p, E::ModeChanged, CompleteTransform, P::Complete, "Start demo", false, F::None});
        for (const int mode : DemoModes)
            rows.push_back({p, E::ModeChanged, mode, P::Ready, "Start demo", true, F::None});
    }
    // Both modes are paired with each phase, even Running with single steps, since neither changes
    // the outcome of these two events.
    for (const P p : Demos)
        for (const int mode : DemoModes)
        {
            // A setting, a painted cell or a picture starts a demo again.
            rows.push_back({p, E::Restart, mode, P::Ready, "Start demo", true, F::None});
            // The demo's end shown.
            rows.push_back({p, E::Finished, mode, P::Finished, "Reset demo", true, F::None});
        }
    return rows;
}

TEST(DemoControllerTest, MakesEveryTransitionOfTheTable)
{
    for (const Row& r : Table())
    {
        SCOPED_TRACE(std::string(Name(r.phase)) + " + " + Name(r.event) + " in mode " + std::to_string(r.mode));
        const DemoTransition t = NextDemoPhase(r.phase, r.event, r.mode);
        // One side has to be a std::string: two plain char pointers would be compared by address,
        // not by their text.
        EXPECT_EQ(Name(t.phase), std::string(Name(r.after)));
        // The button's text and state are worked out from the new phase alone. Running gives
        // "Pause demo" whether a press, a tick or a new speed led there.
        EXPECT_STREQ(DemoButtonText(DemoButtonOf(t.phase)), r.label);
        EXPECT_EQ(DemoButtonEnabled(t.phase), r.enabled);
        // Effects have no Name, so they are compared, and printed on a failure, as numbers.
        EXPECT_EQ(static_cast<int>(t.effect), static_cast<int>(r.effect));
    }
}

// The sequences a student makes, through a controller of either front end.
TEST(DemoControllerTest, GoesFromCompleteTransformBackToADemoThatStepsAndRuns)
{
    for (const int mode : DemoModes)
    {
        SCOPED_TRACE(mode);
        DemoController c({}, mode);
        // The press takes the demo out of Ready, to Stepping or Running, so the change of mode has
        // a demo under way to abandon.
        c.Handle(E::Press, mode);
        c.Handle(E::ModeChanged, CompleteTransform);
        EXPECT_FALSE(c.ButtonEnabled());
        // A press that arrives although the button is disabled must be harmless: no step is made
        // and no timer starts.
        EXPECT_EQ(static_cast<int>(c.Handle(E::Press, CompleteTransform)), static_cast<int>(F::None));
        // Coming back gives Ready, not the phase that was left, so the next press is a first press
        // again. An animation left while Running answers it with StartTimer, not StopTimer.
        c.Handle(E::ModeChanged, mode);
        EXPECT_TRUE(c.ButtonEnabled());
        EXPECT_EQ(static_cast<int>(c.Handle(E::Press, mode)),
                  static_cast<int>(mode == AnimatedDemo ? F::StartTimer : F::Step));
        EXPECT_STREQ(c.ButtonText(), mode == AnimatedDemo ? "Pause demo" : "Next demo step");
    }
}

TEST(DemoControllerTest, StartsFromTheModeItIsGiven)
{
    EXPECT_EQ(Name(DemoController({}, CompleteTransform).Phase()), std::string("complete"));
    EXPECT_EQ(Name(DemoController({}, SingleStepDemo).Phase()), std::string("ready"));
    EXPECT_EQ(Name(DemoController({}, AnimatedDemo).Phase()), std::string("ready"));
}

TEST(DemoControllerTest, AMoveAlongTheTimelineLeavesTheDemoAtWhatTheStepShows)
{
    // Position 0 is Ready and position equal to end is Finished. Between them, as at 7 of 40, the
    // mode decides: Stepping for single steps, Paused for an animation. CompleteTransform gives
    // Complete at a position where a demo mode would be under way.
    struct Move
    {
        int position, end, mode;
        DemoPhase after;
    } const moves[] = {
        {0, 40, SingleStepDemo, P::Ready},    {0, 40, AnimatedDemo, P::Ready},
        {40, 40, SingleStepDemo, P::Finished}, {40, 40, AnimatedDemo, P::Finished},
        {7, 40, SingleStepDemo, P::Stepping},  {7, 40, AnimatedDemo, P::Paused},
        {7, 40, CompleteTransform, P::Complete},
    };
    for (const Move& m : moves)
    {
        // Each move starts from a running animation. That is why 7 of 40 in AnimatedDemo is
        // telling: the move has to leave the demo Paused, not Running. The mode passed to Moved
        // may also differ from the one the controller was built with.
        DemoController c({}, AnimatedDemo);
        c.Handle(E::Press, AnimatedDemo);
        c.Moved(m.position, m.end, m.mode);
        EXPECT_EQ(Name(c.Phase()), std::string(Name(m.after))) << m.position << " of " << m.end << ", mode " << m.mode;
    }
}

// The front ends' own ways: the window paints only along a drag and
// stretches its cells; the page paints on the press and keeps them square.
TEST(DemoControllerTest, OptionsSayWhetherAPressPaintsAndWhetherCellsStaySquare)
{
    const DemoController window({}, SingleStepDemo);
    const DemoController page({true, true}, SingleStepDemo);
    // The first argument stands for a press, the second for a drag.
    EXPECT_FALSE(window.Paints(true, false));
    EXPECT_TRUE(window.Paints(false, true));
    EXPECT_FALSE(window.Paints(false, false));
    EXPECT_TRUE(page.Paints(true, false));
    EXPECT_TRUE(page.Paints(false, true));
    EXPECT_FALSE(page.Paints(false, false));

    // With square cells the longer side of the grid fills the box and the other side is scaled by
    // the same factor, rounded to the nearest pixel. A 3 x 7 grid in 600 gets 600 * 3 / 7 = 257.1,
    // so 257 wide; 2 x 3 in 100 gets 66.7, so 67; 1 x 8 gets 12.5, which goes up to 13.
    struct Fit
    {
        int gridWidth, gridHeight, box;
        int width, height; // the page's view
    } const fits[] = {{15, 15, 600, 600, 600}, {4000, 3000, 600, 600, 450}, {3, 7, 600, 257, 600},
                      {2, 3, 100, 67, 100}, {1, 8, 100, 13, 100}};
    for (const Fit& f : fits)
    {
        SCOPED_TRACE(testing::Message() << f.gridWidth << " x " << f.gridHeight << " in " << f.box);
        // Stretched cells ignore the grid's proportions, so the view is the whole box for every
        // grid here.
        const ViewSize stretched = window.ViewFor(f.gridWidth, f.gridHeight, f.box, f.box);
        EXPECT_EQ(stretched.width, f.box);
        EXPECT_EQ(stretched.height, f.box);
        const ViewSize square = page.ViewFor(f.gridWidth, f.gridHeight, f.box, f.box);
        EXPECT_EQ(square.width, f.width);
        EXPECT_EQ(square.height, f.height);
    }
}
} // namespace
