// The weighted transforms as a student reads them: seeding, one scan cell,
// and the step that walks the stages. The complete run reaches the same
// state whole rows at a time (fast/weighted_complete.cpp); the tests prove
// the two equal.
#include "weighted.h"

#include "demo_state.h"
#include "status_line.h"

#include <algorithm>
#include <iterator>

// The single step: one cell, or one of the stages around the scans, per call.
namespace
{
using namespace Weighted;

// In the order of the scan stages.
const char* const ScanTexts[] = {StatusText::WeightedForward, StatusText::WeightedBackward};
static_assert(FirstScanStage + static_cast<int>(std::size(ScanTexts)) == ScansDone);

// Seeding classifies each interior cell on the signs of its direct neighbours.
// Signs never change in the pass, so reading already seeded neighbours is safe.
void SeedWith(DemoState& s, int edgeValue)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    int* map = s.distanceMap;
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            int* cell = map + x + static_cast<long long>(W) * y;
            if (x == 0 || y == 0 || x == W - 1 || y == H - 1)
            {
                *cell = -LargeValue;
                continue;
            }
            const int L = cell[-1], R = cell[1], U = cell[-W], D = cell[W];
            if (*cell >= 0)
                *cell = (L < 0 || R < 0 || U < 0 || D < 0) ? edgeValue : LargeValue;
            else
                *cell = (L >= 0 || R >= 0 || U >= 0 || D >= 0) ? -edgeValue : -LargeValue;
        }
    }
}

void Seed(DemoState& s) { SeedWith(s, EdgeValue); }

// One scan cell at (x, y): the nearest of its own value and the neighbours'
// values one step on, as many neighbours of the mask as the metric reads.
void ScanCell(DemoState& s, int x, int y, ScanMask mask, bool chamfer)
{
    const int W = s.gridWidth;
    int* cell = s.distanceMap + x + static_cast<long long>(W) * y;
    const int v = *cell;
    if (v == EdgeValue || v == -EdgeValue)
        return;
    int best = v;
    for (int k = 0; k < mask.CountFor(chamfer); ++k)
    {
        const Neighbour n = mask.cells[k];
        const int value = cell[n.dx + static_cast<long long>(W) * n.dy];
        best = v > 0 ? std::min(best, value + StepWeight(n)) : std::max(best, value - StepWeight(n));
    }
    *cell = best;
}

// The single step of a chamfer mask of the user's own: the same stages as
// 10/14, in its half steps.
void StepMaskTransform(DemoState& s)
{
    if (StepBeforeScans(s, SeedMaskTransform, ScanTexts, static_cast<int>(std::size(ScanTexts))))
        return;
    switch (s.stage)
    {
    case ForwardScan:
        ScanMaskTransformCell(s, s.scanX, s.scanY, true);
        if (MovedOffRowRight(s) && MovedOffGridDown(s, 1))
            s.stage = BackwardScan;
        break;
    case BackwardScan:
        ScanMaskTransformCell(s, s.scanX, s.scanY, false);
        if (MovedOffRowLeft(s) && MovedOffGridUp(s))
            s.stage = ScansDone;
        break;
    case ScansDone:
        FillBorder(s.distanceMap, s.gridWidth, s.gridHeight, 2 * s.mask.direct, MaskBorderCornerWeight(s.mask));
        s.stage = Complete;
        break;
    default:
        break;
    }
    ShowSummaryOnceComplete(s, Complete);
}
} // namespace

// A mask's edge cells are half a direct step from the edge: `direct` in its
// half steps.
void SeedMaskTransform(DemoState& s) { SeedWith(s, s.mask.direct); }

// One scan cell of a chamfer mask of the user's own. The 3 x 3 neighbours
// give their value as it stands and the step, as in 10/14; across the edge
// they are edge cells (the diagonal ones), half a direct step from it. A
// knight's move reaches farther: across the edge it gives a value only from
// an edge cell, and a neighbour outside the grid gives nothing.
void ScanMaskTransformCell(DemoState& s, int x, int y, bool forward)
{
    const MaskWeights& m = s.mask;
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    int* cell = s.distanceMap + x + static_cast<long long>(W) * y;
    const int v = *cell;
    if (v == m.direct || v == -m.direct)
        return;
    const Neighbour* cells = forward ? ForwardMaskCells : BackwardMaskCells;
    int best = v;
    for (int k = 0; k < MaskCellCount(m); ++k)
    {
        const Neighbour n = cells[k];
        if (x + n.dx < 0 || x + n.dx >= W || y + n.dy < 0 || y + n.dy >= H)
            continue;
        const int value = cell[n.dx + static_cast<long long>(W) * n.dy];
        const int w = MaskStepWeight(m, n);
        const bool knight = IsKnightMove(n);
        if (v > 0 && (!knight || value > 0 || value == -m.direct))
            best = std::min(best, value + w);
        else if (v <= 0 && (!knight || value < 0 || value == m.direct)) // 0 counts as outside, as in 10/14
            best = std::max(best, value - w);
    }
    *cell = best;
}

void StepWeightedTransform() { StepWeightedTransform(theDemo); }

void StepWeightedTransform(DemoState& s)
{
    const bool chamfer = UsesDiagonals(s.transformType);
    if (chamfer && s.mask.IsSet())
    {
        StepMaskTransform(s);
        return;
    }

    if (StepBeforeScans(s, Seed, ScanTexts, static_cast<int>(std::size(ScanTexts))))
        return;
    switch (s.stage)
    {
    case ForwardScan:
        ScanCell(s, s.scanX, s.scanY, MaskOfStage(ForwardScan), chamfer);
        if (MovedOffRowRight(s) && MovedOffGridDown(s, 1))
            s.stage = BackwardScan;
        break;
    case BackwardScan:
        ScanCell(s, s.scanX, s.scanY, MaskOfStage(BackwardScan), chamfer);
        if (MovedOffRowLeft(s) && MovedOffGridUp(s))
            s.stage = ScansDone;
        break;
    case ScansDone:
        FillBorder(s.distanceMap, s.gridWidth, s.gridHeight, BorderCornerWeight(chamfer));
        s.stage = Complete;
        break;
    default:
        break;
    }

    ShowSummaryOnceComplete(s, Complete);
}
