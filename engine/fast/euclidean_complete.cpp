// The complete run of the Euclidean transforms: what the steps would leave,
// whole rows at a time, through the row kernels of euclidean_rows.h.
#include "euclidean_rows.h"

#include "demo_state.h"
#include "euclidean.h"
#include "status_line.h"

#include <algorithm>
#include <vector>

namespace
{
using Euclidean::FarComponent;

VectorRow Row(DemoState& s, int y)
{
    const long long start = static_cast<long long>(s.gridWidth) * y;
    return {s.distanceMap + start, s.offsetMap + 2 * start};
}

void SeedBorderCell(VectorRow row, int x, int width)
{
    row.values[x] = -LargeValue;
    row.vectors[2 * x] = x < width / 2 ? FarComponent : -FarComponent;
    row.vectors[2 * x + 1] = 0;
}

void SeedBorderRow(VectorRow row, int width)
{
    for (int x = 0; x < width; ++x)
        SeedBorderCell(row, x, width);
}

// Both passes of one row of the forward half, the forward pass from column
// `from` and the return pass from `returnFrom`; a row whose forward pass is
// already done has `from` past the last column.
void ForwardRow(DemoState& s, EuclideanRowScan& scan, int y, VectorRow own, int from, int returnFrom)
{
    const VectorRow row = Row(s, y);
    scan.Forward(row, own, Row(s, y - 1), from, s.gridWidth - 2);
    scan.ForwardReturn(row, returnFrom, 1);
}

// Seeding and the forward half (stages 1 to 4) from the start: each row is seeded into buffers and then
// scanned both ways at once, while it is in cache. Seeding reads the row above
// as seeded (kept in a buffer, as the scans have moved on from it), the row
// itself and the row below as they were, and the left border cell as seeded,
// just as the step's row-major pass does.
void SeedAndScanForwardHalf(DemoState& s, bool diagonals)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    SeedBorderRow(Row(s, 0), W);
    std::vector<int> above(Row(s, 0).values, Row(s, 0).values + W);
    std::vector<int> seededValues(W), seededVectors(2 * W);
    const VectorRow seeded{seededValues.data(), seededVectors.data()};
    EuclideanRowScan scan(W, diagonals);
    for (int y = 1; y <= H - 2; ++y)
    {
        const VectorRow row = Row(s, y);
        SeedBorderCell(row, 0, W);
        scan.Seed(above.data(), row.values, row.values + W, seeded);
        SeedBorderCell(row, W - 1, W);
        ForwardRow(s, scan, y, seeded, 1, W - 2);
        std::copy(seededValues.begin() + 1, seededValues.end() - 1, above.begin() + 1);
    }
    SeedBorderRow(Row(s, H - 1), W);
}

// Rest of the forward half from (x0, y0), `inReturn` when the row's forward pass
// is done.
void ScanForwardHalfFrom(DemoState& s, int x0, int y0, bool inReturn, bool diagonals)
{
    const int W = s.gridWidth;
    EuclideanRowScan scan(W, diagonals);
    for (int y = y0; y <= s.gridHeight - 2; ++y)
    {
        const bool first = y == y0;
        const int from = !first ? 1 : inReturn ? W - 1 : x0;
        ForwardRow(s, scan, y, Row(s, y), from, first && inReturn ? x0 : W - 2);
    }
}

// Rest of the backward half and the roots from (x0, y0). A row's roots are taken once the row
// above has read it as a lower neighbour; rows below that are already final.
void ScanBackwardHalfFrom(DemoState& s, int x0, int y0, bool inReturn, bool diagonals)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    EuclideanRowScan scan(W, diagonals);
    for (int y = y0 + 2; y <= H - 2; ++y)
        RootEuclideanRow(Row(s, y).values, W);
    for (int y = y0; y >= 1; --y)
    {
        const bool first = y == y0;
        const VectorRow row = Row(s, y);
        if (!(first && inReturn))
            scan.Backward(row, Row(s, y + 1), first ? x0 : W - 2, 1);
        if (y + 1 <= H - 2)
            RootEuclideanRow(Row(s, y + 1).values, W);
        scan.BackwardReturn(row, first && inReturn ? x0 : 1, W - 2);
    }
    RootEuclideanRow(Row(s, 1).values, W);
}
} // namespace

void FinishEuclideanTransform(DemoState& s)
{
    // The mended 8-point rule has no row kernels: its complete run is its
    // single steps, which in "Complete transform" write no stage texts.
    if (UsesDiagonals(s.transformType) && s.mendedDiagonals)
    {
        while (s.stage < Euclidean::Complete)
            StepEuclideanTransform(s);
        return;
    }
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    const bool diagonals = UsesDiagonals(s.transformType);
    if (s.stage <= Euclidean::ForwardRowReturn)
    {
        if (s.stage == Euclidean::Reset)
            SeedAndScanForwardHalf(s, diagonals);
        else if (s.stage == Euclidean::Seeded)
            ScanForwardHalfFrom(s, 1, 1, false, diagonals);
        else
            ScanForwardHalfFrom(s, s.scanX, s.scanY, s.stage == Euclidean::ForwardRowReturn, diagonals);
        s.scanX = W - 2;
        s.scanY = H - 2;
        s.stage = Euclidean::BackwardRowScan;
    }
    if (s.stage <= Euclidean::BackwardRowReturn)
        ScanBackwardHalfFrom(s, s.scanX, s.scanY, s.stage == Euclidean::BackwardRowReturn, diagonals);
    else
        for (int y = 1; y <= H - 2; ++y)
            RootEuclideanRow(Row(s, y).values, W);
    FillBorder(s.distanceMap, W, H, Euclidean::BorderCornerWeight);
    s.scanX = W - 2;
    s.scanY = 0;
    s.stage = Euclidean::Complete;
    ShowStatus(s, Transforms[s.transformType].summary);
}
