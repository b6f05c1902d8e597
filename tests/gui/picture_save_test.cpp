#include "picture_fixture.h"

#include "common/file_size_limit.h"

#include <wx/choice.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
Rgb PixelOf(const wxImage& image, wxPoint at)
{
    return {image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y)};
}

// Mean and largest difference of two RGB buffers of the same size.
struct Difference
{
    double mean;
    int largest;
};

Difference Compare(const unsigned char* a, const std::vector<unsigned char>& b)
{
    long long sum = 0;
    int largest = 0;
    for (size_t i = 0; i < b.size(); ++i)
    {
        const int d = std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
        sum += d;
        largest = std::max(largest, d);
    }
    return {b.empty() ? 0.0 : static_cast<double>(sum) / static_cast<double>(b.size()), largest};
}

class SaveTest : public PictureTest
{
protected:
    // Single step demo two cells into the forward scan: the scan cell (2, 1)
    // near the top is grey 0.6, the matching cell (2, 13) near the bottom is not.
    static bool ShowScanNearTheTop()
    {
        return ClickDemoButton() && ClickDemoButton() && ClickDemoButton() && theDemo.scanX == 2 &&
               theDemo.scanY == 1;
    }
};

struct SaveFormatCase
{
    const char* name;
    int filter;
    const char* file;
    bool lossless;
};

class SaveFormatTest : public SaveTest, public ::testing::WithParamInterface<SaveFormatCase>
{
};

