#include "main_loop.h"
#include "render_checks.h"
#include "toolkit_x_server.h"

#include <wx/choice.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// The view on a scaled display: GL draws in physical pixels, while the
// toolkit, the demo's canvas size and the mouse work in logical ones.
class HiDpiTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (HasFatalFailure())
            return;
        m_scale = theCanvas->GetContentScaleFactor();
        // Run with GDK_SCALE set, these tests must really see a scaled display.
        if (const char* scale = std::getenv("GDK_SCALE"))
        {
            ASSERT_DOUBLE_EQ(m_scale, std::atof(scale));
        }
    }

    // The X server keeps no pixels for the parts of a window off the screen,
    // and the start-up window is larger than a scaled virtual screen.
    static void FitOnScreen()
    {
        const wxSize screen = wxGetDisplaySize();
        const wxSize size = theFrame->GetSize();
        theFrame->SetSize(0, 0, std::min(size.x, screen.x - 20), std::min(size.y, screen.y - 40));
        ASSERT_TRUE(RunLoopUntil([screen] {
            const wxSize client = theCanvas->GetClientSize();
            return theFrame->GetScreenRect().GetBottom() < screen.y && theDemo.canvasWidth == client.x &&
                   theDemo.canvasHeight == client.y;
        }));
        theCanvas->Refresh(false);
        theCanvas->Update();
        RunLoopFor(50);
    }

    int Physical(int logical) const { return static_cast<int>(std::lround(logical * m_scale)); }

    double m_scale = 1;
};

TEST_F(HiDpiTest, ViewSizesStayInLogicalPixels)
{
    const wxSize client = theCanvas->GetClientSize();
    EXPECT_EQ(theDemo.canvasWidth, client.x);
    EXPECT_EQ(theDemo.canvasHeight, client.y);
    EXPECT_EQ(theDemo.canvasWidth, 600);
    // The saved view is drawn at that logical size, whole.
    EXPECT_EQ(CellsOffTheRules(ViewPixels()), "");
}

TEST_F(HiDpiTest, GridFillsEveryPhysicalPixelOfTheView)
{
    ASSERT_NO_FATAL_FAILURE(FitOnScreen());
    const ServerImage shown = ReadViewFromServer();
    ASSERT_GT(shown.width, 0) << "the view could not be read from the X server";
    EXPECT_EQ(shown.width, Physical(theDemo.canvasWidth));
    EXPECT_EQ(shown.height, Physical(theDemo.canvasHeight));

    // The corner cells reach the far corners (a viewport in logical pixels
    // would leave all but the lower left quarter black).
    const int W = shown.width;
    const int H = shown.height;
    EXPECT_EQ(CornersOffTheRules(W, H, 4, [&shown](int x, int y) { return shown.At(x, y); }), "");
    // Every cell where the logical mapping puts it.
    for (int y = 0; y < theDemo.gridHeight; ++y)
        for (int x = 0; x < theDemo.gridWidth; ++x)
        {
            const wxPoint centre = CellCentre(x, y);
            const Colour cell = RuleColour(x, y);
            const Rgb pixel = shown.At(Physical(centre.x), Physical(centre.y));
            EXPECT_TRUE(Near(pixel, cell.r, cell.g, cell.b)) << "cell " << x << "," << y;
        }
    // The outer grid lines lie on the view's physical border.
    EXPECT_TRUE(IsWhite(shown.At(0, H / 2)));
    EXPECT_TRUE(IsWhite(shown.At(W - 1, H / 2)));
    EXPECT_TRUE(IsWhite(shown.At(W / 2, 0)));
    EXPECT_TRUE(IsWhite(shown.At(W / 2, H - 1)));
}

TEST_F(HiDpiTest, DrawingWithTheMouseHitsTheCellUnderThePointer)
{
    ASSERT_NO_FATAL_FAILURE(FitOnScreen());
    SelectChoice(theFrame->m_inputChoice, BlankInput);
    const struct
    {
        int x, y;
    } cells[] = {{3, 4}, {11, 9}, {1, 13}, {13, 1}};
    wxUIActionSimulator mouse;
    for (const auto& cell : cells)
    {
        SCOPED_TRACE(::testing::Message() << "cell " << cell.x << "," << cell.y);
        const wxPoint centre = CellCentre(cell.x, cell.y);
        const CellPosition mapped = CellUnderPointer(centre.x, centre.y, theDemo);
        ASSERT_EQ(mapped.x, cell.x);
        ASSERT_EQ(mapped.y, cell.y);

        const int index = cell.y * theDemo.gridWidth + cell.x;
        mouse.MouseMove(theCanvas->ClientToScreen(centre));
        mouse.MouseDown();
        mouse.MouseMove(theCanvas->ClientToScreen(centre + wxPoint(3, 3)));
        mouse.MouseUp();
        ASSERT_TRUE(RunLoopUntil([&] { return theDemo.greyImage[index] == theDemo.greyMax; }));
        RunLoopFor(30);

        const ServerImage shown = ReadViewFromServer();
        ASSERT_GT(shown.width, 0);
        EXPECT_TRUE(Near(shown.At(Physical(centre.x), Physical(centre.y)), 0.6f, 0.6f, 0.6f));
    }
    // Nothing else was drawn.
    int drawn = 0;
    for (int i = 0; i < theDemo.gridWidth * theDemo.gridHeight; ++i)
        drawn += theDemo.greyImage[i] == theDemo.greyMax;
    EXPECT_EQ(drawn, 4);
}
} // namespace
