/*
 * Checks the figures that sum up how far a transform strays from the exact distances, first on 3 x
 * 3 grids worked out by hand and then on the default grid after complete runs. ErrorMap sets a
 * transform beside the exact map and gives one error per cell in tenths of a pixel; MeasureErrors
 * or MeasureRegions sums these up, and FramedWorst picks the one cell to point at. NoEdgePoint
 * marks a cell without an exact distance, passes through ErrorMap unchanged and keeps that cell
 * out of the figures.
 */
#include "engine.h"
#include "transform_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A 3 x 3 exact map by hand: the error is taken on lengths, so -7 against -5
// over-estimates like 7 against 5.
ExactDistanceMap HandMap(std::vector<int> tenths)
{
    // Only the size and the tenths are filled in, not quarterSquares, so this map suits code that
    // reads tenths. The vector must hold nine values in row-major order.
    ExactDistanceMap map;
    map.width = 3;
    map.height = 3;
    map.tenths = std::move(tenths);
    return map;
}

TEST(ErrorFiguresTest, ErrorsAreOnLengthsAndSkipCellsWithoutEdge)
{
    const ExactDistanceMap exact = HandMap({-5, -10, -5, -10, 5, NoEdgePoint, -20, -10, -5});
    const int transform[] = {-7, -10, -4, -10, 5, -400, -20, -12, -5};
    // Signs are dropped before subtracting: -7 against -5 gives 2, -4 against -5 gives -1 and -12
    // against -10 gives 2. The -400 has no exact partner and takes no part.
    const std::vector<int> errors = ErrorMap(transform, exact);
    EXPECT_EQ(errors, (std::vector<int>{2, 0, -1, 0, 0, NoEdgePoint, 0, 2, 0}));

    const ErrorFigures all = MeasureErrors(errors, exact);
    EXPECT_EQ(all.cells, 8);
    EXPECT_EQ(all.maxOver, 2);
    EXPECT_DOUBLE_EQ(all.maxOverRelative, 0.4); // 2 over 5, not 2 over 10
    EXPECT_EQ(all.maxUnder, 1);
    EXPECT_DOUBLE_EQ(all.maxUnderRelative, 0.2);
    // The signed errors add up to 2 - 1 + 2 = 3 tenths, or 0.3 pixels, over eight cells; over and
    // under partly cancel.
    EXPECT_DOUBLE_EQ(all.meanPixels, 0.3 / 8);
    // Squares do not cancel: 4 + 1 + 4 = 9 over eight cells, and the division by 10 turns tenths
    // into pixels.
    EXPECT_DOUBLE_EQ(all.rmsPixels, std::sqrt(9.0 / 8) / 10);
    EXPECT_DOUBLE_EQ(all.shareOff, 3.0 / 8);
    // The first of the two largest errors in row-major order.
    EXPECT_EQ(all.worstX, 0);
    EXPECT_EQ(all.worstY, 0);
    EXPECT_EQ(all.worstError, 2);

    // The interior of a 3 x 3 grid is its centre alone. Its error is 0, yet it is still reported
    // as the worst cell, since a region with a measured cell has one.
    const ErrorFigures interior = MeasureErrors(errors, exact, ErrorRegion::Interior);
    EXPECT_EQ(interior.cells, 1);
    EXPECT_EQ(interior.maxOver, 0);
    EXPECT_EQ(interior.worstX, 1);
}

TEST(ErrorFiguresTest, TheRingIsMeasuredApartAndTheInteriorsWorstIsFramed)
{
    // The largest error on the ring, a smaller one in the middle.
    const ExactDistanceMap exact = HandMap({-5, -10, -5, -10, 5, -10, -20, -10, -5});
    // Errs by 9 - 5 = 4 at the top left corner and by 6 - 5 = 1 in the centre. The centre is
    // expected to be framed although the corner is further off.
    const int transform[] = {-9, -10, -5, -10, 6, -10, -20, -10, -5};
    const RegionFigures regions = MeasureRegions(ErrorMap(transform, exact), exact);
    EXPECT_EQ(regions.ring.cells, 8);
    EXPECT_EQ(regions.interior.cells, 1);
    EXPECT_EQ(regions.whole.cells, 9);
    EXPECT_EQ(regions.ring.worstError, 4);
    EXPECT_EQ(regions.interior.worstError, 1);
    EXPECT_EQ(regions.whole.worstX, 0);
    const WorstCell framed = FramedWorst(regions);
    EXPECT_EQ(framed.x, 1);
    EXPECT_EQ(framed.y, 1);

    // Without an interior edge point the whole grid's worst is framed.
    const ExactDistanceMap ringOnly = HandMap({-5, -10, -5, -10, NoEdgePoint, -10, -20, -10, -5});
    // The centre now has no exact distance, so no interior cell is measured and the corner's 4 is
    // the worst that remains.
    const WorstCell fallback = FramedWorst(MeasureRegions(ErrorMap(transform, ringOnly), ringOnly));
    EXPECT_EQ(fallback.x, 0);
    EXPECT_EQ(fallback.y, 0);
}

