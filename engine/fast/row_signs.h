#pragma once

#include "vector_clones.h"

// Private to the engine: only its complete runs (and the tests that prove
// them) include this. What is here serves the speed, not the rule: the rule
// is each family's single step (weighted.cpp, euclidean.cpp), and the tests
// (complete_run_test, known_answers_test and the engine fuzzer) prove that
// the row kernels built on this leave exactly the state the steps leave, cell
// for cell.

// Branch-free sign handling for the complete-run kernels. A scan treats a cell
// of value d > 0 as positive and d <= 0 as negative; in "key" form a value is
// multiplied by its cell's sign, so both sides minimise the same way.

// 0 for a positive cell, -1 (all bits) for a cell of 0 or less.
inline int SignMask(int d) { return -static_cast<int>(d <= 0); }

// n times the sign that `mask` stands for: n itself, or -n. For ints, or
// lane by lane for vectors of them.
template <typename Int>
inline Int ApplySign(Int n, Int mask)
{
    return (n ^ mask) - mask;
}

// a where `mask` has all bits set, b where it is 0; a select that compilers
// keep free of branches and can vectorise.
inline int Pick(int mask, int a, int b) { return (a & mask) | (b & ~mask); }

// All bits set when the sign bits of a and b differ (one is negative, the
// other 0 or more): seeding's test for "on the other side".
inline int SignBitsDiffer(int a, int b) { return (a ^ b) >> 31; }

// 1 when a cell of value d, not an edge cell (magnitude `edge`), has another
// sign than the cell before it in scan order, else 0. Seeding makes any cell
// with a direct neighbour on the other side an edge cell, so in the states the
// engine produces this never happens; the fast row loops rely on that to carry
// the previous cell's key without changing its sign, and fall back to
// stepping cell by cell when a row breaks it.
inline int SignChange(int d, int before, int edge)
{
    return static_cast<int>((d <= 0) != (before <= 0)) & static_cast<int>(d != edge) & static_cast<int>(d != -edge);
}

// -SignChange, from what the row loops have at hand: the sign masks of the
// cell and of the one before, and `edgeMask`, all bits set for an edge cell.
// The loops sum these, as clang vectorises a sum but not an or of masks, and
// a few bitwise operations cost 128-bit WebAssembly less than compares for
// inequality.
inline int NegatedSignChange(int mask, int maskBefore, int edgeMask) { return (mask ^ maskBefore) & ~edgeMask; }

// The row kernels of both families work on values in key form (see
// SignMask above) and give each cell its sign back when a row is done.

// values[x] = its own magnitude with the sign `masks[x]` stands for, for x in
// low..high.
void RestoreSigns(int* __restrict values, const int* __restrict masks, int low, int high);

