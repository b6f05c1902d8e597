/*
 * Holds the lab's kept layouts to the errors they claim, and fixes the text format they are stored
 * in. KeptLayouts reads and parses the file; the tests then run each layout's transform, measure
 * it against the exact distances and compare the result with tables written here. One test looks
 * closer, at a single cell and the edge point its vector names. The others cover writing and
 * reading back, the parser's messages and the titles. The first table follows the file's order, so
 * adding, moving or renaming a layout means changing it as well.
 */
#include "failure_lab.h"
#include "lesson_grids.h"
#include "nearest_edge.h"

#include "demo_state.h"

#include "choices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <iterator>
#include <sstream>

namespace
{
std::vector<LabLayout> KeptLayouts()
{
    std::ifstream file(DERVANEL_LAB_LAYOUTS);
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<LabLayout> layouts;
    std::string error;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. The caller goes on with whatever was parsed, so it has to check for the layouts it
    // needs.
    EXPECT_TRUE(ParseLabLayouts(text.str(), layouts, error)) << error;
    return layouts;
}

// Each kept layout still shows its error, on its interior cells, with these
// figures.
TEST(FailureLabTest, EveryKeptLayoutShowsItsError)
{
    struct Case
    {
        const char* name;
        int width, height;
        int maxOver, maxUnder;
        double maxOverRelative;
        int worstX, worstY;
    };
    // Paired with the layouts by index, so the order counts. maxOver and maxUnder are in tenths of
    // a pixel and maxOverRelative is a fraction: in euclidean4-first-miss a cell reads 21 where 18
    // is exact, and 3 / 18 is 0.1667.
    const Case cases[] = {
        {"city-block-diagonal", 6, 6, 16, 0, 0.4103, 4, 4},
        {"chamfer-between-directions", 4, 7, 3, 2, 0.0833, 2, 5},
        {"euclidean4-miss", 5, 5, 3, 0, 0.1667, 3, 3},
        {"euclidean8-miss", 15, 23, 1, 2, 0.0052, 12, 16},
        {"lopsided-single-pixel", 9, 9, 0, 2, 0.0, 3, 3},
        {"euclidean4-first-miss", 5, 5, 3, 0, 0.1667, 3, 3},
        {"euclidean8-three-pixels", 13, 15, 1, 2, 0.0086, 10, 9},
    };
    const std::vector<LabLayout> layouts = KeptLayouts();
    // Fatal, since the loop below indexes the table by the position of the layout.
    ASSERT_EQ(layouts.size(), std::size(cases));
    for (size_t i = 0; i < layouts.size(); ++i)
    {
        const LabLayout& layout = layouts[i];
        const Case& c = cases[i];
        SCOPED_TRACE(layout.name);
        EXPECT_EQ(layout.name, c.name);
        EXPECT_FALSE(layout.why.empty());
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.height, c.height);
        // Tests the claim written in the layout itself, while the figures below are stricter: a
        // change that still satisfies the claim can fail them.
        EXPECT_TRUE(ShowsItsError(layout));
        const ErrorFigures figures = MeasureLayout(layout);
        EXPECT_EQ(figures.maxOver, c.maxOver);
        EXPECT_EQ(figures.maxUnder, c.maxUnder);
        EXPECT_NEAR(figures.maxOverRelative, c.maxOverRelative, 5e-5);
        EXPECT_EQ(figures.worstX, c.worstX);
        EXPECT_EQ(figures.worstY, c.worstY);
    }
}

