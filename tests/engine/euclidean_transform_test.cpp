/*
 * Pins the results and the order of work of the two Euclidean transforms. A test builds a small
 * grid with Start and then reads the finished state, which CompleteTransform mode leaves without a
 * single step, or steps to the stage it wants to look at. Lengths are in tenths of a pixel,
 * positive inside the object and negative outside. Until the root stage the distance map holds
 * squared lengths for cells reached from an edge, while the offset map holds the vectors
 * themselves.
 */
#include "engine_fixture.h"
#include "transform_texts.h"

#include <algorithm>

namespace
{
using EuclideanTransformTest = EngineTest;

TEST_F(EuclideanTransformTest, DefaultGridRowSeven)
{
    struct Case
    {
        int type;
        std::vector<int> row7;
    };
    // The two types part only near the centre: columns 5 and 9 hold 25 against 24, columns 6 and 8
    // hold 32 against 31. The end cells are ten below their inner neighbours, -15 - 10 = -25.
    const Case cases[] = {
        {EuclideanCityBlock, {-25, -15, -5, 5, 15, 25, 32, 40, 32, 25, 15, 5, -5, -15, -25}},
        {EuclideanChamfer, {-25, -15, -5, 5, 15, 24, 31, 40, 31, 24, 15, 5, -5, -15, -25}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        Start(15, 15, CircularInput, c.type, CompleteTransform);
        EXPECT_EQ(Row(7), c.row7);
    }
}

TEST_F(EuclideanTransformTest, SinglePixelOnNineByNine)
{
    struct Case
    {
        int type;
        std::vector<int> row3;
    };
    // Row 3 lies just above the single pixel at (4, 4), so column 4 is half a pixel from its upper
    // edge and holds -5 for both types.
    const Case cases[] = {
        {EuclideanCityBlock, {-37, -27, -18, -11, -5, -11, -18, -27, -37}},
        // The -9 comes from a diagonal candidate taken across the edge.
        {EuclideanChamfer, {-36, -26, -17, -9, -5, -11, -18, -27, -37}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        Start(9, 9, SinglePixelInput, c.type, SingleStepDemo);
        Step();
        EXPECT_EQ(Value(4, 4), 25);
        EXPECT_EQ(Offset(4, 4), std::pair(5, 0)); // the left neighbour is found first
        StepToEnd();
        EXPECT_EQ(Row(3), c.row3);
        // The root turns the squared 25 into 5; the vector is the same as after seeding.
        EXPECT_EQ(Value(4, 4), 5);
        EXPECT_EQ(Offset(4, 4), std::pair(5, 0));
    }
}

TEST_F(EuclideanTransformTest, BlankSevenBySevenPropagatesFarVectors)
{
    for (int type : {EuclideanCityBlock, EuclideanChamfer})
    {
        SCOPED_TRACE(type);
        Start(7, 7, BlankInput, type, CompleteTransform);
        // Without an object there is no edge, so only the far vectors spread. Column 4 takes
        // (-20000, 0) from column 3 and gains ten for the step right, giving -19990; column 5
        // gains ten more. Column 6 is border: it keeps the vector (-20000, 0), but its value is
        // ten below its neighbour's, -19980 - 10 = -19990.
        EXPECT_EQ(Row(3), (std::vector<int>{-20000, -19990, -20000, -20000, -19990, -19980, -19990}));
        const std::vector<std::pair<int, int>> vectors = {{20000, 0},  {19990, 0},  {20000, 0}, {-20000, 0},
                                                          {-19990, 0}, {-19980, 0}, {-20000, 0}};
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(Offset(x, 3), vectors[x]) << "x = " << x;
        // The lower bound leaves room for a border cell beside an unchanged -20000.
        EXPECT_TRUE(std::all_of(theDemo.distanceMap, theDemo.distanceMap + 49,
                                [](int d) { return d >= -20010 && d <= -19980; }));
    }
}

TEST_F(EuclideanTransformTest, BlankDefaultGridStaysNearTheFarValue)
{
    Start(15, 15, BlankInput, EuclideanChamfer, CompleteTransform);
    // Far vectors shrink by ten a step. From column 15 / 2 = 7 to column 13 there are six steps,
    // so the shortest is 20000 - 60 = 19940.
    for (int y = 1; y < 14; ++y)
        for (int x = 1; x < 14; ++x)
            EXPECT_TRUE(Value(x, y) >= -20000 && Value(x, y) <= -19940) << x << "," << y;
}

TEST_F(EuclideanTransformTest, SeedingGivesEdgeVectorsAndFarVectorsBySide)
{
    Start(9, 9, SinglePixelInput, EuclideanCityBlock, SingleStepDemo);
    // One call seeds the whole grid; the scans come later, a cell a call.
    Step();
    EXPECT_EQ(Value(3, 4), -25);
    // A vector runs from the edge to the cell: this cell lies left of its edge, so x is -5. With y
    // growing downwards, the cell above the pixel gets (0, -5).
    EXPECT_EQ(Offset(3, 4), std::pair(-5, 0)); // its right neighbour is inside
    EXPECT_EQ(Offset(4, 3), std::pair(0, -5)); // its lower neighbour is inside
    EXPECT_EQ(Offset(4, 5), std::pair(0, 5));
    EXPECT_EQ(Value(1, 1), -LargeValue);
    EXPECT_EQ(Offset(3, 1), std::pair(20000, 0));  // left of column 9 div 2
    EXPECT_EQ(Offset(4, 1), std::pair(-20000, 0)); // from that column on
    EXPECT_EQ(Value(0, 0), -LargeValue);
    EXPECT_EQ(Offset(8, 8), std::pair(-20000, 0));
}

TEST_F(EuclideanTransformTest, SquaredValuesUntilTheRootStage)
{
    Start(15, 15, CircularInput, EuclideanCityBlock, SingleStepDemo);
    // Stops one call short of the end, while the values are still squared.
    while (theDemo.stage < Euclidean::ScansDone)
        Step();
    // Row 7 from the object edge inwards: squared lengths of 0.5, 1.5 and 2.5 pixels.
    EXPECT_EQ(Value(3, 7), 25);
    EXPECT_EQ(Value(4, 7), 225);
    EXPECT_EQ(Value(5, 7), 625);
    EXPECT_EQ(Value(1, 7), -225);
    // The root works on the magnitude and keeps the sign: -225 becomes -15.
    Step();
    EXPECT_EQ(theDemo.stage, Euclidean::Complete);
    EXPECT_EQ(Value(3, 7), 5);
    EXPECT_EQ(Value(4, 7), 15);
    EXPECT_EQ(Value(1, 7), -15);
}

TEST_F(EuclideanTransformTest, EdgeCellsKeepTheirSeeds)
{
    Start(15, 15, RectangularInput, EuclideanChamfer, SingleStepDemo);
    Step();
    const EngineSnapshot seeded = TakeSnapshot(true);
    // Going on to the root stage would turn the seeds from 25 into 5 and break the comparison.
    while (theDemo.stage < Euclidean::ScansDone)
        Step();
    for (size_t i = 0; i < seeded.distances.size(); ++i)
    {
        // An edge seed is 5 * 5 = 25 with either sign. The remaining cells start from the far
        // value and may change in the scans.
        if (std::abs(seeded.distances[i]) != 25)
            continue;
        EXPECT_EQ(theDemo.distanceMap[i], seeded.distances[i]);
        EXPECT_EQ(theDemo.offsetMap[2 * i], seeded.offsets[2 * i]);
        EXPECT_EQ(theDemo.offsetMap[2 * i + 1], seeded.offsets[2 * i + 1]);
    }
}

TEST_F(EuclideanTransformTest, RowPassesAlternateDirections)
{
    Start(5, 5, CircularInput, EuclideanChamfer, SingleStepDemo);
    // Two calls, the seeding and one more, come before the first scanned cell.
    Step();
    Step();
    std::vector<std::tuple<int, int, int>> visited; // stage, x, y
    while (Euclidean::IsScanStage(theDemo.stage))
    {
        // Recorded before the step, because the step moves the scan position on.
        visited.emplace_back(theDemo.stage, theDemo.scanX, theDemo.scanY);
        Step();
    }
    // Rows are finished one at a time, out and back, before the scan moves to the next. On the 3 x
    // 3 inner cells that makes 4 passes * 9 = 36 visits.
    std::vector<std::tuple<int, int, int>> expected;
    for (int y = 1; y <= 3; ++y)
    {
        for (int x = 1; x <= 3; ++x)
            expected.emplace_back(Euclidean::ForwardRowScan, x, y);
        for (int x = 3; x >= 1; --x)
            expected.emplace_back(Euclidean::ForwardRowReturn, x, y);
    }
    for (int y = 3; y >= 1; --y)
    {
        for (int x = 3; x >= 1; --x)
            expected.emplace_back(Euclidean::BackwardRowScan, x, y);
        for (int x = 1; x <= 3; ++x)
            expected.emplace_back(Euclidean::BackwardRowReturn, x, y);
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(theDemo.stage, Euclidean::ScansDone);
    Step();
    EXPECT_EQ(theDemo.stage, Euclidean::Complete);
    EXPECT_EQ(std::pair(theDemo.scanX, theDemo.scanY), std::pair(3, 0));
}

TEST_F(EuclideanTransformTest, DefaultGridTakes679Calls)
{
    Start(15, 15, CircularInput, EuclideanChamfer, SingleStepDemo);
    // Two calls before the scans, 4 passes over 13 * 13 inner cells = 676, and one for the roots:
    // 2 + 676 + 1 = 679.
    EXPECT_EQ(StepToEnd(), 679);
    EXPECT_EQ(std::pair(theDemo.scanX, theDemo.scanY), std::pair(13, 0));
}

TEST_F(EuclideanTransformTest, DemoModesExplainEveryStage)
{
    Start(4, 4, CircularInput, EuclideanCityBlock, SingleStepDemo);
    StepToEnd();
    // Each scan and its return pass, two cells a row, for the two inner rows.
    std::vector<std::string> expected = {StageText(true, 1), StageText(true, 2)};
    // Stages 3 and 5 are the scans, 4 and 6 their returns. The text is written again at every
    // call, so the list has 2 + 16 + 1 = 19 entries.
    for (int scan : {3, 5})
        for (int row = 0; row < 2; ++row)
        {
            expected.insert(expected.end(), 2, StageText(true, scan));
            expected.insert(expected.end(), 2, StageText(true, scan + 1));
        }
    expected.push_back(StageText(true, 7));
    EXPECT_EQ(m_statusTexts, expected);
}

TEST_F(EuclideanTransformTest, CompleteModeWritesOnlyTheSummary)
{
    for (int type : {EuclideanCityBlock, EuclideanChamfer})
    {
        // Both types run in one fixture, so the first summary would otherwise still be in the
        // list.
        m_statusTexts.clear();
        Start(15, 15, CircularInput, type, CompleteTransform);
        EXPECT_EQ(theDemo.stage, Euclidean::Complete);
        EXPECT_EQ(m_statusTexts, std::vector<std::string>{SummaryText(type)});
    }
}
} // namespace
