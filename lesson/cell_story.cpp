#include "cell_story.h"

#include "chamfer_mask.h"
#include "demo_state.h"
#include "timeline.h"
#include "choices.h"
#include "language.h"
#include "unit_texts.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// A mask's step of `weight` half steps from a neighbour at `offset`: a scan
// step is the mask's own from that neighbour; a border step is a direct step
// or, at a corner, a diagonal one or two direct ones, whichever it took.
void CountMaskStep(CellStory& story, const MaskWeights& m, Neighbour offset, int weight)
{
    if (IsKnightMove(offset))
        ++story.knightMoves;
    else if (IsDiagonal(offset) && weight == 2 * m.diagonal)
        ++story.diagonalSteps;
    else
        story.directSteps += weight / (2 * m.direct);
}

// A value some cell took, and the record of the value it came from.
struct Record
{
    int cell;
    int source; // index of the record it came from; -1 for a seed
    int value;
    int vx, vy;
    ChangeKind kind;
    bool fromMagnitude; // the mended rule took the source's magnitude
};

// Everything the story needs while the steps go by: the cells' latest records
// for the chain, and the told cell as it stood before each step.
class StoryRun
{
public:
    StoryRun(CellStory& story, const DemoState& demo, int x, int y)
        : m_story(story), m_demo(demo), m_euclidean(IsEuclidean(demo.transformType)), m_width(demo.gridWidth),
          m_height(demo.gridHeight), m_cell(Index(x, y)),
          m_latest(static_cast<std::size_t>(m_width) * m_height, -1)
    {
    }

    void Visit(long step)
    {
        const DemoState& s = m_demo;
        if (step > 0)
            RecordStep(step);
        m_stageBefore = s.stage;
        m_scanStep = IsScanStage(s.transformType, s.stage);
        m_scanX = s.scanX;
        m_scanY = s.scanY;
        if (m_scanStep)
            m_scanCellBefore = Sample(Index(m_scanX, m_scanY));
        m_before = Sample(m_cell);
    }

    void TellChain();
    std::vector<int> EdgeCells() const;

private:
    struct Sampled
    {
        int value, vx, vy;
        bool operator!=(const Sampled& o) const { return value != o.value || vx != o.vx || vy != o.vy; }
    };

    int Index(int x, int y) const { return x + m_width * y; }

    Sampled Sample(int cell) const
    {
        const DemoState& s = m_demo;
        if (!m_euclidean)
            return {s.distanceMap[cell], 0, 0};
        return {s.distanceMap[cell], s.offsetMap[2 * cell], s.offsetMap[2 * cell + 1]};
    }

    void Add(int cell, int source, ChangeKind kind, bool fromMagnitude = false)
    {
        const Sampled now = Sample(cell);
        m_latest[cell] = static_cast<int>(m_records.size());
        m_records.push_back({cell, source, now.value, now.vx, now.vy, kind, fromMagnitude});
    }

