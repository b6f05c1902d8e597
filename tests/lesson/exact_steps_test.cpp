/*
 * Checks each step of the two-pass exact distance method against a plain search of the edge
 * points. ExactSteps works W columns and then H rows, and step 0 is the untouched map. Edge points
 * are in half pixels, so cell (x, y) lies at (2x, 2y) and squared distances count quarters of a
 * square pixel. The first pass finds the nearest edge point down each column; the second makes a
 * parabola of each such distance along a row and takes the lowest one over every cell.
 */
#include "exact_steps.h"
#include "lesson_grids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// The squared half-pixel distance down half-pixel column X from row y to the
// nearest edge point on it, by trying every edge point; NoColumnPoint if none.
std::int32_t DownColumnBySearch(int X, int y, const std::vector<HalfPoint>& points)
{
    // The search for the minimum starts from NoColumnPoint, so that value must be larger than any
    // real square. Row 3 lies at 6 in half pixels, so an edge point at 5 gives 1, half a pixel
    // squared.
    std::int32_t best = NoColumnPoint;
    for (const HalfPoint& p : points)
        if (p.x == X)
            best = std::min(best, (2 * y - p.y) * (2 * y - p.y));
    return best;
}

// The root is in half pixels, and half a pixel is 5 tenths: a square of 5 gives 5 * 2.236 = 11.18,
// so 11 inside and -11 outside.
int SignedTenths(std::int64_t square, bool inside)
{
    const int t = static_cast<int>(std::lround(5.0 * std::sqrt(static_cast<double>(square))));
    return inside ? t : -t;
}

void ExpectStepsMatchSearch(int W, int H, const std::vector<int>& grey)
{
    const std::vector<unsigned char> inside = InsideCells(W, H, grey.data(), 70);
    const std::vector<HalfPoint> points = EdgePoints(W, H, inside);
    const ExactSteps steps(W, H, inside);
    ASSERT_EQ(steps.End(), W + H);
    const std::vector<int> start = steps.MapAt(0);
    // ExactNotReached means that no step has worked the cell yet. It is kept apart from
    // NoEdgePoint, which a worked cell shows when no edge point was found.
    EXPECT_TRUE(std::all_of(start.begin(), start.end(), [](int v) { return v == ExactNotReached; }));

    // The first pass: each column's distances down it, and the map showing
    // the columns worked so far.
    for (long k = 1; k <= W; ++k)
    {
        SCOPED_TRACE("column step " + std::to_string(k));
        ASSERT_TRUE(steps.IsColumnStep(k));
        const ExactColumnStep column = steps.ColumnStep(k);
        const int x = static_cast<int>(k - 1);
        ASSERT_EQ(column.x, x);
        ASSERT_EQ(column.cells.size(), static_cast<size_t>(H));
        // The gap is the half-pixel column between this column of cells and the next, so the last
        // column has none.
        ASSERT_EQ(column.gap.size(), x + 1 < W ? static_cast<size_t>(H) : 0u);
        const std::vector<int> map = steps.MapAt(k);
        for (int y = 0; y < H; ++y)
        {
            const std::int32_t down = DownColumnBySearch(2 * x, y, points);
            ASSERT_EQ(column.cells[y], down) << "row " << y;
            if (x + 1 < W)
            {
                ASSERT_EQ(column.gap[y], DownColumnBySearch(2 * x + 1, y, points)) << "row " << y;
            }
            const size_t i = static_cast<size_t>(y) * W + x;
            // During this pass the map shows the distance within the column only. It can still
            // shrink in the row pass, once edge points in other columns count.
            ASSERT_EQ(map[i], down == NoColumnPoint ? NoEdgePoint : SignedTenths(down, inside[i])) << "row " << y;
            if (x + 1 < W)
            {
                ASSERT_EQ(map[i + 1], ExactNotReached);
            }
        }
    }
    // The second pass: each row's parabolas, one per half-pixel column with an
    // edge point, whose envelope is the nearest distance of every cell.
    for (long k = W + 1; k <= W + H; ++k)
    {
        SCOPED_TRACE("row step " + std::to_string(k));
        ASSERT_FALSE(steps.IsColumnStep(k));
        const ExactRowStep row = steps.RowStep(k);
        // Row steps are numbered on from the columns: with W = 5, step 6 works row 0.
        const int y = static_cast<int>(k - W - 1);
        ASSERT_EQ(row.y, y);
        std::vector<Parabola> expected;
        // Even half-pixel columns run through the cells and odd ones between them, the last being
        // 2 * W - 2. Going upwards matters, as the parabolas are compared by position below.
        for (int X = 0; X < 2 * W - 1; ++X)
            if (const std::int32_t g = DownColumnBySearch(X, y, points); g != NoColumnPoint)
                expected.push_back({X, g});
        ASSERT_EQ(row.parabolas.size(), expected.size());
        for (size_t p = 0; p < expected.size(); ++p)
        {
            ASSERT_EQ(row.parabolas[p].column, expected[p].column);
            ASSERT_EQ(row.parabolas[p].height, expected[p].height);
        }
        ASSERT_EQ(row.envelope.empty(), points.empty());
        for (size_t p = 0; p < row.envelope.size(); ++p)
        {
            // The first piece starts at cell 0 and the starts rise strictly, so the pieces cover
            // the row from its first cell on and no two begin together.
            ASSERT_EQ(row.envelope[p].from == 0, p == 0);
            if (p > 0)
            {
                ASSERT_GT(row.envelope[p].from, row.envelope[p - 1].from);
            }
        }
        const std::vector<int> map = steps.MapAt(k);
        for (int x = 0; x < W; ++x)
        {
            // A sum of squares is never negative, so -1 can safely mean that no parabola has been
            // seen.
            std::int64_t lowest = -1;
            for (const Parabola& p : expected)
            {
                // The height of a parabola over cell x: column 3 with height 4 gives (6 - 3) * (6
                // - 3) + 4 = 13 over cell 3.
                const std::int64_t h = static_cast<std::int64_t>(2 * x - p.column) * (2 * x - p.column) + p.height;
                lowest = lowest < 0 ? h : std::min(lowest, h);
            }
            ASSERT_EQ(row.squares[x], lowest) << "cell " << x;
            ASSERT_EQ(lowest, NearestBySearch(x, y, points)) << "cell " << x;
            // The piece over the cell holds the lowest parabola there.
            size_t piece = 0;
            // Stops at the last piece that starts at or before x, which is the one lying over the
            // cell.
            while (piece + 1 < row.envelope.size() && row.envelope[piece + 1].from <= x)
                ++piece;
            if (!row.envelope.empty())
            {
                const int X = row.envelope[piece].column;
                const auto it = std::find_if(expected.begin(), expected.end(), [X](Parabola p) { return p.column == X; });
                ASSERT_NE(it, expected.end());
                // Compares heights and not columns, so where two parabolas tie over a cell either
                // may hold the piece.
                ASSERT_EQ((2 * x - X) * (2 * x - X) + it->height, lowest) << "cell " << x;
            }
            const size_t i = static_cast<size_t>(y) * W + x;
            ASSERT_EQ(map[i], lowest < 0 ? NoEdgePoint : SignedTenths(lowest, inside[i])) << "cell " << x;
        }
    }
    // The last step leaves the exact map itself.
    EXPECT_EQ(steps.MapAt(steps.End()), ExactSignedDistance(W, H, inside).tenths);
}

