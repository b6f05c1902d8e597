#include "main_loop.h"
#include "window_fixture.h"

#include <wx/arrstr.h>
#include <wx/menu.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace
{
// The menu bar's items reach their handlers: the id of each entry, as the
// menu sends it when the user picks the entry, must be the one the window's
// event table routes.

// Picks an entry the way the toolkit does when the user activates it.
bool PickMenuEntry(const wxString& menuTitle, const wxString& entry)
{
    wxMenuBar* menuBar = theFrame->GetMenuBar();
    const int id = menuBar->FindMenuItem(menuTitle, entry);
    wxMenu* menu = nullptr;
    if (id == wxNOT_FOUND || menuBar->FindItem(id, &menu) == nullptr)
        return false;
    return menu->SendEvent(id);
}

// The display's visible windows whose title holds `title`, as xdotool finds them.
size_t VisibleWindowsTitled(const wxString& title)
{
    wxArrayString found, errors;
    wxExecute("xdotool search --onlyvisible --name \"" + title + "\"", found, errors, wxEXEC_SYNC);
    return found.size();
}

using MenuRoutingTest = WindowTest;

TEST_F(MenuRoutingTest, QuitClosesTheWindow)
{
    ASSERT_EQ(theFrame->GetMenuBar()->FindMenuItem("File", "Quit"), 6000);
    MyFrame* frame = theFrame;
    EXPECT_TRUE(PickMenuEntry("File", "Quit"));
    EXPECT_TRUE(RunLoopUntil([frame] { return wxTopLevelWindows.Find(frame) == nullptr; }))
        << "the window is still open";
    if (wxTopLevelWindows.Find(frame) == nullptr)
    {
        theFrame = nullptr;
        theCanvas = nullptr;
    }
}

// The About box is a window of the toolkit's own (on GTK not one of ours): it
// opens beside the main window, which stays as it was.
TEST_F(MenuRoutingTest, AboutOpensTheAboutBox)
{
    ASSERT_EQ(theFrame->GetMenuBar()->FindMenuItem("Help", "About"), 6003);
    ASSERT_EQ(VisibleWindowsTitled("About Dervanel"), 0u);
    EXPECT_TRUE(PickMenuEntry("Help", "About"));
    EXPECT_TRUE(RunLoopUntil([] { return VisibleWindowsTitled("About Dervanel") == 1; })) << "no About box";

    // Escape closes the box once it has the keyboard, which a desktop would
    // give it; the bare test display needs it to be given.
    wxArrayString output, errors;
    wxExecute("xdotool search --onlyvisible --name \"About Dervanel\" windowfocus --sync", output, errors,
              wxEXEC_SYNC);
    RunLoopFor(100);
    wxUIActionSimulator keys;
    keys.Char(WXK_ESCAPE);
    EXPECT_TRUE(RunLoopUntil([] { return VisibleWindowsTitled("About Dervanel") == 0; })) << "the About box stays";
    EXPECT_TRUE(theFrame->IsShown());
}
} // namespace
