/*
 * Checks the main window's choices, sliders, menus, ids, layout, scrolling and icon against fixed
 * expected values. The fixture starts the real program before each test body and closes it
 * afterwards, so the tests read the live objects through theFrame, theCanvas and theDemo and may
 * resize the window without putting it back. Most tests only compare the state after start-up; the
 * resizing and scrolling tests also run the event loop, because a new size reaches the view and
 * the panel through events. Tables of cases carry the expectations, and a trace names the failing
 * row.
 */
#include "main_loop.h"
#include "toolkit_x_server.h"
#include "window_fixture.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/slider.h>
#include <wx/splitter.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

namespace
{
using WindowLayoutTest = WindowTest;

// Reads the entries back by index, so comparing the result with a list checks their order and
// number as well as their text.
std::vector<std::string> Entries(const wxChoice* choice)
{
    std::vector<std::string> entries;
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        entries.push_back(choice->GetString(i).ToStdString());
    return entries;
}

// The panel's child whose label is `text` (static texts and group boxes).
wxWindow* PanelChildLabelled(const wxString& text)
{
    // Only direct children of the panel are searched, and the first match wins. The class test
    // keeps a button or other control with the same label from being taken for a text or a group
    // box.
    for (wxWindow* child : ControlPanel()->GetChildren())
        if ((child->IsKindOf(wxCLASSINFO(wxStaticText)) || child->IsKindOf(wxCLASSINFO(wxStaticBox))) &&
            child->GetLabel() == text)
            return child;
    // Callers must check for null; the stacking test does so with an assertion before it uses the
    // window.
    return nullptr;
}

TEST_F(WindowLayoutTest, ChoicesListTheirEntriesInOrderWithTheStartUpSelection)
{
    struct Case
    {
        const char* name;
        wxChoice* choice;
        std::vector<std::string> entries;
        // Counted from 0, so 1 stands for the second entry, for example "Chamfer transform".
        int selection;
    };
    // The table is built inside the test body because theFrame's controls exist only once the
    // fixture has started the program.
    const Case cases[] = {
        {"transform", theFrame->m_transformChoice,
         {"City block transform", "Chamfer transform", "Euclidean city block", "Euclidean chamfer"}, 1},
        {"input", theFrame->m_inputChoice,
         {"Blank (use mouse to draw)", "Circular function", "Rectangular function", "Single pixel"}, 1},
        {"demo mode", theFrame->m_demoModeChoice, {"Complete transform", "Single step demo", "Animated demo"}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Entries(c.choice), c.entries);
        EXPECT_EQ(c.choice->GetSelection(), c.selection);
        EXPECT_TRUE(c.choice->IsEnabled());
    }
}

TEST_F(WindowLayoutTest, SlidersShowTheirStartUpValueAndRange)
{
    struct Case
    {
        const char* name;
        wxSlider* slider;
        int value, minimum, maximum;
    };
    const Case cases[] = {
        {"size", theFrame->m_sizeSlider, 15, 10, 400},
        {"threshold", theFrame->m_thresholdSlider, 70, 0, 100},
        {"speed", theFrame->m_speedSlider, 1, 1, 1000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.slider->GetValue(), c.value);
        EXPECT_EQ(c.slider->GetMin(), c.minimum);
        EXPECT_EQ(c.slider->GetMax(), c.maximum);
        EXPECT_TRUE(c.slider->IsEnabled());
        // A horizontal slider that shows its value and its range as text.
        EXPECT_TRUE(c.slider->HasFlag(wxSL_HORIZONTAL));
        EXPECT_TRUE(c.slider->HasFlag(wxSL_LABELS));
    }
}

// Title, button, stopped timer and empty status text are checked by the
// start-up test; these are the parts of the frame it does not look at.
TEST_F(WindowLayoutTest, FrameIsTheShownTopWindowOwningTimerAndStatusLine)
{
    EXPECT_TRUE(theFrame->IsShown());
    EXPECT_EQ(wxTheApp->GetTopWindow(), theFrame);
    EXPECT_EQ(theFrame->m_timer->GetId(), 6011);
    EXPECT_EQ(theFrame->m_timer->GetOwner(), theFrame);
    // Must stop the test when it fails, since the next line calls through this pointer.
    ASSERT_NE(theFrame->GetStatusBar(), nullptr);
    EXPECT_EQ(theFrame->GetStatusBar()->GetFieldsCount(), 1);
}

TEST_F(WindowLayoutTest, MenusHoldTheirItemsInOrder)
{
    struct Item
    {
        int id;
        const char* label;
    };
    struct Menu
    {
        const char* title;
        wxMenu* menu;
        std::vector<Item> items;
    };
    const Menu menus[] = {
        {"&File", theFrame->m_fileMenu, {{6002, "&Load data"}, {6001, "Save &view"}, {6000, "&Quit"}}},
        {"&Help", theFrame->m_helpMenu, {{6003, "&About"}}},
    };
    wxMenuBar* bar = theFrame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    // The loop below indexes both the bar and the table up to 2, so a different number of menus
    // has to end the test here.
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    for (size_t m = 0; m < 2; ++m)
    {
        const Menu& want = menus[m];
        SCOPED_TRACE(want.title);
        EXPECT_EQ(bar->GetMenuLabel(m), want.title);
        // Compares pointers, not contents: the menu in the bar must be the very object the frame
        // keeps in its member.
        EXPECT_EQ(bar->GetMenu(m), want.menu);
        const wxMenuItemList& items = want.menu->GetMenuItems();
        // Guards want.items[i] below, which would run past its end if the menu had more items than
        // the table.
        ASSERT_EQ(items.size(), want.items.size());
        size_t i = 0;
        for (const wxMenuItem* item : items)
        {
            EXPECT_EQ(item->GetId(), want.items[i].id);
            EXPECT_EQ(item->GetItemLabel(), want.items[i].label);
            EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
            EXPECT_EQ(item->GetHelp(), "");
            EXPECT_TRUE(item->IsEnabled());
            ++i;
        }
    }
}

TEST_F(WindowLayoutTest, ControlsCarryTheirWindowIds)
{
    const std::pair<int, wxWindow*> controls[] = {
        {6004, theFrame->m_inputChoice},    {6005, theFrame->m_transformChoice}, {6006, theFrame->m_sizeSlider},
        {6007, theFrame->m_thresholdSlider}, {6008, theFrame->m_demoModeChoice},  {6009, theFrame->m_demoButton},
        {6010, theFrame->m_speedSlider},
    };
    for (const auto& [id, control] : controls)
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(control->GetId(), id);
        // The lookup by id must lead back to this same control, which it would not if another
        // window with that id were found first.
        EXPECT_EQ(theFrame->FindWindow(id), control);
        // A common parent also means that the positions compared in the stacking test share one
        // origin.
        EXPECT_EQ(control->GetParent(), ControlPanel());
    }
}

