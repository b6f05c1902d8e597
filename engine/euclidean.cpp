// The Euclidean transforms as a student reads them: seeding, one scan cell,
// the roots and border, and the step that walks the stages. The complete run
// reaches the same state whole rows at a time (fast/euclidean_complete.cpp);
// the tests prove the two equal.
#include "euclidean.h"

#include "demo_state.h"
#include "status_line.h"

#include <iterator>

// The single step: one cell, or one of the stages around the scans, per call.
namespace
{
using namespace Euclidean;

// In the order of the scan stages.
const char* const ScanTexts[] = {StatusText::EuclideanForward, StatusText::EuclideanForwardReturn,
                                 StatusText::EuclideanBackward, StatusText::EuclideanBackwardReturn};
static_assert(FirstScanStage + static_cast<int>(std::size(ScanTexts)) == ScansDone);

void Seed(DemoState& s)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            const long long i = x + static_cast<long long>(W) * y;
            int* cell = s.distanceMap + i;
            int* vector = s.offsetMap + 2 * i;
            // Far cells point at an edge far off to their own side of the grid.
            const int farX = x < W / 2 ? FarComponent : -FarComponent;
            if (x == 0 || y == 0 || x == W - 1 || y == H - 1)
            {
                *cell = -LargeValue;
                vector[0] = farX;
                vector[1] = 0;
                continue;
            }
            const bool inside = *cell >= 0;
            auto otherSide = [inside](int n) { return inside ? n < 0 : n >= 0; };
            int vx = farX, vy = 0, value = LargeValue;
            if (otherSide(cell[-1]))
                vx = EdgeDistance, vy = 0, value = EdgeSquare;
            else if (otherSide(cell[1]))
                vx = -EdgeDistance, vy = 0, value = EdgeSquare;
            else if (otherSide(cell[-W]))
                vx = 0, vy = EdgeDistance, value = EdgeSquare;
            else if (otherSide(cell[W]))
                vx = 0, vy = -EdgeDistance, value = EdgeSquare;
            *cell = inside ? value : -value;
            vector[0] = vx;
            vector[1] = vy;
        }
    }
}

// Tries the neighbours of `mask` that the variant reads as candidates for cell
// (x, y), in order. A candidate is the neighbour's vector plus the step to the
// cell; its value is the neighbour's stored value plus (or, for a cell of 0 or
// less, minus) the increment of the squared length. The mended rule takes the
// neighbour's magnitude with the cell's own sign instead, so that a diagonal
// neighbour from across the edge gives the squared length of the candidate's
// vector too.
void ScanCell(DemoState& s, int x, int y, ScanMask mask, bool diagonals, bool mended)
{
    const int W = s.gridWidth;
    const long long i = x + static_cast<long long>(W) * y;
    const int d = s.distanceMap[i];
    if (d == EdgeSquare || d == -EdgeSquare)
        return;
    int best = d;
    int bestX = s.offsetMap[2 * i];
    int bestY = s.offsetMap[2 * i + 1];
    for (int k = 0; k < mask.CountFor(diagonals); ++k)
    {
        const Neighbour from = mask.cells[k];
        const long long j = (x + from.dx) + static_cast<long long>(W) * (y + from.dy);
        const int n = s.distanceMap[j];
        const int vx = s.offsetMap[2 * j];
        const int vy = s.offsetMap[2 * j + 1];
        const int stepX = -PixelStep * from.dx;
        const int stepY = -PixelStep * from.dy;
        const int increment = Increment(from.dx, from.dy, vx, vy);
        const int magnitude = n < 0 ? -n : n;
        if (d > 0)
        {
            const int candidate = (mended ? magnitude : n) + increment;
            if (candidate < best)
                best = candidate, bestX = vx + stepX, bestY = vy + stepY;
        }
        else
        {
            const int candidate = (mended ? -magnitude : n) - increment;
            if (candidate > best)
                best = candidate, bestX = vx + stepX, bestY = vy + stepY;
        }
    }
    s.distanceMap[i] = best;
    s.offsetMap[2 * i] = bestX;
    s.offsetMap[2 * i + 1] = bestY;
}

void RootsAndBorder(DemoState& s)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    for (int y = 1; y <= H - 2; ++y)
    {
        int* row = s.distanceMap + static_cast<long long>(W) * y;
        for (int x = 1; x <= W - 2; ++x)
            row[x] = SignedRoot(row[x]);
    }
    FillBorder(s.distanceMap, W, H, BorderCornerWeight);
}
} // namespace

void StepEuclideanTransform() { StepEuclideanTransform(theDemo); }

void StepEuclideanTransform(DemoState& s)
{
    const bool diagonals = UsesDiagonals(s.transformType);
    const bool mended = diagonals && s.mendedDiagonals;

    if (StepBeforeScans(s, Seed, ScanTexts, static_cast<int>(std::size(ScanTexts))))
        return;
    switch (s.stage)
    {
    case ForwardRowScan:
        ScanCell(s, s.scanX, s.scanY, MaskOfStage(ForwardRowScan), diagonals, mended);
        if (MovedOffRowRight(s))
            s.stage = ForwardRowReturn;
        break;
    case ForwardRowReturn:
        ScanCell(s, s.scanX, s.scanY, MaskOfStage(ForwardRowReturn), diagonals, mended);
        if (MovedOffRowLeft(s))
            s.stage = MovedOffGridDown(s, 1) ? BackwardRowScan : ForwardRowScan;
        break;
    case BackwardRowScan:
        ScanCell(s, s.scanX, s.scanY, MaskOfStage(BackwardRowScan), diagonals, mended);
        if (MovedOffRowLeft(s))
            s.stage = BackwardRowReturn;
        break;
    case BackwardRowReturn:
        ScanCell(s, s.scanX, s.scanY, MaskOfStage(BackwardRowReturn), diagonals, mended);
        if (MovedOffRowRight(s))
            s.stage = MovedOffGridUp(s) ? ScansDone : BackwardRowScan;
        break;
    case ScansDone:
        RootsAndBorder(s);
        s.stage = Complete;
        break;
    default:
        break;
    }

    ShowSummaryOnceComplete(s, Complete);
}
