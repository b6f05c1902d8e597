#include "picture_fixture.h"
#include "robustness_picture_cases.h"

#include <wx/choice.h>
#include <wx/slider.h>

#include <cstdio>

namespace
{
class BadPictureTest : public PictureTest, public ::testing::WithParamInterface<BadPictureCase>
{
protected:
    // A demo that is neither the start-up state nor a loaded picture, so any
    // change that a refused file makes shows in the snapshot.
    static bool LeaveTheDefaults()
    {
        MoveSlider(theFrame->m_sizeSlider, 23);
        MoveSlider(theFrame->m_thresholdSlider, 40);
        SelectChoice(theFrame->m_transformChoice, EuclideanChamfer);
        return ClickDemoButton();
    }
};

// Without the log's time stamp and level.
std::string Text(const std::string& logged)
{
    const size_t level = logged.find(": Error: ");
    return level == std::string::npos ? logged : logged.substr(level + 9);
}

// The table the test documents: one line per row, with the program's message
// and, before it, what the toolkit said.
void Report(const BadPictureCase& c, const std::vector<std::string>& errors, const std::string& note)
{
    std::string toolkit;
    for (size_t i = 0; i + 1 < errors.size(); ++i)
        toolkit += (toolkit.empty() ? "" : " / ") + Text(errors[i]);
    const std::string message = errors.empty() ? note : Text(errors.back());
    std::printf("picture case | %s | %s | %s | %s\n", c.name.c_str(), c.outcome == Outcome::Loads ? "loads" : "refused",
                message.c_str(), toolkit.c_str());
}

// Every file either becomes the input grid, exactly as decoded, or is refused
// with a message that names it while the demo carries on untouched.
TEST_P(BadPictureTest, LoadsCorrectlyOrIsRefusedWithoutChange)
{
    const BadPictureCase& c = GetParam();
    const std::string path = PathOf(c.file);
    const MadeFile made = c.make(path);
    ASSERT_FALSE(HasFatalFailure());
    if (!made.skip.empty())
        GTEST_SKIP() << made.skip;
    ASSERT_TRUE(LeaveTheDefaults());
    const ProgramSnapshot before = ProgramSnapshot::Take();

    LogCapture log;
    Load(path, c.filter);
    EXPECT_EQ(DialogCalls(), 1);

    if (c.outcome == Outcome::Refused)
    {
        ExpectUnchanged(before, ProgramSnapshot::Take());
        ASSERT_FALSE(log.Errors().empty()) << "refused without a message";
        // The program's own message comes last, after the toolkit's.
        EXPECT_NE(log.Errors().back().find(path), std::string::npos) << "errors logged:\n" << log.AllErrors();
        Report(c, log.Errors(), "");
        return;
    }

    EXPECT_TRUE(log.Errors().empty()) << log.AllErrors();
    if (made.filledByToolkit)
    {
        const wxImage decoded = ReadPicture(path, FilterType(c.filter));
        ASSERT_TRUE(decoded.IsOk());
        EXPECT_EQ(decoded.GetSize(), made.truth.GetSize()) << "the file's header decides the size";
        ExpectPictureLoaded(decoded);
        Report(c, log.Errors(), "(none; the toolkit fills the missing part)");
        return;
    }
    ExpectPictureLoaded(made.truth);
    Report(c, log.Errors(), "(none)");
}

INSTANTIATE_TEST_SUITE_P(Files, BadPictureTest, ::testing::ValuesIn(BadPictureCases()),
                         [](const ::testing::TestParamInfo<BadPictureCase>& p) { return p.param.name; });
} // namespace
