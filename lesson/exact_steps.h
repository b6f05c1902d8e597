#pragma once

#include "exact_distance.h"

#include <climits>
#include <cstdint>
#include <vector>

// The exact signed distance stepped like a transform, pass by pass, as
// exact_distance.h computes it: step 0 is the grid split at the threshold;
// the first pass works one column per step, left to right (the column's cells
// and the gap to its right: the distance down each to its nearest edge
// point), and the second one row per step, top to bottom (the lower envelope
// of the row's parabolas). After the last step the map is the exact map.

// What a cell holds at a step: before its column is worked nothing
// (ExactNotReached); after, the distance down its own column to the nearest
// edge point on it, signed, in tenths (NoEdgePoint when the column has
// none); once its row is worked, its exact distance.
constexpr int ExactNotReached = INT_MAX;

// One parabola of a row: (Q - column)^2 + height over the row's half-pixel
// positions Q, the squared half-pixel length from the row's point Q to the
// nearest edge point on that half-pixel column.
struct Parabola
{
    int column;
    std::int32_t height;
};

// The work of a first-pass step: column x's distances down it, per row, as
// squared half-pixel lengths (NoColumnPoint: none on that column), on the
// cells' own column and on the gap to its right (empty for the last column).
struct ExactColumnStep
{
    int x = 0;
    std::vector<std::int32_t> cells, gap;
};

// The work of a second-pass step: row y's parabolas (one for every half-pixel
// column with an edge point), the pieces of their lower envelope left to
// right, and the envelope's value at each cell (-1: no edge point).
struct ExactRowStep
{
    int y = 0;
    std::vector<Parabola> parabolas;
    std::vector<EnvelopePiece> envelope;
    std::vector<std::int32_t> squares;
};

class ExactSteps
{
public:
    enum class Pass { Columns, Rows, Complete };

    // The grid of sides (InsideCells).
    ExactSteps(int width, int height, const std::vector<unsigned char>& inside);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    long End() const { return static_cast<long>(m_width) + m_height; }

    // The pass that the next step from `step` belongs to (Complete at the
    // end), and the column or row it works (-1 at the end).
    Pass PassAt(long step) const;
    int LineAt(long step) const;

    // Every cell's value after `step` steps (0 to End()), row-major.
    std::vector<int> MapAt(long step) const;

    // What step `step` (1 to End()) did: a column's for the first W, a row's after.
    bool IsColumnStep(long step) const { return step >= 1 && step <= m_width; }
    ExactColumnStep ColumnStep(long step) const;
    ExactRowStep RowStep(long step) const;

    // The exact map, which the last step leaves.
    const ExactDistanceMap& Exact() const { return m_exact; }

private:
    int m_width, m_height;
    std::vector<unsigned char> m_inside;
    ExactColumnPass m_first;
    ExactDistanceMap m_exact;
};
