#pragma once

// Private to the engine: only its complete run (and the tests that prove
// it) include this. These kernels are the speed, not the rule: the rule is
// the family's single step (weighted.cpp), and the tests (complete_run_test,
// known_answers_test and the engine fuzzer) prove that the kernels leave
// exactly the state the steps leave, cell for cell.

#include <vector>

// Row kernels for finishing a weighted transform in one go. Each leaves a row
// exactly as the single-step operation would, called cell by cell in scan
// order. Columns run from 1 to W - 2; `own` holds the cells' values from before
// the pass (it may be the row itself).

// Seeds columns 1..W-2 of an interior row into `out`. `row[0]` must already be
// seeded and `up` holds the seeded row above; `row` and `down` are unseeded.
void SeedWeightedRow(const int* up, const int* row, const int* down, int* out, int width);

// The chain along a scan row in key form: for `count` cells from `first` in
// the scan's direction, each key becomes the least of `keys[x]` and the key
// before it plus `step`, starting from the cell before `first` as it stands in
// `row`, and is written back with the sign `masks[x]` stands for. No key, nor
// the cell before's, may lie below an edge cell's key less one step (then no
// chained key beats an edge cell): the callers check.
void ChainRowKeys(int* row, const int* keys, const int* masks, int first, int count, int step, bool forward);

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

    bool m_chamfer;
    // Per column: the sign mask of the cell, and its key from all but the
    // chained candidate.
    std::vector<int> m_mask, m_key;
};
