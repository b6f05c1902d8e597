// The projector's view: every text stands out on every cell colour it can
// fall on by at least 4.5:1, and the cells lie where the pointer finds them.
#include "projector_raster.h"

#include "engine.h"
#include "render_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace
{
TEST(ProjectorRasterTest, EveryCellColourTakesATextColourOfAtLeastFourAndAHalfToOne)
{
    // Every transform, every stage of its demo on the start-up grid and a
    // wide range of values: all the colours the palette gives.
    std::set<std::tuple<int, int, int>> seen;
    for (int transform = 0; transform < TransformCount; ++transform)
    {
        ApplyStartupValues();
        theDemo.transformType = transform;
        theDemo.demoMode = SingleStepDemo;
        MakeInputImage();
        ResetTransform();
        for (int step = 0; step < 2000 && theDemo.stage < CompleteStage(transform); ++step)
        {
            for (int y = 0; y < theDemo.gridHeight; ++y)
                for (int x = 0; x < theDemo.gridWidth; ++x)
                {
                    const Rgb c = ProjectorCellColour(theDemo, x, y, ColourScale(theDemo.gridWidth, theDemo.gridHeight));
                    seen.insert({c.r, c.g, c.b});
                }
            StepTransform();
        }
        // The far ends of the ramps too: one cell pushed past the scale each way.
        for (const int d : {-100000, -60, 60, 100000})
        {
            theDemo.distanceMap[7 * theDemo.gridWidth + 7] = d;
            const Rgb c = ProjectorCellColour(theDemo, 7, 7, ColourScale(theDemo.gridWidth, theDemo.gridHeight));
            seen.insert({c.r, c.g, c.b});
        }
    }
    EXPECT_GT(seen.size(), 20u);
    for (const auto& [r, g, b] : seen)
    {
        const Rgb cell{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
        EXPECT_GE(ContrastRatio(cell, ProjectorTextColour(cell)), 4.5) << r << ", " << g << ", " << b;
    }
}

TEST(ProjectorRasterTest, ContrastRatioIsWcags)
{
    EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio({119, 119, 119}, {255, 255, 255}), 4.48, 0.01);
}

TEST(ProjectorRasterTest, CellsLieWhereThePointerFindsThem)
{
    ApplyStartupValues();
    MakeInputImage();
    ResetTransform();
    RunTransformToCompletion();
    const int width = 317, height = 317;
    const std::vector<std::uint8_t> rgba = RenderProjector(theDemo, width, height);
    theDemo.canvasWidth = width;
    theDemo.canvasHeight = height;
    const float scale = ColourScale(theDemo.gridWidth, theDemo.gridHeight);
    // A pixel at each cell's top-left corner is the cell's colour (texts are centred, away from it).
    for (int py = 0; py < height; py += 7)
        for (int px = 0; px < width; px += 7)
        {
            const CellPosition cell = CellUnderPointer(px, py, theDemo);
            const CellPosition before = CellUnderPointer(px - 1, py - 1, theDemo);
            if (px == 0 || py == 0 || before.x == cell.x || before.y == cell.y)
                continue;
            const Rgb c = ProjectorCellColour(theDemo, cell.x, cell.y, scale);
            const std::uint8_t* p = &rgba[4 * (static_cast<size_t>(py) * width + px)];
            EXPECT_EQ(std::make_tuple(p[0], p[1], p[2]), std::make_tuple(c.r, c.g, c.b)) << px << ", " << py;
        }
}
} // namespace
