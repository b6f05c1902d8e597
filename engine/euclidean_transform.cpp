/*
 * Runs a signed Euclidean distance transform one small step per call. Seeding gives each cell a
 * signed squared distance in distanceMap and a vector in offsetMap; raster scans then pass both
 * from neighbour to neighbour, and a last step takes the roots and fills the border. All progress
 * lives in theDemo: stage, scanX and scanY decide what the next call does, so the caller repeats
 * the call until the stage reaches EuclideanCompleteStage.
 */
#include "euclidean_transform.h"

#include "border_pass.h"
#include "demo_state.h"
#include "signed_root.h"
#include "status_line.h"

namespace
{
constexpr int EdgeSquare = 25;   // an edge cell is half a pixel (5 tenths) away
constexpr int FarComponent = 20000; // 20000 squared is LargeValue

// Called before the step runs, so the text tells what is about to be done. Stages outside 1 to 7
// leave the status line as it is.
void ShowStageText(int stage)
{
    switch (stage)
    {
    case 1: ShowStatus(StatusText::SeedingText()); break;
    case 2: ShowStatus(StatusText::ScanStart); break;
    case 3: ShowStatus(StatusText::EuclideanForward); break;
    case 4: ShowStatus(StatusText::EuclideanForwardReturn); break;
    case 5: ShowStatus(StatusText::EuclideanBackward); break;
    case 6: ShowStatus(StatusText::EuclideanBackwardReturn); break;
    case 7: ShowStatus(StatusText::Border); break;
    default: break;
    }
}

void Seed(DemoState& s)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            // Widening W keeps the product from overflowing int on a large grid. Cell i has its
            // vector at 2i and 2i + 1 in offsetMap.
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
            // The map is overwritten in row order, so the left and upper neighbours are already
            // seeded here while the right and lower ones still hold their old values. This works
            // because the tests look only at signs, and an interior cell keeps its side when
            // seeded.
            const bool inside = *cell >= 0;
            auto otherSide = [inside](int n) { return inside ? n < 0 : n >= 0; };
            int vx = farX, vy = 0, value = LargeValue;
            // The vector runs from the edge to the cell: an edge on the left gives (5, 0), whose
            // squared length is the 25 stored. With several edges the first match wins.
            if (otherSide(cell[-1]))
                vx = 5, vy = 0, value = EdgeSquare;
            else if (otherSide(cell[1]))
                vx = -5, vy = 0, value = EdgeSquare;
            else if (otherSide(cell[-W]))
                vx = 0, vy = 5, value = EdgeSquare;
            else if (otherSide(cell[W]))
                vx = 0, vy = -5, value = EdgeSquare;
            *cell = inside ? value : -value;
            vector[0] = vx;
            vector[1] = vy;
        }
    }
}

// The candidate offsets of one pass, tried in order: neighbour offset (dx, dy)
// from the cell, and the step (+10 or -10 per axis) from the neighbour to it.
struct Neighbour
{
    int dx, dy;
};

// Direct neighbours come first, so a count of 2 leaves out the diagonals.
constexpr Neighbour ForwardMask[] = {{-1, 0}, {0, -1}, {-1, -1}, {1, -1}};
constexpr Neighbour ForwardReturnMask[] = {{1, 0}};
constexpr Neighbour BackwardMask[] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
constexpr Neighbour BackwardReturnMask[] = {{-1, 0}};

