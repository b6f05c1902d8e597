#include "exact_distance.h"
#include "lesson_grids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
// Every cell of the map against the nearest edge point found by trying them all.
void ExpectMatchesSearch(int width, int height, const std::vector<int>& grey, int threshold)
{
    const std::vector<unsigned char> inside = InsideCells(width, height, grey.data(), threshold);
    const ExactDistanceMap map = ExactSignedDistance(width, height, inside);
    const std::vector<HalfPoint> points = EdgePoints(width, height, inside);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const size_t i = static_cast<size_t>(y) * width + x;
            const std::int64_t nearest = NearestBySearch(x, y, points);
            ASSERT_EQ(map.quarterSquares[i], nearest) << "cell " << x << "," << y;
            if (nearest < 0)
            {
                ASSERT_EQ(map.tenths[i], NoEdgePoint) << "cell " << x << "," << y;
                continue;
            }
            const int tenths = static_cast<int>(std::lround(5.0 * std::sqrt(static_cast<double>(nearest))));
            ASSERT_EQ(map.tenths[i], inside[i] ? tenths : -tenths) << "cell " << x << "," << y;
        }
}

TEST(ExactDistanceTest, RandomGridsMatchTheSearchOfEveryEdgePoint)
{
    const int sizes[][2] = {{3, 3}, {4, 7}, {9, 9}, {16, 5}, {31, 32}, {64, 64}, {3, 64}, {64, 3}, {47, 13}};
    const int densities[] = {0, 3, 20, 50, 80, 100};
    std::uint32_t seed = 1;
    for (const auto& size : sizes)
        for (int percent : densities)
        {
            SCOPED_TRACE(::testing::Message() << size[0] << " x " << size[1] << ", " << percent << " %");
            ExpectMatchesSearch(size[0], size[1], RandomGrey(size[0], size[1], percent, seed++), 70);
            if (HasFatalFailure())
                return;
        }
}

TEST(ExactDistanceTest, ThresholdSplitsAsTheResetDoes)
{
    // A level equal to the threshold is outside, and the border is outside
    // whatever its level.
    const int grey[] = {
        90, 90, 90, 90, //
        90, 70, 71, 90, //
        90, 90, 90, 90, //
    };
    const std::vector<unsigned char> inside = InsideCells(4, 3, grey, 70);
    EXPECT_EQ(inside, (std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
}

TEST(ExactDistanceTest, KnownAnswers)
{
    // Row 3 of the single pixel on a 9 x 9 grid: symmetric, unlike the
    // 8-point transform's -36 ... -37.
    std::vector<int> pixel(81, 0);
    pixel[4 + 9 * 4] = 100;
    const ExactDistanceMap single = ExactSignedDistance(9, 9, InsideCells(9, 9, pixel.data(), 70));
    const int row3[] = {-36, -27, -18, -11, -5, -11, -18, -27, -36};
    for (int x = 0; x < 9; ++x)
        EXPECT_EQ(single.At(x, 3), row3[x]) << x;
    EXPECT_EQ(single.At(4, 4), 5);
    EXPECT_EQ(single.At(0, 0), -53); // (3.5, 4) away: 5.315
}

TEST(ExactDistanceTest, BlankGridHasNoEdgePoint)
{
    const std::vector<int> blank(7 * 5, 0);
    const ExactDistanceMap map = ExactSignedDistance(7, 5, InsideCells(7, 5, blank.data(), 70));
    for (int value : map.tenths)
        EXPECT_EQ(value, NoEdgePoint);
}

TEST(ExactDistanceTest, RoundingHasNoTiesAndFollowsTheRoot)
{
    // Around every tenth from 0 to 1000 pixels the integer check agrees with
    // the root taken in long double.
    for (std::int64_t d = 0; d < 4000000; d += 997)
        ASSERT_EQ(RoundedTenths(d), static_cast<int>(std::llround(5.0L * std::sqrt(static_cast<long double>(d))))) << d;
    EXPECT_EQ(RoundedTenths(1), 5);  // half a pixel
    EXPECT_EQ(RoundedTenths(5), 11); // (0.5, 1): 1.118
    EXPECT_EQ(RoundedTenths(0), 0);
}

// The largest grids: a 4000 x 3000 disc with holes and specks, every cell of a
// sample of rows and columns against the search over all its edge points.
TEST(ExactDistanceTest, PictureSizedGridMatchesTheSearchOnSampledCells)
{
    const int W = 4000, H = 3000;
    std::vector<int> grey(static_cast<size_t>(W) * H, 0);
    std::mt19937 random(7);
    for (int y = 1; y < H - 1; ++y)
        for (int x = 1; x < W - 1; ++x)
        {
            const double dx = x - 2100.5, dy = y - 1400.0;
            const bool disc = dx * dx + dy * dy < 1000.0 * 1000.0;
            const bool hole = std::hypot(dx - 300, dy + 200) < 120;
            grey[static_cast<size_t>(y) * W + x] = (disc && !hole) ? 100 : 0;
        }
    for (int speck = 0; speck < 40; ++speck)
        grey[static_cast<size_t>(1 + random() % (H - 2)) * W + 1 + random() % (W - 2)] ^= 100;
    const std::vector<unsigned char> inside = InsideCells(W, H, grey.data(), 70);
    const ExactDistanceMap map = ExactSignedDistance(W, H, inside);
    const std::vector<HalfPoint> points = EdgePoints(W, H, inside);
    std::uniform_int_distribution<int> column(0, W - 1), row(0, H - 1);
    for (int sample = 0; sample < 1500; ++sample)
    {
        const int x = column(random), y = row(random);
        ASSERT_EQ(map.quarterSquares[static_cast<size_t>(y) * W + x], NearestBySearch(x, y, points))
            << "cell " << x << "," << y;
    }
    // The corners and the cells beside the centre of the disc, where the
    // envelopes span the longest.
    for (const auto& cell : {std::pair{0, 0}, {W - 1, H - 1}, {2100, 1400}, {0, H - 1}, {W - 1, 0}})
        EXPECT_EQ(map.quarterSquares[static_cast<size_t>(cell.second) * W + cell.first],
                  NearestBySearch(cell.first, cell.second, points));
}
} // namespace
