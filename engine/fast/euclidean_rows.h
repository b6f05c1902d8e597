#pragma once

// Private to the engine: only its complete run (and the tests that prove
// it) include this. These kernels are the speed, not the rule: the rule is
// the family's single step (euclidean.cpp), and the tests (complete_run_test,
// known_answers_test and the engine fuzzer) prove that the kernels leave
// exactly the state the steps leave, cell for cell.

#include "family_common.h"

#include <memory>
#include <vector>

namespace Euclidean
{
// Along a row pass the chained candidate moves one step further from its edge
// point each cell, so its increment grows by twice the squared step: the
// difference of Increment for vx and vx + 10 Dir.
constexpr int ChainIncrementGrowth = 2 * PixelStep * PixelStep;
} // namespace Euclidean

// Row kernels for finishing a Euclidean transform in one go. Each leaves a row
// exactly as the single-step operation would, called cell by cell in scan
// order. Columns run from 1 to W - 2; vectors are stored two ints per cell.

// One row of both arrays.
struct VectorRow
{
    int* values;
    int* vectors;
};

// Signed squared lengths to signed rounded lengths, columns 1..W-2.
void RootEuclideanRow(int* values, int width);

// The row passes of one grid width, with their working rows.
class EuclideanRowScan
{
public:
    EuclideanRowScan(int width, bool diagonals);

    // Seeds columns 1..W-2 of an interior row into `out`. `row[0]` must
    // already be seeded and `up` holds the seeded row above; `row` and `down`
    // are unseeded. A Forward pass that comes next with `out` as its own row
    // finds the vectors already in the form it reads.
    void Seed(const int* up, const int* row, const int* down, VectorRow out);

    // Forward pass of cells first..last, left to right: left, upper and, for
    // the 8-point transform, upper-left and upper-right. `own` holds the cells'
    // values and vectors from before the pass (it may be the row itself).
    void Forward(VectorRow row, VectorRow own, VectorRow up, int first, int last);

    // Return pass of cells first down to last, right to left: right only.
    void ForwardReturn(VectorRow row, int first, int last);

    // Backward pass of cells first down to last, right to left: right, lower
    // and, for the 8-point transform, lower-right and lower-left.
    void Backward(VectorRow row, VectorRow down, int first, int last);

    // Return pass of cells first..last, left to right: left only.
    void BackwardReturn(VectorRow row, int first, int last);

    // Per column: the sign mask of the cell; the key below which the chained
    // candidate wins; the key and vector of what the cell keeps otherwise.
    // They are kept in blocks of
    // BlockCells columns from the pass's lowest, each block holding one field
    // after the other, so that the chain finds a column's fields at fixed
    // distances from one pointer: one register, where a WebAssembly engine
    // spills a pointer per field. The preparation writes them the same way.
    // A block spans most rows whole: each further block costs the native
    // build a call of the vector loop and its ends.
    enum Field
    {
        MaskField,
        LimitField,
        KeyField,
        XField,
        YField,
        FieldCount
    };
    static constexpr int BlockCells = 4096;
    static constexpr int BlockSize = FieldCount * BlockCells;

private:
    template <int Dir>
    void Pass(VectorRow row, VectorRow own, VectorRow beside, int first, int count);
    template <int Dir>
    void Chain(VectorRow row, int first, int count);
    template <int Dir>
    void Return(VectorRow row, int first, int count);

    bool m_diagonals;
    int m_width;
    // Where VectorParts::Stride is 1: the vectors of the pass's own row and
    // of the row beside, split into their x and y parts. `m_ownSplitFrom` is
    // the row whose vectors m_ownX and m_ownY hold already, if any.
    std::vector<int> m_ownX, m_ownY, m_besideX, m_besideY;
    const int* m_ownSplitFrom = nullptr;
    // Written by each pass before it is read, so left uninitialised: the
    // blocks are larger than a small grid's rows.
    std::unique_ptr<int[]> m_blocks;
};
