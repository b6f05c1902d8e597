/*
 * Walks the demo through its whole cycle in the real window, one button or space press at a time,
 * until a last press resets it. The parameterised test follows theDemo.stage up to
 * ShownFinishedStage and compares the status line, the controller and the drawn cells with what
 * that stage calls for, then checks the number of presses. A second test looks closely at the
 * first press alone.
 */
#include "interaction_fixture.h"

#include <wx/choice.h>
#include <wx/slider.h>

#include <vector>

namespace
{
// One step moves the stage on by at most one; the Euclidean return passes go
// back to the next row's scan.
bool IsNextStage(int transformType, int before, int after)
{
    const bool rowReturn = IsEuclidean(transformType) &&
                           ((before == Euclidean::ForwardRowReturn && after == Euclidean::ForwardRowScan) ||
                            (before == Euclidean::BackwardRowReturn && after == Euclidean::BackwardRowScan));
    // An unchanged stage is legal because a scan stays in its stage while it moves from cell to
    // cell.
    return after == before || after == before + 1 || rowReturn;
}

struct SingleStepCase
{
    PressWay way;
    int transformType;
    // Cells along one side; the press count and the centre cell are worked out for a square grid.
    int gridSize;
};

// Googletest needs a unique name of letters, digits and underscores for each case, so the
// transform goes in as its number.
std::string CaseName(const ::testing::TestParamInfo<SingleStepCase>& info)
{
    return PressWayName(info.param.way) + "Type" + std::to_string(info.param.transformType) + "Grid" +
           std::to_string(info.param.gridSize);
}

class SingleStepDemoTest : public InteractionTest, public ::testing::WithParamInterface<SingleStepCase>
{
};

// Ready -> Stepping -> ... -> Finished -> Ready, one press at a time, with the
// stage's explanation on the status line and the scan picked out in the view
// after every press.
TEST_P(SingleStepDemoTest, PressesStepTheTransformToItsEndAndTheNextPressResets)
{
    const SingleStepCase c = GetParam();
    if (c.gridSize != theDemo.gridWidth)
        MoveSlider(theFrame->m_sizeSlider, c.gridSize);
    SelectChoice(theFrame->m_transformChoice, c.transformType);
    ASSERT_TRUE(ControllerIs("Start demo", true, false, 1));

    const bool euclidean = IsEuclidean(c.transformType);
    const int interior = (c.gridSize - 2) * (c.gridSize - 2);
    // Border cells are not scanned, and each interior cell costs one press per pass. Chamfer on 15
    // cells gives 3 + 2 * 169 = 341 presses, a Euclidean transform on 10 gives 3 + 4 * 64 = 259.
    const int expectedPresses = 3 + (euclidean ? 4 : 2) * interior;

    int presses = 0;
    // The bound allows one press too many, so a demo that never finishes ends the loop and fails
    // the count below instead of hanging.
    while (theDemo.stage < ShownFinishedStage && presses <= expectedPresses)
    {
        const int stageBefore = theDemo.stage;
        ASSERT_TRUE(Press(c.way)) << "press " << presses + 1 << " did not arrive";
        ++presses;
        SCOPED_TRACE("press " + std::to_string(presses) + ", made at stage " + std::to_string(stageBefore));
        // The text explains the stage the press was made at, not the one it led to, hence
        // stageBefore.
        ASSERT_EQ(StatusText(), StageText(euclidean, stageBefore));
        // The finished stage has another button label, which is checked after the loop.
        if (theDemo.stage == ShownFinishedStage)
            break;
        ASSERT_TRUE(ControllerIs("Next demo step", true, false, theDemo.stage));
        ASSERT_TRUE(IsNextStage(c.transformType, stageBefore, theDemo.stage)) << "stage " << theDemo.stage;

        if (!IsScanStage(c.transformType, theDemo.stage))
            continue;
        // One capture serves the scan cell and its neighbours, so all are compared within the same
        // picture.
        const std::vector<unsigned char> view = ViewPixels();
        const int sx = theDemo.scanX;
        const int sy = theDemo.scanY;
        const Rgb scanCell = CellPixel(view, sx, sy);
        ASSERT_TRUE(Near(scanCell, 0.6f, 0.6f, 0.6f))
            << "scan cell (" << sx << ", " << sy << ") is " << scanCell.r << "," << scanCell.g << "," << scanCell.b;
        for (const Neighbour& n : ComparedNeighbours(c.transformType, theDemo.stage))
        {
            const Rgb pixel = CellPixel(view, sx + n.dx, sy + n.dy);
            ASSERT_TRUE(Near(pixel, 0.8f, 0.8f, 0.8f))
                << "neighbour (" << sx + n.dx << ", " << sy + n.dy << ") of scan cell (" << sx << ", " << sy
                << ") is " << pixel.r << "," << pixel.g << "," << pixel.b;
        }
    }
    EXPECT_EQ(presses, expectedPresses);
    EXPECT_TRUE(ControllerIs("Reset demo", true, false, ShownFinishedStage));

    // The finished transform is drawn in colour, not in the greys of stage 1.
    const Rgb centre = CellCentrePixel(c.gridSize / 2, c.gridSize / 2);
    EXPECT_FALSE(Near(centre, 0.6f, 0.6f, 0.6f) || Near(centre, 0.8f, 0.8f, 0.8f));

    ASSERT_TRUE(Press(c.way));
    EXPECT_TRUE(ControllerIs("Start demo", true, false, 1));
    EXPECT_EQ(StatusText(), "");
    // The starting picture is back: the centre lies in the object, cell (1, 1) outside it.
    EXPECT_TRUE(Near(CellCentrePixel(c.gridSize / 2, c.gridSize / 2), 0.6f, 0.6f, 0.6f));
    EXPECT_TRUE(Near(CellCentrePixel(1, 1), 0.8f, 0.8f, 0.8f));
}

INSTANTIATE_TEST_SUITE_P(Presses, SingleStepDemoTest,
                         ::testing::Values(SingleStepCase{PressWay::Button, ChamferTransform, 15},
                                           SingleStepCase{PressWay::SpaceKey, CityBlockTransform, 10},
                                           SingleStepCase{PressWay::Button, EuclideanCityBlock, 10},
                                           SingleStepCase{PressWay::SpaceKey, EuclideanChamfer, 10}),
                         CaseName);

using SingleStepStartTest = InteractionTest;

// The first press seeds the grid; the press itself is the step.
TEST_F(SingleStepStartTest, FirstPressSeedsTheGridAndRelabelsTheButton)
{
    ASSERT_TRUE(ClickDemoButton());
    EXPECT_TRUE(ControllerIs("Next demo step", true, false, 2));
    // The demo now stands at stage 2, but the text belongs to stage 1, where the press was made.
    EXPECT_EQ(StatusText(), StageText(false, 1));
    // Seeded chamfer grid: the object's edge cell (3, 7) holds +5 and is black.
    EXPECT_EQ(theDemo.distanceMap[7 * 15 + 3], 5);
    EXPECT_TRUE(Near(CellCentrePixel(3, 7), 0, 0, 0));
}
} // namespace
