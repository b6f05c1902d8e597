#include "timeline.h"

#include "demo_state.h"
#include "choices.h"
#include "transform_steps.h"

#include <algorithm>
#include <utility>

namespace
{
// A row's pass and its return belong to one sweep of the Euclidean scans; in
// the weighted family every stage is a stage of work of its own.
int StageOfWork(int transformType, int stage)
{
    if (IsEuclidean(transformType) && (stage == Euclidean::ForwardRowReturn || stage == Euclidean::BackwardRowReturn))
        return stage - 1;
    return stage;
}

// What a stop sees of the state before a step; the demo holds the state after.
struct StepStart
{
    int scanY;
    int stage;
};

bool CellDiffers(const DemoState& s, std::size_t cell, bool euclidean, int value, int vx, int vy)
{
    return s.distanceMap[cell] != value ||
           (euclidean && (s.offsetMap[2 * cell] != vx || s.offsetMap[2 * cell + 1] != vy));
}
} // namespace

long TimelineEnd(int transformType, int width, int height)
{
    // Each scan stage steps once per cell inside the border ring; the seeding,
    // the scan's start and the border pass are one step each.
    const TransformFamily& family = FamilyOf(transformType);
    long scanStages = 0;
    while (family.isScanStage(FirstScanStage + static_cast<int>(scanStages)))
        ++scanStages;
    const long innerCells = static_cast<long>(width - 2) * (height - 2);
    return scanStages * innerCells + 3;
}

Timeline::Timeline(std::string statusAtStart, int checkpoints)
    : Timeline(theDemo, std::move(statusAtStart), checkpoints)
{
}

Timeline::Timeline(DemoState& demo, std::string statusAtStart, int checkpoints)
    : m_demo(demo), m_euclidean(IsEuclidean(demo.transformType))
{
    m_demo.statusText = std::move(statusAtStart);
    const Checkpoint start = Capture(0);
    const int complete = CompleteStage(m_demo.transformType);
    while (m_demo.stage >= ResetStage && m_demo.stage < complete)
    {
        StepTransform(m_demo);
        ++m_end;
    }
    Restore(start);
    m_checkpoints.push_back(start);
    const long count = std::max(1, checkpoints);
    for (long i = 1; i < count; ++i)
    {
        const long step = m_end * i / count;
        if (step <= m_checkpoints.back().step)
            continue;
        ReplayTo(step);
        m_checkpoints.push_back(Capture(step));
    }
    Restore(start);
    ShowStatus(m_demo, m_demo.statusText);
}

Timeline::Checkpoint Timeline::Capture(long step) const
{
    return {step, TakeSnapshot(m_demo, m_euclidean), m_demo.statusText};
}

void Timeline::Restore(const Checkpoint& c)
{
    RestoreSnapshot(m_demo, c.state);
    m_demo.statusText = c.status;
    m_position = c.step;
}

void Timeline::ReplayTo(long step)
{
    // Every step of a demo mode writes its text, so the last one is what a
    // fresh run leaves.
    for (; m_position < step; ++m_position)
        StepTransform(m_demo);
    ShowStatus(m_demo, m_demo.statusText);
}

bool Timeline::GoTo(long step)
{
    if (step < 0 || step > m_end)
        return false;
    if (step != m_position)
        MoveTo(step);
    return true;
}

void Timeline::MoveTo(long step)
{
    // The last checkpoint at or before the step; from the current state when
    // that lies between them.
    const auto after = std::upper_bound(m_checkpoints.begin(), m_checkpoints.end(), step,
                                        [](long k, const Checkpoint& c) { return k < c.step; });
    const Checkpoint& base = *std::prev(after);
    if (m_position < base.step || m_position > step)
        Restore(base);
    ReplayTo(step);
}

bool Timeline::StepForward() { return m_position < m_end && GoTo(m_position + 1); }

bool Timeline::StepBack() { return m_position > 0 && GoTo(m_position - 1); }

template <typename Stop>
bool Timeline::RunForwardUntil(Stop stop)
{
    const long from = m_position;
    bool hit = false;
    while (!hit && m_position < m_end)
    {
        const StepStart start{m_demo.scanY, m_demo.stage};
        StepTransform(m_demo);
        ++m_position;
        hit = stop(start);
    }
    if (hit)
        ShowStatus(m_demo, m_demo.statusText);
    else
        MoveTo(from);
    return hit;
}

bool Timeline::RunToEndOf(Span span)
{
    const DemoState& s = m_demo;
    const int type = s.transformType;
    switch (span)
    {
    case Span::Row:
        return RunForwardUntil([&s, type](const StepStart& start) {
            return s.scanY != start.scanY || StageOfWork(type, s.stage) != StageOfWork(type, start.stage);
        });
    case Span::Pass:
        return RunForwardUntil([&s](const StepStart& start) { return s.stage != start.stage; });
    case Span::Stage:
        return RunForwardUntil([&s, type](const StepStart& start) {
            return StageOfWork(type, s.stage) != StageOfWork(type, start.stage);
        });
    }
    return false;
}

bool Timeline::RunToBreakpoint(const Breakpoint& b)
{
    // The seeding and the scan's start are no passes: from either, the
    // first scan pass is the one to finish.
    if (b.kind == Breakpoint::PassBoundary)
        return RunForwardUntil([](const StepStart& start) {
            return start.stage >= FirstScanStage && theDemo.stage != start.stage;
        });
    if (!CellInGrid(b.x, b.y))
        return false;
    if (b.kind == Breakpoint::AtCell)
    {
        const DemoState& s = m_demo;
        const int type = s.transformType;
        return RunForwardUntil([&s, type, b](const StepStart&) {
            return IsScanStage(type, s.stage) && s.scanX == b.x && s.scanY == b.y;
        });
    }
    const DemoState& s = m_demo;
    const std::size_t cell = static_cast<std::size_t>(b.x) + static_cast<std::size_t>(s.gridWidth) * b.y;
    const bool euclidean = m_euclidean;
    const int value = s.distanceMap[cell];
    const int vx = euclidean ? s.offsetMap[2 * cell] : 0;
    const int vy = euclidean ? s.offsetMap[2 * cell + 1] : 0;
    return RunForwardUntil([&s, cell, euclidean, value, vx, vy](const StepStart&) {
        return CellDiffers(s, cell, euclidean, value, vx, vy);
    });
}

void Timeline::VisitEveryStep(const std::function<void(long step)>& visit)
{
    const long from = m_position;
    Restore(m_checkpoints.front());
    visit(0);
    while (m_position < m_end)
    {
        StepTransform(m_demo);
        visit(++m_position);
    }
    // Where the walk ended says nothing of the status line, so the way back
    // starts from a checkpoint.
    m_position = m_end + 1;
    MoveTo(from);
}

bool Timeline::CellInGrid(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_demo.gridWidth && y < m_demo.gridHeight;
}

std::size_t Timeline::CheckpointBytes() const
{
    std::size_t bytes = 0;
    for (const Checkpoint& c : m_checkpoints)
        bytes += (c.state.distances.size() + c.state.offsets.size()) * sizeof(int);
    return bytes;
}
