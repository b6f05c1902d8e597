#include "complete_run_grids.h"

#include "demo.h"
#include "engine.h"
#include "mask_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A chamfer mask of the user's own runs the chamfer's raster scans with its
// own steps. What it computes is a shortest path over the mask's steps, which
// a Dijkstra (mask_paths.h) finds without the engine's scans.

struct MaskCase
{
    MaskWeights mask;
    const char* name;
};

const MaskCase Masks[] = {
    {{1, 2, 0}, "city block 1,2"}, {{1, 1, 0}, "chessboard 1,1"}, {{3, 4, 0}, "3-4"},
    {{10, 14, 0}, "10/14"},         {{5, 7, 11}, "5-7-11"},        {{1000, 1351, 0}, "balanced"},
    {{2, 3, 5}, "2,3,5"},           {{7, 7, 7}, "7,7,7"},          {{4, 9, 10}, "4,9,10 (diagonal unused)"},
};

// A demo of the case's grid with `mask` on the chamfer, reset in `mode`.
Demo MakeDemo(const GridCase& c, const MaskWeights& mask, int mode)
{
    return CaseDemo(c, ChamferTransform, mode, [&mask](DemoState& s) { s.mask = mask; });
}

std::vector<int> Map(const Demo& demo)
{
    const DemoState& s = demo.State();
    return {s.distanceMap, s.distanceMap + static_cast<size_t>(s.gridWidth) * s.gridHeight};
}

// Convex objects and their outsides, where the shortest path from the nearest
// edge cell runs one way and two raster scans find it.
const GridCase ConvexGrids[] = {
    {15, 15, CircularInput, 70}, {16, 16, CircularInput, 70}, {23, 11, RectangularInput, 80},
    {12, 19, SinglePixelInput, 99}, {9, 9, SinglePixelInput, 70}, {31, 25, CircularInput, 40},
    {3, 3, SinglePixelInput, 70},   {14, 14, BlankInput, 70},
};

TEST(MaskTransformTest, EqualsTheShortestPathOverTheMasksSteps)
{
    for (const MaskCase& mc : Masks)
        for (const GridCase& c : ConvexGrids)
        {
            SCOPED_TRACE(std::string(mc.name) + " on " + Describe(c));
            const Demo demo = MakeDemo(c, mc.mask, CompleteTransform);
            const DemoState& s = demo.State();
            const std::vector<int> grey(s.greyImage, s.greyImage + c.width * c.height);
            const std::vector<int> expected = ShortestPaths(grey, c.width, c.height, s.threshold, mc.mask);
            const std::vector<int> map = Map(demo);
            for (int y = 1; y <= c.height - 2; ++y)
                for (int x = 1; x <= c.width - 2; ++x)
                    ASSERT_EQ(map[x + c.width * y], expected[x + c.width * y]) << "cell " << x << "," << y;
        }
}

// The mask 10,14 through the mask's own path is the chamfer transform, in
// half steps: shown as lengths it is the chamfer's map, on every grid whose
// border is outside (a bright border makes both count on from the large value,
// which half steps count twice as fast).
TEST(MaskTransformTest, TenFourteenShownAsLengthsIsTheChamfer)
{
    for (const GridCase& c : CompleteRunGrids())
    {
        if (c.grey == Grey::PictureNoise)
            continue;
        SCOPED_TRACE(Describe(c));
        const std::vector<int> chamfer = Map(MakeDemo(c, MaskWeights{}, CompleteTransform));
        std::vector<int> mask = Map(MakeDemo(c, {10, 14, 0}, CompleteTransform));
        for (int& v : mask)
            v = MaskValueInTenths({10, 14, 0}, v);
        ASSERT_EQ(mask, chamfer);
    }
}

// The complete run leaves what stepping leaves, from the start and from a
// switch to "Complete transform" at any point of the demo.
TEST(MaskTransformTest, CompleteRunLeavesTheSteppedState)
{
    for (const MaskCase& mc : Masks)
        for (const GridCase& c : CompleteRunGrids())
        {
            SCOPED_TRACE(std::string(mc.name) + " on " + Describe(c));
            Demo stepped = MakeDemo(c, mc.mask, SingleStepDemo);
            std::vector<int> stages;
            while (stepped.State().stage < Weighted::Complete)
            {
                stages.push_back(stepped.State().stage);
                stepped.Step();
            }
            const EngineSnapshot end = stepped.Snapshot(false);
            EXPECT_EQ(MakeDemo(c, mc.mask, CompleteTransform).Snapshot(false), end);
            for (int k : SwitchPoints(stages))
            {
                SCOPED_TRACE("switched after " + std::to_string(k) + " steps");
                Demo demo = MakeDemo(c, mc.mask, SingleStepDemo);
                for (int i = 0; i < k; ++i)
                    demo.Step();
                demo.State().demoMode = CompleteTransform;
                demo.Finish();
                ASSERT_EQ(demo.Snapshot(false), end);
            }
        }
}

// States the engine never makes (values negated or zeroed part way, so that
// cells change sign beside cells of the other side) still finish as the steps
// finish them.
TEST(MaskTransformTest, AlteredStatesFinishAsSteppingFinishesThem)
{
    for (const MaskCase& mc : Masks)
        for (const GridCase& c : {GridCase{15, 15, CircularInput, 70}, GridCase{40, 40, CircularInput, 30, Grey::Noise},
                                  GridCase{23, 11, RectangularInput, 80}})
            for (const int steps : {2, 3 + c.width * 3, 3 + (c.width - 2) * (c.height - 2) + 5})
            {
                SCOPED_TRACE(std::string(mc.name) + " on " + Describe(c) + " after " + std::to_string(steps));
                Demo demo = MakeDemo(c, mc.mask, SingleStepDemo);
                for (int i = 0; i < steps; ++i)
                    demo.Step();
                DemoState& s = demo.State();
                for (int i = 0; i < c.width * c.height; ++i)
                    if (i % 7 == 3)
                        s.distanceMap[i] = -s.distanceMap[i];
                    else if (i % 13 == 5)
                        s.distanceMap[i] = 0;
                Demo stepped = demo;
                while (stepped.State().stage < Weighted::Complete)
                    stepped.Step();
                demo.State().demoMode = CompleteTransform;
                demo.Finish();
                ASSERT_EQ(demo.Snapshot(false), stepped.Snapshot(false));
            }
}

TEST(MaskTransformTest, LengthsInTenthsRoundHalfAwayFromZero)
{
    const MaskWeights threeFour{3, 4, 0};
    // 3 half steps of 6 are half a pixel; 7 of them 7/6 of a pixel.
    EXPECT_EQ(MaskValueInTenths(threeFour, 3), 5);
    EXPECT_EQ(MaskValueInTenths(threeFour, -3), -5);
    EXPECT_EQ(MaskValueInTenths(threeFour, 7), 12);
    EXPECT_EQ(MaskValueInTenths(threeFour, 9), 15);  // 1.5 exactly
    EXPECT_EQ(MaskValueInTenths({4, 5, 0}, 1), 1);   // 0.125 pixel
    EXPECT_EQ(MaskValueInTenths({4, 5, 0}, -3), -4); // 0.375 pixel
    EXPECT_EQ(MaskValueInTenths(threeFour, LargeValue), LargeValue);
    EXPECT_EQ(MaskValueInTenths(threeFour, -LargeValue), -LargeValue);
}
} // namespace