// Tries the first `count` neighbours of `mask` as candidates for cell (x, y).
// A candidate is the neighbour's vector plus the step to the cell; its value is
// the neighbour's stored value plus (or, for a cell of 0 or less, minus) the
// increment of the squared length, 2 v.step + |step|^2.
void ScanCell(DemoState& s, int x, int y, const Neighbour* mask, int count)
{
    const int W = s.gridWidth;
    const long long i = x + static_cast<long long>(W) * y;
    const int d = s.distanceMap[i];
    if (d == EdgeSquare || d == -EdgeSquare)
        return;
    int best = d;
    int bestX = s.offsetMap[2 * i];
    int bestY = s.offsetMap[2 * i + 1];
    for (int k = 0; k < count; ++k)
    {
        const long long j = (x + mask[k].dx) + static_cast<long long>(W) * (y + mask[k].dy);
        const int n = s.distanceMap[j];
        const int vx = s.offsetMap[2 * j];
        const int vy = s.offsetMap[2 * j + 1];
        const int stepX = -10 * mask[k].dx;
        const int stepY = -10 * mask[k].dy;
        // From a left neighbour holding 25 with vector (5, 0), the step is (10, 0) and the
        // increment 2 * 50 + 100 = 200. The candidate is 225 with vector (15, 0).
        const int increment = 2 * (vx * stepX + vy * stepY) + stepX * stepX + stepY * stepY;
        if (d > 0)
        {
            const int candidate = n + increment;
            // The comparison is strict, so on a tie the cell's own vector or the earlier neighbour
            // stands.
            if (candidate < best)
                best = candidate, bestX = vx + stepX, bestY = vy + stepY;
        }
        else
        {
            // On this side nearer means larger: -25 less 200 gives -225, which beats -LargeValue.
            const int candidate = n - increment;
            if (candidate > best)
                best = candidate, bestX = vx + stepX, bestY = vy + stepY;
        }
    }
    s.distanceMap[i] = best;
    s.offsetMap[2 * i] = bestX;
    s.offsetMap[2 * i + 1] = bestY;
}

// The scans add increments to squares, so the roots must wait until the last scan is done; 225
// then becomes 15, in tenths of a pixel.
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
    FillBorder(s.distanceMap, W, H, 14);
}
} // namespace

void StepEuclideanTransform()
{
    DemoState& s = theDemo;
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    const int maskSize = s.transformType == EuclideanChamfer ? 4 : 2;

    if (s.demoMode != CompleteTransform)
        ShowStageText(s.stage);

    switch (s.stage)
    {
    case 1:
        Seed(s);
        s.scanX = 0;
        s.scanY = 0;
        s.stage = 2;
        break;
    case 2:
        // The scans end a row or the grid by equality tests, which needs at least 3 columns and 3
        // rows.
        s.scanX = 1;
        s.scanY = 1;
        s.stage = 3;
        break;
    case 3:
        ScanCell(s, s.scanX, s.scanY, ForwardMask, maskSize);
        if (++s.scanX == W - 1)
        {
            // The return pass starts on the last interior cell and finishes this row before the
            // next one reads it from above.
            s.scanX = W - 2;
            s.stage = 4;
        }
        break;
    case 4:
        ScanCell(s, s.scanX, s.scanY, ForwardReturnMask, 1);
        if (--s.scanX == 0)
        {
            s.scanX = 1;
            if (++s.scanY == H - 1)
            {
                s.scanX = W - 2;
                s.scanY = H - 2;
                s.stage = 5;
            }
            else
                s.stage = 3;
        }
        break;
    case 5:
        ScanCell(s, s.scanX, s.scanY, BackwardMask, maskSize);
        if (--s.scanX == 0)
        {
            s.scanX = 1;
            s.stage = 6;
        }
        break;
    case 6:
        ScanCell(s, s.scanX, s.scanY, BackwardReturnMask, 1);
        if (++s.scanX == W - 1)
        {
            --s.scanY;
            s.scanX = W - 2;
            // Row 0 is border, so reaching it means the interior is done.
            s.stage = s.scanY == 0 ? 7 : 5;
        }
        break;
    case 7:
        RootsAndBorder(s);
        s.stage = EuclideanCompleteStage;
        break;
    default:
        break;
    }

    // The stage has already moved on here, so the step that finishes also shows the summary.
    if (s.demoMode == CompleteTransform && s.stage == EuclideanCompleteStage)
        ShowStatus(s.transformType == EuclideanCityBlock ? StatusText::Euclidean4Summary
                                                         : StatusText::Euclidean8Summary);
}
