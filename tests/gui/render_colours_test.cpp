#include "case_names.h"
#include "render_checks.h"

#include <wx/button.h>
#include <wx/choice.h>

namespace
{
using RenderColoursTest = WindowTest;

TEST_F(RenderColoursTest, StageOneShowsTheThresholdedInputInTwoGreys)
{
    // Straight from the input: a cell above the threshold is object (0.6),
    // any other background (0.8).
    const Pixels pixels = ViewPixels();
    int object = 0;
    int background = 0;
    for (int y = 0; y < theDemo.gridHeight; ++y)
        for (int x = 0; x < theDemo.gridWidth; ++x)
        {
            SCOPED_TRACE(::testing::Message() << "cell " << x << "," << y);
            const wxPoint centre = CellCentre(x, y);
            const Rgb shown = PixelAt(pixels, centre.x, centre.y);
            if (theDemo.greyImage[y * theDemo.gridWidth + x] > theDemo.threshold)
            {
                EXPECT_TRUE(Near(shown, 0.6f, 0.6f, 0.6f)) << shown.r;
                ++object;
            }
            else
            {
                EXPECT_TRUE(Near(shown, 0.8f, 0.8f, 0.8f)) << shown.r;
                ++background;
            }
        }
    EXPECT_GT(object, 0);
    EXPECT_GT(background, 0);
}

class CompleteTransformColoursTest : public WindowTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(CompleteTransformColoursTest, EveryCellShowsTheRampColourOfItsDistance)
{
    const int transformType = GetParam();
    SelectChoice(theFrame->m_transformChoice, transformType);
    SelectChoice(theFrame->m_demoModeChoice, CompleteTransform);
    ASSERT_EQ(theDemo.stage, CompleteStage(transformType));

    const Pixels pixels = ViewPixels();
    EXPECT_EQ(CellsOffTheRules(pixels), "");
    // The input greys are gone: every cell has its distance's colour.
    for (int y = 0; y < theDemo.gridHeight; ++y)
        for (int x = 0; x < theDemo.gridWidth; ++x)
        {
            const wxPoint centre = CellCentre(x, y);
            const Rgb shown = PixelAt(pixels, centre.x, centre.y);
            EXPECT_FALSE(Near(shown, 0.6f, 0.6f, 0.6f) || Near(shown, 0.8f, 0.8f, 0.8f)) << "cell " << x << "," << y;
        }
    // A complete transform is no demo: the button is not relabelled.
    EXPECT_EQ(ButtonLabel(), "Start demo");
}

INSTANTIATE_TEST_SUITE_P(AllTransforms, CompleteTransformColoursTest, ::testing::Values(0, 1, 2, 3),
                         TransformCaseName);

TEST_F(RenderColoursTest, PaintRunsAnUnfinishedTransformToItsEndInCompleteMode)
{
    // A transform left at stage 1 while the mode says "Complete transform":
    // the paint must not show it unfinished.
    ASSERT_EQ(theDemo.stage, 1);
    theDemo.demoMode = CompleteTransform;
    theCanvas->Refresh(false);
    theCanvas->Update();

    EXPECT_EQ(theDemo.stage, CompleteStage(theDemo.transformType));
    EXPECT_EQ(ButtonLabel(), "Start demo");
    EXPECT_EQ(CellsOffTheRules(ViewPixels()), "");
}
} // namespace
