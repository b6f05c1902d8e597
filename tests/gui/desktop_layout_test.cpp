#include "main_loop.h"
#include "toolkit_x_server.h"
#include "window_fixture.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/scrolwin.h>
#include <wx/slider.h>
#include <wx/splitter.h>
#include <wx/statbox.h>

#include <string>
#include <vector>

// The main window's layout as the user meets it on a desktop, with or
// without a window manager: the view at its start-up width, the control panel
// whole, and both kept through maximising, restoring and resizing.
namespace
{
int PanelWidth() { return ControlPanel()->GetSize().x; }

// Every control has its full width and lies inside the panel's visible
// area, so nothing is cut off and nothing needs scrolling sideways.
::testing::AssertionResult PanelIsWhole()
{
    wxScrolledWindow* panel = ControlPanel();
    const int visible = panel->GetClientSize().x;
    if (panel->GetVirtualSize().x > visible)
        return ::testing::AssertionFailure() << "the panel needs " << panel->GetVirtualSize().x << " pixels, shows "
                                             << visible;
    for (wxWindow* child : panel->GetChildren())
    {
        const bool control = child->IsKindOf(wxCLASSINFO(wxChoice)) || child->IsKindOf(wxCLASSINFO(wxSlider)) ||
                             child->IsKindOf(wxCLASSINFO(wxButton));
        if (control && child->GetSize().x != controlWidth)
            return ::testing::AssertionFailure() << child->GetClassInfo()->GetClassName() << " is "
                                                 << child->GetSize().x << " wide, not " << controlWidth;
        const wxRect r = child->GetRect();
        if (r.x < 0 || r.GetRight() >= visible)
            return ::testing::AssertionFailure() << "a " << child->GetClassInfo()->GetClassName() << " spans "
                                                 << r.x << " to " << r.GetRight() << " of " << visible;
    }
    return ::testing::AssertionSuccess();
}

class DesktopLayoutTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (HasFatalFailure())
            return;
        // Whatever the window manager still does to a new window is done.
        RunLoopFor(300);
        m_startPanelWidth = PanelWidth();
        m_startFrame = theFrame->GetSize();
    }

    // Waits until the window has settled at a size that `done` accepts.
    static bool Settles(const std::function<bool()>& done)
    {
        const bool held = RunLoopUntil(done, 5000);
        RunLoopFor(200);
        return held && done();
    }

    int m_startPanelWidth = 0;
    wxSize m_startFrame;
};

TEST_F(DesktopLayoutTest, StartsWithTheViewAtItsWidthAndThePanelWhole)
{
    EXPECT_EQ(theCanvas->GetSize().x, 600);
    EXPECT_EQ(theDemo.canvasWidth, 600);
    EXPECT_EQ(Splitter()->GetSashPosition(), 600);
    // The panel holds the controls with the margins the window was made for.
    EXPECT_EQ(m_startPanelWidth, controlWidth + 60 - Splitter()->GetSashSize());
    EXPECT_TRUE(PanelIsWhole());
}

TEST_F(DesktopLayoutTest, MaximiseAndRestoreKeepThePanel)
{
    theFrame->Maximize(true);
    if (WindowManagerRunning())
    {
        // Only a window manager maximises a window.
        ASSERT_TRUE(Settles([this] { return theFrame->IsMaximized() && theFrame->GetSize().x > m_startFrame.x; }));
        EXPECT_GT(theCanvas->GetSize().x, 600);
        EXPECT_EQ(theDemo.canvasWidth, theCanvas->GetClientSize().x);
    }
    else
    {
        RunLoopFor(300);
    }
    EXPECT_EQ(PanelWidth(), m_startPanelWidth);
    EXPECT_TRUE(PanelIsWhole());

    theFrame->Maximize(false);
    ASSERT_TRUE(Settles([this] { return theFrame->GetSize() == m_startFrame; }));
    EXPECT_EQ(theCanvas->GetSize().x, 600);
    EXPECT_EQ(PanelWidth(), m_startPanelWidth);
    EXPECT_TRUE(PanelIsWhole());
}

TEST_F(DesktopLayoutTest, ResizesGoToTheView)
{
    for (int change : {-200, 300, -100})
    {
        SCOPED_TRACE(change);
        const int view = theCanvas->GetSize().x;
        const wxSize frame = theFrame->GetSize();
        theFrame->SetSize(frame.x + change, frame.y);
        ASSERT_TRUE(Settles([&] { return theCanvas->GetSize().x == view + change; }));
        EXPECT_EQ(PanelWidth(), m_startPanelWidth);
        EXPECT_TRUE(PanelIsWhole());
    }
}

// However small the window is asked to be, the view keeps a usable size and
// the panel its width.
TEST_F(DesktopLayoutTest, WindowHasAMinimumSize)
{
    theFrame->SetSize(50, 50);
    RunLoopFor(300);
    EXPECT_GE(theCanvas->GetSize().x, 100);
    EXPECT_GE(theCanvas->GetSize().y, 100);
    EXPECT_EQ(PanelWidth(), m_startPanelWidth);
    EXPECT_TRUE(PanelIsWhole());
    EXPECT_EQ(theDemo.canvasWidth, theCanvas->GetClientSize().x);
}

// The user may widen the panel by dragging the sash; that width then stays
// through later resizes.
TEST_F(DesktopLayoutTest, DraggedSashStaysThroughResizes)
{
    const wxRect splitter = Splitter()->GetScreenRect();
    const int sashX = splitter.x + Splitter()->GetSashPosition() + Splitter()->GetSashSize() / 2;
    const int y = splitter.y + splitter.height / 2;
    ASSERT_TRUE(Xdo("mousemove --sync " + std::to_string(sashX) + " " + std::to_string(y) + " mousedown 1"));
    ASSERT_TRUE(Xdo("mousemove --sync " + std::to_string(sashX - 50) + " " + std::to_string(y) + " mouseup 1"));
    ASSERT_TRUE(Settles([this] { return PanelWidth() == m_startPanelWidth + 50; }));
    EXPECT_EQ(theCanvas->GetSize().x, 550);

    const wxSize frame = theFrame->GetSize();
    theFrame->SetSize(frame.x + 80, frame.y);
    ASSERT_TRUE(Settles([] { return theCanvas->GetSize().x == 630; }));
    EXPECT_EQ(PanelWidth(), m_startPanelWidth + 50);
}
} // namespace
