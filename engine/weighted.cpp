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
void Seed(DemoState& s)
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
                *cell = (L < 0 || R < 0 || U < 0 || D < 0) ? EdgeValue : LargeValue;
            else
                *cell = (L >= 0 || R >= 0 || U >= 0 || D >= 0) ? -EdgeValue : -LargeValue;
        }
    }
}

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
} // namespace

void StepWeightedTransform() { StepWeightedTransform(theDemo); }

void StepWeightedTransform(DemoState& s)
{
    const bool chamfer = UsesDiagonals(s.transformType);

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
