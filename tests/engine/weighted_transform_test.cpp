/*
 * Checks the city block and chamfer transforms against fixed distances and against the stage order
 * of a run. With CompleteTransform, Start alone leaves the finished map; in the two demo modes the
 * tests advance it with Step or StepToEnd. One call seeds the map, one starts the scans, each
 * interior cell takes one call forward and one backward, and a last call completes the run. The
 * tests share the global theDemo, so each calls Start before reading it.
 */
#include "engine_fixture.h"
#include "transform_texts.h"

#include <algorithm>

namespace
{
using WeightedTransformTest = EngineTest;

TEST_F(WeightedTransformTest, DefaultGridRowSevenAndCorners)
{
    struct Case
    {
        int type;
        std::vector<int> row7;
        int corner;
    };
    // A straight step counts 10 and an edge cell 5, half a step. The city block centre is 5 + 4 x
    // 10 = 45; the chamfer centre is 5 + 10 + 2 x 14 = 43, because a diagonal step counts 14
    // instead of 20.
    const Case cases[] = {
        {CityBlockTransform, {-25, -15, -5, 5, 15, 25, 35, 45, 35, 25, 15, 5, -5, -15, -25}, -75},
        {ChamferTransform, {-25, -15, -5, 5, 15, 23, 33, 43, 33, 23, 15, 5, -5, -15, -25}, -51},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        Start(15, 15, CircularInput, c.type, CompleteTransform);
        EXPECT_EQ(Row(7), c.row7);
        for (auto [x, y] : {std::pair{0, 0}, {14, 0}, {0, 14}, {14, 14}})
            EXPECT_EQ(Value(x, y), c.corner);
    }
}

TEST_F(WeightedTransformTest, SinglePixelOnNineByNine)
{
    struct Case
    {
        int type, diagonal, corner;
    };
    // Distances fall from the single object cell at 5. A diagonal neighbour is 5 - 2 x 10 = -15 or
    // 5 - 14 = -9; a corner, four diagonals away, is 5 - 8 x 10 = -75 or 5 - 4 x 14 = -51.
    for (const Case& c : {Case{CityBlockTransform, -15, -75}, Case{ChamferTransform, -9, -51}})
    {
        SCOPED_TRACE(c.type);
        Start(9, 9, SinglePixelInput, c.type, CompleteTransform);
        EXPECT_EQ(Value(4, 4), 5);
        for (auto [x, y] : {std::pair{3, 4}, {5, 4}, {4, 3}, {4, 5}})
            EXPECT_EQ(Value(x, y), -5);
        for (auto [x, y] : {std::pair{3, 3}, {5, 3}, {3, 5}, {5, 5}})
            EXPECT_EQ(Value(x, y), c.diagonal);
        EXPECT_EQ(Value(0, 0), c.corner);
        EXPECT_EQ(Value(8, 8), c.corner);
    }
}

TEST_F(WeightedTransformTest, BlankInputEndsAtMinusLargeValueEverywhere)
{
    for (int type : {CityBlockTransform, ChamferTransform})
    {
        Start(15, 15, BlankInput, type, CompleteTransform);
        // Without an object there is no edge to measure from, so the far value must come through
        // both scans without a step weight lowering it further.
        EXPECT_TRUE(std::all_of(theDemo.distanceMap, theDemo.distanceMap + 225,
                                [](int d) { return d == -LargeValue; }));
    }
}

TEST_F(WeightedTransformTest, ThreeByThreeGridTakesOneCallPerScan)
{
    // The pixel pattern puts 100 at the single interior cell.
    for (int pattern : {SinglePixelInput, BlankInput})
    {
        Start(3, 3, pattern, ChamferTransform, SingleStepDemo);
        const int expected = pattern == SinglePixelInput ? 5 : -LargeValue;
        Step(); // seed
        Step(); // scan start
        EXPECT_EQ(theDemo.stage, Weighted::ForwardScan);
        Step();
        EXPECT_EQ(theDemo.stage, Weighted::BackwardScan);
        Step();
        EXPECT_EQ(theDemo.stage, Weighted::ScansDone);
        EXPECT_EQ(Value(1, 1), expected);
        Step();
        EXPECT_EQ(theDemo.stage, Weighted::Complete);
        EXPECT_EQ(Value(1, 1), expected);
    }
}

TEST_F(WeightedTransformTest, SeedingMarksEdgesBorderAndFarCells)
{
    Start(9, 9, SinglePixelInput, CityBlockTransform, SingleStepDemo);
    Step();
    EXPECT_EQ(theDemo.stage, Weighted::Seeded);
    EXPECT_EQ(Value(4, 4), 5);
    EXPECT_EQ(Value(4, 3), -5);
    EXPECT_EQ(Value(3, 3), -LargeValue); // diagonal neighbours are not edge cells
    EXPECT_EQ(Value(0, 4), -LargeValue);
    EXPECT_EQ(Value(1, 1), -LargeValue);
}

TEST_F(WeightedTransformTest, ScanVisitsRowsForwardThenBackward)
{
    Start(6, 5, CircularInput, ChamferTransform, SingleStepDemo);
    Step();
    EXPECT_EQ(std::pair(theDemo.scanX, theDemo.scanY), std::pair(0, 0));
    std::vector<std::pair<int, int>> visited;
    Step();
    while (Weighted::IsScanStage(theDemo.stage))
    {
        visited.emplace_back(theDemo.scanX, theDemo.scanY);
        Step();
    }
    const std::vector<std::pair<int, int>> expected = {
        {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3},
        {4, 3}, {3, 3}, {2, 3}, {1, 3}, {4, 2}, {3, 2}, {2, 2}, {1, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 1}};
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(theDemo.stage, Weighted::ScansDone);
    // After its last cell (1, 1) the backward scan wraps to the last interior column of row 0,
    // here 6 - 2 = 4.
    EXPECT_EQ(std::pair(theDemo.scanX, theDemo.scanY), std::pair(4, 0));
    Step();
    EXPECT_EQ(theDemo.stage, Weighted::Complete);
}

TEST_F(WeightedTransformTest, DefaultGridTakes341CallsAndStaysComplete)
{
    Start(15, 15, CircularInput, ChamferTransform, SingleStepDemo);
    // One seeding call, one scan start, 2 x 13 x 13 = 338 cell calls and one completing call.
    EXPECT_EQ(StepToEnd(), 341);
    EXPECT_EQ(theDemo.scanX, 13);
    EXPECT_EQ(theDemo.scanY, 0);
    const EngineSnapshot done = TakeSnapshot(false);
    Step();
    theDemo.stage = ShownStage;
    Step();
    EXPECT_EQ(theDemo.stage, ShownStage);
    // The stage was overwritten by hand above, so it is put back before comparing; only changes
    // made by the two extra Steps could then differ.
    theDemo.stage = Weighted::Complete;
    EXPECT_EQ(TakeSnapshot(false), done);
}

TEST_F(WeightedTransformTest, DemoModesExplainEveryStage)
{
    Start(5, 5, CircularInput, ChamferTransform, AnimatedDemo);
    EXPECT_TRUE(m_statusTexts.empty());
    StepToEnd();
    std::vector<std::string> expected = {StageText(false, 1), StageText(false, 2)};
    // A 5 x 5 grid has 3 x 3 interior cells, and the scan text is written again for each one.
    expected.insert(expected.end(), 9, StageText(false, 3));
    expected.insert(expected.end(), 9, StageText(false, 4));
    expected.push_back(StageText(false, 5));
    EXPECT_EQ(m_statusTexts, expected);
    // Calls at the complete stage say nothing more.
    Step();
    EXPECT_EQ(m_statusTexts.size(), expected.size());
}

TEST_F(WeightedTransformTest, CompleteModeWritesOnlyTheSummary)
{
    for (int type : {CityBlockTransform, ChamferTransform})
    {
        m_statusTexts.clear();
        Start(15, 15, CircularInput, type, CompleteTransform);
        EXPECT_EQ(theDemo.stage, Weighted::Complete);
        EXPECT_EQ(m_statusTexts, std::vector<std::string>{SummaryText(type)});
    }
}
} // namespace
