#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

// The exact signed distance of every cell to the edge the transforms start
// from. An edge point is the midpoint between two 4-neighbouring cells on
// opposite sides of the threshold, half a pixel from each; a cell's exact
// distance is the length from its centre to the nearest edge point, positive
// inside, negative outside, in tenths of a pixel rounded to the nearest tenth.

// The value of a cell when the grid has no edge point at all (every cell on
// one side).
constexpr int NoEdgePoint = INT_MIN;

struct ExactDistanceMap
{
    int width = 0;
    int height = 0;
    // Per cell, row-major: the squared distance to the nearest edge point in
    // quarter square pixels (half-pixel units squared, so always an integer),
    // or -1 when there is no edge point.
    std::vector<std::int32_t> quarterSquares;
    // Per cell, row-major: the signed distance in tenths, or NoEdgePoint.
    std::vector<int> tenths;

    int At(int x, int y) const { return tenths[static_cast<std::size_t>(y) * width + x]; }

    // Room the computation works in (the nearest edge points above every
    // cell, on its column and the gap to its right), kept so that a map made
    // again at the same size allocates nothing.
    std::vector<std::int16_t> work;
};

// Which cells are inside, as a reset splits the grid: a grey level strictly
// above the threshold, except on the outer ring, which always belongs to the
// background. One byte per cell, 1 inside, row-major.
std::vector<unsigned char> InsideCells(int width, int height, const int* greyImage, int threshold);

// The exact map of a grid of sides (InsideCells). Separable and exact: integer
// arithmetic throughout but for the one square root per cell, in double,
// whose rounding to tenths cannot go wrong at these sizes (exact_distance.cpp
// says why). Up to 4096 x 4096 cells.
ExactDistanceMap ExactSignedDistance(int width, int height, const std::vector<unsigned char>& inside);

// The same into `map`, reusing its arrays.
void ExactSignedDistance(int width, int height, const std::vector<unsigned char>& inside, ExactDistanceMap& map);

// A point in half pixels: cell (x, y)'s centre is (2x, 2y), so the edge point
// between (x, y) and (x + 1, y) is (2x + 1, 2y) and the one between (x, y) and
// (x, y + 1) is (2x, 2y + 1). x is -1 for no point.
struct HalfPixelPoint
{
    int x = -1;
    int y = -1;

    bool Exists() const { return x >= 0; }
    bool operator==(const HalfPixelPoint& o) const { return x == o.x && y == o.y; }
};

// The same map, and in `nearest` the edge point each cell's distance is
// measured to (one of them where several are as near), or none.
void ExactSignedDistance(int width, int height, const std::vector<unsigned char>& inside, ExactDistanceMap& map,
                         std::vector<HalfPixelPoint>& nearest);

// The computation's two passes, exposed for the lesson that steps through
// them. The edge points lie on the 2 W - 1 half-pixel columns of the grid:
// column X = 2x through the cells of column x holds the points between
// vertical neighbours, X = 2x + 1 between columns x and x + 1 the points
// between horizontal neighbours. The first pass finds, down each of them, the
// squared half-pixel distance from every row to its nearest point on that
// column; the second, along each row, the lower envelope of the parabolas
// (Q - X)^2 + g over the row's half-pixel columns X, taken at the cells'
// centres Q = 2x.

// What the first pass gives a row on a half-pixel column without an edge point.
constexpr std::int32_t NoColumnPoint = INT32_MAX;

struct ExactColumnPass
{
    int width = 0;
    int height = 0;
    // Per row, 2 W - 1 half-pixel columns: the squared half-pixel distance
    // down the column to its nearest edge point (NoColumnPoint if none) and
    // that point's row in half pixels (Y), row-major by cell row.
    std::vector<std::int32_t> heights;
    std::vector<int> pointRows;

    std::size_t At(int column, int y) const { return static_cast<std::size_t>(y) * (2 * width - 1) + column; }
};

ExactColumnPass ExactFirstPass(int width, int height, const std::vector<unsigned char>& inside);

// One piece of a row's lower envelope: the half-pixel column whose parabola
// is lowest from cell `from` on, up to the next piece.
struct EnvelopePiece
{
    int column;
    int from;
};

// The second pass over row y of the first pass: its envelope's pieces, left
// to right, and for each cell the squared half-pixel distance to its nearest
// edge point (-1 when there is none).
void ExactRowPass(const ExactColumnPass& pass, int y, std::vector<EnvelopePiece>& pieces,
                  std::vector<std::int32_t>& squares);

// A squared distance in quarter square pixels as tenths of a pixel, rounded to
// the nearest tenth (5 x its root; there are no ties).
int RoundedTenths(std::int64_t quarterSquare);
