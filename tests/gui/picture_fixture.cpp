/*
 * Sends pictures through the program's load and save commands and checks the result. Load, Save
 * and the cancel calls first store an answer, then send the menu event; AnswerDialog, installed by
 * SetUp, passes that answer on where a file dialog would open. The answer and the call records are
 * shared by the whole process, so SetUp resets them for each test. Snapshots taken around a
 * command show what it changed, and the picture helpers make the input and read files back.
 */
#include "picture_fixture.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/slider.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace
{
// What the test's file dialog answers next.
struct DialogAnswer
{
    // A default-made answer is a cancel; SetUp and the cancel calls rely on this.
    bool accept = false;
    std::string path;
    int filter = 0;
};

// Not used up by a dialog: it stays in force until the next Load, Save or cancel replaces it.
DialogAnswer answer;
int dialogCalls = 0;
bool lastDialogWasSave = false;

bool AnswerDialog(wxWindow*, bool save, FileChoice& choice)
{
    // Counted before the answer is looked at, so a cancelled dialog counts too. A cancel leaves
    // `choice` untouched.
    ++dialogCalls;
    lastDialogWasSave = save;
    if (!answer.accept)
        return false;
    choice.path = wxString::FromUTF8(answer.path);
    choice.filterIndex = answer.filter;
    return true;
}

void RunMenuCommand(int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(theFrame);
    // ProcessEvent runs the handler before it returns, so a test can check the outcome right after
    // Load or Save.
    theFrame->GetEventHandler()->ProcessEvent(command);
}

void EnsureHandler(wxBitmapType type)
{
    // The handler list is global to wxImage, and the program may have registered the type already;
    // the check avoids a duplicate. The list owns the handlers it is given, so nothing here
    // deletes them.
    if (wxImage::FindHandler(type))
        return;
    switch (type)
    {
    case wxBITMAP_TYPE_BMP: wxImage::AddHandler(new wxBMPHandler); break;
    case wxBITMAP_TYPE_PNG: wxImage::AddHandler(new wxPNGHandler); break;
    case wxBITMAP_TYPE_JPEG: wxImage::AddHandler(new wxJPEGHandler); break;
    case wxBITMAP_TYPE_TIFF: wxImage::AddHandler(new wxTIFFHandler); break;
    default: wxImage::AddHandler(new wxPNMHandler); break;
    }
}

std::vector<int> Copy(const int* array, long long count)
{
    // An array not allocated yet becomes an empty vector, whatever the count.
    return array ? std::vector<int>(array, array + count) : std::vector<int>{};
}
} // namespace

ProgramSnapshot ProgramSnapshot::Take()
{
    const DemoState& s = theDemo;
    // Widened before the multiplication, so the product is not computed in int.
    const long long cells = static_cast<long long>(s.gridWidth) * s.gridHeight;
    ProgramSnapshot shot;
    // Copies the array pointers, not the arrays; the contents are copied separately below, or
    // later changes would show in the snapshot. Offsets take two ints a cell: 450 for a 15 x 15
    // grid.
    shot.fields = s;
    shot.grey = Copy(s.greyImage, cells);
    shot.distances = Copy(s.distanceMap, cells);
    shot.offsets = Copy(s.offsetMap, 2 * cells);
    MyFrame* f = theFrame;
    shot.inputSelection = f->m_inputChoice->GetSelection();
    shot.transformSelection = f->m_transformChoice->GetSelection();
    shot.modeSelection = f->m_demoModeChoice->GetSelection();
    shot.sizeValue = f->m_sizeSlider->GetValue();
    shot.sizeMin = f->m_sizeSlider->GetMin();
    shot.sizeMax = f->m_sizeSlider->GetMax();
    shot.sizeEnabled = f->m_sizeSlider->IsEnabled();
    shot.thresholdValue = f->m_thresholdSlider->GetValue();
    shot.thresholdMin = f->m_thresholdSlider->GetMin();
    shot.thresholdMax = f->m_thresholdSlider->GetMax();
    shot.speedValue = f->m_speedSlider->GetValue();
    shot.buttonLabel = f->m_demoButton->GetLabel().utf8_string();
    shot.buttonEnabled = f->m_demoButton->IsEnabled();
    shot.timerRunning = f->m_timer->IsRunning();
    shot.status = f->GetStatusBar()->GetStatusText(0).utf8_string();
    return shot;
}

