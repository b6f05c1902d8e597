/*
 * Runs the grid tool as a child process, then decodes the PNG, GIF and JPEG files it wrote and
 * compares their pixels, sizes and frame counts. Most tests make two pictures that should agree,
 * such as an animation frame and a single render, or a view with and without its caption.
 * GridPicturesTest supplies the shared means: file names that are cleaned up afterwards, a
 * launcher without a display, and readers that set up the decoder they need. SequencePicturesTest
 * adds an output folder for whole lessons. Two smaller tests call the frame spacing and caption
 * wrapping functions directly.
 */
#include "run_process.h"
#include "bitmap_fonts.h"
#include "caption_band.h"
#include "error_raster.h"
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

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

// The tool's pictures as users get them: a separate process with no display,
// its files read back with the toolkit's decoders.
namespace
{
const std::string Tool = DERVANEL_GRID_TOOL_PATH;

class GridPicturesTest : public ::testing::Test
{
protected:
    // Set up once per suite, not per test. SequencePicturesTest inherits this pair and gets its
    // own set-up; the suites run one after the other, so the shared pointer is not overwritten
    // while in use.
    static void SetUpTestSuite() { s_toolkit = new wxInitializer; }
    static void TearDownTestSuite() { delete s_toolkit; }

    void TearDown() override
    {
        // Failures are ignored: a path may be listed twice, or its file may not have been written
        // at all.
        for (const std::string& path : m_paths)
            std::remove(path.c_str());
    }

    // Gives a path under the test folder and notes it for removal, without creating anything. The
    // process id keeps test runs at the same time apart. The same name gives the same path again
    // within a run, so loops overwrite their earlier files.
    std::string PathOf(const std::string& name)
    {
        m_paths.push_back(::testing::TempDir() + "grid_pictures_" + std::to_string(getpid()) + "_" + name);
        return m_paths.back();
    }

