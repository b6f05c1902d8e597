#include "failure_lab.h"

#include "choices.h"

#include <gtest/gtest.h>

#include <fstream>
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
    const Case cases[] = {
        {"city-block-diagonal", 6, 6, 16, 0, 0.4103, 4, 4},
        {"chamfer-between-directions", 4, 7, 3, 2, 0.0833, 2, 5},
        {"euclidean4-miss", 5, 5, 3, 0, 0.1667, 3, 3},
        {"euclidean8-miss", 15, 23, 1, 2, 0.0052, 12, 16},
        {"lopsided-single-pixel", 9, 9, 0, 2, 0.0, 3, 3},
    };
    const std::vector<LabLayout> layouts = KeptLayouts();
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
        EXPECT_TRUE(ShowsItsError(layout));
        const ErrorFigures figures = MeasureLayout(layout);
        EXPECT_EQ(figures.maxOver, c.maxOver);
        EXPECT_EQ(figures.maxUnder, c.maxUnder);
        EXPECT_NEAR(figures.maxOverRelative, c.maxOverRelative, 5e-5);
        EXPECT_EQ(figures.worstX, c.worstX);
        EXPECT_EQ(figures.worstY, c.worstY);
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
    ASSERT_EQ(again.size(), layouts.size());
    for (size_t i = 0; i < layouts.size(); ++i)
    {
        EXPECT_EQ(again[i].grey, layouts[i].grey);
        EXPECT_EQ(again[i].claim, layouts[i].claim);
        EXPECT_EQ(again[i].amount, layouts[i].amount);
        EXPECT_EQ(again[i].why, layouts[i].why);
        LabLayout overstated = layouts[i];
        overstated.amount = ClaimMeasure(MeasureLayout(overstated), overstated.claim) + 0.1;
        EXPECT_FALSE(ShowsItsError(overstated)) << overstated.name;
    }
}

TEST(FailureLabTest, MalformedLayoutsNameTheLine)
{
    const struct
    {
        const char* text;
        const char* error;
    } cases[] = {
        {"transform chamfer\n", "line 1: expected 'layout NAME' first"},
        {"layout a\ntransform 3\n", "line 2: expected cityblock, chamfer, euclidean4 or euclidean8"},
        {"layout a\nclaim over 3 inches\n", "line 2: expected 'claim over N %', 'claim over N pixels' or 'claim under N pixels'"},
        {"layout a\ngrid\n...\n..\n", "line 4: the rows of a grid must be equally long"},
        {"layout a\ngrid\n...\n.x.\n", "line 4: grid cells are '#' (inside) or '.' (outside)"},
        {"layout a\ngrid\n...\n...\nend\n", "line 5: a grid needs at least 3 x 3 cells"},
        {"layout a\ngrid\n...\n", "line 3: a grid without 'end'"},
        {"layout a\ncolour red\n", "line 2: unknown key 'colour'"},
    };
    for (const auto& c : cases)
    {
        std::vector<LabLayout> layouts;
        std::string error;
        EXPECT_FALSE(ParseLabLayouts(c.text, layouts, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}
} // namespace

namespace
{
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
