#include "interaction_fixture.h"

#include <wx/choice.h>

namespace
{
using CompleteModeTest = InteractionTest;

// "Complete transform" shows the finished transform at once and leaves
// nothing for the button or the space key to do.
TEST_F(CompleteModeTest, ShowsTheFinishedTransformAndIgnoresPresses)
{
    SelectChoice(theFrame->m_demoModeChoice, CompleteTransform);
    ASSERT_TRUE(ControllerIs("Start demo", false, false, 6));
    EXPECT_EQ(StatusText(), SummaryText(ChamferTransform));
    // Row 7 of the default chamfer result: the object's edge cell (3, 7) is +5,
    // drawn black; the centre (7, 7) is 43, on the blue side of the ramp.
    EXPECT_EQ(theDemo.distanceMap[7 * 15 + 3], 5);
    EXPECT_TRUE(Near(CellCentrePixel(3, 7), 0, 0, 0));
    EXPECT_TRUE(Near(CellCentrePixel(7, 7), 0.0f, 0.8f * (1.5f - 86.0f / 75.0f), 0.8f));

    ASSERT_TRUE(FocusView());
    ASSERT_TRUE(PressSpace());
    EXPECT_TRUE(ControllerIs("Start demo", false, false, 6));
    EXPECT_EQ(StatusText(), SummaryText(ChamferTransform));

    EXPECT_FALSE(ClickDemoButton(300)) << "a disabled button reported a click";
    EXPECT_TRUE(ControllerIs("Start demo", false, false, 6));
}

class CompleteModeTransformTest : public InteractionTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(CompleteModeTransformTest, EachTransformRunsToItsEndWithItsSummary)
{
    const int type = GetParam();
    SelectChoice(theFrame->m_demoModeChoice, CompleteTransform);
    SelectChoice(theFrame->m_transformChoice, type);
    EXPECT_TRUE(ControllerIs("Start demo", false, false, IsEuclidean(type) ? 8 : 6));
    EXPECT_EQ(StatusText(), SummaryText(type));
    EXPECT_TRUE(Near(CellCentrePixel(3, 7), 0, 0, 0)) << "the object's edge is not drawn black";
}

INSTANTIATE_TEST_SUITE_P(Transforms, CompleteModeTransformTest,
                         ::testing::Values(CityBlockTransform, ChamferTransform, EuclideanCityBlock,
                                           EuclideanChamfer));

class DemoModeAfterCompleteTest : public InteractionTest, public ::testing::WithParamInterface<int>
{
};

// Leaving "Complete transform" for a demo mode gives the button back and
// shows the transform at its first stage.
TEST_P(DemoModeAfterCompleteTest, EnablesTheButtonAtStageOne)
{
    SelectChoice(theFrame->m_demoModeChoice, CompleteTransform);
    SelectChoice(theFrame->m_demoModeChoice, GetParam());
    EXPECT_TRUE(ControllerIs("Start demo", true, false, 1));
    EXPECT_TRUE(Near(CellCentrePixel(7, 7), 0.6f, 0.6f, 0.6f));
    EXPECT_TRUE(Near(CellCentrePixel(2, 7), 0.8f, 0.8f, 0.8f));
    ASSERT_TRUE(ClickDemoButton());
    EXPECT_NE(ButtonLabel(), "Start demo");
}

INSTANTIATE_TEST_SUITE_P(Modes, DemoModeAfterCompleteTest, ::testing::Values(SingleStepDemo, AnimatedDemo));
} // namespace