TEST_F(WindowLayoutTest, ControlPanelStacksItsItemsInTwoGroups)
{
    // Top to bottom, as the user sees them; every control is controlWidth wide.
    struct Item
    {
        const char* what;
        wxWindow* window;
        bool hasControlWidth;
    };
    const Item items[] = {
        {"Distance Transform", PanelChildLabelled("Distance Transform"), false},
        {"transform choice", theFrame->m_transformChoice, true},
        {"input choice", theFrame->m_inputChoice, true},
        {"Image size:", PanelChildLabelled("Image size:"), false},
        {"size slider", theFrame->m_sizeSlider, true},
        {"Image threshold:", PanelChildLabelled("Image threshold:"), false},
        {"threshold slider", theFrame->m_thresholdSlider, true},
        {"Demo Controls", PanelChildLabelled("Demo Controls"), false},
        {"demo mode choice", theFrame->m_demoModeChoice, true},
        {"demo button", theFrame->m_demoButton, true},
        {"Demo speed:", PanelChildLabelled("Demo speed:"), false},
        {"speed slider", theFrame->m_speedSlider, true},
    };
    ASSERT_GT(controlWidth, 0);
    // Dialog units scale with the window's font, so the expected width is converted at run time; a
    // fixed pixel number would fail with another font.
    EXPECT_EQ(controlWidth, theFrame->ConvertDialogToPixels(wxSize(88, -1)).GetWidth());
    // Starts below 0 so that a first item at the very top, y = 0, still passes the strict
    // comparison.
    int previousTop = -1;
    for (const Item& item : items)
    {
        SCOPED_TRACE(item.what);
        ASSERT_NE(item.window, nullptr);
        const int top = item.window->GetPosition().y;
        // Strictly greater: two items side by side at the same height fail, just as two in the
        // wrong order do.
        EXPECT_GT(top, previousTop);
        previousTop = top;
        if (item.hasControlWidth)
        {
            EXPECT_EQ(item.window->GetSize().GetWidth(), controlWidth);
        }
    }
}