    // The records the step just made wrote, by the kind of work it did.
    void RecordStep(long step)
    {
        const int cells = m_width * m_height;
        Candidate winner;
        int from = -1;
        if (m_stageBefore == ResetStage)
        {
            for (int c = 0; c < cells; ++c)
                Add(c, -1, ChangeKind::Seeding);
        }
        else if (m_scanStep)
        {
            // Only a candidate taken changes the scan cell; the step left its
            // neighbours as they were, so what it compared can be found now.
            const int cell = Index(m_scanX, m_scanY);
            if (Sample(cell) != m_scanCellBefore)
            {
                FindCandidatesOfCell(m_demo, m_stageBefore, m_scanX, m_scanY, m_scanCellBefore.value,
                                     m_scanCellBefore.vx, m_scanCellBefore.vy, m_compared);
                winner = m_compared.candidates[m_compared.winner];
                from = Index(winner.x, winner.y);
                Add(cell, m_latest[from], ChangeKind::Scan, winner.fromMagnitude);
            }
        }
        else if (m_stageBefore == CompleteStage(m_demo.transformType) - 1)
        {
            if (m_euclidean)
                for (int y = 1; y < m_height - 1; ++y)
                    for (int x = 1; x < m_width - 1; ++x)
                        Add(Index(x, y), m_latest[Index(x, y)], ChangeKind::Roots);
            // Each border cell takes its value from the nearest interior cell.
            for (int y = 0; y < m_height; ++y)
                for (int x = 0; x < m_width; ++x)
                    if (x == 0 || y == 0 || x == m_width - 1 || y == m_height - 1)
                    {
                        const int inner = Index(std::clamp(x, 1, m_width - 2), std::clamp(y, 1, m_height - 2));
                        Add(Index(x, y), m_latest[inner], ChangeKind::Border);
                    }
        }
        const Sampled after = Sample(m_cell);
        if (!(after != m_before))
            return;
        CellChange change;
        change.step = step;
        change.stage = m_stageBefore;
        change.before = m_before.value;
        change.beforeVx = m_before.vx;
        change.beforeVy = m_before.vy;
        change.after = after.value;
        change.afterVx = after.vx;
        change.afterVy = after.vy;
        const int latest = m_latest[m_cell];
        change.kind = latest >= 0 ? m_records[latest].kind : ChangeKind::Seeding;
        change.winner = winner;
        if (change.kind == ChangeKind::Scan)
            from = Index(winner.x, winner.y);
        else if (latest >= 0 && m_records[latest].source >= 0)
            from = m_records[m_records[latest].source].cell;
        if (from >= 0)
        {
            change.fromX = from % m_width;
            change.fromY = from / m_width;
        }
        m_story.changes.push_back(change);
    }

    CellStory& m_story;
    const DemoState& m_demo;
    bool m_euclidean;
    int m_width, m_height;
    int m_cell;
    std::vector<int> m_latest; // per cell, its latest record, -1 before the seeding
    std::vector<Record> m_records;
    int m_stageBefore = 0;
    bool m_scanStep = false;
    int m_scanX = 0, m_scanY = 0;
    Sampled m_scanCellBefore{0, 0, 0};
    ScanCandidates m_compared;
    Sampled m_before{0, 0, 0};
};

// The weighted family's edge value: the chamfer mask's own, in its half
// steps, or the program's.
int WeightedEdge(const DemoState& s)
{
    return RunsOwnMask(s.transformType, s.mask) ? s.mask.direct : Weighted::EdgeValue;
}

void StoryRun::TellChain()
{
    CellStory& story = m_story;
    const bool mask = RunsOwnMask(m_demo.transformType, m_demo.mask);
    story.knightMask = mask && m_demo.mask.knight > 0;
    for (int r = m_latest[m_cell]; r >= 0; r = m_records[r].source)
    {
        const Record& record = m_records[r];
        ChainLink link;
        link.x = record.cell % m_width;
        link.y = record.cell / m_width;
        link.value = record.value;
        link.vx = record.vx;
        link.vy = record.vy;
        link.kind = record.kind;
        link.fromMagnitude = record.fromMagnitude;
        if (record.source >= 0)
        {
            const Record& source = m_records[record.source];
            link.added = record.value - (record.fromMagnitude ? -source.value : source.value);
            const int dx = link.x - source.cell % m_width, dy = link.y - source.cell / m_width;
            link.deltaX = PixelStep * dx;
            link.deltaY = PixelStep * dy;
            if (!story.euclidean && link.added != 0)
            {
                const int weight = std::abs(link.added);
                if (mask)
                    CountMaskStep(story, m_demo.mask, {dx, dy}, weight);
                else if (weight == Weighted::DiagonalWeight)
                    ++story.diagonalSteps;
                else
                    story.directSteps += weight / Weighted::DirectWeight;
            }
        }
        story.chain.push_back(link);
    }
    if (!story.chain.empty())
    {
        const ChainLink& seed = story.chain.back();
        const int edge = story.euclidean ? Euclidean::EdgeSquare : WeightedEdge(m_demo);
        story.reachesEdge = seed.value == edge || seed.value == -edge;
    }
}

