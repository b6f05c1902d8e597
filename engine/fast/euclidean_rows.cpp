#include "euclidean_rows.h"

#include "euclidean.h"
#include "row_signs.h"

#include <algorithm>
#include <climits>
#include <cmath>

#ifdef __wasm_simd128__
#include <wasm_simd128.h>
#endif

// The row kernels of the complete run.
namespace
{
using Euclidean::ChainIncrementGrowth;
using Euclidean::EdgeSquare;
using Euclidean::FarComponent;
using Euclidean::Increment;

// The x and y parts of a row's vectors as the preparation reads them: part i
// of column x at xs[Stride * x] and ys[Stride * x]. GCC vectorises the reads
// of the interleaved pairs in place; clang for 128-bit WebAssembly gathers
// such pairs lane by lane, so that build splits them into two rows first.
struct VectorParts
{
#ifdef __wasm_simd128__
    static constexpr int Stride = 1;
#else
    static constexpr int Stride = 2;
#endif
    const int* xs;
    const int* ys;
};

// A pass walks the row in direction Dir (+1 left to right) and takes its
// chained candidate from the cell just passed, at offset (-Dir, 0). The
// forward and backward passes also try the row beside, at dy = -Dir, in the
// order straight across, then offset -Dir, then +Dir.

// Cell by cell, as the single step does it: for any state.
template <int Dir, bool Beside, bool Diagonals>
void ExactPass(VectorRow row, VectorRow own, VectorRow beside, int first, int count)
{
    constexpr int Dy = -Dir;
    for (int i = 0, x = first; i < count; ++i, x += Dir)
    {
        const int d = own.values[x];
        int best = d;
        int bestX = own.vectors[2 * x];
        int bestY = own.vectors[2 * x + 1];
        auto tryNeighbour = [&](const VectorRow& from, int at, int dx, int dy) {
            const int vx = from.vectors[2 * at];
            const int vy = from.vectors[2 * at + 1];
            const int increment = Increment(dx, dy, vx, vy);
            const int candidate = d > 0 ? from.values[at] + increment : from.values[at] - increment;
            if (d > 0 ? candidate < best : candidate > best)
                best = candidate, bestX = vx - PixelStep * dx, bestY = vy - PixelStep * dy;
        };
        if (d != EdgeSquare && d != -EdgeSquare)
        {
            tryNeighbour(row, x - Dir, -Dir, 0);
            if (Beside)
            {
                tryNeighbour(beside, x, 0, Dy);
                if (Diagonals)
                {
                    tryNeighbour(beside, x - Dir, -Dir, Dy);
                    tryNeighbour(beside, x + Dir, Dir, Dy);
                }
            }
        }
        row.values[x] = best;
        row.vectors[2 * x] = bestX;
        row.vectors[2 * x + 1] = bestY;
    }
}

// Everything of columns low..high of a forward or backward pass that does not
// depend on the chained candidate, in key form (a value times its cell's sign, so that both sides
// keep the first smallest key), written to `block` (laid out as
// EuclideanRowScan's blocks) from its first column for column low.
// Branch-free, with restrict pointers, so that it vectorises. Returns how
// many cells break the sign rule of SignChange against the cell before them
// in `ownValues` (read through `valuesBefore`). Vectors are
// read as VectorParts; the row beside's one column before and one after the
// cell in scan order through pointers of their own,
// as is the own row's value one cell back, so that the compiler loads them as
// whole vectors rather than carrying them from one iteration to the next.
using Scan = EuclideanRowScan;

template <int Dir, bool Diagonals>
DERVANEL_VECTOR_CLONES int PrepareColumns(const int* __restrict ownValues, const int* __restrict valuesBefore,
                                          const int* __restrict ownXs, const int* __restrict ownYs,
                                          const int* __restrict besideValues, const int* __restrict besideXs,
                                          const int* __restrict besideYs, const int* __restrict beforeXs,
                                          const int* __restrict beforeYs, const int* __restrict afterXs,
                                          const int* __restrict afterYs, int* __restrict block, int low,
                                          int high)
{
    constexpr int Dy = -Dir;
    constexpr int S = VectorParts::Stride;
    int changes = 0;
    for (int x = low; x <= high; ++x)
    {
        const int at = x - low;
        const int mask = SignMask(ownValues[x]);
        const int ownKey = ApplySign(ownValues[x], mask);
        const int ownX = ownXs[S * x];
        const int ownY = ownYs[S * x];
        int sideKey = ApplySign(besideValues[x], mask) + Increment(0, Dy, besideXs[S * x], besideYs[S * x]);
        int sideX = besideXs[S * x];
        int sideY = besideYs[S * x] - PixelStep * Dy;
        if (Diagonals)
        {
            const int a = x - Dir, ax = beforeXs[S * x], ay = beforeYs[S * x];
            const int keyA = ApplySign(besideValues[a], mask) + Increment(-Dir, Dy, ax, ay);
            const int winsA = -static_cast<int>(keyA < sideKey);
            sideKey = Pick(winsA, keyA, sideKey);
            sideX = Pick(winsA, ax + PixelStep * Dir, sideX);
            sideY = Pick(winsA, ay - PixelStep * Dy, sideY);
            const int b = x + Dir, bx = afterXs[S * x], by = afterYs[S * x];
            const int keyB = ApplySign(besideValues[b], mask) + Increment(Dir, Dy, bx, by);
            const int winsB = -static_cast<int>(keyB < sideKey);
            sideKey = Pick(winsB, keyB, sideKey);
            sideX = Pick(winsB, bx - PixelStep * Dir, sideX);
            sideY = Pick(winsB, by - PixelStep * Dy, sideY);
        }
        // Own first: the row beside must beat it strictly, and the chained
        // candidate, tried before the row beside, wins a tie with it.
        const int sideWins = -static_cast<int>(sideKey < ownKey);
        int key = Pick(sideWins, sideKey, ownKey);
        int vx = Pick(sideWins, sideX, ownX);
        const int vy = Pick(sideWins, sideY, ownY);
        const int limit = Pick(sideWins, sideKey + 1, ownKey);
        // An edge cell keeps its seed: nothing may beat it.
        const int edge = -static_cast<int>(ownKey == EdgeSquare);
        key = Pick(edge, ownKey, key);
        vx = Pick(edge, ownX, vx);
        int* cell = block + at;
        cell[Scan::MaskField * Scan::BlockCells] = mask;
        cell[Scan::LimitField * Scan::BlockCells] = Pick(edge, INT_MIN, limit);
        cell[Scan::KeyField * Scan::BlockCells] = key;
        cell[Scan::XField * Scan::BlockCells] = vx;
        cell[Scan::YField * Scan::BlockCells] = Pick(edge, ownY, vy);
        changes += NegatedSignChange(mask, SignMask(valuesBefore[x]), edge);
    }
    return -changes;
}

// How many cells of columns low..high break the sign rule of SignChange
// against the cell before them in scan order, read through `before`.
DERVANEL_VECTOR_CLONES int CountSignChanges(const int* __restrict values, const int* __restrict before, int low,
                                            int high)
{
    int changes = 0;
    for (int x = low; x <= high; ++x)
    {
        const int mask = SignMask(values[x]);
        const int edge = -static_cast<int>(ApplySign(values[x], mask) == EdgeSquare);
        changes += NegatedSignChange(mask, SignMask(before[x]), edge);
    }
    return -changes;
}

// Copies the x and y parts of the vectors of columns low..high into rows of
// their own, four pairs at a time, and back.
void SplitVectors(const int* __restrict vectors, int* __restrict xs, int* __restrict ys, int low, int high)
{
    int x = low;
#ifdef __wasm_simd128__
    for (; x + 3 <= high; x += 4)
    {
        const v128_t a = wasm_v128_load(vectors + 2 * x);
        const v128_t b = wasm_v128_load(vectors + 2 * x + 4);
        wasm_v128_store(xs + x, wasm_i32x4_shuffle(a, b, 0, 2, 4, 6));
        wasm_v128_store(ys + x, wasm_i32x4_shuffle(a, b, 1, 3, 5, 7));
    }
#endif
    for (; x <= high; ++x)
    {
        xs[x] = vectors[2 * x];
        ys[x] = vectors[2 * x + 1];
    }
}

void JoinVectors(const int* __restrict xs, const int* __restrict ys, int* __restrict vectors, int low, int high)
{
    int x = low;
#ifdef __wasm_simd128__
    for (; x + 3 <= high; x += 4)
    {
        const v128_t a = wasm_v128_load(xs + x);
        const v128_t b = wasm_v128_load(ys + x);
        wasm_v128_store(vectors + 2 * x, wasm_i32x4_shuffle(a, b, 0, 4, 1, 5));
        wasm_v128_store(vectors + 2 * x + 4, wasm_i32x4_shuffle(a, b, 2, 6, 3, 7));
    }
#endif
    for (; x <= high; ++x)
    {
        vectors[2 * x] = xs[x];
        vectors[2 * x + 1] = ys[x];
    }
}

// Vectors are written as VectorParts are read: x parts at xs[Stride * x], y
// parts in `ys`, or where pairs are interleaved, right after the x parts
// through the same pointer (GCC then stores them as whole vectors).
DERVANEL_VECTOR_CLONES void SeedColumns(const int* __restrict up, const int* __restrict row,
                                        const int* __restrict down, int* __restrict values, int* __restrict xs,
                                        int* __restrict ys, int width)
{
    constexpr int S = VectorParts::Stride;
    // Far cells point at an edge far off to their own side of the grid.
    const int half = width / 2;
    for (int x = 1; x <= width - 2; ++x)
    {
        const int c = row[x];
        const int left = SignBitsDiffer(row[x - 1], c);
        const int right = SignBitsDiffer(row[x + 1], c);
        const int upper = SignBitsDiffer(up[x], c);
        const int lower = SignBitsDiffer(down[x], c);
        const int any = left | right | upper | lower;
        const int horizontal = left | right;
        const int farX = x < half ? FarComponent : -FarComponent;
        values[x] = ApplySign(LargeValue ^ ((LargeValue ^ EdgeSquare) & any), c >> 31);
        // The first neighbour on the other side, in the order left, right,
        // upper, lower, decides the vector.
        const int vy = (~horizontal & upper & EdgeDistance) | (~horizontal & ~upper & lower & -EdgeDistance);
        xs[S * x] = (left & EdgeDistance) | (~left & right & -EdgeDistance) | (~any & farX);
        if (S == 1)
            ys[x] = vy;
        else
            xs[S * x + 1] = vy;
    }
}

// SignedRoot without its branches, so that the square roots vectorise. The
// build turns off errno for this file: a root of a magnitude never fails.
// Single precision throughout gives the same integers, for every int (checked
// for all of them): a double root rounded to float is the float root, as a
// double holds more than twice a float's digits, and adding a half to a root
// below 2^16 is exact in float. It fills twice as many lanes as double.
DERVANEL_VECTOR_CLONES void RootColumns(int* __restrict values, int width)
{
    for (int x = 1; x <= width - 2; ++x)
    {
        const int d = values[x];
        const int negative = d >> 31;
        const float magnitude = static_cast<float>(ApplySign(d, negative));
        const float root = std::sqrt(magnitude);
        values[x] = ApplySign(static_cast<int>(root + 0.5f), negative);
    }
}
} // namespace

