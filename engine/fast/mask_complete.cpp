// The complete run of a chamfer mask of the user's own: what its single steps
// (weighted.cpp) would leave, a row at a time, the bounds of the knight's
// moves tested once a row where they can leave the grid.
#include "demo_state.h"
#include "status_line.h"
#include "weighted.h"

#include <algorithm>
#include <climits>

namespace
{
// The offsets of a scan's neighbours in the map, their weights, and whether
// each may leave the grid sideways (dx = +-2) or up and down (dy = +-2).
struct MaskScan
{
    long long offset[8];
    int weight[8];
    int dx[8];
    int count;
    int edge;

    MaskScan(const MaskWeights& m, int W, bool forward) : count(MaskCellCount(m)), edge(m.direct)
    {
        const Neighbour* cells = forward ? ForwardMaskCells : BackwardMaskCells;
        for (int k = 0; k < count; ++k)
        {
            offset[k] = cells[k].dx + static_cast<long long>(W) * cells[k].dy;
            weight[k] = MaskStepWeight(m, cells[k]);
            dx[k] = cells[k].dx;
        }
    }

    // Rows from which no neighbour of the scan leaves the grid up or down:
    // the knight's moves reach two rows away.
    bool RowInside(int y, int H) const { return count == 4 || (y >= 2 && y <= H - 3); }

    template <bool CheckColumns>
    void Cell(int* cell, int x, int W) const
    {
        const int v = *cell;
        if (v == edge || v == -edge)
            return;
        int best = v;
        if (v > 0)
        {
            for (int k = 0; k < count; ++k)
            {
                if (CheckColumns && (x + dx[k] < 0 || x + dx[k] >= W))
                    continue;
                const int value = cell[offset[k]];
                if (k < 4 || value > 0 || value == -edge) // the 3 x 3 cells first
                    best = std::min(best, value + weight[k]);
            }
        }
        else
        {
            for (int k = 0; k < count; ++k)
            {
                if (CheckColumns && (x + dx[k] < 0 || x + dx[k] >= W))
                    continue;
                const int value = cell[offset[k]];
                if (k < 4 || value < 0 || value == edge)
                    best = std::max(best, value - weight[k]);
            }
        }
        *cell = best;
    }
};

// The cells of row y from x0 to x1 in the scan's direction, through the
// single step where a knight's move could leave the grid.
void ScanRow(DemoState& s, const MaskScan& scan, int y, int x0, int x1, bool forward)
{
    const int W = s.gridWidth;
    int* row = s.distanceMap + static_cast<long long>(W) * y;
    const int dir = x1 >= x0 ? 1 : -1;
    if (!scan.RowInside(y, s.gridHeight))
    {
        for (int x = x0; x != x1 + dir; x += dir)
            ScanMaskTransformCell(s, x, y, forward);
        return;
    }
    for (int x = x0; x != x1 + dir; x += dir)
    {
        if (x >= 2 && x <= W - 3)
            scan.Cell<false>(row + x, x, W);
        else
            scan.Cell<true>(row + x, x, W);
    }
}
} // namespace

void FinishMaskTransform(DemoState& s)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    if (s.stage == Weighted::Reset)
        SeedMaskTransform(s);
    if (s.stage <= Weighted::Seeded)
    {
        s.scanX = 1;
        s.scanY = 1;
        s.stage = Weighted::ForwardScan;
    }
    if (s.stage == Weighted::ForwardScan)
    {
        const MaskScan scan(s.mask, W, true);
        for (int y = s.scanY; y <= H - 2; ++y)
            ScanRow(s, scan, y, y == s.scanY ? s.scanX : 1, W - 2, true);
        s.scanX = W - 2;
        s.scanY = H - 2;
        s.stage = Weighted::BackwardScan;
    }
    if (s.stage == Weighted::BackwardScan)
    {
        const MaskScan scan(s.mask, W, false);
        for (int y = s.scanY; y >= 1; --y)
            ScanRow(s, scan, y, y == s.scanY ? s.scanX : W - 2, 1, false);
        s.scanX = W - 2;
        s.scanY = 0;
        s.stage = Weighted::ScansDone;
    }
    FillBorder(s.distanceMap, W, H, 2 * s.mask.direct, MaskBorderCornerWeight(s.mask));
    s.stage = Weighted::Complete;
    ShowStatus(s, Transforms[s.transformType].summary);
}