// Expects snapshots named `a` and `b` in scope. EXPECT_EQ rather than ASSERT_EQ, so one run
// reports all differing members.
#define DERVANEL_EXPECT_SAME(member) EXPECT_EQ(a.member, b.member) << #member " differs"

// Leaves out the array addresses, the transform, the demo mode, the scan position and the timer,
// so snapshots that differ only in those still match.
void ExpectSameInput(const ProgramSnapshot& a, const ProgramSnapshot& b)
{
    DERVANEL_EXPECT_SAME(fields.gridWidth);
    DERVANEL_EXPECT_SAME(fields.gridHeight);
    DERVANEL_EXPECT_SAME(fields.threshold);
    DERVANEL_EXPECT_SAME(fields.greyMin);
    DERVANEL_EXPECT_SAME(fields.greyMax);
    DERVANEL_EXPECT_SAME(fields.inputPattern);
    DERVANEL_EXPECT_SAME(fields.stage);
    DERVANEL_EXPECT_SAME(grey);
    DERVANEL_EXPECT_SAME(distances);
    DERVANEL_EXPECT_SAME(inputSelection);
    DERVANEL_EXPECT_SAME(sizeEnabled);
    DERVANEL_EXPECT_SAME(sizeValue);
    DERVANEL_EXPECT_SAME(thresholdValue);
    DERVANEL_EXPECT_SAME(thresholdMin);
    DERVANEL_EXPECT_SAME(thresholdMax);
    DERVANEL_EXPECT_SAME(buttonLabel);
    DERVANEL_EXPECT_SAME(status);
}

// The canvas size counts as well, so the view must not be resized between the two snapshots.
void ExpectUnchanged(const ProgramSnapshot& a, const ProgramSnapshot& b)
{
    ExpectSameInput(a, b);
    // The same arrays, not only the same contents.
    DERVANEL_EXPECT_SAME(fields.greyImage);
    DERVANEL_EXPECT_SAME(fields.distanceMap);
    DERVANEL_EXPECT_SAME(fields.offsetMap);
    DERVANEL_EXPECT_SAME(fields.canvasWidth);
    DERVANEL_EXPECT_SAME(fields.canvasHeight);
    DERVANEL_EXPECT_SAME(fields.scanX);
    DERVANEL_EXPECT_SAME(fields.scanY);
    DERVANEL_EXPECT_SAME(fields.demoSpeed);
    DERVANEL_EXPECT_SAME(fields.demoMode);
    DERVANEL_EXPECT_SAME(fields.transformType);
    DERVANEL_EXPECT_SAME(offsets);
    DERVANEL_EXPECT_SAME(transformSelection);
    DERVANEL_EXPECT_SAME(modeSelection);
    DERVANEL_EXPECT_SAME(sizeMin);
    DERVANEL_EXPECT_SAME(sizeMax);
    DERVANEL_EXPECT_SAME(speedValue);
    DERVANEL_EXPECT_SAME(buttonEnabled);
    DERVANEL_EXPECT_SAME(timerRunning);
}

#undef DERVANEL_EXPECT_SAME

void PictureTest::SetUp()
{
    InteractionTest::SetUp();
    MyFrame::SetFileChooser(AnswerDialog);
    answer = DialogAnswer{};
    dialogCalls = 0;
    lastDialogWasSave = false;
    namespace fs = std::filesystem;
    // The random suffix keeps test processes that run at the same time out of each other's
    // folders.
    const fs::path folder =
        fs::temp_directory_path() / ("dervanel-pictures-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    m_folder = folder.string();
}

void PictureTest::TearDown()
{
    MyFrame::SetFileChooser(nullptr);
    // With an error code remove_all reports a failed deletion there instead of throwing, so a
    // leftover file does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
    InteractionTest::TearDown();
}

void PictureTest::Load(const std::string& path, int filter)
{
    // Must be set before the command, which asks the chooser while it runs.
    answer = {true, path, filter};
    RunMenuCommand(ID_LOAD_DATA);
}

void PictureTest::Save(const std::string& path, int filter)
{
    answer = {true, path, filter};
    RunMenuCommand(ID_SAVE_VIEW);
}

void PictureTest::CancelLoad()
{
    answer = DialogAnswer{};
    RunMenuCommand(ID_LOAD_DATA);
}

void PictureTest::CancelSave()
{
    answer = DialogAnswer{};
    RunMenuCommand(ID_SAVE_VIEW);
}

int PictureTest::DialogCalls() { return dialogCalls; }

bool PictureTest::LastDialogWasSave() { return lastDialogWasSave; }

std::string PictureTest::PathOf(const std::string& name) const { return m_folder + "/" + name; }

void PictureTest::WritePicture(const wxImage& image, const std::string& path, wxBitmapType type)
{
    EnsureHandler(type);
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure itself.
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), type)) << "cannot write the fixture " << path;
}