    static ProcessResult RunWithoutDisplay(std::vector<std::string> args)
    {
        // Here env drops both display variables and then starts the tool with the remaining
        // arguments. Only the child's environment changes, not that of the test process.
        args.insert(args.begin(), {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", Tool});
        return RunProcess("/usr/bin/env", args);
    }

    static wxImage Read(const std::string& path, wxBitmapType type, int index = -1)
    {
        // Keeps the toolkit's messages about unreadable files out of the test output; the result
        // shows the failure instead.
        const wxLogNull quiet;
        // The list of handlers is global and owns its entries. Clearing it first leaves exactly
        // the one decoder wanted and stops handlers piling up from call to call. A caller that
        // added its own handler has to add it again after Read.
        wxImage::CleanUpHandlers();
        // The cast gives both arms of the choice a common type, since pointers to the two handler
        // classes do not convert to each other.
        wxImage::AddHandler(type == wxBITMAP_TYPE_GIF ? static_cast<wxImageHandler*>(new wxGIFHandler)
                                                      : new wxPNGHandler);
        wxImage image;
        // The return value is not used: after a failed load the image is not IsOk, which is what
        // callers test.
        image.LoadFile(wxString::FromUTF8(path), type, index);
        return image;
    }

    static int FrameCount(const std::string& path)
    {
        wxImage::CleanUpHandlers();
        wxImage::AddHandler(new wxGIFHandler);
        return wxImage::GetImageCount(wxString::FromUTF8(path), wxBITMAP_TYPE_GIF);
    }

    // Compares the red, green and blue bytes, three per pixel, and leaves alpha out. The order of
    // the checks matters, because std::equal reads as many bytes from b as a has, so both must be
    // loaded and of one size first. An image that failed to load equals nothing, not even itself.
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
    // Puts the common settings in front of a run's own arguments, so the animation and the single
    // renders share size, transform and view.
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
    // The engine has to be given the tool's settings for its count to match. The transform needs
    // no line, as the default, 1, is the chamfer asked for above.
    options.gridWidth = options.gridHeight = 10;
    options.demoMode = SingleStepDemo;
    PrepareGridEngine(options, nullptr);
    ResetTransform();
    int steps = 0;
    // The engine keeps its state in the global theDemo, so the reset has to come before the count.
    // The loop leaves steps at the number of calls that bring the stage to completion.
    for (; theDemo.stage < CompleteStage(theDemo.transformType); ++steps)
        StepTransform();
    // Adding 6 before dividing by 7 rounds up, so a last, shorter stretch still gets its frame,
    // and the 1 is the reset. For 15 steps that makes 21 / 7 + 1 = 4 frames: at 0, 7, 14 and 15.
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
    // The pairs sit on either side of a change. 299 steps one at a time make 299 + 1 = 300 frames;
    // 300 would make 301, so the spacing goes to 2. With 2, 598 steps still fit in 300 frames,
    // while 599 need 3.
    const struct
    {
        long steps, every;
    } cases[] = {{1, 1}, {299, 1}, {300, 2}, {598, 2}, {599, 3}, {1000000, 3345}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.steps);
        EXPECT_EQ(DefaultFrameEvery(c.steps), c.every);
        // Counts the frames as the animation does: whole strides, one more for a remainder, and
        // one for the reset. For 1000000 steps and 3345 that is 298 + 1 + 1 = 300.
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
        // The folder does not exist, so the arguments are valid and the failure comes only on
        // writing.
        const std::string path = option == "--render" ? "/nonexistent/view.png" : "/nonexistent/demo.gif";
        const ProcessResult run = RunWithoutDisplay({option, path, "--size", "5"});
        // Status 1 is for output that could not be written; the tests below expect 2 when the
        // arguments or the input are refused.
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.out, "");
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with the text. What follows "cannot" is left open.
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
    // Read left only the PNG handler in place. From here on the JPEG handler serves both the save
    // below and the loads in meanError.
    wxImage::CleanUpHandlers();
    wxImage::AddHandler(new wxJPEGHandler);
    // Saved from the same pixels with no quality option set, so this file carries the library's
    // default and gives the yardstick for the tool's own.
    ASSERT_TRUE(exact.SaveFile(wxString::FromUTF8(plain), wxBITMAP_TYPE_JPEG));
    // Average difference per colour byte from the exact picture, so 0 would mean identical.
    const auto meanError = [&exact](const std::string& path) {
        const wxImage lossy(wxString::FromUTF8(path), wxBITMAP_TYPE_JPEG);
        // Not an ASSERT, which returns without a value and so cannot be used in a lambda that
        // returns a number.
        EXPECT_EQ(lossy.GetSize(), exact.GetSize());
        long long sum = 0;
        const size_t bytes = 3 * static_cast<size_t>(exact.GetWidth()) * exact.GetHeight();
        for (size_t i = 0; lossy.IsOk() && i < bytes; ++i)
            sum += std::abs(exact.GetData()[i] - lossy.GetData()[i]);
        return static_cast<double>(sum) / static_cast<double>(bytes);
    };
    // Asks for an error at least 15 percent below that of the default quality, so a small chance
    // difference is not enough.
    EXPECT_LT(meanError(jpeg), 0.85 * meanError(plain));
}

// Long thin pictures, whose short side would round to no pixel of a view with
// square cells, draw at the view the page fits them in (at least the smallest
// view's side): the inside row or column shows between the border's. One
// past the largest side is refused, as the page refuses it.
TEST_F(GridPicturesTest, ThinPicturesDrawAndOnePastTheLargestSideIsRefused)
{
    // Needed for the first save. Later saves in this test rely on Read, which leaves the PNG
    // handler as the only one.
    wxImage::CleanUpHandlers();
    wxImage::AddHandler(new wxPNGHandler);
    for (const auto& [w, h] : {std::pair{3601, 3}, std::pair{3, 3601}, std::pair{MaxGridSide, 3}})
    {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        wxImage picture(w, h);
        // One even grey throughout, so a difference between the middle and the edge of the drawing
        // comes from the tool and not from the picture.
        std::fill(picture.GetData(), picture.GetData() + 3 * static_cast<size_t>(w) * h, 200);
        const std::string in = PathOf("thin.png"), out = PathOf("thin-view.png");
        ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(in), wxBITMAP_TYPE_PNG));
        // The expected view is worked out with the tool's own geometry code and passed as --view,
        // so the size check below confirms that the tool keeps to it.
        const ViewSize view = FitViewToBox(w, h, 600);
        const ProcessResult run = RunWithoutDisplay({"--picture", in, "--view", std::to_string(view.width) + "x" +
                                                     std::to_string(view.height), "--render", out});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const wxImage drawn = Read(out, wxBITMAP_TYPE_PNG);
        ASSERT_EQ(drawn.GetSize(), wxSize(view.width, view.height));
        EXPECT_GE(std::min(view.width, view.height), MinViewSide);
        const bool wide = w > h;
        const int across = wide ? view.height : view.width;
        // Reads the red value at position t across the short side, halfway along the long one.
        // With three rows or columns, t = 0 and t = across - 1 fall in the two border ones and
        // across / 2 in the inside one.
        const auto grey = [&](int t) { return wide ? drawn.GetRed(view.width / 2, t) : drawn.GetRed(t, view.height / 2); };
        EXPECT_NE(grey(across / 2), grey(0)) << "the inside does not show";
        EXPECT_EQ(grey(0), grey(across - 1)) << "the border rows differ";
    }

