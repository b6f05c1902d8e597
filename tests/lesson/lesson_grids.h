#pragma once

#include <cstdint>
#include <vector>

// Small grids of sides for the lesson tests, and the brute-force exact
// distance they are checked against.

// A grid of grey levels 0 or 100 (threshold 70) with about `percent` of the
// interior cells bright, from a fixed seed; the border stays 0.
std::vector<int> RandomGrey(int width, int height, int percent, std::uint32_t seed);

// Every edge point of a grid of sides, in half pixels (x, y).
struct HalfPoint
{
    int x, y;
};
std::vector<HalfPoint> EdgePoints(int width, int height, const std::vector<unsigned char>& inside);

// The squared distance in quarter square pixels from cell (x, y) to the
// nearest of `points`, by trying them all; -1 when there are none.
std::int64_t NearestBySearch(int x, int y, const std::vector<HalfPoint>& points);
