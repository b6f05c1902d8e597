/*
 * Checks what the user meets right after start-up: the values in the controls, the greys in the
 * view, and the demo button when the demo mode is set before the frame exists. The first two tests
 * inspect the window that WindowTest opens for them and closes afterwards. The last is a plain
 * TEST, so it prepares theDemo and the frame by hand and has to close them itself.
 */
#include "window_fixture.h"

#include "main_loop.h"
#include "input_patterns.h"
#include "transform_steps.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/slider.h>

namespace
{
using StartupTest = WindowTest;

TEST_F(StartupTest, WindowShowsTheDefaultsAfterStartUp)
{
    EXPECT_EQ(theFrame->GetTitle(), "Dervanel");
    EXPECT_EQ(theFrame->m_transformChoice->GetStringSelection(), "Chamfer transform");
    EXPECT_EQ(theFrame->m_inputChoice->GetStringSelection(), "Circular function");
    EXPECT_EQ(theFrame->m_sizeSlider->GetValue(), 15);
    EXPECT_EQ(theFrame->m_sizeSlider->GetMin(), 10);
    EXPECT_EQ(theFrame->m_sizeSlider->GetMax(), 400);
    EXPECT_EQ(theFrame->m_thresholdSlider->GetValue(), 70);
    EXPECT_EQ(theFrame->m_thresholdSlider->GetMax(), 100);
    EXPECT_EQ(theFrame->m_demoModeChoice->GetStringSelection(), "Single step demo");
    EXPECT_EQ(ButtonLabel(), "Start demo");
    EXPECT_TRUE(theFrame->m_demoButton->IsEnabled());
    EXPECT_EQ(theFrame->m_speedSlider->GetValue(), 1);
    EXPECT_FALSE(theFrame->m_timer->IsRunning());
    EXPECT_EQ(StatusText(), "");
    EXPECT_EQ(theDemo.stage, 1);
}

TEST_F(StartupTest, StageOneShowsTheThresholdedGreys)
{
    // (7, 7) is inside the object, (1, 1) outside.
    EXPECT_TRUE(Near(CellCentrePixel(7, 7), 0.6f, 0.6f, 0.6f)) << CellCentrePixel(7, 7).r;
    EXPECT_TRUE(Near(CellCentrePixel(1, 1), 0.8f, 0.8f, 0.8f)) << CellCentrePixel(1, 1).r;
}
// The window takes the demo mode it finds at construction: "Complete
// transform" gives a disabled demo button.
TEST(StartupModeTest, CompleteTransformAtConstructionDisablesTheButton)
{
    ApplyStartupValues();
    // Set after ApplyStartupValues and before the frame is built, because the window reads the
    // mode during construction.
    theDemo.demoMode = CompleteTransform;
    MakeInputImage();
    ResetTransform();
    theFrame = new MyFrame(nullptr, "Dervanel", wxDefaultPosition, wxSize(823, 681), wxDEFAULT_FRAME_STYLE);
    EXPECT_EQ(theFrame->m_demoModeChoice->GetStringSelection(), "Complete transform");
    EXPECT_FALSE(theFrame->m_demoButton->IsEnabled());
    EXPECT_EQ(theFrame->m_demoButton->GetLabel(), "Start demo");

    // No fixture tears this test down: without this call the frame and theDemo would carry over
    // into the next test.
    EXPECT_TRUE(CloseProgram());
}
} // namespace