TEST(ErrorFiguresTest, GridWithoutEdgeHasNoFigures)
{
    const ExactDistanceMap exact = HandMap(std::vector<int>(9, NoEdgePoint));
    const std::vector<int> transform(9, -LargeValue);
    // With no cell to count, the mean square must come out as 0.0 and not as a division by zero,
    // and -1 says that there is no worst cell.
    const ErrorFigures figures = MeasureErrors(ErrorMap(transform.data(), exact), exact);
    EXPECT_EQ(figures.cells, 0);
    EXPECT_EQ(figures.worstX, -1);
    EXPECT_EQ(figures.rmsPixels, 0.0);
}

// The default start-up grid (15 x 15, circular function, threshold 70), every
// transform to its end, over the whole grid.
TEST(ErrorFiguresTest, DefaultGridFigures)
{
    // maxOver, maxUnder and worstError are in tenths of a pixel, the relative figures and shareOff
    // are fractions, and the mean and rms are in pixels.
    struct Case
    {
        int transformType;
        int maxOver;
        double maxOverRelative;
        int maxUnder;
        double maxUnderRelative, meanPixels, rmsPixels, shareOff;
        int worstX, worstY, worstError;
    };
    // A share is a count of cells over 225: 0.5378 stands for 121 cells that are off.
    const Case cases[] = {
        {CityBlockTransform, 22, 0.4151, 0, 0.0, 0.4840, 0.7589, 0.5378, 0, 0, 22},
        {ChamferTransform, 3, 0.0833, 2, 0.1818, 0.0244, 0.1431, 0.5911, 2, 0, 3},
        {EuclideanCityBlock, 3, 0.0938, 0, 0.0, 0.0356, 0.0924, 0.1778, 1, 0, 3},
        {EuclideanChamfer, 2, 0.0625, 2, 0.1818, -0.0240, 0.1062, 0.4889, 1, 0, 2},
    };
    // The startup values must be in place before the image is made from them. The size 15 and the
    // threshold 70 are repeated by hand below, so new defaults need changes here too.
    ApplyStartupValues();
    MakeInputImage();
    // A copy, so that every transform starts from the same grey levels whatever a run does to
    // theDemo.
    const std::vector<int> grey(theDemo.greyImage, theDemo.greyImage + 15 * 15);
    const ExactDistanceMap exact = ExactSignedDistance(15, 15, InsideCells(15, 15, grey.data(), 70));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.transformType);
        const std::vector<int> map = CompleteTransformOf(15, 15, grey, 70, c.transformType);
        const ErrorFigures f = MeasureErrors(ErrorMap(map.data(), exact), exact);
        EXPECT_EQ(f.cells, 225);
        EXPECT_EQ(f.maxOver, c.maxOver);
        // The table is written to four decimals, so half a unit of the last one is allowed.
        EXPECT_NEAR(f.maxOverRelative, c.maxOverRelative, 5e-5);
        EXPECT_EQ(f.maxUnder, c.maxUnder);
        EXPECT_NEAR(f.maxUnderRelative, c.maxUnderRelative, 5e-5);
        EXPECT_NEAR(f.meanPixels, c.meanPixels, 5e-5);
        EXPECT_NEAR(f.rmsPixels, c.rmsPixels, 5e-5);
        EXPECT_NEAR(f.shareOff, c.shareOff, 5e-5);
        EXPECT_EQ(f.worstX, c.worstX);
        EXPECT_EQ(f.worstY, c.worstY);
        EXPECT_EQ(f.worstError, c.worstError);
    }
}

// A transform run on a grey grid is the program's own complete run: the
// chamfer row 7 of the default grid.
TEST(ErrorFiguresTest, CompleteTransformOfRunsTheEngine)
{
    ApplyStartupValues();
    MakeInputImage();
    const std::vector<int> grey(theDemo.greyImage, theDemo.greyImage + 15 * 15);
    const std::vector<int> map = CompleteTransformOf(15, 15, grey, 70, ChamferTransform);
    // Row 7, the middle one, is the range from index 105 up to but not including 120.
    const std::vector<int> row7(map.begin() + 7 * 15, map.begin() + 8 * 15);
    EXPECT_EQ(row7, (std::vector<int>{-25, -15, -5, 5, 15, 23, 33, 43, 33, 23, 15, 5, -5, -15, -25}));
}
} // namespace
