#include "transform_completion.h"

#include "border_pass.h"
#include "demo_state.h"
#include "euclidean_rows.h"
#include "status_line.h"
#include "threshold_cells.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
constexpr int FarComponent = 20000;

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

// Where seeding finds a row as the reset left it: in the distance map, or,
// when the reset has not written it there, thresholded from the grey levels
// into one of two buffers (a row is read as the row below, then as the row).
class UnseededRows
{
public:
    UnseededRows(DemoState& s, bool fromGrey) : m_s(s), m_fromGrey(fromGrey), m_rows(fromGrey ? 2 * s.gridWidth : 0)
    {
    }

    // Row y, to be called for y = 1, 2, ... in turn, each row once.
    const int* Next(int y)
    {
        if (!m_fromGrey)
            return Row(m_s, y).values;
        const int W = m_s.gridWidth;
        int* row = m_rows.data() + (y % 2) * W;
        ThresholdCells(m_s.greyImage + static_cast<long long>(W) * y, m_s.threshold, row, W);
        // Seeding finds the left border cell of its own row already seeded.
        row[0] = -LargeValue;
        return row;
    }

private:
    DemoState& m_s;
    bool m_fromGrey;
    std::vector<int> m_rows;
};

// Stages 1 to 4 from the start: each row is seeded into buffers and then
// scanned both ways at once, while it is in cache. Seeding reads the row above
// as seeded (kept in a buffer, as the scans have moved on from it), the row
// itself and the row below as they were, and the left border cell as seeded,
// just as the step's row-major pass does.
void SeedAndScanForwardHalf(DemoState& s, bool diagonals, bool fromGrey)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    SeedBorderRow(Row(s, 0), W);
    std::vector<int> above(Row(s, 0).values, Row(s, 0).values + W);
    std::vector<int> seededValues(W), seededVectors(2 * W);
    const VectorRow seeded{seededValues.data(), seededVectors.data()};
    EuclideanRowScan scan(W, diagonals);
    UnseededRows unseeded(s, fromGrey);
    const int* down = unseeded.Next(1);
    for (int y = 1; y <= H - 2; ++y)
    {
        const VectorRow row = Row(s, y);
        const int* self = down;
        down = unseeded.Next(y + 1);
        SeedBorderCell(row, 0, W);
        SeedEuclideanRow(above.data(), self, down, seeded, W);
        SeedBorderCell(row, W - 1, W);
        ForwardRow(s, scan, y, seeded, 1, W - 2);
        std::copy(seededValues.begin() + 1, seededValues.end() - 1, above.begin() + 1);
    }
    SeedBorderRow(Row(s, H - 1), W);
}

// Rest of stages 3 and 4 from (x0, y0), `inReturn` when the row's forward pass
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

// Rest of stages 5 to 7 from (x0, y0). A row's roots are taken once the row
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

namespace
{
void Finish(DemoState& s, bool fromGrey)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    const bool diagonals = s.transformType == EuclideanChamfer;
    if (s.stage <= 4)
    {
        if (s.stage == 1)
            SeedAndScanForwardHalf(s, diagonals, fromGrey);
        else if (s.stage == 2)
            ScanForwardHalfFrom(s, 1, 1, false, diagonals);
        else
            ScanForwardHalfFrom(s, s.scanX, s.scanY, s.stage == 4, diagonals);
        s.scanX = W - 2;
        s.scanY = H - 2;
        s.stage = 5;
    }
    if (s.stage <= 6)
        ScanBackwardHalfFrom(s, s.scanX, s.scanY, s.stage == 6, diagonals);
    else
        for (int y = 1; y <= H - 2; ++y)
            RootEuclideanRow(Row(s, y).values, W);
    FillBorder(s.distanceMap, W, H, 14);
    s.scanX = W - 2;
    s.scanY = 0;
    s.stage = EuclideanCompleteStage;
    ShowStatus(s.transformType == EuclideanCityBlock ? StatusText::Euclidean4Summary : StatusText::Euclidean8Summary);
}
} // namespace

void FinishEuclideanTransform(DemoState& s) { Finish(s, false); }

void FinishEuclideanTransformFromGrey(DemoState& s)
{
    s.stage = 1;
    Finish(s, true);
}
