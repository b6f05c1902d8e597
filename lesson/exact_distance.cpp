#include "exact_distance.h"

#include <cmath>
#include <cstddef>

// Coordinates in half pixels: the centre of cell (x, y) is (2x, 2y), the edge
// point between (x, y) and (x + 1, y) is (2x + 1, 2y), the one between (x, y)
// and (x, y + 1) is (2x, 2y + 1). Squared lengths in these units are integers.
//
// The edge points fall into two families, the "columns" between horizontal
// neighbours and the "rows" between vertical ones. Each is a set of points on
// one line of cells at a half-integer offset along it, which makes the
// distance separable: along the line, the half-pixel distance to the nearest
// point of the family on that line; across the lines, the lower envelope of
// the parabolas 4 (q - p)^2 + g^2 (Meijster, Roerdink and Hesselink's second
// phase, in integers). The nearest edge point is the nearer of the two
// families' nearest ones.

namespace
{
// Squared half-pixel lengths fit in 32 bits for every grid up to 4096 a side
// ((2 x 4096)^2 x 2 < 2^31); the envelope's crossings are worked out in 64.
using Square = std::int32_t;
constexpr Square None = -1;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) // b > 0
{
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// For one line across the other family's lines: `offsets[p]` is the squared
// half-pixel distance along line p to its nearest edge point (None if it has
// none); writes to out[q] the minimum over p of 4 (q - p)^2 + offsets[p], or
// None, for q from 0 to n - 1. `sites` and `starts` are scratch of n entries.
void LowerEnvelope(const Square* offsets, int n, Square* out, int* sites, int* starts)
{
    auto cost = [offsets](std::int64_t q, int p) { return 4 * (q - p) * (q - p) + offsets[p]; };
    int count = 0;
    for (int p = 0; p < n; ++p)
    {
        if (offsets[p] == None)
            continue;
        while (count > 0 && cost(starts[count - 1], sites[count - 1]) > cost(starts[count - 1], p))
            --count;
        if (count == 0)
        {
            sites[0] = p;
            starts[0] = 0;
            count = 1;
            continue;
        }
        // p wins over the top site from the first q beyond where their
        // parabolas cross.
        const int a = sites[count - 1];
        const std::int64_t numerator = 4 * (static_cast<std::int64_t>(p) * p - static_cast<std::int64_t>(a) * a) +
                                       offsets[p] - offsets[a];
        const std::int64_t from = 1 + FloorDiv(numerator, 8 * static_cast<std::int64_t>(p - a));
        if (from < n)
        {
            sites[count] = p;
            starts[count] = static_cast<int>(from);
            ++count;
        }
    }
    for (int q = n - 1; q >= 0; --q)
    {
        out[q] = count == 0 ? None : static_cast<Square>(cost(q, sites[count - 1]));
        if (count > 0 && q == starts[count - 1])
            --count;
    }
}

// `to` (height rows of width) becomes the transpose of `from` (width rows
// of height), in tiles that stay in the cache.
void Transpose(const std::vector<Square>& from, int width, int height, std::vector<Square>& to)
{
    constexpr int Tile = 32;
    for (int y0 = 0; y0 < height; y0 += Tile)
        for (int x0 = 0; x0 < width; x0 += Tile)
            for (int y = y0; y < y0 + Tile && y < height; ++y)
                for (int x = x0; x < x0 + Tile && x < width; ++x)
                    to[static_cast<size_t>(x) * height + y] = from[static_cast<size_t>(y) * width + x];
}

Square Nearer(Square a, Square b)
{
    if (a == None)
        return b;
    if (b == None)
        return a;
    return a < b ? a : b;
}
} // namespace

std::vector<unsigned char> InsideCells(int width, int height, const int* greyImage, int threshold)
{
    std::vector<unsigned char> inside(static_cast<size_t>(width) * height, 0);
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x)
        {
            const size_t i = static_cast<size_t>(y) * width + x;
            inside[i] = greyImage[i] > threshold ? 1 : 0;
        }
    return inside;
}

