// The built program itself, started as a user starts it, on the display the
// test runs on (with or without a window manager): its own main, start-up,
// log and assert settings. It is driven with xdotool and checked in
// screenshots from the X server.

#include "demo_state.h"
#include "input_patterns.h"
#include "run_process.h"
#include "transform_steps.h"
#include "x_input.h"
#include "x_server.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
// The first visible window whose title matches `pattern`, or 0.
Window FindWindow(const std::string& pattern, int timeoutSeconds)
{
    const std::string ids = CommandOutput("timeout " + std::to_string(timeoutSeconds) +
                                          " xdotool search --sync --onlyvisible --name '" + pattern + "' 2>/dev/null");
    return ids.empty() ? 0 : std::strtoul(ids.c_str(), nullptr, 10);
}

bool WindowShown(const std::string& pattern)
{
    return !CommandOutput("xdotool search --onlyvisible --name '" + pattern + "' 2>/dev/null").empty();
}

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr) << "no display";
        m_program = std::make_unique<ChildProcess>(DERVANEL_PROGRAM_PATH);
        ASSERT_TRUE(m_program->Started()) << "the program did not start";
        m_window = FindWindow("^Dervanel$", 30);
        ASSERT_NE(m_window, 0u) << "the main window never showed";
        // The view is the main window's one large child window (GL draws into it).
        ASSERT_TRUE(PollUntil([this] { return FindView(); }, 10000));
        // Keys go to the window under the pointer when no window manager
        // focuses one; the view also takes the keyboard focus then.
        ASSERT_TRUE(PointerOver(m_window, 300, 300));
    }

    void TearDown() override
    {
        m_program.reset();
        if (m_display)
            XCloseDisplay(m_display);
    }

    bool FindView()
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        m_view = 0;
        if (!XQueryTree(m_display, m_window, &root, &parent, &children, &count))
            return false;
        for (unsigned i = 0; i < count; ++i)
        {
            XWindowAttributes a;
            if (XGetWindowAttributes(m_display, children[i], &a) && a.map_state == IsViewable && a.width > 100)
            {
                m_view = children[i];
                m_viewX = a.x;
                m_viewWidth = a.width;
                m_viewHeight = a.height;
            }
        }
        if (children)
            XFree(children);
        return m_view != 0 && !Screenshot(m_view).pixels.empty() && Screenshot(m_view).At(20, 20).r != 0;
    }

    ServerImage Screenshot(Window window) const { return ReadWholeWindow(m_display, window); }

    int WindowWidth() const
    {
        XWindowAttributes a;
        XGetWindowAttributes(m_display, m_window, &a);
        return a.width;
    }

    // A pixel in the upper right part of grid cell (x, y) of the default
    // 15 x 15 grid, clear of the cell's label and the grid lines.
    Rgb CellPixel(const ServerImage& view, int x, int y) const
    {
        return view.At((4 * x + 3) * m_viewWidth / 60, (4 * y + 1) * m_viewHeight / 60);
    }

    // Moves the pointer to (x, y) of `window`, and clicks there if asked.
    bool PointerOver(Window window, int x, int y, bool click = false)
    {
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), x, y, &rootX, &rootY, &child);
        return PointerTo(m_display, rootX, rootY, click);
    }

    // Whether a menu is open: a pop-up window that no window manager frames.
    bool MenuOpen() const { return !ShownPopups(m_display).empty(); }

    // Opens a menu with its Alt key, then picks an item with its mnemonic.
    bool MenuItem(const std::string& menuKey, const std::string& itemKey)
    {
        return KeysOver(m_window, "alt+" + menuKey) && PollUntil([this] { return MenuOpen(); }, 5000) &&
               Keys(itemKey);
    }

    // Keys typed while the pointer is over `window`.
    bool KeysOver(Window window, const std::string& keys) { return PointerOver(window, 20, 20) && Keys(keys); }

    // File > Quit with the keyboard: the program ends, successfully, and
    // said nothing on its standard error (no toolkit warnings or criticals).
    void QuitWithTheKeyboard()
    {
        ASSERT_TRUE(MenuItem("f", "q"));
        int status = -1;
        ASSERT_TRUE(m_program->Ended(10000, status)) << "the program did not end";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(m_program->Errors(), "");
    }

    Display* m_display = nullptr;
    std::unique_ptr<ChildProcess> m_program;
    Window m_window = 0;
    Window m_view = 0;
    int m_viewX = 0, m_viewWidth = 0, m_viewHeight = 0;
};

TEST_F(ProgramTest, StartsWithTheDefaultGridStepsOnSpaceAndQuitsFromTheFileMenu)
{
    // The view at the left, 600 pixels wide; the control panel beside it.
    EXPECT_EQ(m_viewX, 0);
    EXPECT_EQ(m_viewWidth, 600);
    EXPECT_GE(WindowWidth() - m_viewWidth, 200) << "the control panel is squeezed";

    // The default grid: the circular pattern at threshold 70, stage 1, in two
    // colours, one for the object's cells and one for the background's.
    ApplyStartupValues();
    MakeInputImage();
    ResetTransform();
    ASSERT_EQ(theDemo.gridWidth, 15);
    const ServerImage start = Screenshot(m_view);
    const Rgb object = CellPixel(start, 7, 7);
    const Rgb background = CellPixel(start, 0, 0);
    EXPECT_FALSE(object == background);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
        {
            SCOPED_TRACE(testing::Message() << "cell " << x << ", " << y);
            EXPECT_EQ(CellPixel(start, x, y), theDemo.distanceMap[y * 15 + x] > 0 ? object : background);
        }

    // A click in the view and a space key: the first step of the single-step
    // demo seeds the distances, and the view changes.
    ASSERT_TRUE(PointerOver(m_window, 300, 300, true));
    ASSERT_TRUE(Keys("space"));
    EXPECT_TRUE(PollUntil([&] { return !(CellPixel(Screenshot(m_view), 0, 0) == background); }, 5000));

    QuitWithTheKeyboard();
}

TEST_F(ProgramTest, ShowsAndClosesTheAboutBoxFromTheHelpMenu)
{
    ASSERT_TRUE(MenuItem("h", "a"));
    const Window about = FindWindow("^About Dervanel$", 10);
    ASSERT_NE(about, 0u) << "no About box";
    ASSERT_TRUE(KeysOver(about, "Escape"));
    EXPECT_TRUE(PollUntil([] { return !WindowShown("^About Dervanel$"); }, 5000));

    QuitWithTheKeyboard();
}
} // namespace
