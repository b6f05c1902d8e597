// The complete run of a chamfer mask of the user's own: what its single steps
// (weighted.cpp) would leave, a row at a time. Every neighbour but the one
// just passed lies in rows the scan has finished, so a row takes two passes:
// the candidates from those rows over the whole row at once (loops that
// vectorise), then the one neighbour in the row, a running minimum four cells
// at a time as in the 10/14 chamfer (weighted_rows.h). Values are turned to
// the cell's own side first (negated outside), so that one minimum serves
// both signs. From the reset, each row is seeded just before its forward
// scan, while it is in cache. Cells a knight's move could take off the grid
// go through the single step.
#include "demo_state.h"
#include "row_signs.h"
#include "status_line.h"
#include "weighted.h"
#include "weighted_rows.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <vector>

namespace
{
constexpr int NoCandidate = INT_MAX / 2;

// A value turned to the side whose sign mask is `m` (0 inside, -1 outside).
inline int Oriented(int value, int m) { return (value ^ m) - m; }

// Pass one of a row: each cell's sign mask and, turned to its side, the least
// of its own value and its candidates from the finished rows (the other 3 x 3
// cells give their value as it stands; a knight's move across the edge only
// an edge cell's); an edge cell keeps its seed. No dependencies from cell to
// cell, so the loop vectorises. Returns whether the chain along the row (see
// MaskRowScan::Kernel) cannot take the row: a cell other than an edge cell
// whose sign differs from the cell before it in scan order (`Dir`), or a value
// below -edge.
template <bool Knights, int Dir>
DERVANEL_VECTOR_CLONES int PrepareRow(const int* row, const long long* offset, const int* weight, int edge,
                                      int* __restrict best, int* __restrict sign, int from, int to)
{
    int unfit = 0;
    // One loop over the row, every candidate at once: the row is read once.
    const int *n0 = row + offset[0], *n1 = row + offset[1], *n2 = row + offset[2];
    const int *k0 = row + offset[Knights ? 3 : 0], *k1 = row + offset[Knights ? 4 : 0],
              *k2 = row + offset[Knights ? 5 : 0], *k3 = row + offset[Knights ? 6 : 0];
    const int w0 = weight[0], w1 = weight[1], w2 = weight[2];
    const int knight = Knights ? weight[3] : 0;
    for (int x = from; x <= to; ++x)
    {
        const int v = row[x];
        const int m = v > 0 ? 0 : -1;
        int b = Oriented(v, m);
        b = std::min(b, Oriented(n0[x], m) + w0);
        b = std::min(b, Oriented(n1[x], m) + w1);
        b = std::min(b, Oriented(n2[x], m) + w2);
        if (Knights)
            for (const int* k : {k0, k1, k2, k3})
            {
                const int t = Oriented(k[x], m);
                b = std::min(b, ((t > 0) | (t == -edge)) ? t + knight : NoCandidate);
            }
        const bool isEdge = (v == edge) | (v == -edge);
        const int key = isEdge ? edge : b;
        best[x] = key;
        sign[x] = m;
        const int before = row[x - Dir] > 0 ? 0 : -1;
        unfit |= ((m != before) & !isEdge) | (key < -edge);
    }
    return unfit;
}

// Seeds columns 1..W-2 of row `row` into `out` as SeedMaskTransform does,
// whose row-major pass reads the left neighbour and the row above as seeded
// and the rest as thresholded: seeding keeps every interior cell's sign, so
// only the border cells already seeded (row[0], the row above's ends, set
// before) differ, and those are in place.
DERVANEL_VECTOR_CLONES void SeedMaskRow(const int* up, const int* row, const int* down, int* __restrict out,
                                        int width, int edge)
{
    for (int x = 1; x <= width - 2; ++x)
    {
        const int c = row[x];
        const bool inside = c >= 0;
        const bool otherSide = ((row[x - 1] >= 0) != inside) | ((row[x + 1] >= 0) != inside) |
                               ((up[x] >= 0) != inside) | ((down[x] >= 0) != inside);
        const int magnitude = otherSide ? edge : LargeValue;
        out[x] = inside ? magnitude : -magnitude;
    }
}

class MaskRowScan
{
public:
    MaskRowScan(const DemoState& s, bool forward)
        : m_mask(s.mask), m_W(s.gridWidth), m_H(s.gridHeight), m_forward(forward), m_best(s.gridWidth),
          m_sign(s.gridWidth)
    {
        const Neighbour* cells = forward ? ForwardMaskCells : BackwardMaskCells;
        // The first cell of each mask is the neighbour in the row.
        for (int k = 1; k < MaskCellCount(m_mask); ++k)
        {
            m_offset.push_back(cells[k].dx + static_cast<long long>(m_W) * cells[k].dy);
            m_weight.push_back(MaskStepWeight(m_mask, cells[k]));
        }
    }