TEST(ExactStepsTest, EveryStepMatchesTheSearchOfEveryEdgePoint)
{
    const int sizes[][2] = {{3, 3}, {4, 7}, {9, 9}, {16, 5}, {13, 21}, {3, 20}, {20, 3}};
    const int densities[] = {0, 5, 30, 70, 100};
    std::uint32_t seed = 40;
    for (const auto& size : sizes)
        for (int percent : densities)
        {
            SCOPED_TRACE(::testing::Message() << size[0] << " x " << size[1] << ", " << percent << " %");
            ExpectStepsMatchSearch(size[0], size[1], RandomGrey(size[0], size[1], percent, seed++));
            // A failed ASSERT leaves only the helper it stands in, so the loop has to look for the
            // failure itself to stop at the first bad grid.
            if (HasFatalFailure())
                return;
        }
}

TEST(ExactStepsTest, PassesAndLinesAlongTheSteps)
{
    const std::vector<int> grey(5 * 4, 0);
    const ExactSteps steps(5, 4, InsideCells(5, 4, grey.data(), 70));
    const struct
    {
        long step;
        ExactSteps::Pass pass;
        int line;
    } cases[] = {
        {0, ExactSteps::Pass::Columns, 0}, {4, ExactSteps::Pass::Columns, 4}, {5, ExactSteps::Pass::Rows, 0},
        {8, ExactSteps::Pass::Rows, 3},    {9, ExactSteps::Pass::Complete, -1},
    };
    // PassAt and LineAt take the number of steps done and tell what comes next, whereas
    // ColumnStep(k) tells what step k did. After 4 steps on this 5 x 4 grid column 4 is next,
    // after 5 it is row 0, and after 9 nothing is left, hence -1.
    for (const auto& c : cases)
    {
        EXPECT_EQ(steps.PassAt(c.step), c.pass) << c.step;
        EXPECT_EQ(steps.LineAt(c.step), c.line) << c.step;
    }
}
} // namespace
