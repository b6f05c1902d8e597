#include "exact_distance.h"

#include "vector_clones.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// Coordinates in half pixels: the centre of cell (x, y) is (2x, 2y), the edge
// point between (x, y) and (x + 1, y) is (2x + 1, 2y), the one between (x, y)
// and (x, y + 1) is (2x, 2y + 1). Squared lengths in these units are integers.
//
// Every edge point lies on one of the grid's 2 W - 1 half-pixel columns, at a
// half-pixel row, which makes the distance separable: down each column, the
// half-pixel distance to its nearest point; along each row, the lower
// envelope of the parabolas (Q - X)^2 + g over the columns X (Meijster,
// Roerdink and Hesselink's second phase, in integers), taken at the cells'
// centres. The first pass runs row by row over all the columns at once, down
// the grid keeping the last point above each column and up the grid the last
// point below, and each row's envelope is worked as soon as the way up has
// reached it, while its distances are still in the cache.

namespace
{
// Squared half-pixel lengths fit in 32 bits for every grid up to 4096 a side:
// a real one is at most 2 (2 x 4096)^2 = 2^27.
using Square = std::int32_t;
constexpr Square None = -1;

// What a column without an edge point on it gives its rows: more than any
// real squared length, so that plain minima keep the real ones and the
// envelopes leave such columns out, and small enough that a parabola's height
// stays within 32 bits ((2 x 4096)^2 + Far < 2^31).
constexpr Square Far = 1 << 28;
// The last edge point "passed" before a column starts, in half pixels, as far
// off as Far: (2y - FarAbove)^2 and (FarBelow - 2y)^2 are Far or more for
// every row of a grid up to 4096 high, still below 2^31, and both fit in 16
// bits, in which the way down keeps them.
constexpr int FarAbove = -(1 << 14);
constexpr int FarBelow = 2 * 4096 + (1 << 14);
using Position = std::int16_t;
static_assert(FarBelow < 32768 && FarAbove >= -32768);

constexpr Square SquareOf(int d) { return d * d; }

int FloorDiv(int a, int b) // b > 0
{
    const int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The nearest edge point so far on each half-pixel column, updated with row
// y: `cells` for the columns through the cells (a point between row y and
// `other`, the row just passed), `gaps` for the columns between them (a point
// on row y itself). `position` is where the new points are: 2y -/+ 1 for the
// cells', 2y for the gaps'. Branch-free over whole rows, as edges on noise
// fall at random.
template <typename Last>
DERVANEL_VECTOR_CLONES void UpdateLast(const unsigned char* __restrict side, const unsigned char* __restrict other,
                                       int width, int cellPosition, int gapPosition, Last* __restrict cells,
                                       Last* __restrict gaps)
{
    for (int x = 0; x < width; ++x)
        cells[x] = side[x] != other[x] ? static_cast<Last>(cellPosition) : cells[x];
    for (int x = 0; x + 1 < width; ++x)
        gaps[x] = side[x] != side[x + 1] ? static_cast<Last>(gapPosition) : gaps[x];
}

// Row y's heights over the 2 W - 1 half-pixel columns, the nearer of the
// points above and below each; with `rows`, that point's row.
template <typename Above>
void RowHeights(int y, int width, const Above* aboveCells, const Above* aboveGaps, const int* belowCells,
                const int* belowGaps, Square* heights, int* rows)
{
    const int Y = 2 * y;
    auto pick = [Y, heights, rows](int column, int above, int below) {
        const Square up = SquareOf(Y - above), down = SquareOf(below - Y);
        heights[column] = up <= down ? up : down;
        if (rows)
            rows[column] = up <= down ? above : below;
    };
    for (int x = 0; x < width; ++x)
    {
        pick(2 * x, aboveCells[x], belowCells[x]);
        if (x + 1 < width)
            pick(2 * x + 1, aboveGaps[x], belowGaps[x]);
    }
}

// The lower envelope over one row's `columns` heights (2 W - 1 of them) at
// the cells' centres: `sites` and `starts` get its pieces, left to right, the
// half-pixel column of each and the first cell it is lowest at; returns how
// many. Ties keep the column further left. Columns with a height of Far or
// more are left out.
int Envelope(const Square* heights, int columns, int cells, int* sites, int* starts)
{
    // Parabolas' heights at cell q, centre 2q.
    auto cost = [heights](int q, int X) { return SquareOf(2 * q - X) + heights[X]; };
    int count = 0;
    for (int X = 0; X < columns; ++X)
    {
        const Square g = heights[X];
        if (g >= Far)
            continue;
        while (count > 0 && cost(starts[count - 1], sites[count - 1]) > SquareOf(2 * starts[count - 1] - X) + g)
            --count;
        if (count == 0)
        {
            sites[0] = X;
            starts[0] = 0;
            count = 1;
            continue;
        }
        // X is lower than the top piece's column A at cell q when
        // 4 q (X - A) > X^2 - A^2 + g - g_A: from the first q beyond that.
        const int A = sites[count - 1];
        const int from = 1 + FloorDiv(X * X - A * A + g - heights[A], 4 * (X - A));
        if (from < cells)
        {
            sites[count] = X;
            starts[count] = from;
            ++count;
        }
    }
    return count;
}

// The envelope's heights at every cell of the row, Far where it has no piece.
void FillEnvelope(const Square* heights, int cells, const int* sites, const int* starts, int count, Square* out)
{
    int end = cells;
    for (int k = count - 1; k >= 0; --k)
    {
        const int X = sites[k];
        const Square g = heights[X];
        for (int q = starts[k]; q < end; ++q)
            out[q] = SquareOf(2 * q - X) + g;
        end = starts[k];
    }
    for (int q = 0; q < end; ++q)
        out[q] = Far;
}

// The rounded 5 sqrt(D) for D below 2^40 in one double square root. It is t
// when (2t - 1)^2 < 100 D < (2t + 1)^2; 100 D is even and the bounds odd, so
// 10 sqrt(D) stays at least 1 / (20 sqrt(D) + 1) from the odd integer between
// them, and 5 sqrt(D) at least 2^-26 from t + 1/2, where the double root
// and the added half are off by less than 2^-29.
constexpr std::int64_t QuickRootBound = std::int64_t{1} << 40;
inline int QuickRoundedTenths(std::int64_t quarterSquare)
{
    return static_cast<int>(std::sqrt(25.0 * static_cast<double>(quarterSquare)) + 0.5);
}

// A row's squared lengths (Far or more: none) to the map's squares and signed tenths.
DERVANEL_VECTOR_CLONES void FinishRow(const Square* __restrict found, const unsigned char* __restrict side,
                                      int width, Square* __restrict squares, int* __restrict tenths)
{
    for (int x = 0; x < width; ++x)
    {
        const Square d = found[x];
        const int t = QuickRoundedTenths(d < Far ? d : 0);
        squares[x] = d < Far ? d : None;
        tenths[x] = d >= Far ? NoEdgePoint : side[x] ? t : -t;
    }
}

struct RowScratch
{
    std::vector<Square> heights, found;
    std::vector<int> rows, sites, starts;

    explicit RowScratch(int width, bool withRows)
        : heights(2 * static_cast<size_t>(width)), found(width), rows(withRows ? 2 * static_cast<size_t>(width) : 0),
          sites(2 * static_cast<size_t>(width)), starts(2 * static_cast<size_t>(width))
    {
    }
};

// The whole computation; with `nearest`, each cell's nearest edge point too.
void Compute(int width, int height, const std::vector<unsigned char>& inside, ExactDistanceMap& map,
             std::vector<HalfPixelPoint>* nearest)
{
    map.width = width;
    map.height = height;
    const size_t cells = static_cast<size_t>(width) * height;
    // Every cell is written below, so a resize (no fill when the size stays) will do.
    map.quarterSquares.resize(cells);
    map.tenths.resize(cells);
    if (nearest)
        nearest->assign(cells, HalfPixelPoint{});
    if (cells == 0)
        return;
    auto at = [width](int x, int y) { return static_cast<size_t>(y) * width + x; };

    // The way down: the last point above each column at every row, in 16
    // bits: a row of the cells' columns, then a row of the gaps'.
    map.work.resize(2 * cells);
    Position* above = map.work.data();
    {
        std::vector<Position> cellsLast(width, FarAbove), gapsLast(width, FarAbove);
        for (int y = 0; y < height; ++y)
        {
            const unsigned char* side = &inside[at(0, y)];
            UpdateLast(side, y > 0 ? side - width : side, width, 2 * y - 1, 2 * y, cellsLast.data(), gapsLast.data());
            Position* row = above + 2 * at(0, y);
            std::copy(cellsLast.begin(), cellsLast.end(), row);
            std::copy(gapsLast.begin(), gapsLast.end(), row + width);
        }
    }

    // The way up, row by row: the last point below each column, the row's
    // heights and its envelope.
    std::vector<int> cellsNext(width, FarBelow), gapsNext(width, FarBelow);
    RowScratch scratch(width, nearest != nullptr);
    const int columns = 2 * width - 1;
    for (int y = height - 1; y >= 0; --y)
    {
        const unsigned char* side = &inside[at(0, y)];
        UpdateLast(side, y + 1 < height ? side + width : side, width, 2 * y + 1, 2 * y, cellsNext.data(),
                   gapsNext.data());
        const Position* row = above + 2 * at(0, y);
        RowHeights(y, width, row, row + width, cellsNext.data(), gapsNext.data(), scratch.heights.data(),
                   nearest ? scratch.rows.data() : nullptr);
        const int count = Envelope(scratch.heights.data(), columns, width, scratch.sites.data(), scratch.starts.data());
        FillEnvelope(scratch.heights.data(), width, scratch.sites.data(), scratch.starts.data(), count,
                     scratch.found.data());
        FinishRow(scratch.found.data(), side, width, &map.quarterSquares[at(0, y)], &map.tenths[at(0, y)]);
        if (nearest)
            for (int k = 0; k < count; ++k)
            {
                const int X = scratch.sites[k];
                const int end = k + 1 < count ? scratch.starts[k + 1] : width;
                for (int q = scratch.starts[k]; q < end; ++q)
                    (*nearest)[at(q, y)] = {X, scratch.rows[X]};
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
    if (quarterSquare < QuickRootBound)
        return QuickRoundedTenths(quarterSquare);
    // Beyond, the root is checked in integers as the bounds above say.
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
    Compute(width, height, inside, map, nullptr);
}

void ExactSignedDistance(int width, int height, const std::vector<unsigned char>& inside, ExactDistanceMap& map,
                         std::vector<HalfPixelPoint>& nearest)
{
    Compute(width, height, inside, map, &nearest);
}

ExactColumnPass ExactFirstPass(int width, int height, const std::vector<unsigned char>& inside)
{
    ExactColumnPass pass;
    pass.width = width;
    pass.height = height;
    const size_t columns = 2 * static_cast<size_t>(width) - 1;
    pass.heights.resize(columns * height);
    pass.pointRows.resize(columns * height);
    auto at = [width](int x, int y) { return static_cast<size_t>(y) * width + x; };
    std::vector<int> cellsLast(width, FarAbove), gapsLast(width, FarAbove);
    std::vector<int> aboveCells(static_cast<size_t>(width) * height), aboveGaps(aboveCells.size());
    for (int y = 0; y < height; ++y)
    {
        const unsigned char* side = &inside[at(0, y)];
        UpdateLast(side, y > 0 ? side - width : side, width, 2 * y - 1, 2 * y, cellsLast.data(), gapsLast.data());
        std::copy(cellsLast.begin(), cellsLast.end(), &aboveCells[at(0, y)]);
        std::copy(gapsLast.begin(), gapsLast.end(), &aboveGaps[at(0, y)]);
    }
    std::vector<int> cellsNext(width, FarBelow), gapsNext(width, FarBelow);
    for (int y = height - 1; y >= 0; --y)
    {
        const unsigned char* side = &inside[at(0, y)];
        UpdateLast(side, y + 1 < height ? side + width : side, width, 2 * y + 1, 2 * y, cellsNext.data(),
                   gapsNext.data());
        Square* heights = &pass.heights[pass.At(0, y)];
        int* rows = &pass.pointRows[pass.At(0, y)];
        RowHeights(y, width, &aboveCells[at(0, y)], &aboveGaps[at(0, y)], cellsNext.data(), gapsNext.data(), heights,
                   rows);
        for (size_t X = 0; X < columns; ++X)
            if (heights[X] >= Far)
            {
                heights[X] = NoColumnPoint;
                rows[X] = -1;
            }
    }
    return pass;
}

void ExactRowPass(const ExactColumnPass& pass, int y, std::vector<EnvelopePiece>& pieces,
                  std::vector<std::int32_t>& squares)
{
    const int width = pass.width;
    const int columns = 2 * width - 1;
    RowScratch scratch(width, false);
    for (int X = 0; X < columns; ++X)
    {
        const Square g = pass.heights[pass.At(X, y)];
        scratch.heights[X] = g == NoColumnPoint ? Far : g;
    }
    const int count = Envelope(scratch.heights.data(), columns, width, scratch.sites.data(), scratch.starts.data());
    FillEnvelope(scratch.heights.data(), width, scratch.sites.data(), scratch.starts.data(), count,
                 scratch.found.data());
    pieces.clear();
    for (int k = 0; k < count; ++k)
        pieces.push_back({scratch.sites[k], scratch.starts[k]});
    squares.resize(width);
    for (int x = 0; x < width; ++x)
        squares[x] = scratch.found[x] >= Far ? None : scratch.found[x];
}
