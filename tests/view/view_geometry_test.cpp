#include "view_geometry.h"

#include "grid_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
struct AxisCase
{
    int cells, pixels;
};

// Default, small, wide-celled, odd, one-pixel-a-cell and below-a-pixel views.
const AxisCase axisCases[] = {{15, 600}, {10, 120}, {3, 601}, {25, 517}, {400, 400}, {400, 283}, {97, 1000}};

std::string Name(const AxisCase& c) { return std::to_string(c.cells) + " cells over " + std::to_string(c.pixels); }

// The margin is there so that the grid's outer lines land on pixels of the
// view: the first and last edges lie inside the first and last pixels.
TEST(ViewGeometryTest, OuterEdgesFallInsideTheView)
{
    for (const AxisCase& c : axisCases)
    {
        SCOPED_TRACE(Name(c));
        EXPECT_GE(SnappedEdge(0, c.cells, c.pixels), -128);
        EXPECT_LT(SnappedEdge(c.cells, c.cells, c.pixels), 256L * c.pixels - 128);
    }
}

// Cells are equally wide: each edge lies one cell's width of pixels after the
// one before, within the rasteriser's 1/256 pixel.
TEST(ViewGeometryTest, EdgesAdvanceByOneCellWidth)
{
    for (const AxisCase& c : axisCases)
    {
        SCOPED_TRACE(Name(c));
        const double cellWidth = 256.0 * c.pixels / (c.cells + 2 * ViewMargin);
        for (int k = 1; k <= c.cells; ++k)
        {
            const long step = SnappedEdge(k, c.cells, c.pixels) - SnappedEdge(k - 1, c.cells, c.pixels);
            ASSERT_LE(std::abs(step - cellWidth), 1.0) << "edge " << k;
        }
    }
}

// Raster positions and vertices go through the same projection; only the
// rounding of the last bit may differ.
TEST(ViewGeometryTest, RasterPositionsAndEdgesAgree)
{
    for (const AxisCase& c : axisCases)
    {
        SCOPED_TRACE(Name(c));
        for (int k = 0; k <= c.cells; ++k)
        {
            const double window = 256.0 * WindowCoordinate(static_cast<float>(k), c.cells, c.pixels) - 128.0;
            ASSERT_LE(std::abs(window - SnappedEdge(k, c.cells, c.pixels)), 1.0) << "edge " << k;
        }
    }
}

// Edges that lie within 1/256 pixel of a pixel centre, where GL (Mesa's
// llvmpipe) was seen to fill the pixel as these positions say: a centre on an
// edge goes to the cell right of it. The view tests ask GL itself over many
// more sizes; these keep the rounding in the headless lane.
TEST(ViewGeometryTest, EdgesBesidePixelCentresAreWhereGLPutsThem)
{
    struct EdgeCase
    {
        int cells, pixels, k;
        long snapped; // 1/256 pixel from the first pixel centre
    };
    const EdgeCase cases[] = {
        {46, 114, 1, 512},      // on the centre of pixel 2: cell 1
        {32, 719, 27, 155137},  // right of the centre of pixel 606: cell 26
        {26, 992, 9, 87808},    // on the centre of pixel 343: cell 9
        {36, 316, 29, 65025},   // right of the centre of pixel 254: cell 28
    };
    for (const EdgeCase& c : cases)
        EXPECT_EQ(SnappedEdge(c.k, c.cells, c.pixels), c.snapped)
            << "edge " << c.k << " of " << Name({c.cells, c.pixels});
}

// A cell's text starts inside the cell, near its left edge, with the label
// above it; row 0 is the top row of the view.
TEST(ViewGeometryTest, TextsStartInsideTheirCell)
{
    const int gridHeight = 15;
    for (int y : {0, 7, 14})
        for (int x : {0, 9, 14})
        {
            SCOPED_TRACE("cell " + std::to_string(x) + ", " + std::to_string(y));
            const float bottom = static_cast<float>(gridHeight - 1 - y);
            const WorldPoint text = CellTextOrigin(x, y, gridHeight);
            const WorldPoint label = LabelTextOrigin(x, y, gridHeight);
            EXPECT_GT(text.x, static_cast<float>(x));
            EXPECT_LT(text.x, static_cast<float>(x) + 0.5f);
            EXPECT_EQ(label.x, text.x);
            EXPECT_GT(text.y, bottom);
            EXPECT_GT(label.y, text.y);
            EXPECT_LT(label.y, bottom + 1.0f);
        }
}
// The page's view: square cells rounded to the nearest pixel, the longer side
// filling the box, and neither side thinner than the smallest view, however
// long and thin the grid.
TEST(FitViewTest, SquareCellsAndNeverThinnerThanTheSmallestView)
{
    const struct
    {
        int width, height, box;
    } cases[] = {{15, 15, 600}, {20, 17, 600}, {17, 20, 600}, {400, 10, 600}, {3600, 3, 600}, {3601, 3, 600},
                 {3, 3601, 600}, {4096, 3, 600}, {4096, 4096, 100}, {300, 7, 343}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " in " << c.box);
        const ViewSize view = FitViewToBox(c.width, c.height, c.box);
        const double longer = std::max(c.width, c.height);
        const auto square = [&](int cells) {
            return std::max(MinViewSide, static_cast<int>(std::floor(c.box * cells / longer + 0.5)));
        };
        EXPECT_EQ(view.width, square(c.width));
        EXPECT_EQ(view.height, square(c.height));
    }
    // The box itself stays within the views that can be drawn.
    EXPECT_EQ(FitViewToBox(15, 15, 1).width, MinViewSide);
    EXPECT_EQ(FitViewToBox(15, 15, MaxViewSide + 1).height, MaxViewSide);
}
} // namespace
