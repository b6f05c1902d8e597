#include "engine.h"
#include "nearest_raster.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

namespace
{
LayerColour At(const std::vector<unsigned char>& rgb, int width, int x, int y)
{
    const unsigned char* p = &rgb[3 * (static_cast<size_t>(y) * width + x)];
    return {p[0], p[1], p[2]};
}

bool Same(LayerColour a, LayerColour b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// A map of 4 x 3 cells in a 200 x 150 view, 50 pixels a cell: each cell
// takes its nearest point's colour, a missed cell is crossed through its
// diagonals, and a cell without a point is mid grey.
TEST(NearestPictureTest, CellsTakeTheirPointsColourAndMissesAreCrossed)
{
    NearestEdgeMap map;
    map.width = 4;
    map.height = 3;
    map.exact.assign(12, HalfPixelPoint{3, 2});
    map.exact[5] = {1, 2};
    map.exact[11] = {};
    map.transform = map.exact;
    map.missed.assign(12, 0);
    map.missed[6] = 1;
    map.missedCount = 1;
    const std::vector<unsigned char> rgb = NearestEdgePicture(map, 200, 150);
    ASSERT_EQ(rgb.size(), 3u * 200 * (150 + ErrorLegendHeight));
    // Half way along a cell's top quarter: clear of the lines, the dots and the cross.
    auto cellColour = [&](int x, int y) { return At(rgb, 200, 50 * x + 25, 50 * y + 12); };
    EXPECT_TRUE(Same(cellColour(0, 0), NearestPointColour({3, 2})));
    EXPECT_TRUE(Same(cellColour(1, 1), NearestPointColour({1, 2})));
    EXPECT_TRUE(Same(cellColour(3, 2), NoErrorColour));
    EXPECT_TRUE(Same(cellColour(2, 1), NearestPointColour({3, 2})));
    // On the crossed cell's diagonal, and the same place on one not crossed.
    EXPECT_TRUE(Same(At(rgb, 200, 2 * 50 + 12, 50 + 12), LayerColour{0, 0, 0}));
    EXPECT_FALSE(Same(At(rgb, 200, 1 * 50 + 12, 50 + 12), LayerColour{0, 0, 0}));
    // The edge point (1.5, 1) the cells refer to, a dot on the line between cells.
    EXPECT_TRUE(Same(At(rgb, 200, 100, 75), LayerColour{0, 0, 0}));
}

// Points side by side get colours apart; none is the grey of "no point".
TEST(NearestPictureTest, NeighbouringPointsDifferInColour)
{
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
        {
            const HalfPixelPoint p{x, y};
            const LayerColour c = NearestPointColour(p), right = NearestPointColour({x + 1, y}),
                              below = NearestPointColour({x, y + 1});
            EXPECT_FALSE(Same(c, NoErrorColour));
            EXPECT_GT(std::abs(c.r - right.r) + std::abs(c.g - right.g) + std::abs(c.b - right.b), 30) << x << "," << y;
            EXPECT_GT(std::abs(c.r - below.r) + std::abs(c.g - below.g) + std::abs(c.b - below.b), 30) << x << "," << y;
            colours.insert({c.r, c.g, c.b});
        }
    EXPECT_GT(colours.size(), 100u);
}
} // namespace
