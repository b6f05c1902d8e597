/*
 * Runs a demo one step call at a time and checks the engine's global state around each call. The
 * constructor records each cell's side from a fresh reset, and the step out of stage 1 records the
 * edge cells with their seed vectors and takes the first shadow copy of the arrays. A scan call is
 * then checked at its own cell, and the whole grid is compared with the shadow when the stage
 * changes, so a stray write may surface some calls after the one that made it. CheckComplete reads
 * the records made at seeding, so it belongs after the last Step.
 */
#include "step_watch.h"

#include "engine.h"
#include "fuzz_check.h"

#include <cstdlib>
#include <initializer_list>

namespace
{
constexpr int FarComponent = 20000; // the far vector's length; its square is LargeValue

bool IsBorder(int x, int y, int W, int H) { return x == 0 || y == 0 || x == W - 1 || y == H - 1; }

// Reads the transform type afresh at each call, while the watch fixed its own family when it was
// constructed, so the type must not change during a watched run.
void StepFamily()
{
    if (IsEuclidean(theDemo.transformType))
        StepEuclideanTransform();
    else
        StepWeightedTransform();
}

bool OneOf(int value, std::initializer_list<int> allowed)
{
    for (int a : allowed)
        if (value == a)
            return true;
    return false;
}
} // namespace

// Members initialise in the order the class declares them, so m_euclidean must stay declared ahead
// of m_edge, which reads it.
StepWatch::StepWatch()
    : m_width(theDemo.gridWidth), m_height(theDemo.gridHeight), m_euclidean(IsEuclidean(theDemo.transformType)),
      m_edge(m_euclidean ? Euclidean::EdgeSquare : Weighted::EdgeValue),
      m_complete(CompleteStage(theDemo.transformType))
{
    const DemoState& s = theDemo;
    FUZZ_CHECK(s.stage == 1, "a reset in a demo mode leaves stage 1");
    const int cells = m_width * m_height;
    m_inside.resize(cells);
    for (int i = 0; i < cells; ++i)
    {
        FUZZ_CHECK(s.distanceMap[i] == 1 || s.distanceMap[i] == -1, "a reset leaves only +1 and -1");
        // Comparing the two conditions for equality tests both directions at once: a grey level
        // equal to the threshold must give -1.
        FUZZ_CHECK((s.distanceMap[i] == 1) == (s.greyImage[i] > s.threshold),
                   "a reset puts a cell inside exactly when its grey level is above the threshold");
        m_inside[i] = s.distanceMap[i] == 1;
        FUZZ_CHECK(!m_inside[i] || !IsBorder(i % m_width, i / m_width, m_width, m_height),
                   "the border is outside the object");
    }
}

bool StepWatch::IsScanStage(int stage) const
{
    return m_euclidean ? Euclidean::IsScanStage(stage) : Weighted::IsScanStage(stage);
}

void StepWatch::Step()
{
    const DemoState& s = theDemo;
    // The call advances the stage and the scan position, so they are read first; together they
    // name the cell this call will work on.
    const int before = s.stage;
    const int x = s.scanX;
    const int y = s.scanY;
    // There are three kinds of call. A scan stage works on one cell; stage 1 seeds the grid and
    // has no shadow to compare with yet; any other stage may rewrite the whole grid, so the grid
    // is checked against the shadow before the call and a new shadow is taken after it.
    const bool scan = IsScanStage(before);
    long long cell = -1;
    int value = 0;
    if (scan)
    {
        // This has to come before the read of distanceMap below, which uses the position as an
        // index.
        FUZZ_CHECK(x >= 1 && x <= m_width - 2 && y >= 1 && y <= m_height - 2, "a scan call is on an interior cell");
        cell = x + static_cast<long long>(m_width) * y;
        value = s.distanceMap[cell];
    }
    else if (before != 1)
        CheckWholeGrid();

    StepFamily();
    ++m_calls;
    CheckStageOrder(before, s.stage, y);

    if (scan)
    {
        // Must run before the whole-grid comparison, because it writes this cell's accepted value
        // into the shadow; otherwise the cell's own change would count as a stray write.
        CheckScanCell(cell, value);
        if (s.stage != before)
            CheckWholeGrid();
    }
    else if (before == 1)
        CheckSeeding();
    else
        TakeShadow();
}

