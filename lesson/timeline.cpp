#include "timeline.h"

#include "demo_state.h"
#include "status_line.h"
#include "choices.h"
#include "transform_steps.h"

#include <algorithm>
#include <utility>

namespace
{
// Catches the engine's texts while it lives, keeping the last in `last`, and
// then hands the status line back to whoever had it.
class CaughtStatus
{
public:
    explicit CaughtStatus(std::string& last)
        : m_saved(ReplaceStatusSink([&last](const std::string& text) { last = text; }))
    {
    }
    ~CaughtStatus() { ReplaceStatusSink(std::move(m_saved)); }
    CaughtStatus(const CaughtStatus&) = delete;
    CaughtStatus& operator=(const CaughtStatus&) = delete;

private:
    StatusSink m_saved;
};

// A row's pass and its return belong to one sweep of the Euclidean scans; in
// the weighted family every stage is a stage of work of its own.
int StageOfWork(int transformType, int stage)
{
    if (IsEuclidean(transformType) && (stage == Euclidean::ForwardRowReturn || stage == Euclidean::BackwardRowReturn))
        return stage - 1;
    return stage;
}

// What a stop sees of the state before a step; theDemo holds the state after.
struct StepStart
{
    int scanY;
    int stage;
};

bool CellDiffers(std::size_t cell, bool euclidean, int value, int vx, int vy)
{
    const DemoState& s = theDemo;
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
    : m_euclidean(IsEuclidean(theDemo.transformType)),
      m_cells(static_cast<std::size_t>(theDemo.gridWidth) * theDemo.gridHeight), m_status(std::move(statusAtStart))
{
    // Nothing shows on the status line while the timeline is built.
    std::string caught;
    const CaughtStatus catching(caught);
    const Checkpoint start = Capture(0, m_status);
    const int complete = CompleteStage(theDemo.transformType);
    while (theDemo.stage >= ResetStage && theDemo.stage < complete)
    {
        StepTransform();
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
        ReplayTo(step, m_status);
        m_checkpoints.push_back(Capture(step, m_status));
    }
    Restore(start);
}

Timeline::Checkpoint Timeline::Capture(long step, const std::string& status) const
{
    const DemoState& s = theDemo;
    Checkpoint c;
    c.step = step;
    c.distances.assign(s.distanceMap, s.distanceMap + m_cells);
    if (m_euclidean)
        c.offsets.assign(s.offsetMap, s.offsetMap + 2 * m_cells);
    c.scanX = s.scanX;
    c.scanY = s.scanY;
    c.stage = s.stage;
    c.status = status;
    return c;
}

void Timeline::Restore(const Checkpoint& c)
{
    DemoState& s = theDemo;
    std::copy(c.distances.begin(), c.distances.end(), s.distanceMap);
    std::copy(c.offsets.begin(), c.offsets.end(), s.offsetMap);
    s.scanX = c.scanX;
    s.scanY = c.scanY;
    s.stage = c.stage;
    m_position = c.step;
    m_status = c.status;
}

void Timeline::ReplayTo(long step, std::string status)
{
    {
        const CaughtStatus catching(status);
        for (; m_position < step; ++m_position)
            StepTransform();
    }
    m_status = std::move(status);
    ShowStatus(m_status);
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
    ReplayTo(step, m_status);
}

bool Timeline::StepForward() { return m_position < m_end && GoTo(m_position + 1); }

bool Timeline::StepBack() { return m_position > 0 && GoTo(m_position - 1); }

template <typename Stop>
bool Timeline::RunForwardUntil(Stop stop)
{
    const long from = m_position;
    std::string status = m_status;
    bool hit = false;
    {
        const CaughtStatus catching(status);
        while (!hit && m_position < m_end)
        {
            const StepStart start{theDemo.scanY, theDemo.stage};
            StepTransform();
            ++m_position;
            hit = stop(start);
        }
    }
    m_status = std::move(status);
    if (hit)
        ShowStatus(m_status);
    else
        MoveTo(from);
    return hit;
}

bool Timeline::RunToEndOf(Span span)
{
    const int type = theDemo.transformType;
    switch (span)
    {
    case Span::Row:
        return RunForwardUntil([type](const StepStart& start) {
            return theDemo.scanY != start.scanY || StageOfWork(type, theDemo.stage) != StageOfWork(type, start.stage);
        });
    case Span::Pass:
        return RunForwardUntil([](const StepStart& start) { return theDemo.stage != start.stage; });
    case Span::Stage:
        return RunForwardUntil([type](const StepStart& start) {
            return StageOfWork(type, theDemo.stage) != StageOfWork(type, start.stage);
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
        const int type = theDemo.transformType;
        return RunForwardUntil([type, b](const StepStart&) {
            const DemoState& s = theDemo;
            return IsScanStage(type, s.stage) && s.scanX == b.x && s.scanY == b.y;
        });
    }
    const std::size_t cell = static_cast<std::size_t>(b.x) + static_cast<std::size_t>(theDemo.gridWidth) * b.y;
    const bool euclidean = m_euclidean;
    const int value = theDemo.distanceMap[cell];
    const int vx = euclidean ? theDemo.offsetMap[2 * cell] : 0;
    const int vy = euclidean ? theDemo.offsetMap[2 * cell + 1] : 0;
    return RunForwardUntil(
        [=](const StepStart&) { return CellDiffers(cell, euclidean, value, vx, vy); });
}

void Timeline::VisitEveryStep(const std::function<void(long step)>& visit)
{
    const long from = m_position;
    std::string status;
    {
        const CaughtStatus catching(status);
        Restore(m_checkpoints.front());
        visit(0);
        for (; m_position < m_end;)
        {
            StepTransform();
            visit(++m_position);
        }
    }
    // Where the walk ended says nothing of the status line, so the way back
    // starts from a checkpoint.
    m_position = m_end + 1;
    MoveTo(from);
}

bool Timeline::CellInGrid(int x, int y) const
{
    return x >= 0 && y >= 0 && x < theDemo.gridWidth && y < theDemo.gridHeight;
}

std::size_t Timeline::CheckpointBytes() const
{
    std::size_t bytes = 0;
    for (const Checkpoint& c : m_checkpoints)
        bytes += (c.distances.size() + c.offsets.size()) * sizeof(int);
    return bytes;
}
