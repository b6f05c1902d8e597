/*
 * Starts the program for a test, gives tests access to its view and controls, and shuts it down
 * again. The window, the canvas and theDemo are globals, so a test should start only after the
 * previous one has gone through CloseProgram. Window changes take effect while events are handled,
 * so steps that wait for them do so through RunLoopUntil and RunLoopFor.
 */
#include "window_fixture.h"

#include "main_loop.h"
#include "my_app.h"
#include "status_line.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/splitter.h>

#include <cmath>

void WindowTest::SetUp() { ASSERT_TRUE(StartProgram()); }

bool StartProgram(const wxString& picture)
{
    StartDervanel(picture);
    const bool shown = RunLoopUntil([] { return theFrame->IsShownOnScreen() && theCanvas->IsInitialised(); });
    RunLoopFor(50);
    return shown;
}

void WindowTest::TearDown()
{
    // Has to come before CloseProgram, which takes the frame off the screen and clears theFrame.
    if (HasFailure())
        SaveScreenshot();
    CloseProgram();
}

wxSplitterWindow* Splitter() { return wxDynamicCast(theCanvas->GetParent(), wxSplitterWindow); }

wxScrolledWindow* ControlPanel() { return wxDynamicCast(Splitter()->GetWindow2(), wxScrolledWindow); }

bool CloseProgram()
{
    bool closed = true;
    if (theFrame)
    {
        MyFrame* frame = theFrame;
        frame->Close(true);
        // Close deletes the frame later, from the event loop. The lambda only compares the pointer
        // with the list of open windows and does not follow it, since the frame may be gone.
        closed = RunLoopUntil([frame] { return wxTopLevelWindows.Find(frame) == nullptr; });
    }
    SetStatusSink(nullptr);
    theFrame = nullptr;
    theCanvas = nullptr;
    delete[] theDemo.greyImage;
    delete[] theDemo.distanceMap;
    delete[] theDemo.offsetMap;
    // Drops the pointers just freed, so that a later start or close does not meet them.
    theDemo = DemoState{};
    return closed;
}

std::vector<unsigned char> WindowTest::ViewPixels() const
{
    const int W = theDemo.canvasWidth;
    const int H = theDemo.canvasHeight;
    std::vector<unsigned char> bottomUp(3 * static_cast<size_t>(W) * H);
    theCanvas->ReadViewPixels(bottomUp.data());
    std::vector<unsigned char> topDown(bottomUp.size());
    const size_t row = 3 * static_cast<size_t>(W);
    // The bottom row comes first in the source: with H = 4, row 0 here is row 3 there.
    for (int y = 0; y < H; ++y)
        std::copy_n(bottomUp.begin() + (H - 1 - y) * row, row, topDown.begin() + y * row);
    return topDown;
}

Rgb WindowTest::PixelAt(const std::vector<unsigned char>& pixels, int x, int y)
{
    const size_t i = 3 * (static_cast<size_t>(y) * theDemo.canvasWidth + x);
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

wxPoint WindowTest::CellCentre(int x, int y)
{
    // A 600 pixel canvas with 15 cells has cells 40 wide, so the centre of cell 7 is at 7.5 * 40 =
    // 300.
    const double cellWidth = static_cast<double>(theDemo.canvasWidth) / theDemo.gridWidth;
    const double cellHeight = static_cast<double>(theDemo.canvasHeight) / theDemo.gridHeight;
    return {static_cast<int>((x + 0.5) * cellWidth), static_cast<int>((y + 0.5) * cellHeight)};
}

Rgb WindowTest::CellCentrePixel(int x, int y) const
{
    const wxPoint centre = CellCentre(x, y);
    return PixelAt(ViewPixels(), centre.x, centre.y);
}

bool WindowTest::SetViewClientSize(wxSize size)
{
    auto* splitter = static_cast<wxSplitterWindow*>(theCanvas->GetParent());
    // The frame grows first, by 40 more than needed in width so the sash has room; to take the
    // view from 500 to 1300 it widens by 840. The sash then moves by whatever difference remains,
    // measured again after the loop has handled the resize.
    const int extraHeight = size.y - theCanvas->GetClientSize().y;
    const int extraWidth = size.x - theCanvas->GetClientSize().x;
    theFrame->SetSize(theFrame->GetSize() + wxSize(extraWidth + 40, extraHeight));
    RunLoopFor(50);
    splitter->SetSashPosition(splitter->GetSashPosition() + (size.x - theCanvas->GetClientSize().x));
    return RunLoopUntil([size] { return theCanvas->GetClientSize() == size && theDemo.canvasWidth == size.x &&
                                     theDemo.canvasHeight == size.y; });
}

std::string WindowTest::StatusText() { return theFrame->GetStatusBar()->GetStatusText(0).ToStdString(); }

std::string WindowTest::ButtonLabel() { return theFrame->m_demoButton->GetLabel().ToStdString(); }

bool WindowTest::Near(Rgb pixel, float r, float g, float b, int tolerance)
{
    // A wanted level of 0.6 becomes 153, so a tolerance of 2 accepts 151 to 155.
    auto close = [tolerance](int actual, float wanted) {
        return std::abs(actual - static_cast<int>(std::lround(wanted * 255.0f))) <= tolerance;
    };
    return close(pixel.r, r) && close(pixel.g, g) && close(pixel.b, b);
}

void WindowTest::SaveScreenshot() const
{
    if (!theFrame)
        return;
    const wxRect rect = theFrame->GetScreenRect();
    wxScreenDC screen;
    wxBitmap shot(rect.width, rect.height);
    {
        // The inner scope ends the memory DC, which releases the bitmap before it is converted and
        // saved.
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    wxString name = wxString::Format("failed-%s-%s.png", test->test_suite_name(), test->name());
    name.Replace("/", "_"); // parameterised tests have slashes in their names
    wxImage::AddHandler(new wxPNGHandler);
    shot.ConvertToImage().SaveFile(name, wxBITMAP_TYPE_PNG);
    std::fprintf(stderr, "screenshot of the failed test: %s\n", name.utf8_str().data());
}
