#include "weighted_rows.h"

#include "demo_state.h"
#include "sign_mask.h"
#include "sign_rows.h"
#include "vector_clones.h"
#include "weighted_family.h"

#include <algorithm>
#include <climits>

namespace
{
using Weighted::DiagonalWeight;
using Weighted::DirectWeight;
using Weighted::EdgeValue;

// Cell by cell, as the single step does it: for any state.
template <int Dir>
void ExactScan(int* row, const int* own, const int* other, int first, int count, bool chamfer)
{
    for (int i = 0, x = first; i < count; ++i, x += Dir)
    {
        const int v = own[x];
        if (v == EdgeValue || v == -EdgeValue)
        {
            row[x] = v;
            continue;
        }
        const int chain = row[x - Dir];
        if (v > 0)
        {
            int best = std::min({v, chain + DirectWeight, other[x] + DirectWeight});
            if (chamfer)
                best = std::min({best, other[x - 1] + DiagonalWeight, other[x + 1] + DiagonalWeight});
            row[x] = best;
        }
        else
        {
            int best = std::max({v, chain - DirectWeight, other[x] - DirectWeight});
            if (chamfer)
                best = std::max({best, other[x - 1] - DiagonalWeight, other[x + 1] - DiagonalWeight});
            row[x] = best;
        }
    }
}

DERVANEL_VECTOR_CLONES void SeedColumns(const int* __restrict up, const int* __restrict row,
                                        const int* __restrict down, int* __restrict out, int width)
{
    for (int x = 1; x <= width - 2; ++x)
    {
        const int c = row[x];
        const int otherSide = SignBitsDiffer(row[x - 1], c) | SignBitsDiffer(row[x + 1], c) |
                              SignBitsDiffer(up[x], c) | SignBitsDiffer(down[x], c);
        const int magnitude = LargeValue ^ ((LargeValue ^ EdgeValue) & otherSide);
        out[x] = ApplySign(magnitude, c >> 31);
    }
}

// In key form (a value times its cell's sign) both sides minimise. A cell's
// key is the smallest of its own and its candidates; all but the chained one,
// from the cell just scanned, are worked out here for columns low..high in one
// loop without dependencies, which vectorises. Returns nonzero if a cell after
// the first breaks the sign rule of SignChange.
template <int Dir, bool Chamfer>
DERVANEL_VECTOR_CLONES int PrepareColumns(const int* __restrict own, const int* __restrict other,
                                          int* __restrict maskOut, int* __restrict limitOut,
                                          int* __restrict fallbackOut, int* __restrict nextOut, int first, int low,
                                          int high)
{
    int changed = 0;
    for (int x = low; x <= high; ++x)
    {
        const int mask = SignMask(own[x]);
        const int ownKey = ApplySign(own[x], mask);
        int best = std::min(ownKey, ApplySign(other[x], mask) + DirectWeight);
        if (Chamfer)
            best = std::min({best, ApplySign(other[x - 1], mask) + DiagonalWeight,
                             ApplySign(other[x + 1], mask) + DiagonalWeight});
        // An edge cell keeps its value: nothing may beat it.
        const int edge = -static_cast<int>(ownKey == EdgeValue);
        best = Pick(edge, EdgeValue, best);
        maskOut[x] = mask;
        limitOut[x] = Pick(edge, INT_MIN, best);
        fallbackOut[x] = best;
        nextOut[x] = best + DirectWeight;
        changed |= SignChange(own[x], own[x - Dir], EdgeValue) & -static_cast<int>(x != first);
    }
    return changed;
}
} // namespace

void SeedWeightedRow(const int* up, const int* row, const int* down, int* out, int width)
{
    SeedColumns(up, row, down, out, width);
}

WeightedRowScan::WeightedRowScan(int width, bool chamfer)
    : m_chamfer(chamfer), m_mask(width), m_limit(width), m_fallback(width), m_fallbackNext(width)
{
}

void WeightedRowScan::Forward(int* row, const int* own, const int* up, int first, int last)
{
    Scan<1>(row, own, up, first, last - first + 1);
}

void WeightedRowScan::Backward(int* row, const int* down, int first, int last)
{
    Scan<-1>(row, row, down, first, first - last + 1);
}

template <int Dir>
void WeightedRowScan::Scan(int* row, const int* own, const int* other, int first, int count)
{
    if (count <= 0)
        return;
    const int low = std::min(first, first + Dir * (count - 1));
    const int high = std::max(first, first + Dir * (count - 1));
    auto prepare = m_chamfer ? PrepareColumns<Dir, true> : PrepareColumns<Dir, false>;
    const int changed = prepare(own, other, m_mask.data(), m_limit.data(), m_fallback.data(), m_fallbackNext.data(),
                                first, low, high) |
                        SignChange(own[first], row[first - Dir], EdgeValue);
    if (changed)
    {
        ExactScan<Dir>(row, own, other, first, count, m_chamfer);
        return;
    }
    Chain<Dir>(row, first, count);
    RestoreSigns(row, m_mask.data(), low, high);
}

// The chain writes keys; `next` is the chained candidate for the coming cell,
// the previous key plus one step. Carrying it rather than the key keeps the
// dependency from cell to cell to a compare and a select.
template <int Dir>
void WeightedRowScan::Chain(int* row, int first, int count)
{
    const int* limit = m_limit.data();
    const int* fallback = m_fallback.data();
    const int* fallbackNext = m_fallbackNext.data();
    const int before = row[first - Dir];
    int next = ApplySign(before, SignMask(before)) + DirectWeight;
    for (int i = 0, x = first; i < count; ++i, x += Dir)
    {
        const bool take = next < limit[x];
        row[x] = take ? next : fallback[x];
        next = take ? next + DirectWeight : fallbackNext[x];
    }
}
