#include "interaction_fixture.h"

#include <wx/choice.h>
#include <wx/slider.h>

#include <algorithm>

namespace
{
int ObjectCells()
{
    const int cells = theDemo.gridWidth * theDemo.gridHeight;
    return static_cast<int>(std::count(theDemo.distanceMap, theDemo.distanceMap + cells, 1));
}

struct ThresholdCase
{
    int before; // set with the threshold slider
    int after;  // once the size slider has rebuilt the pattern
};

class SizeSliderThresholdTest : public InteractionTest, public ::testing::WithParamInterface<ThresholdCase>
{
};

// A new grid size rebuilds the pattern, which brings a threshold of 100 back
// to 70; the threshold slider follows.
TEST_P(SizeSliderThresholdTest, ThresholdSliderFollowsTheRebuiltPattern)
{
    const ThresholdCase c = GetParam();
    MoveSlider(theFrame->m_thresholdSlider, c.before);
    ASSERT_EQ(theDemo.threshold, c.before);
    const wxSize view(theDemo.canvasWidth, theDemo.canvasHeight);

    MoveSlider(theFrame->m_sizeSlider, 20);
    EXPECT_EQ(theDemo.gridWidth, 20);
    EXPECT_EQ(theDemo.gridHeight, 20);
    EXPECT_EQ(theDemo.threshold, c.after);
    EXPECT_EQ(theFrame->m_thresholdSlider->GetValue(), c.after);
    EXPECT_EQ(theFrame->m_thresholdSlider->GetMin(), 0);
    EXPECT_EQ(theFrame->m_thresholdSlider->GetMax(), 100);
    EXPECT_EQ(wxSize(theDemo.canvasWidth, theDemo.canvasHeight), view) << "the view keeps its pixel size";
    EXPECT_TRUE(ControllerIs("Start demo", true, false, 1));
    // The 20 x 20 grid fills the view: its last cell is drawn at the bottom right.
    EXPECT_TRUE(Near(CellCentrePixel(19, 19), 0.8f, 0.8f, 0.8f));
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SizeSliderThresholdTest,
                         ::testing::Values(ThresholdCase{100, 70}, ThresholdCase{99, 99}, ThresholdCase{0, 0}));

using ThresholdSliderTest = InteractionTest;

// With the threshold at the top of the range nothing is inside the object.
TEST_F(ThresholdSliderTest, ThresholdOfOneHundredLeavesNoObject)
{
    MoveSlider(theFrame->m_thresholdSlider, 100);
    EXPECT_EQ(theDemo.threshold, 100);
    EXPECT_EQ(ObjectCells(), 0);
    EXPECT_TRUE(Near(CellCentrePixel(7, 7), 0.8f, 0.8f, 0.8f));
    MoveSlider(theFrame->m_thresholdSlider, 70);
    EXPECT_EQ(ObjectCells(), 61);
    EXPECT_TRUE(Near(CellCentrePixel(7, 7), 0.6f, 0.6f, 0.6f));
}

struct InputCase
{
    int pattern;
    const char* entry;
    int objectCells; // on the default 15 x 15 grid at threshold 70
};

class InputChoiceTest : public InteractionTest, public ::testing::WithParamInterface<InputCase>
{
};

TEST_P(InputChoiceTest, BuildsThePatternAndResetsTheDemo)
{
    const InputCase c = GetParam();
    ASSERT_TRUE(ClickDemoButton());
    SelectChoice(theFrame->m_inputChoice, c.pattern);
    EXPECT_EQ(theFrame->m_inputChoice->GetStringSelection(), c.entry);
    EXPECT_EQ(theDemo.inputPattern, c.pattern);
    EXPECT_EQ(theDemo.greyMin, 0);
    EXPECT_EQ(theDemo.greyMax, 100);
    EXPECT_EQ(theFrame->m_thresholdSlider->GetMin(), 0);
    EXPECT_EQ(theFrame->m_thresholdSlider->GetMax(), 100);
    EXPECT_EQ(ObjectCells(), c.objectCells);
    EXPECT_TRUE(ControllerIs("Start demo", true, false, 1));
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputChoiceTest,
                         ::testing::Values(InputCase{BlankInput, "Blank (use mouse to draw)", 0},
                                           InputCase{CircularInput, "Circular function", 61},
                                           InputCase{RectangularInput, "Rectangular function", 81},
                                           InputCase{SinglePixelInput, "Single pixel", 1}));
struct EditKeptCase
{
    const char* name;
    void (*change)();
    bool keepsTheDrawing;
};

class SettingAfterDrawingTest : public InteractionTest, public ::testing::WithParamInterface<EditKeptCase>
{
};

// Threshold, transform and demo mode reset the transform on the input as
// drawn; only the input choice and the size slider build a new input.
TEST_P(SettingAfterDrawingTest, OnlyInputAndSizeReplaceTheDrawing)
{
    const EditKeptCase c = GetParam();
    SelectChoice(theFrame->m_inputChoice, BlankInput);
    ASSERT_TRUE(DragInView(MouseButton::Left, {{2, 2}, CellMiddle(4, 4)}));
    ASSERT_EQ(theDemo.greyImage[4 * 15 + 4], 100);

    c.change();
    const int W = theDemo.gridWidth;
    EXPECT_EQ(theDemo.greyImage[4 * W + 4], c.keepsTheDrawing ? 100 : 0);
    EXPECT_EQ(ObjectCells(), c.keepsTheDrawing ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingAfterDrawingTest,
    ::testing::Values(
        EditKeptCase{"Threshold", [] { MoveSlider(theFrame->m_thresholdSlider, 40); }, true},
        EditKeptCase{"Transform", [] { SelectChoice(theFrame->m_transformChoice, EuclideanCityBlock); }, true},
        EditKeptCase{"DemoMode", [] { SelectChoice(theFrame->m_demoModeChoice, AnimatedDemo); }, true},
        EditKeptCase{"Input", [] { SelectChoice(theFrame->m_inputChoice, BlankInput); }, false},
        EditKeptCase{"Size", [] { MoveSlider(theFrame->m_sizeSlider, 16); }, false}),
    [](const ::testing::TestParamInfo<EditKeptCase>& p) { return std::string(p.param.name); });
} // namespace
