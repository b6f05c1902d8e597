#include "chamfer_mask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <string>
#include <vector>

namespace
{
// The cheapest path from the origin to every offset of an N x N quadrant over
// all of a mask's steps, by Dijkstra on a grid wide enough for detours.
std::vector<std::vector<double>> PathsFromCorner(const RealMask& m, int N)
{
    const int pad = 3, side = N + 2 * pad;
    std::vector<double> best(static_cast<size_t>(side) * side, 1e18);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    best[pad + side * pad] = 0;
    queue.push({0, pad + side * pad});
    while (!queue.empty())
    {
        const auto [d, i] = queue.top();
        queue.pop();
        if (d > best[i])
            continue;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
            {
                const int a = std::abs(dx), b = std::abs(dy);
                const double w = a + b == 1 ? m.direct : a == 1 && b == 1 ? m.diagonal
                                 : a + b == 3 && m.knight > 0             ? m.knight
                                                                          : 0;
                const int x = i % side + dx, y = i / side + dy;
                if (w == 0 || x < 0 || y < 0 || x >= side || y >= side || d + w >= best[x + side * y])
                    continue;
                best[x + side * y] = d + w;
                queue.push({d + w, x + side * y});
            }
    }
    std::vector<std::vector<double>> paths(N, std::vector<double>(N));
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            paths[y][x] = best[(x + pad) + side * (y + pad)];
    return paths;
}

struct NamedMask
{
    RealMask mask;
    const char* name;
};

const NamedMask Masks[] = {
    {{1, 2, 0}, "city block"}, {{1, 1, 0}, "chessboard"}, {{3, 4, 0}, "3-4"},     {{10, 14, 0}, "10/14"},
    {{5, 7, 11}, "5-7-11"},    {{1, 1.351, 0}, "1,1.351"}, {{2, 3, 5}, "2,3,5"}, {{4, 9, 10}, "4,9,10"},
    {{5, 5, 5}, "5,5,5 (knight's moves that turn back)"},
};

TEST(ChamferMaskTest, MaskDistanceIsTheCheapestPathOverTheSteps)
{
    for (const NamedMask& nm : Masks)
    {
        SCOPED_TRACE(nm.name);
        const auto paths = PathsFromCorner(nm.mask, 12);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_NEAR(MaskDistance(nm.mask, x, y), paths[y][x], 1e-9) << x << "," << y;
    }
}

// The worst deviation on an M x M grid, from the paths above.
double WorstDeviation(const RealMask& m, int M)
{
    const auto paths = PathsFromCorner(m, M);
    double worst = 0;
    for (int y = 0; y < M; ++y)
        for (int x = 0; x < M; ++x)
            worst = std::max(worst, std::abs(paths[y][x] / m.direct - std::hypot(x, y)));
    return worst;
}

TEST(ChamferMaskTest, WorstDeviationOnTheGridFromItsCorner)
{
    for (const NamedMask& nm : Masks)
        for (int M : {2, 7, 20})
        {
            SCOPED_TRACE(std::string(nm.name) + " M " + std::to_string(M));
            const MaskErrorFigures figures = MaskErrors(nm.mask, M);
            EXPECT_NEAR(figures.worstDeviation, WorstDeviation(nm.mask, M), 1e-9);
            EXPECT_NEAR(figures.worstDeviationOverM * M, figures.worstDeviation, 1e-12);
        }
}

// The relative error is the largest |d / e - 1| over all directions: sampled
// finely here, from the gauge of the mask on a far ring of offsets.
TEST(ChamferMaskTest, RelativeErrorIsTheLargestOverAllDirections)
{
    for (const NamedMask& nm : Masks)
    {
        SCOPED_TRACE(nm.name);
        const std::vector<PolygonPoint> polygon = IsoDistancePolygon(nm.mask);
        double sampled = 0;
        for (int i = 0; i < 20000; ++i)
        {
            // The normalised distance of a direction is 1 / (its ray's length to the polygon).
            const double a = 2 * M_PI * i / 20000, ux = std::cos(a), uy = std::sin(a);
            double reach = 1e18;
            for (size_t k = 0; k < polygon.size(); ++k)
            {
                const PolygonPoint p = polygon[k], q = polygon[(k + 1) % polygon.size()];
                const double nx = q.y - p.y, ny = p.x - q.x; // outward normal of a counter-clockwise edge
                const double along = ux * nx + uy * ny;
                if (along > 1e-12)
                    reach = std::min(reach, (p.x * nx + p.y * ny) / along);
            }
            sampled = std::max(sampled, std::abs(1 / reach - 1));
        }
        const double figure = MaskErrors(nm.mask, 2).relativeError;
        EXPECT_GE(figure, sampled - 1e-12);
        EXPECT_NEAR(figure, sampled, 1e-4); // the samples miss the peak by a little
    }
    // Two that are known in closed form: the city block's diagonal is sqrt(2)
    // too long, the chessboard's sqrt(2) too short.
    EXPECT_NEAR(MaskErrors({1, 2, 0}, 2).relativeError, std::sqrt(2.0) - 1, 1e-12);
    EXPECT_NEAR(MaskErrors({1, 1, 0}, 2).relativeError, 1 - 1 / std::sqrt(2.0), 1e-12);
}

TEST(ChamferMaskTest, IsoDistancePolygonHasTheMasksShape)
{
    struct Case
    {
        RealMask mask;
        size_t vertices;
    };
    // A diamond, a square, octagons and, with knight's moves, a 16-gon; a
    // diagonal dearer than two direct steps leaves the diamond.
    for (const Case& c : {Case{{1, 2, 0}, 4}, Case{{1, 1, 0}, 4}, Case{{3, 4, 0}, 8}, Case{{10, 14, 0}, 8},
                          Case{{5, 7, 11}, 16}, Case{{1, 3, 0}, 4}})
    {
        const std::vector<PolygonPoint> polygon = IsoDistancePolygon(c.mask);
        ASSERT_EQ(polygon.size(), c.vertices);
        double previous = -1;
        for (const PolygonPoint& p : polygon)
        {
            // Counter-clockwise, and on the mask's unit circle: a lattice
            // point scaled up lies at its mask distance.
            const double angle = std::atan2(p.y, p.x) < -1e-12 ? std::atan2(p.y, p.x) + 2 * M_PI
                                                                : std::max(0.0, std::atan2(p.y, p.x));
            EXPECT_GT(angle, previous);
            previous = angle;
            for (int scale : {2, 4, 6, 10, 12, 14, 30, 60})
            {
                const double x = p.x * scale, y = p.y * scale;
                if (std::abs(x - std::round(x)) < 1e-9 && std::abs(y - std::round(y)) < 1e-9)
                {
                    EXPECT_NEAR(NormalisedDistance(c.mask, static_cast<int>(std::round(x)),
                                                   static_cast<int>(std::round(y))),
                                scale, 1e-9);
                }
            }
        }
    }
}

// The balance against a brute-force search over diagonal weights a
// thousandth apart.
TEST(ChamferMaskTest, BalanceFindsTheLeastWorstDeviation)
{
    for (int M : {3, 10, 40})
    {
        SCOPED_TRACE(M);
        double bestWeight = 1, bestDeviation = 1e18;
        for (int i = 0; i <= 1000; ++i)
        {
            const double b = 1 + i / 1000.0;
            const double deviation = WorstDeviation({1, b, 0}, M);
            if (deviation < bestDeviation)
            {
                bestDeviation = deviation;
                bestWeight = b;
            }
        }
        const BalancedMask balanced = BalanceMask(M);
        EXPECT_EQ(balanced.direct, 1);
        EXPECT_NEAR(balanced.diagonal, bestWeight, 0.0011);
        EXPECT_LE(balanced.deviationOverM * M, bestDeviation + 1e-9);
        EXPECT_NEAR(balanced.deviationOverM * M, WorstDeviation({1, balanced.diagonal, 0}, M), 1e-9);
    }
}

TEST(ChamferMaskTest, PresetsAreValidMasksWithDistinctKeywords)
{
    for (int i = 0; i < MaskPresetCount; ++i)
    {
        EXPECT_TRUE(IsValidMask(MaskPresets[i].weights)) << MaskPresets[i].name;
        for (int j = 0; j < i; ++j)
            EXPECT_STRNE(MaskPresets[i].keyword, MaskPresets[j].keyword);
    }
    EXPECT_EQ(MaskText({5, 7, 11}), "5,7,11");
    EXPECT_EQ(MaskText({3, 4, 0}), "3,4");
}
} // namespace