// The published cases say what happens at one cell: how far across and down
// its nearest edge point is, the point its vector names instead and what it
// reads; and for the three-point case, that none of its eight neighbours has
// that nearest point as one of its own. Checked against the search of every
// edge point.
TEST(FailureLabTest, PublishedCasesReproduceTheirSentences)
{
    const struct
    {
        const char* name;
        int x, y;
        std::vector<std::pair<double, double>> nearest; // across and down, in pixels, all as near
        double ownAcross, ownDown;
        int reads; // tenths, as a length
        bool foolsAllEight;
    } cases[] = {
        {"euclidean4-first-miss", 3, 3, {{1.5, 1.0}, {1.0, 1.5}}, 2.0, 0.5, 21, false},
        {"euclidean8-three-pixels", 3, 1, {{5.0, 10.5}}, 8.0, 8.5, 117, true},
    };
    const std::vector<LabLayout> layouts = KeptLayouts();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto layout = std::find_if(layouts.begin(), layouts.end(), [&c](const LabLayout& l) { return l.name == c.name; });
        ASSERT_NE(layout, layouts.end());
        const int W = layout->width, H = layout->height;
        const std::vector<unsigned char> inside = InsideCells(W, H, layout->grey.data(), LabThreshold);
        const std::vector<HalfPoint> points = EdgePoints(W, H, inside);
        const Demo demo = CompleteDemoOf(W, H, layout->grey, LabThreshold, layout->transformType);
        const DemoState& s = demo.State();
        const std::vector<int> map(s.distanceMap, s.distanceMap + static_cast<size_t>(W) * H);
        const std::vector<HalfPixelPoint> own = VectorEdgePoints(s, inside);
        const size_t i = static_cast<size_t>(c.y) * W + c.x;
        // Its nearest edge points, all those at that distance.
        const std::int64_t best = NearestBySearch(c.x, c.y, points);
        std::vector<HalfPoint> nearest;
        for (const HalfPoint& p : points)
            if (QuarterSquareTo(c.x, c.y, {p.x, p.y}) == best)
                nearest.push_back(p);
        // The loop below only shows that each listed offset is found. Equal counts are what rule
        // out a further nearest point that the table does not mention.
        ASSERT_EQ(nearest.size(), c.nearest.size());
        for (const auto& [across, down] : c.nearest)
            EXPECT_TRUE(std::any_of(nearest.begin(), nearest.end(), [&](HalfPoint p) {
                // The table gives distances without a side, so absolute values are compared.
                // Offsets are whole halves of a pixel, so doubling makes them whole numbers and
                // the cast loses nothing: 1.5 becomes 3.
                return std::abs(2 * c.x - p.x) == static_cast<int>(2 * across) &&
                       std::abs(2 * c.y - p.y) == static_cast<int>(2 * down);
            })) << across << ", " << down;
        ASSERT_TRUE(own[i].Exists());
        EXPECT_EQ(std::abs(2 * c.x - own[i].x), static_cast<int>(2 * c.ownAcross));
        EXPECT_EQ(std::abs(2 * c.y - own[i].y), static_cast<int>(2 * c.ownDown));
        // The point named by the vector must be strictly farther than the best. In the first case
        // the best is 3 * 3 + 2 * 2 = 13 and its own is 4 * 4 + 1 * 1 = 17; in the second they are
        // 541 and 545.
        EXPECT_GT(QuarterSquareTo(c.x, c.y, own[i]), best);
        // The reading belongs to the farther point: 5 times the root of 17 is 20.6, so 21, and 5
        // times the root of 545 is 116.7, so 117.
        EXPECT_EQ(std::abs(map[i]), c.reads);
        // Stays true until one of the eight neighbours has one of these points among its own
        // nearest. The neighbours are not checked against the grid, so a cell listed in the table
        // must lie off the border.
        bool fooled = true;
        for (const HalfPoint& p : nearest)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx || dy) &&
                        QuarterSquareTo(c.x + dx, c.y + dy, {p.x, p.y}) == NearestBySearch(c.x + dx, c.y + dy, points))
                        fooled = false;
        EXPECT_EQ(fooled, c.foolsAllEight);
        EXPECT_TRUE(ShowsItsError(*layout));
    }
}

// The lab's layouts are written and read back unchanged, and a layout whose
// claim goes beyond its error does not pass.
TEST(FailureLabTest, LayoutsRoundTripAndAClaimTooFarFails)
{
    const std::vector<LabLayout> layouts = KeptLayouts();
    std::vector<LabLayout> again;
    std::string error;
    ASSERT_TRUE(ParseLabLayouts(FormatLabLayouts(layouts), again, error)) << error;
    // Fatal, as the loop reads both lists with the same index.
    ASSERT_EQ(again.size(), layouts.size());
    for (size_t i = 0; i < layouts.size(); ++i)
    {
        EXPECT_EQ(again[i].grey, layouts[i].grey);
        EXPECT_EQ(again[i].claim, layouts[i].claim);
        // Compared exactly, so the written text must carry enough digits for the number to come
        // back the same.
        EXPECT_EQ(again[i].amount, layouts[i].amount);
        EXPECT_EQ(again[i].why, layouts[i].why);
        LabLayout overstated = layouts[i];
        // Claims 0.1 more than was measured, in the claim's own unit. Nothing else in the copy
        // differs, so the amount alone must make it fail.
        overstated.amount = ClaimMeasure(MeasureLayout(overstated), overstated.claim) + 0.1;
        EXPECT_FALSE(ShowsItsError(overstated)) << overstated.name;
    }
}