    // Exceeds the limit by one column, while the largest side itself is among the cases accepted
    // above.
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

namespace
{
// The rows of `image` from `top` on, as a picture of their own.
wxImage RowsFrom(const wxImage& image, int top, int height)
{
    // The result is a copy, so it can be compared after the source image is gone. The rows asked
    // for must lie inside the image.
    return image.GetSubImage(wxRect(0, top, image.GetWidth(), height));
}

// Looks for lettering: all three channels must be under 64, so a strong colour such as pure blue
// does not count as dark.
bool HasDarkPixel(const wxImage& image)
{
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3)
        if (p[0] < 64 && p[1] < 64 && p[2] < 64)
            return true;
    return false;
}

// --caption adds a band below the picture and changes nothing above it;
// without it the picture is the view alone. The band tells the step, so two
// steps' captions differ.
TEST_F(GridPicturesTest, CaptionBandGoesBelowAnUnchangedView)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> args;
        int viewHeight; // of the picture without a caption
    };
    // The legend of the error layer belongs to the picture and not to the caption, so its height
    // is added to the 200 rows of the view.
    const Case cases[] = {
        {"view", {"--mode", "step", "--steps", "60", "--view", "300x200"}, 200},
        {"error layer", {"--error", "--view", "300x200"}, 200 + ErrorLegendHeight},
        {"exact map", {"--exact", "--view", "300x200"}, 200},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string plain = PathOf("plain.png"), captioned = PathOf("captioned.png");
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--render", plain});
        ASSERT_EQ(RunWithoutDisplay(args).exitStatus, 0);
        // The output path has to be the last argument at this point, since back() replaces it. The
        // second run then differs from the first only in its file and in --caption.
        args.back() = captioned;
        args.push_back("--caption");
        const ProcessResult run = RunWithoutDisplay(args);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const wxImage without = Read(plain, wxBITMAP_TYPE_PNG), with = Read(captioned, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(without.IsOk() && with.IsOk());
        EXPECT_EQ(without.GetSize(), wxSize(300, c.viewHeight));
        // Fatal, because the height of the band is the difference of the two, and cutting it out
        // below needs at least one row.
        ASSERT_GT(with.GetHeight(), c.viewHeight);
        EXPECT_EQ(with.GetWidth(), 300);
        EXPECT_TRUE(SamePixels(RowsFrom(with, 0, c.viewHeight), without));
        EXPECT_TRUE(HasDarkPixel(RowsFrom(with, c.viewHeight, with.GetHeight() - c.viewHeight))) << "text in the band";
    }
    // Pictures of step 60 and step 200. No --view is given, so the cut at row 600 counts on a
    // default view of 600 rows and compares the bands alone.
    const std::string at60 = PathOf("at60.png"), at61 = PathOf("at61.png");
    ASSERT_EQ(RunWithoutDisplay({"--mode", "step", "--steps", "60", "--caption", "--render", at60}).exitStatus, 0);
    ASSERT_EQ(RunWithoutDisplay({"--mode", "step", "--steps", "200", "--caption", "--render", at61}).exitStatus, 0);
    const wxImage a = Read(at60, wxBITMAP_TYPE_PNG), b = Read(at61, wxBITMAP_TYPE_PNG);
    ASSERT_EQ(a.GetSize(), b.GetSize());
    EXPECT_FALSE(SamePixels(RowsFrom(a, 600, a.GetHeight() - 600), RowsFrom(b, 600, b.GetHeight() - 600)));

    // The caption needs a picture to go below, so on its own it is refused as a wrong use of the
    // options.
    const ProcessResult alone = RunWithoutDisplay({"--caption"});
    EXPECT_EQ(alone.exitStatus, 2);
    EXPECT_NE(alone.err.find("--caption goes with --render or --animate"), std::string::npos) << alone.err;
}

