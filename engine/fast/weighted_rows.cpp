#include "weighted_rows.h"

#include "row_signs.h"
#include "weighted.h"

#include <algorithm>
#include <climits>
#include <cstring>

// The row kernels of the complete run.
namespace
{
using Weighted::DiagonalWeight;
using Weighted::DirectWeight;
using Weighted::EdgeValue;

// The least key the fast chain takes (see Chain below): one step less than an
// edge cell's, so that no chained candidate beats an edge cell.
constexpr int LowestChainedKey = EdgeValue - DirectWeight;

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
// loop without dependencies, which vectorises. Returns how many cells the
// chain below cannot take: those that break the sign rule of SignChange
// against the cell before them in `own`, and those whose key is below
// LowestChainedKey. The loop runs in scan order: then the cell before is the
// one the previous iteration read, which clang carries over as a vector
// (against scan order it gives up).
template <int Dir, bool Chamfer>
DERVANEL_VECTOR_CLONES int PrepareColumns(const int* __restrict own, const int* __restrict other,
                                          int* __restrict maskOut, int* __restrict keyOut, int low, int high)
{
    int unfit = 0;
    for (int x = Dir > 0 ? low : high; Dir > 0 ? x <= high : x >= low; x += Dir)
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
        keyOut[x] = best;
        unfit += NegatedSignChange(mask, SignMask(own[x - Dir]), edge) - static_cast<int>(best < LowestChainedKey);
    }
    return -unfit;
}

// The chained candidate of a cell is the key of the cell before plus one
// step, so along the row each key is the smallest of the cell's own and the
// keys before it plus a step per cell between: a running minimum. An edge
// cell must keep its key; with every key at LowestChainedKey or above, the
// chained candidate never beats it, so the running minimum needs no
// exception for edges. Four cells at a time in scan order: the minimum
// within the four in two shifts, then the carry from the cells before. The
// only dependency from one four to the next is the carry (an add, a minimum
// and a shuffle), and nothing branches. Writes the keys with their signs.
using Lanes = int __attribute__((vector_size(16)));

inline Lanes LeastOf(Lanes a, Lanes b) { return a < b ? a : b; }

// `v` moved `Shift` cells on in scan order, with `far` in the lanes that no
// cell reaches.
template <int Dir, int Shift>
Lanes Later(Lanes v, Lanes far)
{
    if constexpr (Dir > 0 && Shift == 1)
        return __builtin_shufflevector(v, far, 4, 0, 1, 2);
    else if constexpr (Dir > 0)
        return __builtin_shufflevector(v, far, 4, 5, 0, 1);
    else if constexpr (Shift == 1)
        return __builtin_shufflevector(v, far, 1, 2, 3, 4);
    else
        return __builtin_shufflevector(v, far, 2, 3, 4, 5);
}

template <int Dir>
DERVANEL_VECTOR_CLONES void Chain(int* __restrict row, const int* __restrict keys, const int* __restrict masks,
                                  int first, int count, int W)
{
    constexpr int Far = INT_MAX / 2;
    const Lanes far = {Far, Far, Far, Far};
    // Steps from the cell before the four to each of them, lane by lane.
    const Lanes steps = Dir > 0 ? Lanes{W, 2 * W, 3 * W, 4 * W} : Lanes{4 * W, 3 * W, 2 * W, W};
    const int before = row[first - Dir];
    const int beforeKey = ApplySign(before, SignMask(before));
    Lanes carry = {beforeKey, beforeKey, beforeKey, beforeKey};
    int i = 0;
    int x = first;
    for (; i + 4 <= count; i += 4, x += 4 * Dir)
    {
        const int at = Dir > 0 ? x : x - 3;
        Lanes key, mask;
        std::memcpy(&key, keys + at, sizeof key);
        std::memcpy(&mask, masks + at, sizeof mask);
        key = LeastOf(key, Later<Dir, 1>(key, far) + W);
        key = LeastOf(key, Later<Dir, 2>(key, far) + 2 * W);
        key = LeastOf(key, carry + steps);
        const Lanes signedKey = ApplySign(key, mask);
        std::memcpy(row + at, &signedKey, sizeof signedKey);
        carry = Dir > 0 ? __builtin_shufflevector(key, key, 3, 3, 3, 3) : __builtin_shufflevector(key, key, 0, 0, 0, 0);
    }
    int key = carry[0];
    for (; i < count; ++i, x += Dir)
    {
        key = std::min(keys[x], key + W);
        row[x] = ApplySign(key, masks[x]);
    }
}
} // namespace

void SeedWeightedRow(const int* up, const int* row, const int* down, int* out, int width)
{
    SeedColumns(up, row, down, out, width);
}

WeightedRowScan::WeightedRowScan(int width, bool chamfer) : m_chamfer(chamfer), m_mask(width), m_key(width) {}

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
    // The first cell follows the row's cell before it, which `own` may not
    // hold. That cell's key, a magnitude, is never below LowestChainedKey.
    const int unfit = prepare(own, other, m_mask.data(), m_key.data(), low, high) -
                      SignChange(own[first], own[first - Dir], EdgeValue) +
                      SignChange(own[first], row[first - Dir], EdgeValue);
    if (unfit)
    {
        ExactScan<Dir>(row, own, other, first, count, m_chamfer);
        return;
    }
    Chain<Dir>(row, m_key.data(), m_mask.data(), first, count, DirectWeight);
}

void ChainRowKeys(int* row, const int* keys, const int* masks, int first, int count, int step, bool forward)
{
    if (count <= 0)
        return;
    if (forward)
        Chain<1>(row, keys, masks, first, count, step);
    else
        Chain<-1>(row, keys, masks, first, count, step);
}

