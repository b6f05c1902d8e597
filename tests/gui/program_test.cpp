// The built program itself, started as a user starts it, on the display the
// test runs on (with or without a window manager): its own main, start-up,
// log and assert settings. It is driven with xdotool and checked in
// screenshots from the X server.

#include "demo_state.h"
#include "input_patterns.h"
#include "transform_steps.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

// Polls `done` every few milliseconds until it holds or `timeoutMs` passes.
bool Eventually(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done())
    {
        if (Clock::now() > end)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The standard output of a shell command.
std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

bool Xdo(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

// The first visible window whose title matches `pattern`, or 0.
Window FindWindow(const std::string& pattern, int timeoutSeconds)
{
    const std::string ids = Output("timeout " + std::to_string(timeoutSeconds) +
                                   " xdotool search --sync --onlyvisible --name '" + pattern + "' 2>/dev/null");
    return ids.empty() ? 0 : std::strtoul(ids.c_str(), nullptr, 10);
}

bool WindowShown(const std::string& pattern)
{
    return !Output("xdotool search --onlyvisible --name '" + pattern + "' 2>/dev/null").empty();
}

struct Pixel
{
    int r, g, b;
    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b; }
};

struct Shot
{
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The program running as a child process, its standard error kept in a file.
class Program
{
public:
    Program() : m_errors(testing::TempDir() + "dervanel-stderr-" + std::to_string(getpid()) + ".txt")
    {
        m_pid = fork();
        if (m_pid == 0)
        {
            if (!std::freopen(m_errors.c_str(), "w", stderr))
                _exit(126);
            execl(DERVANEL_PROGRAM_PATH, DERVANEL_PROGRAM_PATH, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Program()
    {
        if (m_pid > 0 && !m_exited)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        std::remove(m_errors.c_str());
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // True once the program has ended within `timeoutMs`; its exit status in `status`.
    bool Ended(int timeoutMs, int& status)
    {
        const bool ended = Eventually(
            [&] {
                int raw = 0;
                if (!m_exited && waitpid(m_pid, &raw, WNOHANG) == m_pid)
                {
                    m_exited = true;
                    m_status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
                }
                return m_exited;
            },
            timeoutMs);
        status = m_status;
        return ended;
    }

    std::string Errors() const
    {
        std::ifstream in(m_errors);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string m_errors;
    pid_t m_pid = -1;
    bool m_exited = false;
    int m_status = -1;
};

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr) << "no display";
        m_program = std::make_unique<Program>();
        m_window = FindWindow("^Dervanel$", 30);
        ASSERT_NE(m_window, 0u) << "the main window never showed";
        // The view is the main window's one large child window (GL draws into it).
        ASSERT_TRUE(Eventually([this] { return FindView(); }, 10000));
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

    Shot Screenshot(Window window) const
    {
        Shot shot;
        XWindowAttributes a;
        if (!XGetWindowAttributes(m_display, window, &a))
            return shot;
        XImage* image = XGetImage(m_display, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
        if (!image)
            return shot;
        shot.width = a.width;
        shot.height = a.height;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
            {
                const unsigned long p = XGetPixel(image, x, y);
                shot.pixels.push_back({static_cast<int>((p & image->red_mask) >> 16),
                                       static_cast<int>((p & image->green_mask) >> 8),
                                       static_cast<int>(p & image->blue_mask)});
            }
        XDestroyImage(image);
        return shot;
    }

    int WindowWidth() const
    {
        XWindowAttributes a;
        XGetWindowAttributes(m_display, m_window, &a);
        return a.width;
    }

    // A pixel in the upper right part of grid cell (x, y) of the default
    // 15 x 15 grid, clear of the cell's label and the grid lines.
    Pixel CellPixel(const Shot& view, int x, int y) const
    {
        return view.At((4 * x + 3) * m_viewWidth / 60, (4 * y + 1) * m_viewHeight / 60);
    }

    // Moves the pointer to (x, y) of `window`, and clicks there if asked.
    // xdotool's --sync would wait for a motion that never comes when the
    // pointer is there already.
    bool PointerOver(Window window, int x, int y, bool click = false)
    {
        int rootX = 0, rootY = 0, pointerX = 0, pointerY = 0, unused = 0;
        unsigned mask = 0;
        Window child = 0, rootReturn = 0, childReturn = 0;
        const Window root = DefaultRootWindow(m_display);
        XTranslateCoordinates(m_display, window, root, x, y, &rootX, &rootY, &child);
        XQueryPointer(m_display, root, &rootReturn, &childReturn, &pointerX, &pointerY, &unused, &unused, &mask);
        std::string arguments;
        if (pointerX != rootX || pointerY != rootY)
            arguments = "mousemove --sync " + std::to_string(rootX) + " " + std::to_string(rootY) + " ";
        if (click)
            arguments += "click 1";
        return arguments.empty() || Xdo(arguments);
    }

    // Whether a menu is open: a pop-up window that no window manager frames.
    bool MenuOpen() const
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        bool open = false;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
            return false;
        for (unsigned i = 0; i < count; ++i)
        {
            XWindowAttributes a;
            if (XGetWindowAttributes(m_display, children[i], &a) && a.map_state == IsViewable &&
                a.override_redirect && a.width > 10 && a.height > 10)
                open = true;
        }
        if (children)
            XFree(children);
        return open;
    }

    // Opens a menu with its Alt key, then picks an item with its mnemonic.
    bool MenuItem(const std::string& menuKey, const std::string& itemKey)
    {
        return KeysOver(m_window, "alt+" + menuKey) && Eventually([this] { return MenuOpen(); }, 5000) &&
               Xdo("key " + itemKey);
    }

    // Keys typed while the pointer is over `window`.
    bool KeysOver(Window window, const std::string& keys) { return PointerOver(window, 20, 20) && Xdo("key " + keys); }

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
    std::unique_ptr<Program> m_program;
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
    const Shot start = Screenshot(m_view);
    const Pixel object = CellPixel(start, 7, 7);
    const Pixel background = CellPixel(start, 0, 0);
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
    ASSERT_TRUE(Xdo("key space"));
    EXPECT_TRUE(Eventually([&] { return !(CellPixel(Screenshot(m_view), 0, 0) == background); }, 5000));

    QuitWithTheKeyboard();
}

TEST_F(ProgramTest, ShowsAndClosesTheAboutBoxFromTheHelpMenu)
{
    ASSERT_TRUE(MenuItem("h", "a"));
    const Window about = FindWindow("^About Dervanel$", 10);
    ASSERT_NE(about, 0u) << "no About box";
    ASSERT_TRUE(KeysOver(about, "Escape"));
    EXPECT_TRUE(Eventually([] { return !WindowShown("^About Dervanel$"); }, 5000));

    QuitWithTheKeyboard();
}
} // namespace