void RootEuclideanRow(int* values, int width) { RootColumns(values, width); }

EuclideanRowScan::EuclideanRowScan(int width, bool diagonals)
    : m_diagonals(diagonals), m_width(width), m_ownX(width), m_ownY(width), m_besideX(width), m_besideY(width),
      m_blocks(new int[(width + BlockCells - 1) / BlockCells * BlockSize])
{
}

void EuclideanRowScan::Seed(const int* up, const int* row, const int* down, VectorRow out)
{
    if (VectorParts::Stride == 1)
    {
        SeedColumns(up, row, down, out.values, m_ownX.data(), m_ownY.data(), m_width);
        JoinVectors(m_ownX.data(), m_ownY.data(), out.vectors, 1, m_width - 2);
        m_ownSplitFrom = out.vectors;
    }
    else
        SeedColumns(up, row, down, out.values, out.vectors, nullptr, m_width);
}

void EuclideanRowScan::Forward(VectorRow row, VectorRow own, VectorRow up, int first, int last)
{
    Pass<1>(row, own, up, first, last - first + 1);
}

void EuclideanRowScan::ForwardReturn(VectorRow row, int first, int last)
{
    Return<-1>(row, first, first - last + 1);
}

void EuclideanRowScan::Backward(VectorRow row, VectorRow down, int first, int last)
{
    Pass<-1>(row, row, down, first, first - last + 1);
}

