// The border ring's rule as the lessons tell it: which inner cell and which
// step fill each ring cell, the same as the border pass does.
#include "border_rule.h"

#include "choices.h"
#include "engine.h"
#include "lesson_run.h"

#include <gtest/gtest.h>

namespace
{
TEST(BorderRuleTest, EachRingCellTakesItsInnerNeighbourOneStepOut)
{
    struct Case
    {
        int transform, x, y;
        bool onRing;
        int fromX, fromY, step;
    };
    const Case cases[] = {
        {ChamferTransform, 0, 5, true, 1, 5, 10},         // a side
        {ChamferTransform, 6, 9, true, 6, 8, 10},         // the bottom row
        {ChamferTransform, 0, 0, true, 1, 1, 14},         // a corner: its diagonal neighbour
        {CityBlockTransform, 7, 9, true, 6, 8, 20},       // city block's corner step
        {EuclideanChamfer, 7, 0, true, 6, 1, 14},
        {EuclideanCityBlock, 3, 4, false, -1, -1, 0},     // an interior cell
    };
    for (const Case& c : cases)
    {
        const BorderRule rule = BorderRuleOf(c.transform, 8, 10, c.x, c.y);
        EXPECT_EQ(rule.onRing, c.onRing) << c.x << ", " << c.y;
        EXPECT_EQ(rule.fromX, c.fromX) << c.x << ", " << c.y;
        EXPECT_EQ(rule.fromY, c.fromY) << c.x << ", " << c.y;
        EXPECT_EQ(rule.step, c.step) << c.x << ", " << c.y;
    }
}

TEST(BorderRuleTest, TheRuleAddsUpOnEveryRingCellOfAFinishedTransform)
{
    for (int transform = 0; transform < TransformCount; ++transform)
    {
        FinishStartupGrid(transform);
        const int W = theDemo.gridWidth, H = theDemo.gridHeight;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
            {
                const BorderRule rule = BorderRuleOf(transform, W, H, x, y);
                if (!rule.onRing)
                {
                    EXPECT_EQ(BorderRuleText(theDemo, x, y), "");
                    continue;
                }
                EXPECT_EQ(theDemo.distanceMap[y * W + x], theDemo.distanceMap[rule.fromY * W + rule.fromX] - rule.step)
                    << "transform " << transform << ", cell (" << x << ", " << y << ")";
                EXPECT_NE(BorderRuleText(theDemo, x, y).find(" - " + std::to_string(rule.step) + " = "), std::string::npos);
            }
    }
}
} // namespace