// Forward only: the scan stages of a row or pass, then the next; the
// Euclidean return passes hand back to their scan for the next row.
void StepWatch::CheckStageOrder(int before, int after, int rowBefore) const
{
    const DemoState& s = theDemo;
    bool forward = false;
    // A Euclidean run goes through 1 and 2, alternates 3 and 4 for each row, then 5 and 6 for each
    // row, and ends with 7 and 8. A weighted run goes from 1 to 6 without turning back. A step
    // from any other stage, the last one included, leaves forward false and fails.
    switch (before)
    {
    case 1: forward = after == 2; break;
    case 2: forward = after == 3; break;
    case 3: forward = OneOf(after, {3, 4}); break;
    case 4: forward = m_euclidean ? OneOf(after, {4, 3, 5}) : OneOf(after, {4, 5}); break;
    case 5: forward = m_euclidean ? OneOf(after, {5, 6}) : after == 6; break;
    case 6: forward = m_euclidean && OneOf(after, {6, 5, 7}); break;
    case 7: forward = m_euclidean && after == 8; break;
    default: break;
    }
    FUZZ_CHECK(forward, "the stage moves forward through its family's values");
    FUZZ_CHECK(after <= m_complete, "the stage never passes the complete value");
    // Holds both while the pass goes on and when it hands over to stage 4 or 6, since the return
    // pass covers the same row.
    if (m_euclidean && (before == 3 || before == 5))
        FUZZ_CHECK(s.scanY == rowBefore, "a Euclidean row pass stays on its row");
    if (m_euclidean && before == 4 && after == 3)
        FUZZ_CHECK(s.scanY == rowBefore + 1, "the forward half moves down one row at a time");
    if (m_euclidean && before == 6 && after == 5)
        FUZZ_CHECK(s.scanY == rowBefore - 1, "the backward half moves up one row at a time");
    if (IsScanStage(after))
        FUZZ_CHECK(s.scanX >= 1 && s.scanX <= m_width - 2 && s.scanY >= 1 && s.scanY <= m_height - 2,
                   "the next scan call is on an interior cell");
}

// Seeding keeps every side, makes a cell an edge cell exactly when a direct
// neighbour is on the other side, and points an edge cell's vector from that
// neighbour to it.
void StepWatch::CheckSeeding()
{
    const DemoState& s = theDemo;
    const int W = m_width;
    for (int y = 0; y < m_height; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            const int i = x + W * y;
            const int v = s.distanceMap[i];
            // Vectors lie in pairs, x then y. The weighted family uses zeros here, so
            // m_edgeVectors still gets two entries per edge cell.
            const int vx = m_euclidean ? s.offsetMap[2 * i] : 0;
            const int vy = m_euclidean ? s.offsetMap[2 * i + 1] : 0;
            if (IsBorder(x, y, W, m_height))
            {
                FUZZ_CHECK(v == -LargeValue, "seeding marks the border with -LargeValue");
                // Either sign of the far component is accepted, but it must lie along x.
                FUZZ_CHECK(!m_euclidean || (std::abs(vx) == FarComponent && vy == 0),
                           "a border cell seeds with a far vector");
                continue;
            }
            const bool inside = m_inside[i];
            FUZZ_CHECK((v > 0) == inside, "seeding keeps each cell's side");
            // Border cells were skipped above, so all four neighbours are within the grid. Sides
            // come from the reset, not from the values just seeded.
            const bool left = m_inside[i - 1] != inside, right = m_inside[i + 1] != inside;
            const bool up = m_inside[i - W] != inside, down = m_inside[i + W] != inside;
            if (!(left || right || up || down))
            {
                FUZZ_CHECK(std::abs(v) == LargeValue, "a cell away from the edge seeds with LargeValue");
                FUZZ_CHECK(!m_euclidean || (std::abs(vx) == FarComponent && vy == 0),
                           "a cell away from the edge seeds with a far vector");
                continue;
            }
            FUZZ_CHECK(std::abs(v) == m_edge, "a cell with a neighbour on the other side seeds as an edge cell");
            if (m_euclidean)
            {
                // With the other side on the left, (5, 0) points right, from that neighbour to
                // this cell. A cell with several such neighbours may hold the vector of any one of
                // them: if left and up both differ, (5, 0) and (0, 5) both pass.
                const bool towardsOtherSide = (vx == 5 && vy == 0 && left) || (vx == -5 && vy == 0 && right) ||
                                              (vx == 0 && vy == 5 && up) || (vx == 0 && vy == -5 && down);
                FUZZ_CHECK(towardsOtherSide, "an edge cell's vector comes half a cell from the other side");
            }
            // Entry k here goes with entries 2k and 2k + 1 of m_edgeVectors, the pairing
            // CheckComplete reads back.
            m_edgeCells.push_back(i);
            m_edgeVectors.push_back(vx);
            m_edgeVectors.push_back(vy);
        }
    }
    // The first shadow also gives the shadow arrays the size that the scan checks index into.
    TakeShadow();
}