    // Row y from x0 to x1 in the scan's direction.
    void Row(DemoState& s, int y, int x0, int x1) const
    {
        const bool knights = m_mask.knight > 0;
        // The columns and rows whose neighbours all lie on the grid.
        const int lo = knights ? 2 : 1, hi = knights ? m_W - 3 : m_W - 2;
        const bool rowInside = !knights || (y >= 2 && y <= m_H - 3);
        const int a = m_forward ? std::max(x0, lo) : std::min(x0, hi);
        const int b = m_forward ? std::min(x1, hi) : std::max(x1, lo);
        const int dir = m_forward ? 1 : -1;
        if (!rowInside || (b - a) * dir < 0)
        {
            for (int x = x0; x != x1 + dir; x += dir)
                ScanMaskTransformCell(s, x, y, m_forward);
            return;
        }
        for (int x = x0; x != a; x += dir)
            ScanMaskTransformCell(s, x, y, m_forward);
        Kernel(s.distanceMap + static_cast<long long>(m_W) * y, std::min(a, b), std::max(a, b));
        for (int x = b + dir; x != x1 + dir; x += dir)
            ScanMaskTransformCell(s, x, y, m_forward);
    }

private:
    void Kernel(int* row, int from, int to) const
    {
        int* best = m_best.data();
        int* sign = m_sign.data();
        const int edge = m_mask.direct;
        const bool knights = m_mask.knight > 0;
        const long long* offset = m_offset.data();
        const int* weight = m_weight.data();
        const int unfit =
            m_forward ? (knights ? PrepareRow<true, 1> : PrepareRow<false, 1>)(row, offset, weight, edge, best, sign,
                                                                             from, to)
                      : (knights ? PrepareRow<true, -1> : PrepareRow<false, -1>)(row, offset, weight, edge, best, sign,
                                                                               from, to);
        const int direct = 2 * m_mask.direct;
        const int back = m_forward ? -1 : 1;
        const int start = m_forward ? from : to;
        // The neighbour just passed, cell by cell. Where every cell but an edge
        // cell has the sign of the one before it and no value is below -edge
        // (always, in the states the engine makes), its candidate is the
        // previous result plus a step in the same orientation, and the chain
        // from cell to cell is a running minimum (ChainRowKeys, four cells at
        // a time); an edge cell then keeps its seed by itself, as nothing
        // before it is below -edge.
        bool chained = unfit == 0;
        if (chained)
        {
            int passed = Oriented(row[start + back], SignOf(row[start + back]));
            chained = passed >= -edge;
            if (chained)
            {
                ChainRowKeys(row, best, sign, start, to - from + 1, direct, m_forward);
                return;
            }
        }
        // Any other state, cell by cell as the single step reads it.
        for (int i = 0; i <= to - from; ++i)
        {
            const int x = start - i * back;
            const int v = row[x];
            if (v == edge || v == -edge)
                continue;
            row[x] = Oriented(std::min(best[x], Oriented(row[x + back], sign[x]) + direct), sign[x]);
        }
    }

    static int SignOf(int value) { return value > 0 ? 0 : -1; }

    MaskWeights m_mask;
    int m_W, m_H;
    bool m_forward;
    std::vector<long long> m_offset;
    std::vector<int> m_weight;
    mutable std::vector<int> m_best, m_sign;
};

// Seeding and the forward scan from the reset, a row at a time: each row is
// seeded and scanned at once, while it is in cache. The forward scan reads
// only the rows above and the row itself, all seeded by then, as after the
// whole grid's seeding; seeding reads the row above as seeded (kept in a
// buffer, as the scan has changed it since) and the row below as it was.
void SeedAndScanForward(DemoState& s)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    int* map = s.distanceMap;
    std::fill(map, map + W, -LargeValue);
    std::vector<int> above(map, map + W), seeded(W);
    const MaskRowScan scan(s, true);
    for (int y = 1; y <= H - 2; ++y)
    {
        int* row = map + static_cast<long long>(W) * y;
        row[0] = -LargeValue;
        SeedMaskRow(above.data(), row, row + W, seeded.data(), W, s.mask.direct);
        seeded[0] = -LargeValue;
        seeded[W - 1] = -LargeValue;
        std::copy(seeded.begin() + 1, seeded.end() - 1, row + 1);
        row[W - 1] = -LargeValue;
        std::swap(above, seeded);
        scan.Row(s, y, 1, W - 2);
    }
    std::fill(map + static_cast<long long>(W) * (H - 1), map + static_cast<long long>(W) * H, -LargeValue);
}
} // namespace

void FinishMaskTransform(DemoState& s)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    if (s.stage == Weighted::Reset)
    {
        SeedAndScanForward(s);
        s.scanX = W - 2;
        s.scanY = H - 2;
        s.stage = Weighted::BackwardScan;
    }
    if (s.stage == Weighted::Seeded)
    {
        s.scanX = 1;
        s.scanY = 1;
        s.stage = Weighted::ForwardScan;
    }
    if (s.stage == Weighted::ForwardScan)
    {
        const MaskRowScan scan(s, true);
        for (int y = s.scanY; y <= H - 2; ++y)
            scan.Row(s, y, y == s.scanY ? s.scanX : 1, W - 2);
        s.scanX = W - 2;
        s.scanY = H - 2;
        s.stage = Weighted::BackwardScan;
    }
    if (s.stage == Weighted::BackwardScan)
    {
        const MaskRowScan scan(s, false);
        for (int y = s.scanY; y >= 1; --y)
            scan.Row(s, y, y == s.scanY ? s.scanX : W - 2, 1);
        s.scanX = W - 2;
        s.scanY = 0;
        s.stage = Weighted::ScansDone;
    }
    FillBorder(s.distanceMap, W, H, 2 * s.mask.direct, MaskBorderCornerWeight(s.mask));
    s.stage = Weighted::Complete;
    ShowStatus(s, Transforms[s.transformType].summary);
}