void EuclideanRowScan::BackwardReturn(VectorRow row, int first, int last)
{
    Return<1>(row, first, last - first + 1);
}

template <int Dir>
void EuclideanRowScan::Pass(VectorRow row, VectorRow own, VectorRow beside, int first, int count)
{
    if (count <= 0)
        return;
    const int low = std::min(first, first + Dir * (count - 1));
    const int high = std::max(first, first + Dir * (count - 1));
    auto prepare = m_diagonals ? PrepareColumns<Dir, true> : PrepareColumns<Dir, false>;
    VectorParts ownParts{own.vectors, own.vectors + 1};
    VectorParts besideParts{beside.vectors, beside.vectors + 1};
    if (VectorParts::Stride == 1)
    {
        // Seeding leaves the parts of all the columns a pass can read.
        if (own.vectors != m_ownSplitFrom)
            SplitVectors(own.vectors, m_ownX.data(), m_ownY.data(), low, high);
        m_ownSplitFrom = nullptr;
        ownParts = {m_ownX.data(), m_ownY.data()};
        SplitVectors(beside.vectors, m_besideX.data(), m_besideY.data(), low - 1, high + 1);
        besideParts = {m_besideX.data(), m_besideY.data()};
    }
    constexpr int Step = Dir * VectorParts::Stride;
    // The first cell follows the row's cell before it, which `own` may not hold.
    int changes = SignChange(own.values[first], row.values[first - Dir], EdgeSquare) -
                  SignChange(own.values[first], own.values[first - Dir], EdgeSquare);
    for (int blockLow = low; blockLow <= high; blockLow += BlockCells)
    {
        int* block = m_blocks.get() + (blockLow - low) / BlockCells * BlockSize;
        changes += prepare(own.values, own.values - Dir, ownParts.xs, ownParts.ys, beside.values, besideParts.xs,
                           besideParts.ys, besideParts.xs - Step, besideParts.ys - Step, besideParts.xs + Step,
                           besideParts.ys + Step, block, blockLow,
                           std::min(high, blockLow + BlockCells - 1));
    }
    if (changes)
    {
        if (m_diagonals)
            ExactPass<Dir, true, true>(row, own, beside, first, count);
        else
            ExactPass<Dir, true, false>(row, own, beside, first, count);
        return;
    }
    Chain<Dir>(row, first, count);
    for (int blockLow = low; blockLow <= high; blockLow += BlockCells)
    {
        const int* masks = m_blocks.get() + (blockLow - low) / BlockCells * BlockSize + MaskField * BlockCells;
        RestoreSigns(row.values + blockLow, masks, 0, std::min(high - blockLow, BlockCells - 1));
    }
}