std::vector<int> StoryRun::EdgeCells() const
{
    // A record's source is always an earlier record, so one walk in order
    // finds every record's seed.
    const int edge = m_euclidean ? Euclidean::EdgeSquare : WeightedEdge(m_demo);
    std::vector<int> seedOf(m_records.size(), -1);
    for (size_t r = 0; r < m_records.size(); ++r)
    {
        const Record& record = m_records[r];
        if (record.source >= 0)
            seedOf[r] = seedOf[record.source];
        else if (record.value == edge || record.value == -edge)
            seedOf[r] = record.cell;
    }
    std::vector<int> cells(m_latest.size(), -1);
    for (size_t c = 0; c < m_latest.size(); ++c)
        if (m_latest[c] >= 0)
            cells[c] = seedOf[m_latest[c]];
    return cells;
}
} // namespace

std::vector<int> ChainEdgeCells(Timeline& timeline)
{
    CellStory story;
    StoryRun run(story, timeline.State(), 0, 0);
    timeline.VisitEveryStep([&run](long step) { run.Visit(step); });
    return run.EdgeCells();
}

CellStory TellCellStory(Timeline& timeline, int x, int y)
{
    CellStory story;
    story.x = x;
    story.y = y;
    story.euclidean = IsEuclidean(timeline.State().transformType);
    StoryRun run(story, timeline.State(), x, y);
    timeline.VisitEveryStep([&run](long step) { run.Visit(step); });
    run.TellChain();
    return story;
}

std::string ChangeLabel(const CellChange& change, int transformType)
{
    switch (change.kind)
    {
    case ChangeKind::Seeding: return Translated("seeding");
    case ChangeKind::Scan: return Translated(StageName(transformType, change.stage));
    case ChangeKind::Roots: return Translated("square roots");
    case ChangeKind::Border: return Translated("border pass");
    }
    return "";
}

std::string ChainSum(const CellStory& story)
{
    // A value no distance reached is "far", as everywhere the lessons say it.
    const auto n = [](long value) { return UnitText::Value(value); };
    const std::vector<ChainLink>& chain = story.chain;
    size_t top = 0; // the link whose value the sum reaches
    while (top + 1 < chain.size() && chain[top].kind != ChangeKind::Scan && chain[top].kind != ChangeKind::Seeding &&
           !(chain[top].kind == ChangeKind::Border && !story.euclidean))
        ++top;
    // The sum starts at the seed, or at the latest magnitude taken from across
    // the edge.
    size_t start = chain.size() - 1;
    bool magnitude = false;
    for (size_t i = top; i + 1 < chain.size() && !magnitude; ++i)
        if (chain[i].fromMagnitude)
        {
            start = i + 1;
            magnitude = true;
        }
    std::string sum = n(chain[top].value) + " = " +
                      (magnitude ? "|" + n(chain[start].value) + "|" : n(chain[start].value));
    for (size_t i = start; i-- > top;)
        sum += (chain[i].added < 0 ? " - " : " + ") + n(std::labs(chain[i].added));
    return sum;
}

std::string ChainStepCounts(const CellStory& story)
{
    const int direct = story.directSteps, diagonal = story.diagonalSteps;
    if (story.knightMask)
    {
        const auto count = [](int n, const char* one, const char* many) {
            return Filled(n == 1 ? one : many, {std::to_string(n)});
        };
        return Filled("%s, %s and %s", {count(direct, "%s direct step", "%s direct steps"),
                                        count(diagonal, "%s diagonal step", "%s diagonal steps"),
                                        count(story.knightMoves, "%s knight's move", "%s knight's moves")});
    }
    // Worded whole, each count with its own noun's number.
    const char* const words[2][2] = {
        {"%s direct and %s diagonal steps", "%s direct steps and %s diagonal step"},
        {"%s direct step and %s diagonal steps", "%s direct and %s diagonal step"}};
    return Filled(words[direct == 1][diagonal == 1], {std::to_string(direct), std::to_string(diagonal)});
}

bool IsFarValue(int value, bool squared, int width, int height)
{
    if (value == LargeValue || value == -LargeValue)
        return true;
    if (!squared)
        return false;
    const long long w = static_cast<long long>(PixelStep) * (width - 1);
    const long long h = static_cast<long long>(PixelStep) * (height - 1);
    return std::llabs(static_cast<long long>(value)) > w * w + h * h;
}
