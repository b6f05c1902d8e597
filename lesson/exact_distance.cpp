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
constexpr std::int64_t None = -1;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) // b > 0
{
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// For one line across the other family's lines: `offsets[p]` is the squared
// half-pixel distance along line p to its nearest edge point (None if it has
// none); writes to out[q * stride] the minimum over p of 4 (q - p)^2 +
// offsets[p], or None, for q from 0 to n - 1. `sites` and `starts` are
// scratch of n entries.
void LowerEnvelope(const std::int64_t* offsets, int n, std::int64_t* out, std::ptrdiff_t stride, int* sites,
                   int* starts)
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
        out[q * stride] = count == 0 ? None : cost(q, sites[count - 1]);
        if (count > 0 && q == starts[count - 1])
            --count;
    }
}

// Along one line of `n` cells whose sides are at side(k): the squared
// half-pixel distance from each cell's centre to the nearest edge point
// between two neighbours of the line, or None.
template <typename Side>
void AlongLine(int n, Side side, std::int64_t* out)
{
    // Sweep right, then left, keeping the last edge point passed (in half pixels).
    std::int64_t last = None;
    for (int k = 0; k < n; ++k)
    {
        if (k > 0 && side(k) != side(k - 1))
            last = 2 * k - 1;
        out[k] = last == None ? None : (2 * k - last) * (2 * k - last);
    }
    last = None;
    for (int k = n - 1; k >= 0; --k)
    {
        if (k < n - 1 && side(k) != side(k + 1))
            last = 2 * k + 1;
        if (last != None)
        {
            const std::int64_t d = (last - 2 * k) * (last - 2 * k);
            if (out[k] == None || d < out[k])
                out[k] = d;
        }
    }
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
    std::int64_t t = std::llround(5.0 * std::sqrt(static_cast<double>(quarterSquare)));
    while ((2 * t + 1) * (2 * t + 1) < hundred)
        ++t;
    while (t > 0 && (2 * t - 1) * (2 * t - 1) > hundred)
        --t;
    return static_cast<int>(t);
}

ExactDistanceMap ExactSignedDistance(int width, int height, const std::vector<unsigned char>& inside)
{
    ExactDistanceMap map;
    map.width = width;
    map.height = height;
    const size_t cells = static_cast<size_t>(width) * height;
    map.quarterSquares.assign(cells, None);
    map.tenths.assign(cells, NoEdgePoint);
    if (cells == 0)
        return map;

    const int longest = width > height ? width : height;
    std::vector<int> sites(longest), starts(longest);
    std::vector<std::int64_t> along(cells), line(longest);
    auto at = [width](int x, int y) { return static_cast<size_t>(y) * width + x; };

    // Edge points between horizontal neighbours: along each row, then the
    // envelope down each column.
    for (int y = 0; y < height; ++y)
        AlongLine(width, [&](int x) { return inside[at(x, y)]; }, &along[at(0, y)]);
    for (int x = 0; x < width; ++x)
    {
        for (int y = 0; y < height; ++y)
            line[y] = along[at(x, y)];
        LowerEnvelope(line.data(), height, &map.quarterSquares[at(x, 0)], width, sites.data(), starts.data());
    }

    // Edge points between vertical neighbours: down each column, then the
    // envelope along each row, kept where nearer.
    for (int x = 0; x < width; ++x)
    {
        AlongLine(height, [&](int y) { return inside[at(x, y)]; }, line.data());
        for (int y = 0; y < height; ++y)
            along[at(x, y)] = line[y];
    }
    for (int y = 0; y < height; ++y)
    {
        LowerEnvelope(&along[at(0, y)], width, line.data(), 1, sites.data(), starts.data());
        for (int x = 0; x < width; ++x)
        {
            std::int64_t& best = map.quarterSquares[at(x, y)];
            if (line[x] != None && (best == None || line[x] < best))
                best = line[x];
        }
    }

    for (size_t i = 0; i < cells; ++i)
        if (map.quarterSquares[i] != None)
        {
            const int t = RoundedTenths(map.quarterSquares[i]);
            map.tenths[i] = inside[i] ? t : -t;
        }
    return map;
}
