#include "interaction_fixture.h"

#include <wx/button.h>
#include <wx/choice.h>

#include <vector>

namespace
{
std::vector<int> GreyLevels()
{
    return std::vector<int>(theDemo.greyImage, theDemo.greyImage + theDemo.gridWidth * theDemo.gridHeight);
}

int& GreyAt(std::vector<int>& grey, int x, int y) { return grey[y * theDemo.gridWidth + x]; }

int DistanceAt(int x, int y) { return theDemo.distanceMap[y * theDemo.gridWidth + x]; }

// A pixel of the top left border cell, where a drag starts without painting.
wxPoint BorderPixel() { return {2, 2}; }

struct PositionCase
{
    const char* name;
    // The pointer's position in the view; in a 600 x 600 view of the default
    // 15 x 15 grid each cell is 40 pixels wide.
    wxPoint (*pixel)();
    bool paints;
    int cellX, cellY; // the painted cell
};

class DragPositionTest : public InteractionTest, public ::testing::WithParamInterface<PositionCase>
{
};

// Only the cell under the pointer is painted, and never one of the outer ring.
TEST_P(DragPositionTest, PaintsTheInteriorCellUnderThePointer)
{
    const PositionCase c = GetParam();
    SelectChoice(theFrame->m_inputChoice, BlankInput);
    std::vector<int> expected = GreyLevels();
    if (c.paints)
        GreyAt(expected, c.cellX, c.cellY) = theDemo.greyMax;

    const wxPoint pixel = c.pixel();
    ASSERT_TRUE(DragInView(MouseButton::Left, {BorderPixel(), pixel}));
    EXPECT_EQ(GreyLevels(), expected) << "drag at (" << pixel.x << ", " << pixel.y << ") of a "
                                      << theDemo.canvasWidth << " x " << theDemo.canvasHeight << " view";
    if (c.paints)
    {
        EXPECT_EQ(DistanceAt(c.cellX, c.cellY), 1);
        EXPECT_TRUE(Near(CellCentrePixel(c.cellX, c.cellY), 0.6f, 0.6f, 0.6f));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DragPositionTest,
    ::testing::Values(
        // (40, 40): the first pixel of cell (1, 1).
        PositionCase{"FirstPixelOfCellOneOne", [] { return wxPoint(FirstPixelOfColumn(1), FirstPixelOfRow(1)); },
                     true, 1, 1},
        // (39, 40): the last pixel of column 0, the outer ring.
        PositionCase{"LastPixelOfLeftRing",
                     [] { return wxPoint(FirstPixelOfColumn(1) - 1, FirstPixelOfRow(1)); }, false, 0, 0},
        // (40, 39): the last pixel of row 0.
        PositionCase{"LastPixelOfTopRing",
                     [] { return wxPoint(FirstPixelOfColumn(1), FirstPixelOfRow(1) - 1); }, false, 0, 0},
        // (559, 559): the last pixel of cell (13, 13).
        PositionCase{"LastPixelOfCellThirteen",
                     [] { return wxPoint(FirstPixelOfColumn(14) - 1, FirstPixelOfRow(14) - 1); }, true, 13, 13},
        // (560, 100): column 14, the outer ring.
        PositionCase{"FirstPixelOfRightRing",
                     [] { return wxPoint(FirstPixelOfColumn(14), FirstPixelOfRow(2) + 20); }, false, 0, 0},
        // A drag goes on outside the view while the button is held.
        PositionCase{"RightOfTheView", [] { return wxPoint(theDemo.canvasWidth + 30, FirstPixelOfRow(2)); },
                     false, 0, 0},
        PositionCase{"BelowTheView", [] { return wxPoint(FirstPixelOfColumn(2), theDemo.canvasHeight + 10); },
                     false, 0, 0},
        PositionCase{"AboveTheView", [] { return wxPoint(FirstPixelOfColumn(2), -10); }, false, 0, 0}),
    [](const ::testing::TestParamInfo<PositionCase>& p) { return std::string(p.param.name); });

struct ButtonCase
{
    const char* name;
    MouseButton button;
    int grey;        // the painted grey level
    int distance;    // the cell's sign after the reset
    float viewGrey;  // grey 0.6 inside, 0.8 outside
};

class DragButtonTest : public InteractionTest, public ::testing::WithParamInterface<ButtonCase>
{
};

// The left button paints the input's highest grey level, any other button the
// lowest; the left button wins when both are down.
TEST_P(DragButtonTest, PaintsTheGreyLevelOfTheButton)
{
    const ButtonCase c = GetParam();
    // Cell (3, 7) of the circle is 73: inside the object at threshold 70,
    // but neither of the two painted levels.
    ASSERT_EQ(theDemo.greyImage[7 * 15 + 3], 73);
    std::vector<int> expected = GreyLevels();
    GreyAt(expected, 3, 7) = c.grey;

    ASSERT_TRUE(DragInView(c.button, {BorderPixel(), CellMiddle(3, 7)}));
    EXPECT_EQ(GreyLevels(), expected);
    EXPECT_EQ(DistanceAt(3, 7), c.distance);
    EXPECT_TRUE(Near(CellCentrePixel(3, 7), c.viewGrey, c.viewGrey, c.viewGrey));
    EXPECT_TRUE(ControllerIs("Start demo", true, false, 1));
    EXPECT_EQ(wxWindow::FindFocus(), theCanvas);
}

INSTANTIATE_TEST_SUITE_P(Buttons, DragButtonTest,
                         ::testing::Values(ButtonCase{"Left", MouseButton::Left, 100, 1, 0.6f},
                                           ButtonCase{"Right", MouseButton::Right, 0, -1, 0.8f},
                                           ButtonCase{"LeftAndRight", MouseButton::LeftAndRight, 100, 1, 0.6f}),
                         [](const ::testing::TestParamInfo<ButtonCase>& p) { return std::string(p.param.name); });

using MouseStrokeTest = InteractionTest;

// Each motion paints the one cell under the pointer; cells jumped over stay.
TEST_F(MouseStrokeTest, EachMotionPaintsOnlyTheCellUnderThePointer)
{
    SelectChoice(theFrame->m_inputChoice, BlankInput);
    std::vector<int> expected = GreyLevels();
    for (int x : {3, 4, 5, 9})
        GreyAt(expected, x, 3) = 100;

    ASSERT_TRUE(DragInView(MouseButton::Left,
                           {BorderPixel(), CellMiddle(3, 3), CellMiddle(4, 3), CellMiddle(5, 3), CellMiddle(9, 3)}));
    EXPECT_EQ(GreyLevels(), expected);
}

// Painting a cell with the level it already holds still starts the demo again.
TEST_F(MouseStrokeTest, PaintingTheSameLevelStillResets)
{
    ASSERT_EQ(theDemo.greyImage[7 * 15 + 7], theDemo.greyMax);
    const std::vector<int> before = GreyLevels();
    ASSERT_TRUE(ClickDemoButton());
    ASSERT_TRUE(ClickDemoButton());
    ASSERT_EQ(theDemo.stage, 3);

    ASSERT_TRUE(DragInView(MouseButton::Left, {BorderPixel(), CellMiddle(7, 7)}));
    EXPECT_EQ(GreyLevels(), before);
    EXPECT_TRUE(ControllerIs("Start demo", true, false, 1));
}

// Pointer motion without a button and a click without motion paint nothing,
// but the view takes the keyboard focus, so the space key steps the demo next.
TEST_F(MouseStrokeTest, MotionAndClicksWithoutDragOnlyFocusTheView)
{
    SelectChoice(theFrame->m_inputChoice, BlankInput);
    const std::vector<int> before = GreyLevels();
    theFrame->m_demoButton->SetFocus();
    ASSERT_TRUE(RunLoopUntil([] { return wxWindow::FindFocus() == theFrame->m_demoButton; }));

    ASSERT_TRUE(ClickInView(CellMiddle(7, 7)));
    ASSERT_TRUE(ClickInView(CellMiddle(8, 8)));
    EXPECT_EQ(GreyLevels(), before);
    EXPECT_TRUE(ControllerIs("Start demo", true, false, 1));
    EXPECT_EQ(wxWindow::FindFocus(), theCanvas);

    ASSERT_TRUE(PressSpace());
    EXPECT_TRUE(ControllerIs("Next demo step", true, false, 2));
}

struct BlankModeCase
{
    int demoMode;
    int stage;
    int centre;            // distance of the drawn cell (7, 7)
    int left;         // distance of its left neighbour
    float centreGrey; // how the view draws the drawn cell: 0 is black
};

class DrawOnBlankTest : public InteractionTest, public ::testing::WithParamInterface<BlankModeCase>
{
};

// One cell drawn on the blank input is an object of one cell; "Complete
// transform" shows its distances at once, the demos its first stage.
TEST_P(DrawOnBlankTest, DrawnCellBecomesTheObject)
{
    const BlankModeCase c = GetParam();
    SelectChoice(theFrame->m_demoModeChoice, c.demoMode);
    SelectChoice(theFrame->m_inputChoice, BlankInput);

    ASSERT_TRUE(DragInView(MouseButton::Left, {BorderPixel(), CellMiddle(7, 7)}));
    EXPECT_EQ(theDemo.greyImage[7 * 15 + 7], 100);
    EXPECT_TRUE(ControllerIs("Start demo", c.demoMode != CompleteTransform, false, c.stage));
    EXPECT_EQ(DistanceAt(7, 7), c.centre);
    EXPECT_EQ(DistanceAt(6, 7), c.left);
    EXPECT_TRUE(Near(CellCentrePixel(7, 7), c.centreGrey, c.centreGrey, c.centreGrey));
    if (c.demoMode == CompleteTransform)
    {
        EXPECT_EQ(StatusText(), SummaryText(ChamferTransform));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DrawOnBlankTest,
                         ::testing::Values(BlankModeCase{CompleteTransform, 6, 5, -5, 0.0f},
                                           BlankModeCase{SingleStepDemo, 1, 1, -1, 0.6f},
                                           BlankModeCase{AnimatedDemo, 1, 1, -1, 0.6f}));

class DragStopsDemoTest : public InteractionTest, public ::testing::WithParamInterface<ControllerState>
{
};

// A painted cell starts the demo again from whatever state it was in.
TEST_P(DragStopsDemoTest, PaintingStopsTheTimerAndShowsStartDemo)
{
    const ControllerState state = GetParam();
    ASSERT_TRUE(Reach(state));

    ASSERT_TRUE(DragInView(MouseButton::Left, {BorderPixel(), CellMiddle(5, 5)}));
    EXPECT_EQ(theDemo.greyImage[5 * 10 + 5], 100);
    const bool complete = state == ControllerState::Complete;
    EXPECT_EQ(StatusText(), complete ? SummaryText(ChamferTransform) : "");
    EXPECT_TRUE(StoppedAtStart(complete, 6));
}

INSTANTIATE_TEST_SUITE_P(FromEveryState, DragStopsDemoTest,
                         ::testing::Values(ControllerState::Complete, ControllerState::Stepping,
                                           ControllerState::Running, ControllerState::Paused,
                                           ControllerState::FinishedTicking),
                         ControllerStateCaseName);
} // namespace
