#include "run_process.h"
#include "grid_run.h"
#include "transform_steps.h"
#include "gif_animation.h"
#include "picture_output.h"
#include "grid_limits.h"
#include "view_geometry.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

// The tool's pictures as users get them: a separate process with no display,
// its files read back with the toolkit's decoders.
namespace
{
const std::string Tool = DERVANEL_GRID_TOOL_PATH;

class GridPicturesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_toolkit = new wxInitializer; }
    static void TearDownTestSuite() { delete s_toolkit; }

    void TearDown() override
    {
        for (const std::string& path : m_paths)
            std::remove(path.c_str());
    }

    std::string PathOf(const std::string& name)
    {
        m_paths.push_back(::testing::TempDir() + "grid_pictures_" + std::to_string(getpid()) + "_" + name);
        return m_paths.back();
    }

    static ProcessResult RunWithoutDisplay(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", Tool});
        return RunProcess("/usr/bin/env", args);
    }

    static wxImage Read(const std::string& path, wxBitmapType type, int index = -1)
    {
        const wxLogNull quiet;
        wxImage::CleanUpHandlers();
        wxImage::AddHandler(type == wxBITMAP_TYPE_GIF ? static_cast<wxImageHandler*>(new wxGIFHandler)
                                                      : new wxPNGHandler);
        wxImage image;
        image.LoadFile(wxString::FromUTF8(path), type, index);
        return image;
    }

    static int FrameCount(const std::string& path)
    {
        wxImage::CleanUpHandlers();
        wxImage::AddHandler(new wxGIFHandler);
        return wxImage::GetImageCount(wxString::FromUTF8(path), wxBITMAP_TYPE_GIF);
    }

    static bool SamePixels(const wxImage& a, const wxImage& b)
    {
        return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
               std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
    }

private:
    static inline wxInitializer* s_toolkit = nullptr;
    std::vector<std::string> m_paths;
};

// The frames are the reset, every N step calls and the end: their number
// follows from the demo's length, and the first and last frames are, pixel
// for pixel, what --render draws for those states.
TEST_F(GridPicturesTest, AnimationFramesAreTheDemoFromResetToEnd)
{
    const std::vector<std::string> demo{"--size", "10", "--transform", "chamfer", "--view", "200x160"};
    const auto with = [&demo](std::vector<std::string> more) {
        more.insert(more.begin(), demo.begin(), demo.end());
        return more;
    };
    const std::string gif = PathOf("demo.gif");
    const ProcessResult run = RunWithoutDisplay(with({"--animate", gif, "--every", "7"}));
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "");

    // The step calls the demo takes, counted on the engine itself.
    GridOptions options;
    options.gridWidth = options.gridHeight = 10;
    options.demoMode = SingleStepDemo;
    PrepareGridEngine(options, nullptr);
    ResetTransform();
    int steps = 0;
    for (; theDemo.stage < CompleteStage(theDemo.transformType); ++steps)
        StepTransform();
    EXPECT_EQ(FrameCount(gif), (steps + 6) / 7 + 1) << steps << " step calls";

    const std::string first = PathOf("first.png"), last = PathOf("last.png");
    ASSERT_EQ(RunWithoutDisplay(with({"--mode", "step", "--render", first})).exitStatus, 0);
    ASSERT_EQ(RunWithoutDisplay(with({"--mode", "step", "--steps", "all", "--render", last})).exitStatus, 0);
    EXPECT_TRUE(SamePixels(Read(gif, wxBITMAP_TYPE_GIF, 0), Read(first, wxBITMAP_TYPE_PNG)));
    EXPECT_TRUE(SamePixels(Read(gif, wxBITMAP_TYPE_GIF, FrameCount(gif) - 1), Read(last, wxBITMAP_TYPE_PNG)));
    EXPECT_FALSE(SamePixels(Read(gif, wxBITMAP_TYPE_GIF, 1), Read(first, wxBITMAP_TYPE_PNG)))
        << "the second frame is seven steps on";
}

// The default keeps a long demo to at most 300 frames, and a short one to a
// frame a step.
TEST(FrameEveryTest, KeepsAtMostThreeHundredFrames)
{
    const struct
    {
        long steps, every;
    } cases[] = {{1, 1}, {299, 1}, {300, 2}, {598, 2}, {599, 3}, {1000000, 3345}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.steps);
        EXPECT_EQ(DefaultFrameEvery(c.steps), c.every);
        EXPECT_LE(c.steps / c.every + (c.steps % c.every != 0) + 1, MaxAnimationFrames);
    }
}