int RoundedTenths(std::int64_t quarterSquare)
{
    // t is the rounded 5 sqrt(D) when (2t - 1)^2 < 100 D < (2t + 1)^2; 100 D
    // is even and the bounds odd, so no value falls on a tie.
    const std::int64_t hundred = 100 * quarterSquare;
    std::int64_t t = static_cast<std::int64_t>(5.0 * std::sqrt(static_cast<double>(quarterSquare)) + 0.5);
    while ((2 * t + 1) * (2 * t + 1) < hundred)
        ++t;
    while (t > 0 && (2 * t - 1) * (2 * t - 1) > hundred)
        --t;
    return static_cast<int>(t);
}

ExactDistanceMap ExactSignedDistance(int width, int height, const std::vector<unsigned char>& inside)
{
    ExactDistanceMap map;
    ExactSignedDistance(width, height, inside, map);
    return map;
}

void ExactSignedDistance(int width, int height, const std::vector<unsigned char>& inside, ExactDistanceMap& map)
{
    map.width = width;
    map.height = height;
    const size_t cells = static_cast<size_t>(width) * height;
    // Every cell is written below, so a resize (no fill when the size stays) will do.
    map.quarterSquares.resize(cells);
    map.tenths.resize(cells);
    std::vector<Square>& along = map.work[0];
    std::vector<Square>& across = map.work[1];
    along.resize(cells);
    across.resize(cells);
    if (cells == 0)
        return;

    const int longest = width > height ? width : height;
    std::vector<int> sites(longest), starts(longest);
    auto at = [width](int x, int y) { return static_cast<size_t>(y) * width + x; };

    // Edge points between horizontal neighbours: along each row, the
    // half-pixel distance to the nearest one; then the envelope down each
    // column, worked on the transpose so that a column is contiguous. The
    // result goes to quarterSquares.
    for (int y = 0; y < height; ++y)
    {
        const unsigned char* side = &inside[at(0, y)];
        Square* out = &along[at(0, y)];
        int last = None; // the last edge point passed, in half pixels
        for (int x = 0; x < width; ++x)
        {
            if (x > 0 && side[x] != side[x - 1])
                last = 2 * x - 1;
            out[x] = last == None ? None : (2 * x - last) * (2 * x - last);
        }
        last = None;
        for (int x = width - 1; x >= 0; --x)
        {
            if (x < width - 1 && side[x] != side[x + 1])
                last = 2 * x + 1;
            if (last != None)
                out[x] = Nearer(out[x], (last - 2 * x) * (last - 2 * x));
        }
    }
    Transpose(along, width, height, across);
    for (int x = 0; x < width; ++x)
        LowerEnvelope(&across[static_cast<size_t>(x) * height], height, &along[static_cast<size_t>(x) * height],
                      sites.data(), starts.data());
    Transpose(along, height, width, map.quarterSquares);

    // Edge points between vertical neighbours: the distance down each column,
    // found row by row with the last edge point of every column; then the
    // envelope along each row, kept where nearer.
    std::vector<int> last(width, None);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            if (y > 0 && inside[at(x, y)] != inside[at(x, y - 1)])
                last[x] = 2 * y - 1;
            along[at(x, y)] = last[x] == None ? None : (2 * y - last[x]) * (2 * y - last[x]);
        }
    last.assign(width, None);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
        {
            if (y < height - 1 && inside[at(x, y)] != inside[at(x, y + 1)])
                last[x] = 2 * y + 1;
            if (last[x] != None)
                along[at(x, y)] = Nearer(along[at(x, y)], (last[x] - 2 * y) * (last[x] - 2 * y));
        }
    Square* row = across.data(); // the transpose is spent
    for (int y = 0; y < height; ++y)
    {
        LowerEnvelope(&along[at(0, y)], width, row, sites.data(), starts.data());
        for (int x = 0; x < width; ++x)
        {
            const size_t i = at(x, y);
            const Square d = Nearer(map.quarterSquares[i], row[x]);
            map.quarterSquares[i] = d;
            if (d == None)
                map.tenths[i] = NoEdgePoint;
            else
            {
                const int t = RoundedTenths(d);
                map.tenths[i] = inside[i] ? t : -t;
            }
        }
    }
}
