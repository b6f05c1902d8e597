/*
 * Checks the rules that turn a DemoState into what the view shows: cell size, font, cell colour,
 * scan highlight, cell text, label text and the cell under the pointer. Most tests are tables of
 * cases fed through a parameterised test, with expected values written out by hand. Tests that
 * need a state build a Grid, set its transform, stage and scan cell, and then ask the rule about
 * single cells. The rules build on each other: cell size and offset display decide the font, and
 * the scan highlight overrides the distance colour and supplies the weight for the label.
 */
#include "render_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace
{

// Shared expected colours. Grey6 stands for a cell holding 1 at reset and for the scan cell
// itself; Grey8 stands for a cell holding -1 at reset and for the neighbours being read.
const Colour Black{0.0f, 0.0f, 0.0f};
const Colour Grey6{0.6f, 0.6f, 0.6f};
const Colour Grey8{0.8f, 0.8f, 0.8f};

// Compares channel by channel, so a failure names the channel that is off. The default tolerance
// only absorbs float rounding; cases whose expected values are rounded to three decimals pass 1e-3
// instead.
void ExpectColour(const Colour& actual, const Colour& expected, float tolerance = 1e-6f)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// A grid owned by the test, with the state's arrays pointing into it.
struct Grid
{
    // Sets a 600 x 600 canvas whatever the grid's shape, and a chamfer transform at reset, so a
    // test only changes what matters to it. The state holds raw pointers into the two vectors: use
    // a Grid in place, because a copy's state would still point into the source, and resizing a
    // vector could leave its pointer dangling.
    Grid(int width, int height, int fill = 1)
        : distances(width * height, fill), offsets(2 * width * height, 0)
    {
        state.canvasWidth = 600;
        state.canvasHeight = 600;
        state.gridWidth = width;
        state.gridHeight = height;
        state.distanceMap = distances.data();
        state.offsetMap = offsets.data();
        state.transformType = ChamferTransform;
        state.stage = Weighted::Reset;
    }

    // Row-major index: in a grid 4 wide, cell (2, 1) is element 1 * 4 + 2 = 6. There is no range
    // check, so x and y must lie on the grid.
    int& Value(int x, int y) { return distances[y * state.gridWidth + x]; }
    // Offsets are stored as pairs, x before y, so cell (2, 1) of a grid 4 wide takes elements 12
    // and 13.
    void SetOffset(int x, int y, int dx, int dy)
    {
        offsets[2 * (y * state.gridWidth + x)] = dx;
        offsets[2 * (y * state.gridWidth + x) + 1] = dy;
    }

    std::vector<int> distances;
    std::vector<int> offsets;
    // Value-initialised, so the fields the constructor doesn't set, such as the scan cell, don't
    // hold leftover memory.
    DemoState state{};
};

// The scale is a float and keeps its fraction: sides of 10 and 21 give 2.5 * 31 = 77.5, which an
// integer calculation would lose.
TEST(ColourScaleTest, IsTwoAndAHalfTimesTheSumOfTheSides)
{
    EXPECT_FLOAT_EQ(ColourScale(15, 15), 75.0f);
    EXPECT_FLOAT_EQ(ColourScale(3, 3), 15.0f);
    EXPECT_FLOAT_EQ(ColourScale(10, 21), 77.5f);
    EXPECT_FLOAT_EQ(ColourScale(400, 400), 2000.0f);
}

TEST(CellSizeTest, TakesTheSmallerTruncatedQuotient)
{
    EXPECT_EQ(CellSize(600, 600, 15, 15), 40);
    EXPECT_EQ(CellSize(600, 600, 20, 20), 30);
    // 600 / 29 is about 20.7; rounding instead of truncating would give 21, which is already in
    // the next font range.
    EXPECT_EQ(CellSize(600, 600, 29, 29), 20);
    EXPECT_EQ(CellSize(800, 600, 15, 15), 40);  // height limits
    EXPECT_EQ(CellSize(600, 800, 10, 15), 53);  // 800 / 15 truncated, below 600 / 10
}

// Offsets are shown from Seeded up to and including ScansDone. At reset, at completion and at
// ShownStage a Euclidean cell shows its plain value, as a weighted one does.
TEST(ShowsOffsetsTest, OnlyTheEuclideanFamilyBetweenSeedingAndRoots)
{
    EXPECT_FALSE(ShowsOffsets(ChamferTransform, Weighted::ForwardScan));
    EXPECT_FALSE(ShowsOffsets(CityBlockTransform, Weighted::BackwardScan));
    EXPECT_FALSE(ShowsOffsets(EuclideanCityBlock, Euclidean::Reset));
    EXPECT_TRUE(ShowsOffsets(EuclideanCityBlock, Euclidean::Seeded));
    EXPECT_TRUE(ShowsOffsets(EuclideanChamfer, Euclidean::ScansDone));
    EXPECT_FALSE(ShowsOffsets(EuclideanChamfer, Euclidean::Complete));
    EXPECT_FALSE(ShowsOffsets(EuclideanChamfer, ShownStage));
}

// One call of ChooseFont and the font it must return. Offset vectors are longer texts than plain
// numbers, so the same cell size can call for a different font: 40 gives 6 for values but 5 for
// offsets.
struct FontCase
{
    int cellSize;
    bool showsOffsets;
    // 0 is not a font that can be drawn: glutBitmapCharacter ends the process on it, as its death
    // tests show, so a caller has to leave the text out when it gets 0.
    int font;
};

class ChooseFontTest : public testing::TestWithParam<FontCase>
{
};

TEST_P(ChooseFontTest, PicksTheFontForTheCellSize)
{
    const FontCase& c = GetParam();
    EXPECT_EQ(ChooseFont(c.cellSize, c.showsOffsets), c.font);
}

// Both ends of every range, for plain values and for offset vectors.
INSTANTIATE_TEST_SUITE_P(RangeEnds, ChooseFontTest,
                         testing::Values(FontCase{1, false, 0}, FontCase{20, false, 0}, FontCase{21, false, 5},
                                         FontCase{26, false, 5}, FontCase{27, false, 6}, FontCase{40, false, 6},
                                         FontCase{41, false, 7}, FontCase{600, false, 7}, FontCase{1, true, 0},
                                         FontCase{30, true, 0}, FontCase{31, true, 5}, FontCase{40, true, 5},
                                         FontCase{41, true, 6}, FontCase{60, true, 6}, FontCase{61, true, 7},
                                         FontCase{600, true, 7}));

// Takes the grid side, transform and stage instead of a ready cell size, so the case covers
// CellSize, ShowsOffsets and ChooseFont working together.
struct GridFontCase
{
    int gridSide;
    int transformType;
    int stage;
    int font;
};

class GridFontTest : public testing::TestWithParam<GridFontCase>
{
};

TEST_P(GridFontTest, ChoosesTheFontForTheGridInTheDefaultView)
{
    const GridFontCase& c = GetParam();
    // The 600 x 600 canvas gives cells of 40, 30 and 20 pixels for sides of 15, 20 and 30.
    const int cellSize = CellSize(600, 600, c.gridSide, c.gridSide);
    EXPECT_EQ(ChooseFont(cellSize, ShowsOffsets(c.transformType, c.stage)), c.font);
}

// Side 20 shows the sharpest change: its 30-pixel cells take font 6 for plain values but 0 while
// offsets are shown, so the choice changes during a single Euclidean run. At side 30 the 20-pixel
// cells get 0 either way.
INSTANTIATE_TEST_SUITE_P(DefaultView, GridFontTest,
                         testing::Values(GridFontCase{15, ChamferTransform, Weighted::ForwardScan, 6},
                                         GridFontCase{15, EuclideanChamfer, Euclidean::Reset, 6},
                                         GridFontCase{15, EuclideanChamfer, Euclidean::ForwardRowScan, 5},
                                         GridFontCase{15, EuclideanCityBlock, Euclidean::ScansDone, 5},
                                         GridFontCase{15, EuclideanChamfer, Euclidean::Complete, 6},
                                         GridFontCase{15, EuclideanChamfer, ShownStage, 6},
                                         GridFontCase{20, CityBlockTransform, Weighted::BackwardScan, 6},
                                         GridFontCase{20, EuclideanCityBlock, Euclidean::Seeded, 0},
                                         GridFontCase{20, EuclideanCityBlock, Euclidean::Complete, 6},
                                         GridFontCase{30, ChamferTransform, Weighted::Reset, 0},
                                         GridFontCase{30, EuclideanChamfer, Euclidean::Complete, 0}));

struct RampCase
{
    // Position on the ramp, which is twice the value divided by the scale S. Beyond -2 and 2 the
    // colour stays at the end of the ramp.
    float t;
    Colour colour;
};

class DistanceColourRampTest : public testing::TestWithParam<RampCase>
{
};

// With S = 2 the ramp position t equals the value, so each case sits at a
// chosen t: the ends of every range and a point inside it.
TEST_P(DistanceColourRampTest, FollowsTheRampTimesEightTenths)
{
    const RampCase& c = GetParam();
    ExpectColour(DistanceColour(c.t, 2.0f), c.colour);
}

// Neighbouring ranges meet at their ends, so the points between follow by straight interpolation:
// from 0.5 to 1.5 green falls from 0.8 to 0, giving 0.4 at 1.0. The cases at -3 and 1000 check
// that values past the ends are clamped.
INSTANTIATE_TEST_SUITE_P(
    EveryRange, DistanceColourRampTest,
    testing::Values(RampCase{-3.0f, {0.4f, 0.0f, 0.0f}}, RampCase{-2.0f, {0.4f, 0.0f, 0.0f}},
                    RampCase{-1.75f, {0.6f, 0.0f, 0.0f}}, RampCase{-1.5f, {0.8f, 0.0f, 0.0f}},
                    RampCase{-1.0f, {0.8f, 0.4f, 0.0f}}, RampCase{-0.5f, {0.8f, 0.8f, 0.0f}},
                    RampCase{0.0f, {0.4f, 0.8f, 0.4f}}, RampCase{0.25f, {0.2f, 0.8f, 0.6f}},
                    RampCase{0.5f, {0.0f, 0.8f, 0.8f}}, RampCase{1.0f, {0.0f, 0.4f, 0.8f}},
                    RampCase{1.5f, {0.0f, 0.0f, 0.8f}}, RampCase{1.75f, {0.0f, 0.0f, 0.6f}},
                    RampCase{2.0f, {0.0f, 0.0f, 0.4f}}, RampCase{1000.0f, {0.0f, 0.0f, 0.4f}}));

// Uses the real scale of a 15 x 15 grid, 75, so a value of 30 has t = 2 * 30 / 75 = 0.8 and green
// (1.5 - 0.8) * 0.8 = 0.56.
TEST(DistanceColourTest, DefaultGridValues)
{
    const float s = ColourScale(15, 15);
    ExpectColour(DistanceColour(75.0f, s), {0.0f, 0.0f, 0.4f});
    ExpectColour(DistanceColour(-75.0f, s), {0.4f, 0.0f, 0.0f});
    ExpectColour(DistanceColour(30.0f, s), {0.0f, 0.56f, 0.8f});
    // Here t is about -0.133, so red is (0.5 + 0.133) * 0.8 = 0.507 and blue (0.5 - 0.133) * 0.8 =
    // 0.293. These are rounded, hence the wider tolerance.
    ExpectColour(DistanceColour(-5.0f, s), {0.507f, 0.8f, 0.293f}, 1e-3f);
    ExpectColour(DistanceColour(18.75f, s), {0.0f, 0.8f, 0.8f}); // t = 0.5 exactly
}

struct CellColourCase
{
    // The stored cell value. In the Euclidean family it is a signed squared length until the last
    // stage and a plain distance from then on, so the same number can need different colours.
    int d;
    int transformType;
    int stage;
    Colour colour;
};

class CellColourTest : public testing::TestWithParam<CellColourCase>
{
};

TEST_P(CellColourTest, ColoursTheValueByFamilyAndStage)
{
    const CellColourCase& c = GetParam();
    // The scale is fixed at 75, the one the named colours below were worked out for; changing it
    // would invalidate them.
    ExpectColour(CellColour(c.d, c.transformType, c.stage, 75.0f), c.colour, 1e-3f);
}

const Colour MinusFive{0.507f, 0.8f, 0.293f}; // DistanceColour(-5) at S = 75
const Colour Thirty{0.0f, 0.56f, 0.8f};        // DistanceColour(30) at S = 75
const Colour Twenty5{0.0f, 0.667f, 0.8f};      // DistanceColour(25) at S = 75
// The two ends of the ramp, expected for LargeValue and -LargeValue because both lie far past the
// clamping points.
const Colour DarkBlue{0.0f, 0.0f, 0.4f};
const Colour DarkRed{0.4f, 0.0f, 0.0f};

// The special colours depend on the exact value and the stage: 1 and -1 are grey at reset, and 5
// is black during the scan while -5 still follows the ramp.
INSTANTIATE_TEST_SUITE_P(Weighted, CellColourTest,
                         testing::Values(CellColourCase{1, ChamferTransform, Weighted::Reset, Grey6},
                                         CellColourCase{-1, CityBlockTransform, Weighted::Reset, Grey8},
                                         CellColourCase{5, ChamferTransform, Weighted::ForwardScan, Black},
                                         CellColourCase{-5, ChamferTransform, Weighted::ForwardScan, MinusFive},
                                         CellColourCase{25, ChamferTransform, Weighted::ForwardScan, Twenty5},
                                         CellColourCase{30, ChamferTransform, Weighted::Complete, Thirty},
                                         CellColourCase{LargeValue, ChamferTransform, Weighted::ForwardScan, DarkBlue},
                                         CellColourCase{-LargeValue, CityBlockTransform, ShownStage, DarkRed}));

// 25 is black before the last stage but takes its ramp colour at Complete and ShownStage, where 5
// is the black value. Likewise -225 counts as -15 during the scans (t = -0.4, red 0.9 * 0.8 =
// 0.72) but as a full -225 once complete, which clamps to dark red.
INSTANTIATE_TEST_SUITE_P(Euclidean, CellColourTest,
                         testing::Values(CellColourCase{1, EuclideanChamfer, Euclidean::Reset, Grey6},
                                         CellColourCase{-1, EuclideanCityBlock, Euclidean::Reset, Grey8},
                                         CellColourCase{25, EuclideanChamfer, Euclidean::ForwardRowScan, Black},
                                         CellColourCase{25, EuclideanChamfer, Euclidean::ScansDone, Black},
                                         CellColourCase{25, EuclideanChamfer, Euclidean::Complete, Twenty5},
                                         CellColourCase{25, EuclideanChamfer, ShownStage, Twenty5},
                                         CellColourCase{5, EuclideanCityBlock, Euclidean::Complete, Black},
                                         CellColourCase{5, EuclideanCityBlock, Euclidean::ForwardRowReturn, Black},
                                         // Squared lengths before the last stage: -25 is -5, -225 is -15.
                                         CellColourCase{-25, EuclideanChamfer, Euclidean::ForwardRowScan, MinusFive},
                                         CellColourCase{
                                             -225, EuclideanChamfer, Euclidean::ForwardRowScan, {0.72f, 0.8f, 0.08f}},
                                         CellColourCase{900, EuclideanChamfer, Euclidean::BackwardRowScan, Thirty},
                                         CellColourCase{-225, EuclideanChamfer, Euclidean::Complete, DarkRed},
                                         CellColourCase{LargeValue, EuclideanChamfer, Euclidean::Seeded, DarkBlue},
                                         CellColourCase{-LargeValue, EuclideanChamfer, Euclidean::Seeded, DarkRed}));

// Weight of every highlighted cell of a 7 x 7 grid scanned at (3, 3).
using Highlights = std::map<std::pair<int, int>, int>;

struct HighlightCase
{
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique there and hold only letters, digits and underscores.
    const char* name;
    int transformType;
    int stage;
    Highlights expected;
};

class HighlightTest : public testing::TestWithParam<HighlightCase>
{
};

// Asks about each of the 49 cells and collects the highlighted ones, so a cell highlighted by
// mistake fails the comparison just as a missing one does.
TEST_P(HighlightTest, PicksOutTheScanCellAndTheNeighboursItReads)
{
    const HighlightCase& c = GetParam();
    Grid grid(7, 7);
    grid.state.transformType = c.transformType;
    grid.state.stage = c.stage;
    // (3, 3) is the centre, which keeps all eight neighbours on the grid; the grid's edge has its
    // own test below.
    grid.state.scanX = 3;
    grid.state.scanY = 3;

    Highlights found;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
        {
            const ScanHighlight h = HighlightFor(grid.state, x, y);
            if (!h.highlighted)
                continue;
            found[{x, y}] = h.weight;
            SCOPED_TRACE(testing::Message() << "cell (" << x << ", " << y << ")");
            // Weight 0 marks the scan cell, so the weight alone tells which of the two greys to
            // expect.
            ExpectColour(h.colour, h.weight == 0 ? Grey6 : Grey8);
        }
    EXPECT_EQ(found, c.expected);
}

// Keys are (x, y) with y growing downwards. A forward scan reads the cells it has already passed,
// left and above, and a backward scan those to the right and below. Straight neighbours weigh 10
// and diagonal ones 14.
const Highlights ForwardStraight{{{3, 3}, 0}, {{2, 3}, 10}, {{3, 2}, 10}};
const Highlights ForwardDiagonal{{{3, 3}, 0}, {{2, 3}, 10}, {{3, 2}, 10}, {{2, 2}, 14}, {{4, 2}, 14}};
const Highlights BackwardStraight{{{3, 3}, 0}, {{4, 3}, 10}, {{3, 4}, 10}};
const Highlights BackwardDiagonal{{{3, 3}, 0}, {{4, 3}, 10}, {{3, 4}, 10}, {{4, 4}, 14}, {{2, 4}, 14}};
// The return passes of the Euclidean transforms read a single neighbour in the same row, with or
// without diagonals in the main scan: the right one after a forward row, the left one after a
// backward row.
const Highlights Rightward{{{3, 3}, 0}, {{4, 3}, 10}};
const Highlights Leftward{{{3, 3}, 0}, {{2, 3}, 10}};
const Highlights Nothing{};

// City-block transforms use the straight masks and chamfer ones add the diagonals, in both
// families. Stages without a scan over the mask, ScansDone included, highlight nothing even though
// the state still holds a scan cell.
INSTANTIATE_TEST_SUITE_P(
    Masks, HighlightTest,
    testing::Values(
        HighlightCase{"CityBlockForward", CityBlockTransform, Weighted::ForwardScan, ForwardStraight},
        HighlightCase{"ChamferForward", ChamferTransform, Weighted::ForwardScan, ForwardDiagonal},
        HighlightCase{"CityBlockBackward", CityBlockTransform, Weighted::BackwardScan, BackwardStraight},
        HighlightCase{"ChamferBackward", ChamferTransform, Weighted::BackwardScan, BackwardDiagonal},
        HighlightCase{"WeightedReset", ChamferTransform, Weighted::Reset, Nothing},
        HighlightCase{"WeightedSeeded", ChamferTransform, Weighted::Seeded, Nothing},
        HighlightCase{"WeightedBorderPass", ChamferTransform, Weighted::ScansDone, Nothing},
        HighlightCase{"WeightedComplete", ChamferTransform, Weighted::Complete, Nothing},
        HighlightCase{"WeightedShown", ChamferTransform, ShownStage, Nothing},
        HighlightCase{"EuclideanCityBlockForward", EuclideanCityBlock, Euclidean::ForwardRowScan, ForwardStraight},
        HighlightCase{"EuclideanChamferForward", EuclideanChamfer, Euclidean::ForwardRowScan, ForwardDiagonal},
        HighlightCase{"EuclideanCityBlockReturn", EuclideanCityBlock, Euclidean::ForwardRowReturn, Rightward},
        HighlightCase{"EuclideanChamferReturn", EuclideanChamfer, Euclidean::ForwardRowReturn, Rightward},
        HighlightCase{"EuclideanCityBlockBackward", EuclideanCityBlock, Euclidean::BackwardRowScan, BackwardStraight},
        HighlightCase{"EuclideanChamferBackward", EuclideanChamfer, Euclidean::BackwardRowScan, BackwardDiagonal},
        HighlightCase{"EuclideanChamferBackReturn", EuclideanChamfer, Euclidean::BackwardRowReturn, Leftward},
        HighlightCase{"EuclideanSeeded", EuclideanChamfer, Euclidean::Seeded, Nothing},
        HighlightCase{"EuclideanRoots", EuclideanChamfer, Euclidean::ScansDone, Nothing},
        HighlightCase{"EuclideanComplete", EuclideanChamfer, Euclidean::Complete, Nothing}),
    [](const testing::TestParamInfo<HighlightCase>& param) { return std::string(param.param.name); });

// From (0, 0) the forward mask reaches only cells off the grid, so the scan cell alone is
// highlighted. Cells (1, 0) and (0, 1) belong to the backward mask, and (4, 4) is where (-1, -1)
// would land if coordinates wrapped round.
TEST(HighlightAtGridEdgeTest, ScanCellInTheCornerHighlightsOnlyCellsOnTheGrid)
{
    Grid grid(5, 5);
    grid.state.stage = Weighted::ForwardScan;
    grid.state.scanX = 0;
    grid.state.scanY = 0;
    EXPECT_TRUE(HighlightFor(grid.state, 0, 0).highlighted);
    EXPECT_FALSE(HighlightFor(grid.state, 1, 0).highlighted);
    EXPECT_FALSE(HighlightFor(grid.state, 0, 1).highlighted);
    EXPECT_FALSE(HighlightFor(grid.state, 4, 4).highlighted);
}

// The two cells near the scan hold values with special colours of their own, which shows that the
// highlight wins over those as well as over the ramp.
TEST(ShownCellColourTest, HighlightGreyReplacesTheBaseColour)
{
    Grid grid(5, 5, 30);
    grid.state.transformType = ChamferTransform;
    grid.state.stage = Weighted::ForwardScan;
    grid.state.scanX = 2;
    grid.state.scanY = 2;
    grid.Value(2, 2) = 5; // would be black
    grid.Value(1, 2) = 1; // would be grey 0.6
    const float s = ColourScale(5, 5);

    ExpectColour(ShownCellColour(grid.state, 2, 2, s), Grey6);
    ExpectColour(ShownCellColour(grid.state, 1, 2, s), Grey8);
    ExpectColour(ShownCellColour(grid.state, 0, 0, s), DistanceColour(30.0f, s));

    // With the scan over there is no highlight, so the same cell falls back to the black of its
    // value 5.
    grid.state.stage = Weighted::Complete;
    ExpectColour(ShownCellColour(grid.state, 2, 2, s), Black);
}

// The stored value and offset of one cell and the text expected for it. The two are set
// independently and need not agree in length, which shows which of them the text is taken from.
struct CellTextCase
{
    int transformType;
    int stage;
    int d;
    int offsetX, offsetY;
    const char* text;
};

class CellTextTest : public testing::TestWithParam<CellTextCase>
{
};

// The cell under test is (2, 1) of a 4 x 3 grid, away from index 0 and with
// unequal sides, so a wrong index into either array shows.
TEST_P(CellTextTest, FormatsTheCellValue)
{
    const CellTextCase& c = GetParam();
    Grid grid(4, 3, 7);
    // Fills the other offsets with 990, which would print as 99, a number that no case expects.
    // Offsets must be overwritten for the tested cell after this loop.
    for (int i = 0; i < 12; ++i)
        grid.offsets[2 * i] = grid.offsets[2 * i + 1] = 990;
    grid.state.transformType = c.transformType;
    grid.state.stage = c.stage;
    grid.Value(2, 1) = c.d;
    grid.SetOffset(2, 1, c.offsetX, c.offsetY);
    EXPECT_EQ(CellText(grid.state, 2, 1), c.text);
}

// Only the exact LargeValue and its negative become "max" and "min"; one less is still printed as
// a number.
INSTANTIATE_TEST_SUITE_P(
    Weighted, CellTextTest,
    testing::Values(CellTextCase{ChamferTransform, Weighted::Reset, 1, 0, 0, "1"},
                    CellTextCase{ChamferTransform, Weighted::Reset, -1, 0, 0, "-1"},
                    CellTextCase{CityBlockTransform, Weighted::ForwardScan, 0, 0, 0, "0"},
                    CellTextCase{ChamferTransform, Weighted::BackwardScan, -14, 0, 0, "-14"},
                    CellTextCase{ChamferTransform, Weighted::ForwardScan, LargeValue, 0, 0, "max"},
                    CellTextCase{ChamferTransform, Weighted::ForwardScan, -LargeValue, 0, 0, "min"},
                    CellTextCase{ChamferTransform, Weighted::Complete, LargeValue - 1, 0, 0, "399999999"}));

// While offsets are shown, the sign comes from the value and the numbers from the offset divided
// by 10: value -900 with offset (-25, 10) reads "-(-2,1)". "max" and "min" take precedence over
// the offset, and at Reset, Complete and ShownStage the offset is ignored.
INSTANTIATE_TEST_SUITE_P(
    Euclidean, CellTextTest,
    testing::Values(CellTextCase{EuclideanChamfer, Euclidean::Reset, -1, 0, 0, "-1"},
                    CellTextCase{EuclideanChamfer, Euclidean::ForwardRowScan, -900, -25, 10, "-(-2,1)"},
                    CellTextCase{EuclideanCityBlock, Euclidean::BackwardRowScan, 900, 25, -10, "+(2,-1)"},
                    CellTextCase{EuclideanChamfer, Euclidean::Seeded, 25, 5, 0, "+(0,0)"},
                    CellTextCase{EuclideanChamfer, Euclidean::ScansDone, -400, -9, -19,
                                 "-(0,-1)"}, // truncates toward zero
                    CellTextCase{EuclideanChamfer, Euclidean::ForwardRowReturn, LargeValue, 20000, 0, "max"},
                    CellTextCase{EuclideanChamfer, Euclidean::Seeded, -LargeValue, -20000, 0, "min"},
                    CellTextCase{EuclideanChamfer, Euclidean::Complete, 141, 100, 100, "141"},
                    CellTextCase{EuclideanCityBlock, ShownStage, -30, 0, 0, "-30"}));

struct LabelCase
{
    int transformType;
    int stage;
    // The value stored in the scan cell, of which only the sign matters to the label. Zero counts
    // as positive.
    int scanValue;
    // The labelled cell; it must be one that the stage's mask highlights, or the test stops at its
    // assertion.
    int x, y;
    const char* label;
};

class LabelTextTest : public testing::TestWithParam<LabelCase>
{
};

// Scan cell (3, 3) of a 7 x 7 grid whose other cells hold the opposite sign,
// so a label signed by its own cell instead of the scan cell shows.
TEST_P(LabelTextTest, SignsTheLabelWithTheScanCellsValue)
{
    const LabelCase& c = GetParam();
    Grid grid(7, 7, c.scanValue >= 0 ? -30 : 30);
    grid.state.transformType = c.transformType;
    grid.state.stage = c.stage;
    grid.state.scanX = 3;
    grid.state.scanY = 3;
    grid.Value(3, 3) = c.scanValue;

    const ScanHighlight h = HighlightFor(grid.state, c.x, c.y);
    // The weight has a meaning only for a highlighted cell, so the test stops here instead of
    // checking a label built from it.
    ASSERT_TRUE(h.highlighted);
    EXPECT_EQ(LabelText(grid.state, c.x, c.y, h.weight), c.label);
}

// Weighted labels show the sign and the neighbour's weight. The scan cell has weight 0 but keeps
// its sign, hence "-0" for a negative value.
INSTANTIATE_TEST_SUITE_P(WeightedChamferForward, LabelTextTest,
                         testing::Values(LabelCase{ChamferTransform, Weighted::ForwardScan, 20, 3, 3, "+0"},
                                         LabelCase{ChamferTransform, Weighted::ForwardScan, 20, 2, 3, "+10"},
                                         LabelCase{ChamferTransform, Weighted::ForwardScan, 20, 3, 2, "+10"},
                                         LabelCase{ChamferTransform, Weighted::ForwardScan, 20, 2, 2, "+14"},
                                         LabelCase{ChamferTransform, Weighted::ForwardScan, 20, 4, 2, "+14"},
                                         LabelCase{ChamferTransform, Weighted::ForwardScan, 0, 3, 3, "+0"},
                                         LabelCase{ChamferTransform, Weighted::ForwardScan, -20, 3, 3, "-0"},
                                         LabelCase{ChamferTransform, Weighted::ForwardScan, -20, 2, 3, "-10"},
                                         LabelCase{ChamferTransform, Weighted::ForwardScan, -20, 4, 2, "-14"}));

// Euclidean labels show the step from the scan cell instead of the weight: (4, 2) seen from (3, 3)
// is (1, -1). The sign in front is separate from the signs of the step.
INSTANTIATE_TEST_SUITE_P(Euclidean, LabelTextTest,
                         testing::Values(LabelCase{EuclideanChamfer, Euclidean::ForwardRowReturn, 400, 3, 3, "+(0,0)"},
                                         LabelCase{EuclideanChamfer, Euclidean::ForwardRowReturn, 400, 4, 3, "+(1,0)"},
                                         LabelCase{EuclideanChamfer, Euclidean::ForwardRowScan, 400, 2, 3, "+(-1,0)"},
                                         LabelCase{EuclideanChamfer, Euclidean::ForwardRowScan, -400, 4, 2, "-(1,-1)"},
                                         LabelCase{EuclideanChamfer, Euclidean::BackwardRowScan, -400, 2, 4, "-(-1,1)"},
                                         LabelCase{EuclideanCityBlock, Euclidean::BackwardRowReturn, 400, 2, 3,
                                                   "+(-1,0)"}));

// A pointer position in pixels, the cell expected under it, and whether that cell may be edited.
// The cell may lie off the grid.
struct PointerCase
{
    int px, py;
    int cellX, cellY;
    bool editable;
};

class PointerTest : public testing::TestWithParam<PointerCase>
{
};

TEST_P(PointerTest, MapsThePointerOnTheDefaultGrid)
{
    const PointerCase& c = GetParam();
    Grid grid(15, 15);
    const CellPosition cell = CellUnderPointer(c.px, c.py, grid.state);
    EXPECT_EQ(cell.x, c.cellX);
    EXPECT_EQ(cell.y, c.cellY);
    EXPECT_EQ(IsEditableCell(cell, grid.state), c.editable);
}

// Cells are 40 pixels wide here, so 559 falls in cell 13 and 560 in cell 14. Only cells 1 to 13 on
// both axes are editable: the border is excluded, and so are the positions -1 and 15 that stand
// for off the grid.
INSTANTIATE_TEST_SUITE_P(
    DefaultView, PointerTest,
    testing::Values(PointerCase{40, 40, 1, 1, true}, PointerCase{39, 40, 0, 1, false},
                    PointerCase{40, 39, 1, 0, false}, PointerCase{559, 559, 13, 13, true},
                    PointerCase{560, 100, 14, 2, false}, PointerCase{100, 560, 2, 14, false},
                    PointerCase{599, 599, 14, 14, false}, PointerCase{600, 300, 15, 7, false},
                    PointerCase{-1, -39, 0, 0, false}, // truncates toward zero
                    PointerCase{-40, 300, -1, 7, false},
                    // Far outside the view (a caller of the page's core may pass
                    // any pixel): just outside the grid, without overflow.
                    PointerCase{2147483647, 300, 15, 7, false}, PointerCase{300, 2147483647, 7, 15, false},
                    PointerCase{-2147483647 - 1, -2147483647 - 1, -1, -1, false}));

// Columns are 800 / 20 = 40 pixels wide and rows 300 / 10 = 30 high, so mixing up the axes gives a
// different cell: 779 / 40 is 19 and 269 / 30 is 8.
TEST(PointerAxesTest, UsesEachAxisOwnSizes)
{
    Grid grid(20, 10);
    grid.state.canvasWidth = 800;
    grid.state.canvasHeight = 300;
    const CellPosition cell = CellUnderPointer(779, 269, grid.state);
    EXPECT_EQ(cell.x, 19);
    EXPECT_EQ(cell.y, 8);
    // Column 19 is the right border, so the cell is not editable although row 8 is an inner row.
    EXPECT_FALSE(IsEditableCell(cell, grid.state));
    EXPECT_TRUE(IsEditableCell(CellUnderPointer(759, 239, grid.state), grid.state)); // (18, 7)
}

} // namespace
