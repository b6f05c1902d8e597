// The complete run of the weighted transforms: what the steps would leave,
// whole rows at a time, through the row kernels of weighted_rows.h.
#include "weighted_rows.h"

#include "demo_state.h"
#include "status_line.h"
#include "weighted.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
int* Row(DemoState& s, int y) { return s.distanceMap + static_cast<long long>(s.gridWidth) * y; }

// Seeding and the forward scan (stages 1 to 3) from the start: each row is seeded into a buffer and scanned
// at once, while it is in cache. Seeding reads the row above as seeded (kept in
// a buffer, as the scan has moved on from it), the row itself and the row below
// as they were, and the left border cell as seeded, just as the step's
// row-major pass does.
void SeedAndScanForward(DemoState& s, bool chamfer)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    std::fill(Row(s, 0), Row(s, 1), -LargeValue);
    std::vector<int> above(Row(s, 0), Row(s, 1));
    std::vector<int> seeded(W);
    WeightedRowScan scan(W, chamfer);
    for (int y = 1; y <= H - 2; ++y)
    {
        int* row = Row(s, y);
        row[0] = -LargeValue;
        SeedWeightedRow(above.data(), row, row + W, seeded.data(), W);
        row[W - 1] = -LargeValue;
        scan.Forward(row, seeded.data(), row - W, 1, W - 2);
        std::swap(above, seeded);
    }
    std::fill(Row(s, H - 1), Row(s, H), -LargeValue);
}

// Rest of the forward scan from (x0, y0).
void ScanForwardFrom(DemoState& s, int x0, int y0, bool chamfer)
{
    const int W = s.gridWidth;
    WeightedRowScan scan(W, chamfer);
    for (int y = y0; y <= s.gridHeight - 2; ++y)
    {
        int* row = Row(s, y);
        scan.Forward(row, row, row - W, y == y0 ? x0 : 1, W - 2);
    }
}

// Rest of the backward scan from (x0, y0).
void ScanBackwardFrom(DemoState& s, int x0, int y0, bool chamfer)
{
    const int W = s.gridWidth;
    WeightedRowScan scan(W, chamfer);
    for (int y = y0; y >= 1; --y)
    {
        int* row = Row(s, y);
        scan.Backward(row, row + W, y == y0 ? x0 : W - 2, 1);
    }
}
} // namespace

void FinishWeightedTransform(DemoState& s)
{
    if (UsesDiagonals(s.transformType) && s.mask.IsSet())
    {
        FinishMaskTransform(s);
        return;
    }
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    const bool chamfer = UsesDiagonals(s.transformType);
    if (s.stage <= Weighted::ForwardScan)
    {
        if (s.stage == Weighted::Reset)
            SeedAndScanForward(s, chamfer);
        else if (s.stage == Weighted::Seeded)
            ScanForwardFrom(s, 1, 1, chamfer);
        else
            ScanForwardFrom(s, s.scanX, s.scanY, chamfer);
        s.scanX = W - 2;
        s.scanY = H - 2;
        s.stage = Weighted::BackwardScan;
    }
    if (s.stage == Weighted::BackwardScan)
    {
        ScanBackwardFrom(s, s.scanX, s.scanY, chamfer);
        s.scanX = W - 2;
        s.scanY = 0;
        s.stage = Weighted::ScansDone;
    }
    FillBorder(s.distanceMap, W, H, Weighted::BorderCornerWeight(chamfer));
    s.stage = Weighted::Complete;
    ShowStatus(s, Transforms[s.transformType].summary);
}
