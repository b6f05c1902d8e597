/*
 * Checks the grey levels of the built-in input patterns and the threshold that splits them into
 * inside and outside cells. Start builds a pattern and resets, after which GreyAt reads the grey
 * image and CountInside the marks in the distance map. SingleStepDemo mode keeps those marks in
 * place, since no transform has run over them yet.
 */
#include "engine_fixture.h"

#include <algorithm>

namespace
{
using InputPatternTest = EngineTest;

int GreyAt(int x, int y) { return theDemo.greyImage[x + theDemo.gridWidth * y]; }

int CountInside()
{
    const int cells = theDemo.gridWidth * theDemo.gridHeight;
    // Counts the mark 1, so it is meaningful only between the reset and the first step.
    return static_cast<int>(std::count(theDemo.distanceMap, theDemo.distanceMap + cells, 1));
}

TEST_F(InputPatternTest, CircularFunctionOnTheDefaultGrid)
{
    Start(15, 15, CircularInput, ChamferTransform, SingleStepDemo);
    // A column away from the peak costs 100 / 15 = 6.67 levels and the fraction of the result is
    // dropped: 93.3 gives 93, 86.7 gives 86. The outermost cells are border and stay 0.
    const std::vector<int> expected = {0, 60, 66, 73, 80, 86, 93, 100, 93, 86, 80, 73, 66, 60, 0};
    std::vector<int> row7;
    for (int x = 0; x < 15; ++x)
        row7.push_back(GreyAt(x, 7));
    EXPECT_EQ(row7, expected);
    // The corner is 8.49 cells from the centre: 100 - 56.6 = 43.4, so 43.
    EXPECT_EQ(GreyAt(1, 1), 43);
    EXPECT_EQ(GreyAt(13, 13), 43);
    EXPECT_EQ(GreyAt(13, 1), 43);
}

TEST_F(InputPatternTest, RectangularFunctionFallsRingByRing)
{
    Start(15, 15, RectangularInput, ChamferTransform, SingleStepDemo);
    // Here the loss is cut to a whole number, not the result: one ring out loses 6.67, cut to 6,
    // and leaves 94 where the circle has 93.
    const int rings[] = {60, 67, 74, 80, 87, 94, 100};
    for (int ring = 0; ring < 7; ++ring)
    {
        SCOPED_TRACE(ring);
        // Ring 0 lies just inside the border; at ring 6 both ends meet at 7, the peak.
        const int lo = 1 + ring, hi = 13 - ring;
        EXPECT_EQ(GreyAt(lo, lo), rings[ring]);
        EXPECT_EQ(GreyAt(hi, lo), rings[ring]);
        EXPECT_EQ(GreyAt(7, hi), rings[ring]);
    }
}

TEST_F(InputPatternTest, BorderIsZeroForEveryPattern)
{
    for (int pattern = BlankInput; pattern <= SinglePixelInput; ++pattern)
    {
        SCOPED_TRACE(pattern);
        // Unequal sides would show up a mix-up of width and height.
        Start(12, 9, pattern, ChamferTransform, SingleStepDemo);
        for (int x = 0; x < 12; ++x)
            EXPECT_TRUE(GreyAt(x, 0) == 0 && GreyAt(x, 8) == 0);
        for (int y = 0; y < 9; ++y)
            EXPECT_TRUE(GreyAt(0, y) == 0 && GreyAt(11, y) == 0);
        EXPECT_EQ(theDemo.greyMin, 0);
        EXPECT_EQ(theDemo.greyMax, 100);
    }
}

TEST_F(InputPatternTest, InsideCountsOfTheDefaultGrid)
{
    struct Case
    {
        int pattern;
        int inside;
    };
    // The threshold is 70. The rectangle's rings from 74 up pass, columns 3 to 11, so 9 * 9 = 81.
    const Case cases[] = {{CircularInput, 61}, {RectangularInput, 81}, {SinglePixelInput, 1}, {BlankInput, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pattern);
        Start(15, 15, c.pattern, ChamferTransform, SingleStepDemo);
        EXPECT_EQ(CountInside(), c.inside);
    }
    Start(15, 15, SinglePixelInput, ChamferTransform, SingleStepDemo);
    EXPECT_EQ(theDemo.distanceMap[7 + 15 * 7], 1);
}

TEST_F(InputPatternTest, EvenGridsPutThePeaksAtTheirOwnCentres)
{
    Start(16, 16, SinglePixelInput, ChamferTransform, SingleStepDemo);
    EXPECT_EQ(GreyAt(8, 8), 100);
    Start(16, 16, RectangularInput, ChamferTransform, SingleStepDemo);
    EXPECT_EQ(GreyAt(8, 8), 100);
    EXPECT_LT(GreyAt(7, 7), 100);
    Start(16, 16, CircularInput, ChamferTransform, SingleStepDemo);
    int highest = 0;
    for (int i = 0; i < 256; ++i)
        highest = std::max(highest, theDemo.greyImage[i]);
    // The circle's centre lies between four cells, 0.71 of a cell from each: 100 - 0.71 * 6.25 =
    // 95.6, so 95.
    EXPECT_EQ(highest, 95);
    for (auto [x, y] : {std::pair{7, 7}, {8, 7}, {7, 8}, {8, 8}})
        EXPECT_EQ(GreyAt(x, y), 95);
    EXPECT_EQ(std::count(theDemo.greyImage, theDemo.greyImage + 256, 95), 4);
}

TEST_F(InputPatternTest, NonSquareGridsUseBothSides)
{
    Start(21, 7, RectangularInput, ChamferTransform, SingleStepDemo);
    // Peak at (10, 3); one ring out costs 200 / 28 = 7 grey levels.
    EXPECT_EQ(GreyAt(10, 3), 100);
    EXPECT_EQ(GreyAt(11, 3), 93);
    EXPECT_EQ(GreyAt(10, 2), 93);
    // Nine columns out: 9 * 200 / 28 = 64.3, cut to 64, leaves 36.
    EXPECT_EQ(GreyAt(1, 3), 36);
}

TEST_F(InputPatternTest, ThresholdOutsideZeroToNinetyNineBecomesSeventy)
{
    struct Case
    {
        int given, kept;
    };
    const Case cases[] = {{0, 0}, {99, 99}, {100, 70}, {150, 70}, {-1, 70}, {50, 50}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.given);
        Start(15, 15, CircularInput, ChamferTransform, SingleStepDemo, c.given);
        EXPECT_EQ(theDemo.threshold, c.kept);
    }
}

TEST_F(InputPatternTest, ThresholdIsStrictAndSetAfterThePatternPassesUnchanged)
{
    // The peak of 100 is above 99 but not above 100, so the strict comparison drops it below.
    Start(15, 15, SinglePixelInput, ChamferTransform, SingleStepDemo, 99);
    EXPECT_EQ(CountInside(), 1);
    theDemo.threshold = 100; // as the slider sets it, after the pattern
    // Only the reset runs here; building the pattern again would put the threshold back to 70.
    ResetTransform();
    EXPECT_EQ(theDemo.threshold, 100);
    EXPECT_EQ(CountInside(), 0);
}
} // namespace