// clang unrolls the chain's loop twice; four times saves a WebAssembly engine
// half its per-iteration stack checks and reloads of spilled registers.
#if defined(__clang__)
#define CHAIN_UNROLL _Pragma("clang loop unroll_count(4)")
#else
#define CHAIN_UNROLL
#endif

// The chained candidate of a row pass: the key it offers the coming cell,
// its vector there, and the increment that brought it. Along the row it stays
// in registers; carrying the next key rather than the cell's keeps the
// dependency from cell to cell to a compare.
namespace
{
template <int Dir>
struct ChainedCandidate
{
    int next, x, y, increment;

    // Afresh from a cell that keeps its own key and vector.
    void RestartFrom(int key, int vx, int vy)
    {
        x = vx;
        y = vy;
        increment = Increment(-Dir, 0, vx, 0);
        next = key + increment;
    }

    // On through a cell that took it.
    void Advance()
    {
        x += PixelStep * Dir;
        increment += ChainIncrementGrowth;
        next += increment;
    }

    // From the cell at `at`, the one before the pass's first.
    static ChainedCandidate From(VectorRow row, int at)
    {
        ChainedCandidate chained;
        const int value = row.values[at];
        chained.RestartFrom(ApplySign(value, SignMask(value)), row.vectors[2 * at], row.vectors[2 * at + 1]);
        return chained;
    }
};
} // namespace

