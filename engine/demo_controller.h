#pragma once

#include "control_labels.h"
#include "view_size.h"

// The demo's controller, one for both front ends: where the demo stands
// between the user's presses, what the demo button says and does there, and
// what a change of a setting, a painted cell, a tick of the animation's timer
// and a move along a timeline do to it. It keeps no grid: the caller carries
// out the effect it names on its demo.

enum class DemoPhase
{
    Complete, // "Complete transform" mode: the button does nothing
    Ready,    // reset, not started
    Stepping, // single steps under way
    Running,  // animated, the timer stepping
    Paused,   // animated, the timer stopped
    Finished  // the view has shown the finished transform
};

enum class DemoEvent
{
    Press,        // the demo button, or the space key over the view
    Restart,      // a setting, a painted cell or a picture: the demo starts over
    ModeChanged,  // another demo mode chosen (which starts the demo over too)
    SpeedChanged, // the animation's speed: the demo stays where it is
    Tick,         // the animation's timer
    Finished      // a paint has shown the finished transform
};

// What the caller does for the event, on its demo and its timer.
enum class DemoEffect
{
    None,
    Step,       // one single step, or the animation's steps due by its clock
    Reset,      // the demo starts over
    StartTimer, // the animation's timer (re)starts, its clock from now
    StopTimer,
    SlowTimer   // a finished demo's timer ticks on with nothing to do
};

struct DemoTransition
{
    DemoPhase phase;
    DemoEffect effect;
};

// The controller's whole rule: where `event` leaves a demo at `phase` in demo
// mode `demoMode` (CompleteTransform, SingleStepDemo, AnimatedDemo).
DemoTransition NextDemoPhase(DemoPhase phase, DemoEvent event, int demoMode);
// Where a demo starts in `demoMode`: ready, or complete.
DemoPhase FirstDemoPhase(int demoMode);
// Where a move along a timeline to single step `position` of `end` leaves
// the demo: at the reset as if just reset, at the end finished, elsewhere
// stepping, or paused when animated.
DemoPhase DemoPhaseAfterMove(int position, int end, int demoMode);

// The demo button in each phase: what it says (what the next press does) and
// whether it can be pressed.
DemoButton DemoButtonOf(DemoPhase phase);
const char* DemoButtonText(DemoButton button);
bool DemoButtonEnabled(DemoPhase phase);

// What differs between the front ends, by design: the window paints a cell
// only as the pointer drags over it, and stretches the cells to its view; the
// page paints on the press too, and keeps the cells square.
struct DemoControllerOptions
{
    bool pressPaints = false;
    bool squareCells = false;
};

// One demo's controller: its phase, changed only by the events it is given.
class DemoController
{
public:
    DemoController(DemoControllerOptions options, int demoMode);

    // Moves to the phase `event` leaves in `demoMode` and names what to do.
    DemoEffect Handle(DemoEvent event, int demoMode);
    // A move along a timeline to single step `position` of `end`.
    void Moved(int position, int end, int demoMode);

    DemoPhase Phase() const { return m_phase; }
    DemoButton Button() const { return DemoButtonOf(m_phase); }
    const char* ButtonText() const { return DemoButtonText(Button()); }
    bool ButtonEnabled() const { return DemoButtonEnabled(m_phase); }

    // Whether a pointer event paints the cell under it: a drag with a button
    // down always, a press only when the options say so.
    bool Paints(bool pressed, bool dragged) const { return dragged || (pressed && m_options.pressPaints); }
    // The view of a grid of gridWidth x gridHeight cells in a box of boxWidth
    // x boxHeight pixels: the whole box, or with square cells the grid's
    // longer side filling the box's width.
    ViewSize ViewFor(int gridWidth, int gridHeight, int boxWidth, int boxHeight) const;

private:
    DemoControllerOptions m_options;
    DemoPhase m_phase;
};