// The saved picture is the view: its size, upright, pixel for pixel (JPEG
// within its loss), and saving changes nothing in the program.
TEST_P(SaveFormatTest, PictureIsTheViewUpright)
{
    const SaveFormatCase c = GetParam();
    ASSERT_TRUE(ShowScanNearTheTop());
    const ProgramSnapshot before = ProgramSnapshot::Take();
    const std::string path = PathOf(c.file);

    Save(path, c.filter);
    EXPECT_TRUE(LastDialogWasSave());
    ExpectUnchanged(before, ProgramSnapshot::Take());
    const wxImage saved = ReadPicture(path, FilterType(c.filter));
    ASSERT_TRUE(saved.IsOk()) << "no readable picture at " << path;
    ASSERT_EQ(saved.GetWidth(), theDemo.canvasWidth);
    ASSERT_EQ(saved.GetHeight(), theDemo.canvasHeight);

    const int tolerance = c.lossless ? 2 : 12;
    EXPECT_TRUE(Near(PixelOf(saved, CellCentre(2, 1)), 0.6f, 0.6f, 0.6f, tolerance)) << "scan cell not at the top";
    EXPECT_FALSE(Near(PixelOf(saved, CellCentre(2, 13)), 0.6f, 0.6f, 0.6f, tolerance));

    const Difference d = Compare(saved.GetData(), ViewPixels());
    if (c.lossless)
    {
        EXPECT_EQ(d.largest, 0) << "mean difference " << d.mean;
    }
    else
    {
        EXPECT_LT(d.mean, 8.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, SaveFormatTest,
                         ::testing::Values(SaveFormatCase{"WindowsBitmap", 0, "view.bmp", true},
                                           SaveFormatCase{"Png", 1, "view.png", true},
                                           SaveFormatCase{"Jpeg", 2, "view.jpg", false},
                                           SaveFormatCase{"Tiff", 3, "view.tiff", true},
                                           SaveFormatCase{"PixMap", 4, "view.pnm", true}),
                         [](const ::testing::TestParamInfo<SaveFormatCase>& p) { return std::string(p.param.name); });

struct SignatureCase
{
    const char* name;
    int filter;
    const char* file; // the typed name suggests another format
    std::string signatures[2];
};

class SaveSignatureTest : public SaveTest, public ::testing::WithParamInterface<SignatureCase>
{
};

// The filter decides the format, whatever the extension of the typed name.
TEST_P(SaveSignatureTest, FileHasTheFormatOfTheFilter)
{
    const SignatureCase c = GetParam();
    const std::string path = PathOf(c.file);
    Save(path, c.filter);
    const std::string start = FileStart(path, 4);
    const auto startsWith = [&start](const std::string& signature) {
        return !signature.empty() && start.compare(0, signature.size(), signature) == 0;
    };
    EXPECT_TRUE(startsWith(c.signatures[0]) || startsWith(c.signatures[1]))
        << "the file starts with \"" << start << "\"";
    // Only the handler of the chosen format stays registered.
    ASSERT_EQ(wxImage::GetHandlers().GetCount(), 1u);
    EXPECT_EQ(static_cast<wxImageHandler*>(wxImage::GetHandlers().GetFirst()->GetData())->GetType(),
              FilterType(c.filter));
}

INSTANTIATE_TEST_SUITE_P(
    Filters, SaveSignatureTest,
    ::testing::Values(SignatureCase{"PixMapAsPng", 4, "view.png", {"P6", ""}},
                      SignatureCase{"WindowsBitmapAsPng", 0, "view.png", {"BM", ""}},
                      SignatureCase{"PngAsJpeg", 1, "view.jpg", {"\x89PNG", ""}},
                      SignatureCase{"JpegAsBitmap", 2, "view.bmp", {"\xFF\xD8\xFF", ""}},
                      SignatureCase{"TiffAsPixMap", 3, "view.pnm", {std::string("II*\0", 4), std::string("MM\0*", 4)}}),
    [](const ::testing::TestParamInfo<SignatureCase>& p) { return std::string(p.param.name); });

// A view whose rows are not a multiple of four bytes long is saved at its
// width, with every row where it belongs.
TEST_F(SaveTest, ViewSixHundredOnePixelsWideSavesWithoutSkew)
{
    ASSERT_TRUE(SetViewClientSize(wxSize(601, theDemo.canvasHeight)));
    ASSERT_EQ(theDemo.canvasWidth, 601);
    // A vertical stripe: column 7 drawn inside the object, from row 1 to 13.
    SelectChoice(theFrame->m_inputChoice, BlankInput);
    std::vector<wxPoint> stroke{{2, 2}};
    for (int y = 1; y <= 13; ++y)
        stroke.push_back(CellMiddle(7, y));
    ASSERT_TRUE(DragInView(MouseButton::Left, stroke));

    Save(PathOf("wide.png"), 1);
    const wxImage saved = ReadPicture(PathOf("wide.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(saved.IsOk());
    ASSERT_EQ(saved.GetWidth(), 601);
    ASSERT_EQ(saved.GetHeight(), theDemo.canvasHeight);
    EXPECT_EQ(Compare(saved.GetData(), ViewPixels()).largest, 0);

    // Down the whole stripe, its middle column stays grey 0.6 and the columns
    // beside it grey 0.8; only the white grid lines cross them.
    const int white = 255;
    int checkedRows = 0;
    for (int y = FirstPixelOfRow(1); y < FirstPixelOfRow(14); ++y)
    {
        const Rgb stripe = PixelOf(saved, {CellMiddle(7, 0).x, y});
        if (stripe.r == white && stripe.g == white && stripe.b == white)
            continue;
        ++checkedRows;
        ASSERT_TRUE(Near(stripe, 0.6f, 0.6f, 0.6f)) << "row " << y << " of the stripe";
        ASSERT_TRUE(Near(PixelOf(saved, {CellMiddle(6, 0).x, y}), 0.8f, 0.8f, 0.8f)) << "row " << y << " left";
        ASSERT_TRUE(Near(PixelOf(saved, {CellMiddle(8, 0).x, y}), 0.8f, 0.8f, 0.8f)) << "row " << y << " right";
    }
    EXPECT_GT(checkedRows, theDemo.canvasHeight * 3 / 4);
}

// A folder that does not exist cannot take the picture: an error names the
// file and nothing else happens.
TEST_F(SaveTest, UnwritablePathIsReportedAndChangesNothing)
{
    ASSERT_TRUE(ClickDemoButton());
    const ProgramSnapshot before = ProgramSnapshot::Take();
    const std::string path = PathOf("missing-folder/view.png");

    LogCapture log;
    Save(path, 1);
    EXPECT_FALSE(log.Errors().empty());
    bool named = false;
    for (const std::string& error : log.Errors())
        named = named || error.find(path) != std::string::npos;
    EXPECT_TRUE(named) << "errors logged:\n" << log.AllErrors();
    EXPECT_FALSE(std::filesystem::exists(path));
    ExpectUnchanged(before, ProgramSnapshot::Take());
}

// A write that fails part way (here the process's file-size limit) is
// reported with the file's name and leaves the file that was there, and
// nothing else, in the folder.
TEST_F(SaveTest, FailedWriteKeepsTheOldFileAndIsReported)
{
    ASSERT_TRUE(ClickDemoButton());
    const ProgramSnapshot before = ProgramSnapshot::Take();
    const std::string path = PathOf("view.png");
    const std::string old = "the picture saved before\n";
    std::ofstream(path, std::ios::binary) << old;

    LogCapture log;
    {
        const FileSizeLimit limit(4096);
        Save(path, 1);
    }
    bool named = false;
    for (const std::string& error : log.Errors())
        named = named || error.find(path) != std::string::npos;
    EXPECT_TRUE(named) << "errors logged:\n" << log.AllErrors();
    std::ifstream kept(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), old);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(PathOf("")))
        ++files;
    EXPECT_EQ(files, 1) << "a temporary file was left";
    ExpectUnchanged(before, ProgramSnapshot::Take());

    // Without the limit the same save replaces it.
    Save(path, 1);
    EXPECT_TRUE(ReadPicture(path, wxBITMAP_TYPE_PNG).IsOk());
}

TEST_F(SaveTest, CancelledDialogWritesNothing)
{
    const ProgramSnapshot before = ProgramSnapshot::Take();
    const size_t handlers = wxImage::GetHandlers().GetCount();
    CancelSave();
    EXPECT_EQ(DialogCalls(), 1);
    EXPECT_TRUE(LastDialogWasSave());
    ExpectUnchanged(before, ProgramSnapshot::Take());
    EXPECT_EQ(wxImage::GetHandlers().GetCount(), handlers) << "the handlers were touched";
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("")));
}

// Saving does not touch the demo: a running animation goes on.
TEST_F(SaveTest, SavingKeepsTheAnimationRunning)
{
    ASSERT_TRUE(Reach(ControllerState::Running));
    Save(PathOf("running.png"), 1);
    EXPECT_TRUE(std::filesystem::exists(PathOf("running.png")));
    EXPECT_EQ(ButtonLabel(), "Pause demo");
    EXPECT_TRUE(theFrame->m_timer->IsRunning());
    const int scanX = theDemo.scanX;
    EXPECT_TRUE(RunLoopUntil([&] { return theDemo.scanX != scanX; })) << "the scan does not move on";
}
} // namespace
