#include "picture_fixture.h"

#include <wx/choice.h>
#include <wx/slider.h>

namespace
{
wxImage PlainPicture(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 180, 180, 180);
    return image;
}

bool Mentions(const LogCapture& log, const std::string& text)
{
    for (const std::string& error : log.Errors())
        if (error.find(text) != std::string::npos)
            return true;
    return false;
}

using LoadRefusalTest = PictureTest;

// The format is the filter's, never the file's: a PNG read as a Windows bitmap
// fails, and the demo goes on as if nothing had happened.
TEST_F(LoadRefusalTest, PictureOfAnotherFormatThanTheFilterChangesNothing)
{
    const std::string path = PathOf("picture.png");
    WritePicture(PlainPicture(6, 6), path, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(ClickDemoButton());
    ASSERT_TRUE(ClickDemoButton());
    const ProgramSnapshot before = ProgramSnapshot::Take();

    LogCapture log;
    Load(path, 0);
    ExpectUnchanged(before, ProgramSnapshot::Take());
    EXPECT_TRUE(Mentions(log, path)) << "errors logged:\n" << log.AllErrors();
}

struct SizeCase
{
    int width, height;
};

class LoadTooSmallTest : public PictureTest, public ::testing::WithParamInterface<SizeCase>
{
};

// A picture without an interior cell cannot be transformed; it is refused
// with a message that names the file, before anything changes.
TEST_P(LoadTooSmallTest, PictureWithoutInteriorIsRefused)
{
    const SizeCase c = GetParam();
    const std::string path = PathOf("thin.png");
    WritePicture(PlainPicture(c.width, c.height), path, wxBITMAP_TYPE_PNG);
    const ProgramSnapshot before = ProgramSnapshot::Take();

    LogCapture log;
    Load(path, 1);
    ExpectUnchanged(before, ProgramSnapshot::Take());
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_TRUE(Mentions(log, path)) << "errors logged:\n" << log.AllErrors();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LoadTooSmallTest, ::testing::Values(SizeCase{2, 500}, SizeCase{500, 2}),
                         [](const ::testing::TestParamInfo<SizeCase>& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

using LoadCancelTest = PictureTest;

TEST_F(LoadCancelTest, CancelledDialogChangesNothing)
{
    ASSERT_TRUE(ClickDemoButton());
    const ProgramSnapshot before = ProgramSnapshot::Take();
    const size_t handlers = wxImage::GetHandlers().GetCount();
    LogCapture log;
    CancelLoad();
    EXPECT_EQ(DialogCalls(), 1);
    ExpectUnchanged(before, ProgramSnapshot::Take());
    EXPECT_TRUE(log.Errors().empty()) << log.AllErrors();
    EXPECT_EQ(wxImage::GetHandlers().GetCount(), handlers) << "the handlers were touched";
}

// A cancelled dialog leaves a running animation running.
TEST_F(LoadCancelTest, CancelledDialogKeepsTheAnimationRunning)
{
    ASSERT_TRUE(Reach(ControllerState::Running));
    CancelLoad();
    EXPECT_EQ(ButtonLabel(), "Pause demo");
    EXPECT_TRUE(theFrame->m_timer->IsRunning());
    const int scanX = theDemo.scanX;
    EXPECT_TRUE(RunLoopUntil([&] { return theDemo.scanX != scanX; })) << "the scan does not move on";
}

class LoadStopsDemoTest : public PictureTest, public ::testing::WithParamInterface<ControllerState>
{
};

// A loaded picture starts the demo again from whatever state it was in.
TEST_P(LoadStopsDemoTest, LoadStopsTheTimerAndShowsStartDemo)
{
    const ControllerState state = GetParam();
    WritePicture(PlainPicture(8, 6), PathOf("plain.tiff"), wxBITMAP_TYPE_TIFF);
    ASSERT_TRUE(Reach(state));

    Load(PathOf("plain.tiff"), 3);
    ASSERT_EQ(theDemo.gridWidth, 8);
    EXPECT_TRUE(StoppedAtStart(state == ControllerState::Complete, 6));
}

INSTANTIATE_TEST_SUITE_P(FromEveryState, LoadStopsDemoTest,
                         ::testing::Values(ControllerState::Complete, ControllerState::Stepping,
                                           ControllerState::Running, ControllerState::Paused,
                                           ControllerState::FinishedTicking),
                         ControllerStateCaseName);

class InputAfterLoadTest : public PictureTest, public ::testing::WithParamInterface<int>
{
};

// After a picture, any input choice gives the size slider back and builds the
// pattern at the picture's size; only moving the slider makes the grid square.
TEST_P(InputAfterLoadTest, InputChoiceBuildsThePatternAtThePictureSize)
{
    const int pattern = GetParam();
    WritePicture(PlainPicture(7, 5), PathOf("plain.pnm"), wxBITMAP_TYPE_PNM);
    Load(PathOf("plain.pnm"), 4);
    ASSERT_FALSE(theFrame->m_sizeSlider->IsEnabled());

    SelectChoice(theFrame->m_inputChoice, pattern);
    EXPECT_TRUE(theFrame->m_sizeSlider->IsEnabled());
    EXPECT_EQ(theFrame->m_sizeSlider->GetValue(), 15);
    EXPECT_EQ(theDemo.inputPattern, pattern);
    EXPECT_EQ(theDemo.gridWidth, 7);
    EXPECT_EQ(theDemo.gridHeight, 5);
    EXPECT_EQ(theDemo.greyMin, 0);
    EXPECT_EQ(theDemo.greyMax, 100);
    EXPECT_EQ(theFrame->m_thresholdSlider->GetMax(), 100);
    // The patterns peak at (W / 2, H / 2); the blank input has no peak.
    EXPECT_EQ(theDemo.greyImage[2 * 7 + 3], pattern == BlankInput ? 0 : 100);
    EXPECT_TRUE(ControllerIs("Start demo", true, false, 1));

    MoveSlider(theFrame->m_sizeSlider, 12);
    EXPECT_EQ(theDemo.gridWidth, 12);
    EXPECT_EQ(theDemo.gridHeight, 12);
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputAfterLoadTest,
                         ::testing::Values(BlankInput, CircularInput, RectangularInput, SinglePixelInput));
} // namespace
