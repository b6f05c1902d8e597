#pragma once

// Branch-free sign handling for the complete-run kernels. A scan treats a cell
// of value d > 0 as positive and d <= 0 as negative; in "key" form a value is
// multiplied by its cell's sign, so both sides minimise the same way.

// 0 for a positive cell, -1 (all bits) for a cell of 0 or less.
inline int SignMask(int d) { return -static_cast<int>(d <= 0); }

// n times the sign that `mask` stands for: n itself, or -n.
inline int ApplySign(int n, int mask) { return (n ^ mask) - mask; }

// a where `mask` has all bits set, b where it is 0; a select that compilers
// keep free of branches and can vectorise.
inline int Pick(int mask, int a, int b) { return (a & mask) | (b & ~mask); }

// All bits set when the sign bits of a and b differ (one is negative, the
// other 0 or more): seeding's test for "on the other side".
inline int SignBitsDiffer(int a, int b) { return (a ^ b) >> 31; }

// Nonzero when a cell of value d, not an edge cell (magnitude `edge`), has
// another sign than the cell before it in scan order. Seeding makes any cell
// with a direct neighbour on the other side an edge cell, so in the states the
// engine produces this never happens; the fast row loops rely on that to carry
// the previous cell's key without changing its sign, and fall back to
// stepping cell by cell when a row breaks it.
inline int SignChange(int d, int before, int edge)
{
    const int isEdge = -static_cast<int>((d == edge) | (d == -edge));
    return ~isEdge & (SignMask(d) ^ SignMask(before));
}
