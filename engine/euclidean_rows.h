#pragma once

#include <vector>

// Row kernels for finishing a Euclidean transform in one go. Each leaves a row
// exactly as the single-step operation would, called cell by cell in scan
// order. Columns run from 1 to W - 2; vectors are stored two ints per cell.

// One row of both arrays.
struct VectorRow
{
    int* values;
    int* vectors;
};

// Seeds columns 1..W-2 of an interior row into `out`. `row[0]` must already be
// seeded and `up` holds the seeded row above; `row` and `down` are unseeded.
void SeedEuclideanRow(const int* up, const int* row, const int* down, VectorRow out, int width);

// Signed squared lengths to signed rounded lengths, columns 1..W-2.
void RootEuclideanRow(int* values, int width);

// The row passes of one grid width, with their working rows.
class EuclideanRowScan
{
public:
    EuclideanRowScan(int width, bool diagonals);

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

private:
    template <int Dir, bool Beside>
    void Pass(VectorRow row, VectorRow own, VectorRow beside, int first, int count);
    template <int Dir>
    void Chain(VectorRow row, int first, int count);

    bool m_diagonals;
    // Per column: the sign mask of the cell; the key below which the chained
    // candidate wins; the key, vector, chained increment and next chained
    // candidate of what the cell keeps otherwise.
    std::vector<int> m_mask, m_limit, m_fallbackKey, m_fallbackX, m_fallbackY, m_fallbackIncrement, m_fallbackNext;
};