std::string ClaimError(int line)
{
    // The claims below go wrong in many ways but share this one message, so only the line number
    // varies.
    return "line " + std::to_string(line) +
           ": expected 'claim over N %', 'claim over N pixels' or 'claim under N pixels'";
}

TEST(FailureLabTest, MalformedLayoutsNameTheLine)
{
    // Lines count from 1. Several texts also lack a grid, but the first broken line is the one
    // expected in the message. Something left out is reported where that becomes certain: a
    // missing grid at the next layout line or at the end of the text, and a grid that is too small
    // at its end line.
    const struct
    {
        const char* text;
        std::string error;
    } cases[] = {
        {"transform chamfer\n", "line 1: expected 'layout NAME' first"},
        {"layout a\ntransform 3\n", "line 2: expected cityblock, chamfer, euclidean4 or euclidean8"},
        {"layout a\nclaim over 3 inches\n", "line 2: expected 'claim over N %', 'claim over N pixels' or 'claim under N pixels'"},
        {"layout a\ngrid\n...\n..\n", "line 4: the rows of a grid must be equally long"},
        {"layout a\ngrid\n...\n.x.\n", "line 4: grid cells are '#' (inside) or '.' (outside)"},
        {"layout a\ngrid\n...\n...\nend\n", "line 5: a grid needs at least 3 x 3 cells"},
        {"layout a\ngrid\n...\n", "line 3: a grid without 'end'"},
        {"layout a\ncolour red\n", "line 2: unknown key 'colour'"},
        // A claim's number is a plain number, and nothing follows its unit.
        {"layout a\nclaim over nan %\n", ClaimError(2)},
        {"layout a\nclaim over inf pixels\n", ClaimError(2)},
        {"layout a\nclaim over -3 %\n", ClaimError(2)},
        {"layout a\nclaim under +3 pixels\n", ClaimError(2)},
        {"layout a\nclaim over 0x29 %\n", ClaimError(2)},
        {"layout a\nclaim over 4,1 %\n", ClaimError(2)},
        {"layout a\nclaim over 41. 5 %\n", ClaimError(2)},
        {"layout a\nclaim over 41 % or so\n", ClaimError(2)},
        {"layout a\nclaim over 41%\n", ClaimError(2)},
        {"layout a\nclaim over 1e999 %\n", ClaimError(2)},
        {"layout a\nclaim over %\n", ClaimError(2)},
        // A layout has a name of one word, and a grid.
        {"layout\ntransform chamfer\n", "line 1: expected 'layout NAME', the name one word"},
        {"layout two words\n", "line 1: expected 'layout NAME', the name one word"},
        {"layout a\ntransform chamfer\nlayout b\ngrid\n...\n...\n...\nend\n", "line 3: layout 'a' has no grid"},
        {"layout a\ngrid\n...\n...\n...\nend\nlayout b\nclaim over 3 %\n", "line 8: layout 'b' has no grid"},
    };
    for (const auto& c : cases)
    {
        std::vector<LabLayout> layouts;
        std::string error;
        // The parse must both return false and fill in the message; either one alone would not
        // pass.
        EXPECT_FALSE(ParseLabLayouts(c.text, layouts, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}
} // namespace

namespace
{
// The title is the transform's label followed by the layout's name with hyphens turned into
// spaces. Leading words that name the transform are dropped, so "city-block-diagonal" leaves
// "diagonal", while "lopsided-single-pixel" has none and keeps all its words.
TEST(FailureLabTest, PresetsAreNamedInWordsWithTheirTransform)
{
    LabLayout layout;
    layout.name = "euclidean8-miss";
    layout.transformType = EuclideanChamfer;
    EXPECT_EQ(LabTitle(layout), std::string(Transforms[EuclideanChamfer].label) + ": miss");
    layout.name = "city-block-diagonal";
    layout.transformType = CityBlockTransform;
    EXPECT_EQ(LabTitle(layout), std::string(Transforms[CityBlockTransform].label) + ": diagonal");
    layout.name = "lopsided-single-pixel";
    layout.transformType = EuclideanChamfer;
    EXPECT_EQ(LabTitle(layout), std::string(Transforms[EuclideanChamfer].label) + ": lopsided single pixel");
}
} // namespace
