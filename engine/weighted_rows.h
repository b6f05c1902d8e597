#pragma once

#include <vector>

// Row kernels for finishing a weighted transform in one go. Each leaves a row
// exactly as the single-step operation would, called cell by cell in scan
// order. Columns run from 1 to W - 2; `own` holds the cells' values from before
// the pass (it may be the row itself).

// Seeds columns 1..W-2 of an interior row into `out`. `row[0]` must already be
// seeded and `up` holds the seeded row above; `row` and `down` are unseeded.
void SeedWeightedRow(const int* up, const int* row, const int* down, int* out, int width);

// The scans of one grid width, with their working rows.
class WeightedRowScan
{
public:
    WeightedRowScan(int width, bool chamfer);

    // Forward scan of cells first..last, left to right: neighbours left,
    // upper and, for the chamfer metric, upper-left and upper-right.
    void Forward(int* row, const int* own, const int* up, int first, int last);

    // Backward scan of cells first down to last, right to left: neighbours
    // right, lower and, for the chamfer metric, lower-left and lower-right.
    void Backward(int* row, const int* down, int first, int last);

private:
    template <int Dir>
    void Scan(int* row, const int* own, const int* other, int first, int count);
    template <int Dir>
    void Chain(int* row, int first, int count);

    bool m_chamfer;
    // Per column: the sign mask of the cell, the key below which the chained
    // candidate wins, and the key the cell keeps otherwise (plus one step).
    std::vector<int> m_mask, m_limit, m_fallback, m_fallbackNext;
};