// Every frame of a captioned animation is the uncaptioned frame with a band
// of one height below; without --caption the file is as it was.
TEST_F(GridPicturesTest, CaptionedAnimationKeepsItsFrames)
{
    for (const bool errorLayer : {false, true})
    {
        SCOPED_TRACE(errorLayer ? "error layer" : "view");
        std::vector<std::string> demo{"--size", "7", "--view", "160x120", "--every", "9"};
        if (errorLayer)
            demo.push_back("--error");
        const std::string plain = PathOf("plain.gif"), captioned = PathOf("captioned.gif");
        std::vector<std::string> args = demo;
        args.insert(args.end(), {"--animate", plain});
        ASSERT_EQ(RunWithoutDisplay(args).exitStatus, 0);
        args.back() = captioned;
        args.push_back("--caption");
        const ProcessResult run = RunWithoutDisplay(args);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const int frames = FrameCount(plain);
        // More than two frames are needed for the loop below: its stride is frames / 3, which
        // would be 0 for fewer, and the loop would not end.
        ASSERT_GT(frames, 2);
        EXPECT_EQ(FrameCount(captioned), frames);
        const int viewHeight = 120 + (errorLayer ? ErrorLegendHeight : 0);
        // -1 means not measured yet. The first frame read sets the height, and the later ones are
        // held to it.
        int bandHeight = -1;
        // Samples the animation instead of decoding it all: with 20 frames the stride is 6, giving
        // frames 0, 6, 12 and 18.
        for (int i = 0; i < frames; i += frames / 3)
        {
            SCOPED_TRACE(i);
            const wxImage without = Read(plain, wxBITMAP_TYPE_GIF, i), with = Read(captioned, wxBITMAP_TYPE_GIF, i);
            ASSERT_EQ(without.GetHeight(), viewHeight);
            if (bandHeight < 0)
                bandHeight = with.GetHeight() - viewHeight;
            EXPECT_GT(bandHeight, 0);
            EXPECT_EQ(with.GetHeight(), viewHeight + bandHeight);
            EXPECT_TRUE(SamePixels(RowsFrom(with, 0, viewHeight), without));
        }
    }
}

// A caption's text is cut at spaces into rows that fit, and what does not
// fit in the rows it may take ends in "...".
TEST(CaptionTextTest, WrapsIntoRowsThatFit)
{
    // The font is dereferenced without a check, so size 6 has to be one the tool has.
    const BitmapFont& font = *FindBitmapFont(6);
    const std::string text = "Scan left-to-right, top-to-bottom, comparing values with those added to the grey mask";
    // Runs from a width that needs many rows to one meant to hold the whole text, so both the cut
    // and the uncut outcome come up.
    for (int width : {60, 150, 300, 2000})
    {
        SCOPED_TRACE(width);
        // A limit of 100 rows is more than this text can fill, as it has fewer than 100
        // characters, so nothing is shortened here.
        const std::vector<std::string> all = WrapCaptionText(font, text, width, 100);
        // Nothing is lost (a word wider than a row is cut inside it, so
        // the spaces are left out of the comparison).
        const auto letters = [](const std::string& s) {
            std::string out;
            for (char c : s)
                if (c != ' ')
                    out += c;
            return out;
        };
        std::string joined;
        for (const std::string& row : all)
        {
            EXPECT_LE(TextWidth(font, row.c_str()), width) << row;
            joined += row;
        }
        EXPECT_EQ(letters(joined), letters(text));
        const std::vector<std::string> two = WrapCaptionText(font, text, width, 2);
        ASSERT_LE(two.size(), 2u);
        // Whether the two-row result is shortened depends on the full one: with three rows or
        // more, the dots must end the second and still fit the width; otherwise both results must
        // be equal.
        if (all.size() > 2)
        {
            EXPECT_EQ(two.back().substr(two.back().size() - 3), "...");
            EXPECT_LE(TextWidth(font, two.back().c_str()), width);
        }
        else
            EXPECT_EQ(two, all);
    }
}
} // namespace