// The blocks are walked in scan order, each from its end where the pass
// enters it.
template <int Dir>
void EuclideanRowScan::Chain(VectorRow row, int first, int count)
{
    const int low = std::min(first, first + Dir * (count - 1));
    const int high = std::max(first, first + Dir * (count - 1));
    auto chained = ChainedCandidate<Dir>::From(row, first - Dir);
    const int blocks = (count + BlockCells - 1) / BlockCells;
    for (int b = Dir > 0 ? 0 : blocks - 1; b >= 0 && b < blocks; b += Dir)
    {
        const int blockLow = low + b * BlockCells;
        const int blockHigh = std::min(high, blockLow + BlockCells - 1);
        const int* block = m_blocks.get() + b * BlockSize;
        CHAIN_UNROLL
        for (int x = Dir > 0 ? blockLow : blockHigh; x >= blockLow && x <= blockHigh; x += Dir)
        {
            const int* cell = block + (x - blockLow);
            if (chained.next < cell[LimitField * BlockCells])
            {
                row.values[x] = chained.next;
                chained.Advance();
            }
            else
            {
                const int key = cell[KeyField * BlockCells];
                row.values[x] = key;
                chained.RestartFrom(key, cell[XField * BlockCells], cell[YField * BlockCells]);
            }
            row.vectors[2 * x] = chained.x;
            row.vectors[2 * x + 1] = chained.y;
        }
    }
}

// A return pass tries only the chained candidate, so each cell's own
// candidate is the cell as it stands: the chain reads the row itself, with no
// preparation, and writes only the cells it changes.
template <int Dir>
void EuclideanRowScan::Return(VectorRow row, int first, int count)
{
    if (count <= 0)
        return;
    const int low = std::min(first, first + Dir * (count - 1));
    const int high = std::max(first, first + Dir * (count - 1));
    if (CountSignChanges(row.values, row.values - Dir, low, high))
    {
        ExactPass<Dir, false, false>(row, row, row, first, count);
        return;
    }
    auto chained = ChainedCandidate<Dir>::From(row, first - Dir);
    CHAIN_UNROLL
    for (int i = 0, x = first; i < count; ++i, x += Dir)
    {
        const int mask = SignMask(row.values[x]);
        const int key = ApplySign(row.values[x], mask);
        // An edge cell keeps its seed.
        if (chained.next < key && key != EdgeSquare)
        {
            row.values[x] = ApplySign(chained.next, mask);
            chained.Advance();
            row.vectors[2 * x] = chained.x;
            row.vectors[2 * x + 1] = chained.y;
        }
        else
            chained.RestartFrom(key, row.vectors[2 * x], row.vectors[2 * x + 1]);
    }
}

