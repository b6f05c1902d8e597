#include "cell_story.h"
#include "failure_lab.h"
#include "lesson_grids.h"
#include "lesson_run.h"
#include "nearest_edge.h"
#include "timeline.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
bool InList(const std::vector<HalfPoint>& points, HalfPixelPoint p)
{
    return std::any_of(points.begin(), points.end(), [p](HalfPoint q) { return q.x == p.x && q.y == p.y; });
}

// Every cell's exact point against the search of every edge point: one of the
// edge points, at the nearest distance; none only where there is none.
void ExpectExactPointsMatchSearch(int width, int height, const std::vector<unsigned char>& inside,
                                  const std::vector<HalfPixelPoint>& nearest)
{
    const std::vector<HalfPoint> points = EdgePoints(width, height, inside);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const HalfPixelPoint p = nearest[static_cast<size_t>(y) * width + x];
            const std::int64_t best = NearestBySearch(x, y, points);
            ASSERT_EQ(p.Exists(), best >= 0) << "cell " << x << "," << y;
            if (best < 0)
                continue;
            ASSERT_TRUE(InList(points, p)) << "cell " << x << "," << y << ": " << p.x << "," << p.y;
            ASSERT_EQ(QuarterSquareTo(x, y, p), best) << "cell " << x << "," << y;
        }
}

TEST(ExactNearestEdgeTest, RandomGridsMatchTheSearchOfEveryEdgePoint)
{
    const int sizes[][2] = {{3, 3}, {4, 7}, {9, 9}, {16, 5}, {31, 32}, {3, 40}, {40, 3}, {47, 13}};
    const int densities[] = {0, 3, 20, 50, 80, 100};
    std::uint32_t seed = 11;
    for (const auto& size : sizes)
        for (int percent : densities)
        {
            SCOPED_TRACE(::testing::Message() << size[0] << " x " << size[1] << ", " << percent << " %");
            const std::vector<int> grey = RandomGrey(size[0], size[1], percent, seed++);
            const std::vector<unsigned char> inside = InsideCells(size[0], size[1], grey.data(), 70);
            ExactDistanceMap map, plain;
            std::vector<HalfPixelPoint> nearest;
            ExactSignedDistance(size[0], size[1], inside, map, nearest);
            ExactSignedDistance(size[0], size[1], inside, plain);
            ASSERT_EQ(map.tenths, plain.tenths); // tracking the points changes no distance
            ExpectExactPointsMatchSearch(size[0], size[1], inside, nearest);
            if (HasFatalFailure())
                return;
        }
}

using NearestEdgeTest = FreshRunTest;

std::vector<LessonGrid> NearestGrids()
{
    return UnderEveryTransform({
        {9, 9, SinglePixelInput},
        {10, 7, BlankInput},
        {15, 15, CircularInput},
        {12, 9, -1, 7},
        {11, 13, -1, 3},
    });
}

// The transform's points: Euclidean, an edge point exactly as far as the
// cell's final vector is long; weighted, an edge point of the cell its story's
// chain starts at, the nearest of that cell's. Marked missed exactly where
// farther than the search's nearest.
TEST_P(NearestEdgeTest, TransformPointsAreTheVectorsAndChainsEnds)
{
    const LessonGrid& grid = GetParam();
    const int W = grid.width, H = grid.height;
    const std::vector<unsigned char> inside = InsideCells(W, H, theDemo.greyImage, theDemo.threshold);
    const std::vector<HalfPoint> points = EdgePoints(W, H, inside);
    Timeline timeline(m_shown);
    ASSERT_TRUE(timeline.GoTo(timeline.End() / 2));
    const NearestEdgeMap map = MapNearestEdges(timeline);
    EXPECT_EQ(timeline.Position(), timeline.End() / 2);
    ExpectExactPointsMatchSearch(W, H, inside, map.exact);

    const EngineSnapshot& last = m_fresh.back().snapshot;
    int missed = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
            const size_t i = static_cast<size_t>(y) * W + x;
            const HalfPixelPoint own = map.transform[i];
            const bool interior = x > 0 && y > 0 && x < W - 1 && y < H - 1;
            if (IsEuclidean(grid.transformType))
            {
                // Every interior cell of a grid with an edge is reached, but
                // the seeding takes a bright border cell as inside where
                // the split does not (only the random grids have one): a
                // vector to such a point names no edge point.
                const int vx = last.offsets[2 * i], vy = last.offsets[2 * i + 1];
                if (own.Exists())
                    EXPECT_EQ(25 * QuarterSquareTo(x, y, own), vx * vx + vy * vy);
                else if (interior && !points.empty())
                {
                    const int px = 2 * x - vx / 5, py = 2 * y - vy / 5;
                    EXPECT_TRUE(px == 1 || py == 1 || px == 2 * W - 3 || py == 2 * H - 3) << px << "," << py;
                    EXPECT_EQ(grid.pattern, -1);
                }
                else
                    EXPECT_FALSE(interior && !points.empty());
            }
            else
            {
                const CellStory story = TellCellStory(timeline, x, y);
                ASSERT_EQ(own.Exists(), story.reachesEdge);
                if (own.Exists())
                {
                    const ChainLink& seed = story.chain.back();
                    EXPECT_EQ(std::abs(own.x - 2 * seed.x) + std::abs(own.y - 2 * seed.y), 1);
                    for (const HalfPoint& p : points)
                    {
                        if (std::abs(p.x - 2 * seed.x) + std::abs(p.y - 2 * seed.y) == 1)
                        {
                            EXPECT_LE(QuarterSquareTo(x, y, own), QuarterSquareTo(x, y, {p.x, p.y}));
                        }
                    }
                }
            }
            if (own.Exists())
            {
                ASSERT_TRUE(InList(points, own));
                const bool farther = QuarterSquareTo(x, y, own) > NearestBySearch(x, y, points);
                EXPECT_EQ(map.missed[i] == 1, farther);
                missed += farther;
            }
            else
                EXPECT_EQ(map.missed[i], 0);
        }
    EXPECT_EQ(map.missedCount, missed);
}

INSTANTIATE_TEST_SUITE_P(Grids, NearestEdgeTest, ::testing::ValuesIn(NearestGrids()), LessonGridTestName);

// The failure lab's 4-point layout is the fault itself: a cell whose vector
// holds an edge point farther than its nearest one.
TEST(NearestEdgeLayoutTest, FourPointMissIsMarked)
{
    LabLayout layout;
    layout.name = "miss";
    layout.width = layout.height = 5;
    layout.grey.assign(25, 0);
    layout.grey[2 + 5 * 1] = LabInside;
    layout.grey[1 + 5 * 2] = LabInside;
    std::string shown;
    ApplyStartupValues();
    SetStatusSink([&shown](const std::string& text) { shown = text; });
    InstallGreyGrid(5, 5, layout.grey);
    theDemo.threshold = LabThreshold;
    theDemo.transformType = EuclideanCityBlock;
    theDemo.demoMode = SingleStepDemo;
    ResetTransform();
    Timeline timeline(shown);
    const NearestEdgeMap map = MapNearestEdges(timeline);
    SetStatusSink(nullptr);
    EXPECT_GT(map.missedCount, 0);
}
} // namespace