wxImage PictureTest::ReadPicture(const std::string& path, wxBitmapType type)
{
    EnsureHandler(type);
    wxImage image;
    // The result is not returned, so callers tell a failed read by IsOk() on the image.
    image.LoadFile(wxString::FromUTF8(path), type);
    return image;
}

std::string PictureTest::FileStart(const std::string& path, size_t count)
{
    std::ifstream file(path, std::ios::binary);
    std::string start(count, '\0');
    file.read(&start[0], static_cast<std::streamsize>(count));
    // Cuts the buffer to what was read: a 3 byte file asked for 8 gives 3 characters, a missing
    // file an empty string.
    start.resize(static_cast<size_t>(file.gcount()));
    return start;
}

wxBitmapType FilterType(int filter)
{
    static const wxBitmapType types[] = {wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG,
                                         wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_PNM};
    // `filter` must be 0 to 4, in the order of the table.
    return types[filter];
}

wxImage GreyPicture(const std::vector<std::vector<int>>& rows)
{
    const int H = static_cast<int>(rows.size());
    // The first row sets the width, so there must be one, and the others need at least as many
    // values, each from 0 to 255.
    const int W = static_cast<int>(rows.front().size());
    wxImage image(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const auto v = static_cast<unsigned char>(rows[y][x]);
            image.SetRGB(x, y, v, v, v);
        }
    return image;
}

wxImage ColourPicture(int width, int height)
{
    // Only the upper end is clamped. Green falls to 20 at y = 6 and would be negative at y = 7, so
    // heights up to 7 keep it in range. Red reaches 255 at x = 7 and stays there.
    auto level = [](int value) { return static_cast<unsigned char>(std::min(value, 255)); };
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, level(10 + 35 * x), level(200 - 30 * y), level(7 * x * y + 1));
    return image;
}

void PictureTest::ExpectPictureLoaded(const wxImage& picture, int tolerance)
{
    const int W = picture.GetWidth();
    const int H = picture.GetHeight();
    // Returns on a wrong size, before the loops index the program's arrays with the picture's
    // width.
    ASSERT_EQ(theDemo.gridWidth, W);
    ASSERT_EQ(theDemo.gridHeight, H);
    const int* grey = theDemo.greyImage;
    int largest = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const bool border = x == 0 || y == 0 || x == W - 1 || y == H - 1;
            // Integer division drops the remainder: 80, 110 and 43 give 77.
            const int mean = (picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y)) / 3;
            if (border)
            {
                EXPECT_EQ(grey[y * W + x], 0) << "border cell (" << x << ", " << y << ")";
            }
            else
            {
                EXPECT_LE(std::abs(grey[y * W + x] - mean), tolerance) << "cell (" << x << ", " << y << ")";
            }
            // Taken from the program's grey levels, not the picture's, so the range checks below
            // stay exact even when `tolerance` lets single cells differ.
            largest = std::max(largest, grey[y * W + x]);
        }
    EXPECT_EQ(theDemo.greyMin, 0);
    EXPECT_EQ(theDemo.greyMax, largest);
    EXPECT_EQ(theDemo.threshold, largest / 2);
    EXPECT_EQ(theFrame->m_thresholdSlider->GetMin(), 0);
    EXPECT_EQ(theFrame->m_thresholdSlider->GetMax(), largest);
    EXPECT_EQ(theFrame->m_thresholdSlider->GetValue(), largest / 2);
    EXPECT_EQ(theDemo.inputPattern, BlankInput);
    EXPECT_EQ(theFrame->m_inputChoice->GetSelection(), BlankInput);
    EXPECT_EQ(theFrame->m_inputChoice->GetStringSelection(), "Blank (use mouse to draw)");
    EXPECT_FALSE(theFrame->m_sizeSlider->IsEnabled());
    // The enabled button rules out "Complete transform", so call this in one of the demo modes.
    EXPECT_TRUE(ControllerIs("Start demo", true, false, 1));
    for (int i = 0; i < W * H; ++i)
        EXPECT_EQ(theDemo.distanceMap[i], grey[i] > theDemo.threshold ? 1 : -1) << "cell " << i;
}