// A picture that cannot be written is a failed output: status 1, one line,
// nothing on standard output.
TEST_F(GridPicturesTest, UnwritablePictureFailsWithOneLine)
{
    for (const std::string option : {"--render", "--animate"})
    {
        SCOPED_TRACE(option);
        const std::string path = option == "--render" ? "/nonexistent/view.png" : "/nonexistent/demo.gif";
        const ProcessResult run = RunWithoutDisplay({option, path, "--size", "5"});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("dervanel-grid: " + option + " '" + path + "': cannot", 0), 0u) << run.err;
    }
}

// A JPEG view is written at quality 95, clearly closer to the view than the
// library's default quality would be.
TEST_F(GridPicturesTest, JpegViewIsCloserThanTheDefaultQuality)
{
    const std::string png = PathOf("view.png"), jpeg = PathOf("view.jpg"), plain = PathOf("plain.jpg");
    ASSERT_EQ(RunWithoutDisplay({"--render", png}).exitStatus, 0);
    ASSERT_EQ(RunWithoutDisplay({"--render", jpeg}).exitStatus, 0);
    const wxImage exact = Read(png, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(exact.IsOk());
    wxImage::CleanUpHandlers();
    wxImage::AddHandler(new wxJPEGHandler);
    ASSERT_TRUE(exact.SaveFile(wxString::FromUTF8(plain), wxBITMAP_TYPE_JPEG));
    const auto meanError = [&exact](const std::string& path) {
        const wxImage lossy(wxString::FromUTF8(path), wxBITMAP_TYPE_JPEG);
        EXPECT_EQ(lossy.GetSize(), exact.GetSize());
        long long sum = 0;
        const size_t bytes = 3 * static_cast<size_t>(exact.GetWidth()) * exact.GetHeight();
        for (size_t i = 0; lossy.IsOk() && i < bytes; ++i)
            sum += std::abs(exact.GetData()[i] - lossy.GetData()[i]);
        return static_cast<double>(sum) / static_cast<double>(bytes);
    };
    EXPECT_LT(meanError(jpeg), 0.85 * meanError(plain));
}

// Long thin pictures, whose short side would round to no pixel of a view with
// square cells, draw at the view the page fits them in (at least the smallest
// view's side): the inside row or column shows between the border's. One
// past the largest side is refused, as the page refuses it.
TEST_F(GridPicturesTest, ThinPicturesDrawAndOnePastTheLargestSideIsRefused)
{
    wxImage::CleanUpHandlers();
    wxImage::AddHandler(new wxPNGHandler);
    for (const auto& [w, h] : {std::pair{3601, 3}, std::pair{3, 3601}, std::pair{MaxGridSide, 3}})
    {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        wxImage picture(w, h);
        std::fill(picture.GetData(), picture.GetData() + 3 * static_cast<size_t>(w) * h, 200);
        const std::string in = PathOf("thin.png"), out = PathOf("thin-view.png");
        ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(in), wxBITMAP_TYPE_PNG));
        const ViewSize view = FitViewToBox(w, h, 600);
        const ProcessResult run = RunWithoutDisplay({"--picture", in, "--view", std::to_string(view.width) + "x" +
                                                     std::to_string(view.height), "--render", out});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const wxImage drawn = Read(out, wxBITMAP_TYPE_PNG);
        ASSERT_EQ(drawn.GetSize(), wxSize(view.width, view.height));
        EXPECT_GE(std::min(view.width, view.height), MinViewSide);
        const bool wide = w > h;
        const int across = wide ? view.height : view.width;
        const auto grey = [&](int t) { return wide ? drawn.GetRed(view.width / 2, t) : drawn.GetRed(t, view.height / 2); };
        EXPECT_NE(grey(across / 2), grey(0)) << "the inside does not show";
        EXPECT_EQ(grey(0), grey(across - 1)) << "the border rows differ";
    }

    wxImage tooWide(MaxGridSide + 1, 3);
    const std::string in = PathOf("too-wide.png"), out = PathOf("too-wide-view.png");
    ASSERT_TRUE(tooWide.SaveFile(wxString::FromUTF8(in), wxBITMAP_TYPE_PNG));
    const ProcessResult run = RunWithoutDisplay({"--picture", in, "--render", out});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("the picture is " + std::to_string(MaxGridSide + 1) + " x 3 pixels"), std::string::npos)
        << run.err;
    EXPECT_FALSE(std::ifstream(out).good()) << "a refused picture writes nothing";
}

} // namespace