namespace
{
// A folder that cannot be opened gives an empty list, the same as an empty folder. The names are
// sorted because readdir returns them in no set order, and callers compare the list as a whole.
std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str()))
    {
        // Hidden files too: a picture half made would be one.
        while (const dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class SequencePicturesTest : public GridPicturesTest
{
protected:
    // The files go first, because rmdir removes only an empty folder. The base class then deals
    // with the paths from PathOf, among them the folder's own, which by then is no longer there.
    void TearDown() override
    {
        for (const std::string& name : FilesIn(m_folder))
            std::remove((m_folder + "/" + name).c_str());
        rmdir(m_folder.c_str());
        GridPicturesTest::TearDown();
    }

    // Only names the folder and remembers it for TearDown. Whether it exists before the run is up
    // to the test: one leaves its creation to the tool, the other makes it first.
    std::string Folder() { return m_folder = PathOf("slides"); }

    std::string WriteSequence(const std::string& text)
    {
        const std::string path = PathOf("lesson.txt");
        // The stream is a temporary, so it is closed at the end of the statement and the text is
        // complete on disk before the tool starts.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

private:
    std::string m_folder;
};

const std::string Lesson = "title: The grid\n"
                           "text: The cells above the threshold form the object.\n"
                           "state: --size 9 --mode step\n"
                           "\n"
                           "title: After the forward pass\n"
                           "text: Distances have run down and to the right.\n"
                           "state: --size 9 --mode step --break-pass\n"
                           "\n"
                           "title: How exact is it?\n"
                           "text: Orange too far, purple too near.\n"
                           "state: --size 9 --error\n";

// One captioned picture per entry, in order: the entry's view as --render
// draws it, with the caption band below.
TEST_F(SequencePicturesTest, OnePicturePerEntryWithItsCaption)
{
    const std::string folder = Folder(), lesson = WriteSequence(Lesson);
    const ProcessResult run = RunWithoutDisplay({"--sequence", lesson, "--render", folder, "--view", "240x180"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // File names come from the entry's number in two digits and its title, in small letters with
    // hyphens for spaces and without the question mark.
    const std::vector<std::string> expected = {"01-the-grid.png", "02-after-the-forward-pass.png",
                                               "03-how-exact-is-it.png"};
    // Equality of the whole list also rules out left-over files, hidden ones included.
    ASSERT_EQ(FilesIn(folder), expected);
    // The same options as the state lines of Lesson, in the same order; a change to one has to be
    // made in the other.
    const std::vector<std::vector<std::string>> states = {
        {"--size", "9", "--mode", "step"},
        {"--size", "9", "--mode", "step", "--break-pass"},
        {"--size", "9", "--error"}};
    for (size_t i = 0; i < states.size(); ++i)
    {
        SCOPED_TRACE(expected[i]);
        const std::string alone = PathOf("alone.png");
        std::vector<std::string> args = states[i];
        args.insert(args.end(), {"--view", "240x180", "--render", alone});
        ASSERT_EQ(RunWithoutDisplay(args).exitStatus, 0);
        const wxImage view = Read(alone, wxBITMAP_TYPE_PNG);
        const wxImage slide = Read(folder + "/" + expected[i], wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(view.IsOk() && slide.IsOk());
        // The slides carry a band although --caption is not given. Fatal, since the band's height
        // is needed for the cut below.
        ASSERT_GT(slide.GetHeight(), view.GetHeight());
        EXPECT_TRUE(SamePixels(RowsFrom(slide, 0, view.GetHeight()), view));
        EXPECT_TRUE(HasDarkPixel(RowsFrom(slide, view.GetHeight(), slide.GetHeight() - view.GetHeight())));
    }
}

// A malformed sequence, or an entry that cannot be drawn, writes nothing:
// the folder keeps what it held.
TEST_F(SequencePicturesTest, FailuresWriteNoPicture)
{
    const std::string folder = Folder();
    ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
    // Uses the name the first entry's picture would get, so a tool that wrote pictures before
    // checking the later entries would overwrite it and be noticed.
    std::ofstream(folder + "/01-the-grid.png") << "kept";
    const struct
    {
        std::string text;
        const char* says;
    } cases[] = {
        {Lesson + "\ntitle: Broken\nstate: --size 9\n", ": line 13: the entry has no text"},
        {Lesson + "\ntitle: Bad\ntext: A missing file.\nstate: --grey missing.txt\n", ": line 13: --grey"},
        {Lesson + "\ntitle: Bad\ntext: Output.\nstate: --render x.png\n", ": line 13: '--render' cannot be part"},
        {Lesson + "\ntitle: Bad\ntext: Size.\nstate: --size 2\n", ": line 13: --size: expected"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.says);
        const ProcessResult run = RunWithoutDisplay({"--sequence", WriteSequence(c.text), "--render", folder});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // The list must hold that one file and no other, so a picture for any entry or a half-made
        // hidden file fails the test.
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"01-the-grid.png"});
        std::ifstream kept(folder + "/01-the-grid.png");
        std::string contents;
        // Reads up to the first blank, which is enough for the single word written above.
        kept >> contents;
        EXPECT_EQ(contents, "kept");
    }
}
} // namespace