TEST_F(WindowLayoutTest, FrameIsSizedAroundASixHundredPixelView)
{
    // Without a window manager the outer size is the client area; with one,
    // its decorations come on top and the client area stays the same.
    const int barsHeight = theFrame->GetMenuBar()->GetSize().y + theFrame->GetStatusBar()->GetSize().y;
    // The client area leaves out the menu and status bars, so their heights come off the 682. With
    // bars of 25 and 23 pixels, for instance, 634 remain. Of the width, 600 go to the view, and 60
    // plus controlWidth to the sash and the panel.
    EXPECT_EQ(theFrame->GetClientSize(), wxSize(660 + controlWidth, 682 - barsHeight));
    if (!WindowManagerRunning())
    {
        EXPECT_EQ(theFrame->GetSize(), wxSize(660 + controlWidth, 682));
    }
    wxSplitterWindow* splitter = Splitter();
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_VERTICAL);
    EXPECT_EQ(splitter->GetWindow1(), theCanvas);
    EXPECT_NE(ControlPanel(), nullptr);
    EXPECT_EQ(splitter->GetSashPosition(), 600);
    EXPECT_EQ(theCanvas->GetSize().GetWidth(), 600);
    // The panel gets what is left beside the view and the sash.
    EXPECT_EQ(ControlPanel()->GetPosition().x + ControlPanel()->GetSize().GetWidth(), splitter->GetClientSize().x);
}

TEST_F(WindowLayoutTest, ViewSizeFollowsTheCanvasClientSizeFromTheFirstPaint)
{
    // The layout decides the view's height; the first paint takes it over.
    const wxSize client = theCanvas->GetClientSize();
    EXPECT_EQ(theDemo.canvasWidth, client.x);
    EXPECT_EQ(theDemo.canvasHeight, client.y);
    EXPECT_EQ(theDemo.canvasWidth, 600);
}

// The panel's controls have a fixed width, so the view takes every change of
// the window's width, wider or narrower.
TEST_F(WindowLayoutTest, ResizingTheFrameChangesOnlyTheView)
{
    // Taken once, before both changes, because the panel must keep this width throughout.
    const int panelBefore = ControlPanel()->GetSize().GetWidth();
    for (int change : {100, -250})
    {
        SCOPED_TRACE(change);
        // Taken anew in each round, as the changes add up: the view goes from 600 to 700 pixels,
        // then to 450.
        const int canvasBefore = theCanvas->GetSize().GetWidth();
        const wxSize frame = theFrame->GetSize();
        theFrame->SetSize(frame.x + change, frame.y);
        // The new size reaches the view only while the loop runs. Waiting for any change, not for
        // the expected width, lets a wrong width show up in the comparison below instead of as a
        // timeout.
        ASSERT_TRUE(RunLoopUntil([&] { return theCanvas->GetSize().GetWidth() != canvasBefore; }));
        // Gives the paint that follows the resize time to run, since theDemo takes its canvas size
        // over from painting.
        RunLoopFor(50);
        EXPECT_EQ(theCanvas->GetSize().GetWidth() - canvasBefore, change);
        EXPECT_EQ(ControlPanel()->GetSize().GetWidth(), panelBefore);
        EXPECT_EQ(theDemo.canvasWidth, theCanvas->GetClientSize().x);
    }
}

TEST_F(WindowLayoutTest, ControlPanelScrollsInStepsOfTenPixels)
{
    wxScrolledWindow* panel = ControlPanel();
    int stepX = 0, stepY = 0;
    panel->GetScrollPixelsPerUnit(&stepX, &stepY);
    EXPECT_EQ(stepX, 10);
    EXPECT_EQ(stepY, 10);

    // Too low a window for the controls: the panel scrolls.
    theFrame->SetSize(theFrame->GetSize().x, 300);
    // Scrolling has an effect only once the visible height is smaller than the content's, so the
    // test waits for that before it measures.
    ASSERT_TRUE(RunLoopUntil([panel] { return panel->GetClientSize().y < panel->GetVirtualSize().y; }));
    // Measured after the resize and before the scroll, so that the difference comes from the
    // scroll alone.
    const int top = theFrame->m_speedSlider->GetPosition().y;
    // Scroll takes units, not pixels: one unit down at 10 pixels per unit moves the slider up by
    // 10.
    panel->Scroll(0, 1);
    RunLoopFor(20);
    EXPECT_EQ(theFrame->m_speedSlider->GetPosition().y, top - 10);
}

TEST_F(WindowLayoutTest, WindowHasItsIcon)
{
    const wxIcon icon = theFrame->GetIcon();
    // The size of an invalid icon means nothing, so the test stops here if there is none.
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 32);
    EXPECT_EQ(icon.GetHeight(), 32);
}
} // namespace
