#include "picture_fixture.h"
#include "run_process.h"

#include <wx/choice.h>
#include <wx/slider.h>

#include <string>
#include <vector>

// "Save view" in the window and `dervanel-grid --render` for the same state
// and view size write the same picture, pixel for pixel. The tool runs
// without a display, as it would on a server.
namespace
{
const std::string Tool = DERVANEL_GRID_TOOL_PATH;

struct MatchCase
{
    const char* name;
    int gridSide;
    int transformType;
    int demoMode;
    int presses; // of the demo button, each one step call; -1: until the demo has finished
    const char* file = "view.png"; // the tool's format follows the name, the window's its filter
    int filter = 1;
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class ToolRenderMatchTest : public PictureTest, public ::testing::WithParamInterface<MatchCase>
{
};

// The first pixel where two pictures differ, or a note that they agree.
std::string FirstDifference(const wxImage& a, const wxImage& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return "sizes differ";
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y))
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + "): window " +
                       std::to_string(a.GetRed(x, y)) + "," + std::to_string(a.GetGreen(x, y)) + "," +
                       std::to_string(a.GetBlue(x, y)) + ", tool " + std::to_string(b.GetRed(x, y)) + "," +
                       std::to_string(b.GetGreen(x, y)) + "," + std::to_string(b.GetBlue(x, y));
    return "";
}

TEST_P(ToolRenderMatchTest, SavedViewAndRenderedViewAreIdentical)
{
    const MatchCase c = GetParam();
    if (c.gridSide != theDemo.gridWidth)
        MoveSlider(theFrame->m_sizeSlider, c.gridSide);
    ASSERT_EQ(theDemo.gridWidth, c.gridSide);
    SelectChoice(theFrame->m_transformChoice, c.transformType);
    SelectChoice(theFrame->m_demoModeChoice, c.demoMode);
    int presses = 0;
    for (; c.presses < 0 ? ButtonLabel() != "Reset demo" : presses < c.presses; ++presses)
        ASSERT_TRUE(ClickDemoButton());
    const std::string saved = PathOf(std::string("window-") + c.file);
    Save(saved, c.filter);

    const std::string rendered = PathOf(std::string("tool-") + c.file);
    const std::string view = std::to_string(theDemo.canvasWidth) + "x" + std::to_string(theDemo.canvasHeight);
    std::vector<std::string> args{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", Tool, "--render", rendered,
                                  "--view", view, "--size", std::to_string(c.gridSide),
                                  "--transform", std::to_string(c.transformType), "--mode",
                                  std::to_string(c.demoMode), "--steps", std::to_string(presses)};
    const ProcessResult run = RunProcess("/usr/bin/env", args);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "") << "a picture takes the place of the report";

    const wxImage window = ReadPicture(saved, FilterType(c.filter));
    const wxImage tool = ReadPicture(rendered, FilterType(c.filter));
    ASSERT_TRUE(window.IsOk() && tool.IsOk());
    EXPECT_EQ(FirstDifference(window, tool), "");
}

// Start-up (stage 1), scans under way with their highlight, finished
// transforms; both families; the three text fonts (and none); JPEG.
INSTANTIATE_TEST_SUITE_P(
    States, ToolRenderMatchTest,
    ::testing::Values(MatchCase{"StartupStageOne", 15, ChamferTransform, SingleStepDemo, 0},
                      MatchCase{"ChamferMidForwardScan", 15, ChamferTransform, SingleStepDemo, 40},
                      MatchCase{"CityBlockBackwardScanFontSeven", 10, CityBlockTransform, SingleStepDemo, 100},
                      MatchCase{"ChamferFinishedDemo", 10, ChamferTransform, SingleStepDemo, -1},
                      MatchCase{"EuclideanChamferMidScanFontFive", 15, EuclideanChamfer, SingleStepDemo, 60},
                      MatchCase{"EuclideanCityBlockReturnScanFontSix", 10, EuclideanCityBlock, SingleStepDemo, 50},
                      MatchCase{"ChamferCompleteFontSeven", 10, ChamferTransform, CompleteTransform, 0},
                      MatchCase{"EuclideanCompleteFontFive", 25, EuclideanChamfer, CompleteTransform, 0},
                      MatchCase{"WeightedCompleteNoText", 40, CityBlockTransform, CompleteTransform, 0},
                      // The same encoder at the same quality: the same JPEG.
                      MatchCase{"JpegMidScan", 15, ChamferTransform, SingleStepDemo, 40, "view.jpg", 2}),
    [](const ::testing::TestParamInfo<MatchCase>& p) { return std::string(p.param.name); });
} // namespace
