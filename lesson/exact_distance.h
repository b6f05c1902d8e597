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

    // Room the computation works in, kept so that a map made again at the
    // same size allocates nothing.
    std::vector<std::int32_t> work[2];
};

// Which cells are inside, as a reset splits the grid: a grey level strictly
// above the threshold, except on the outer ring, which always belongs to the
// background. One byte per cell, 1 inside, row-major.
std::vector<unsigned char> InsideCells(int width, int height, const int* greyImage, int threshold);

// The exact map of a grid of sides (InsideCells). Separable and exact: integer
// arithmetic throughout but for the one square root per cell, whose rounding
// is then checked in integers. Up to 4096 x 4096 cells.
ExactDistanceMap ExactSignedDistance(int width, int height, const std::vector<unsigned char>& inside);

// The same into `map`, reusing its arrays.
void ExactSignedDistance(int width, int height, const std::vector<unsigned char>& inside, ExactDistanceMap& map);

// A squared distance in quarter square pixels as tenths of a pixel, rounded to
// the nearest tenth (5 x its root; there are no ties).
int RoundedTenths(std::int64_t quarterSquare);