void StepWatch::CheckScanCell(long long i, int before)
{
    const DemoState& s = theDemo;
    const int after = s.distanceMap[i];
    // Formed for both families but read only for the Euclidean one.
    const int* vector = s.offsetMap + 2 * i;
    // Catches a stray write to this cell by an earlier call, before the new value replaces the
    // shadow's.
    FUZZ_CHECK(before == m_shadowValues[i], "the scan cell holds what the calls before it left");
    if (std::abs(before) == m_edge)
    {
        FUZZ_CHECK(after == before, "an edge cell keeps its value through the scans");
        FUZZ_CHECK(!m_euclidean || (vector[0] == m_shadowVectors[2 * i] && vector[1] == m_shadowVectors[2 * i + 1]),
                   "an edge cell keeps its vector through the scans");
    }
    else
    {
        // Zero needs its own test: 0 > 0 is false, so an outside cell that became 0 would pass the
        // side test alone.
        FUZZ_CHECK((after > 0) == m_inside[i] && after != 0, "a scan never moves a cell across zero");
        // Equal magnitudes pass, since a scan call may leave its cell as it was: -50 may stay or
        // become -40, but not -60.
        FUZZ_CHECK(std::abs(after) <= std::abs(before), "a scan never moves a cell away from zero");
        // Edge cells are told apart by magnitude alone, so a weighted cell that reached m_edge by
        // scanning would be held to the edge cells' rule on its next call.
        FUZZ_CHECK(m_euclidean || std::abs(after) != m_edge, "a scan never makes a cell look like an edge cell");
    }
    m_shadowValues[i] = after;
    if (m_euclidean)
    {
        m_shadowVectors[2 * i] = vector[0];
        m_shadowVectors[2 * i + 1] = vector[1];
    }
}

// Between whole-grid stages only scan cells change, so the grid must match the
// shadow; every cell stays on its side and within LargeValue.
void StepWatch::CheckWholeGrid() const
{
    const DemoState& s = theDemo;
    const int cells = m_width * m_height;
    for (int i = 0; i < cells; ++i)
    {
        const int v = s.distanceMap[i];
        FUZZ_CHECK(v == m_shadowValues[i], "a scan call changed a cell other than its own");
        FUZZ_CHECK(v >= -LargeValue && v <= LargeValue, "no magnitude passes LargeValue");
        FUZZ_CHECK((v > 0) == m_inside[i] && v != 0, "every cell stays on its side");
    }
    if (m_euclidean)
        for (int i = 0; i < 2 * cells; ++i)
            FUZZ_CHECK(s.offsetMap[i] == m_shadowVectors[i], "a scan call changed a vector other than its own");
}

// Accepts the arrays as they stand, without checking them. Step therefore calls it only after a
// stage that may rewrite any cell, and compares the old shadow before such a stage.
void StepWatch::TakeShadow()
{
    const DemoState& s = theDemo;
    const int cells = m_width * m_height;
    m_shadowValues.assign(s.distanceMap, s.distanceMap + cells);
    if (m_euclidean)
        m_shadowVectors.assign(s.offsetMap, s.offsetMap + 2 * cells);
}

void StepWatch::CheckComplete() const
{
    const DemoState& s = theDemo;
    const int W = m_width;
    const int H = m_height;
    FUZZ_CHECK(s.stage == m_complete, "the demo ends at the complete stage");
    FUZZ_CHECK(s.scanX == W - 2 && s.scanY == 0, "a complete transform leaves the scan at (W - 2, 0)");
    // After the roots a Euclidean magnitude is at most the root of LargeValue.
    const int largest = m_euclidean ? FarComponent : LargeValue;
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            const int v = s.distanceMap[x + W * y];
            if (IsBorder(x, y, W, H))
            {
                // The border is tested by sign and floor only, as the last stage gives it new
                // values in place of the seeded -LargeValue.
                FUZZ_CHECK(v < 0, "the border pass keeps the border outside");
                FUZZ_CHECK(v >= -LargeValue, "the border pass never goes below -LargeValue");
                continue;
            }
            FUZZ_CHECK(v >= -largest && v <= largest, "a finished magnitude stays within its family's largest");
            FUZZ_CHECK((v > 0) == m_inside[x + W * y], "a finished cell is on its side");
        }
    }
    for (size_t k = 0; k < m_edgeCells.size(); ++k)
    {
        const long long i = m_edgeCells[k];
        // Both families end at magnitude 5. For the Euclidean one that is the length of the seed
        // vector, which has one component of 5 or -5 and the other 0.
        FUZZ_CHECK(std::abs(s.distanceMap[i]) == 5, "an edge cell ends half a pixel from the edge");
        FUZZ_CHECK(!m_euclidean ||
                       (s.offsetMap[2 * i] == m_edgeVectors[2 * k] && s.offsetMap[2 * i + 1] == m_edgeVectors[2 * k + 1]),
                   "an edge cell ends with its seed vector");
    }
}
