#pragma once

#include "demo_state.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Where a run forward stops of itself: when the scan leaves its row, when
// `stage` changes (one raster pass: the whole grid in the weighted family,
// one pass over a row in the Euclidean), or when the transform moves on to
// its next stage of work (in the Euclidean family a row's pass and its
// return belong to one sweep down, or up, the grid).
enum class Span { Row, Pass, Stage };

// Where a run forward stops when the user asks: before the step that works on
// a given cell, after the step that changes a given cell, or at the end of the
// pass the demo is in (as Span::Pass, except that from the reset or the
// seeding it runs to the end of the first scan pass, not to the next stage;
// after the scans, the last stage's work counts as the pass).
struct Breakpoint
{
    enum Kind { AtCell, CellChanges, PassBoundary } kind = PassBoundary;
    int x = 0;
    int y = 0;
};

// The end a timeline of the transform `transformType` over a width x height
// grid has, known without recording it: the step count is the same whatever
// the grey levels.
long TimelineEnd(int transformType, int width, int height);

// The demo of the transform that a demo holds (theDemo unless given), as a
// timeline of step counts from 0 (the reset) to End() (the complete stage),
// any of which it can put back into that demo exactly as a fresh run of that
// many steps leaves it: the maps, the scan position, `stage` and the status
// line's text.
//
// It keeps a few copies of the maps (checkpoints) and replays the steps from
// the nearest one before the step wanted, so memory stays within
// `checkpoints` copies of the arrays the transform writes (the distance map,
// and the offsets in the Euclidean family) and a jump replays at most
// End() / checkpoints steps.
//
// While it lives, nothing else may step or reset its demo or change the
// settings the transform reads.
class Timeline
{
public:
    static constexpr int DefaultCheckpoints = 4;

    // Records the transform from the state `demo` holds now, which a reset in
    // a demo mode has just left at stage 1; `statusAtStart` is what the status
    // line shows there. The timeline stays at step 0, its text on the status
    // line. The demo must outlive the timeline.
    explicit Timeline(DemoState& demo, std::string statusAtStart = {}, int checkpoints = DefaultCheckpoints);
    // The same for theDemo.
    explicit Timeline(std::string statusAtStart = {}, int checkpoints = DefaultCheckpoints);
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // The demo it moves.
    const DemoState& State() const { return m_demo; }

    long Position() const { return m_position; }
    long End() const { return m_end; }

    // Each returns false, changing nothing, when it cannot move: a step outside
    // 0 to End(), back from 0, forward from End().
    bool GoTo(long step);
    bool StepForward();
    bool StepBack();
    bool RunToEndOf(Span span);
    // False, changing nothing, when the breakpoint never hits up to End() or
    // names a cell outside the grid.
    bool RunToBreakpoint(const Breakpoint& breakpoint);

    // Puts the demo at every step count from 0 to End() in turn, calling
    // `visit` with it at each, then goes back to where it was, its text on the
    // status line again.
    void VisitEveryStep(const std::function<void(long step)>& visit);

    bool CellInGrid(int x, int y) const;
    // What the checkpoints hold, in bytes.
    std::size_t CheckpointBytes() const;

private:
    // The demo at a step: its maps (the offsets in the Euclidean family only),
    // scan position and stage, and its status line's text.
    struct Checkpoint
    {
        long step = 0;
        EngineSnapshot state;
        std::string status;
    };

    Checkpoint Capture(long step) const;
    // Puts the demo back at the checkpoint, its text kept but not yet shown.
    void Restore(const Checkpoint& checkpoint);
    // Steps the demo from the current position to `step`, then shows the text
    // that a fresh run leaves on the status line.
    void ReplayTo(long step);
    // Puts the demo at `step` and shows its status text.
    void MoveTo(long step);
    template <typename Stop>
    bool RunForwardUntil(Stop stop);

    DemoState& m_demo;
    bool m_euclidean;
    long m_position = 0;
    long m_end = 0;
    std::vector<Checkpoint> m_checkpoints;
};
