#include "interaction_fixture.h"
#include "main_loop.h"
#include "toolkit_x_server.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/slider.h>

#include <chrono>
#include <ctime>
#include <ostream>
#include <string>

// The animated demo at its default speed, 1 ms, run by the toolkit's own
// main loop with input from outside the process: the window must go on
// redrawing its widgets and opening menus while the timer ticks.
namespace
{
using Clock = std::chrono::steady_clock;

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

wxPoint ScreenCentre(const wxWindow* window)
{
    const wxRect r = window->GetScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

class AnimationAtFullSpeedTest : public InteractionTest
{
protected:
    void SetUp() override
    {
        InteractionTest::SetUp();
        if (HasFatalFailure())
            return;
        theFrame->Raise();
        RunLoopFor(100);
    }

    void TearDown() override
    {
        // Never leave a menu open for the next test.
        if (!ShownPopups().empty())
        {
            Keys("Escape");
            RunLoopUntil([] { return ShownPopups().empty(); }, 2000);
        }
        InteractionTest::TearDown();
    }

    // The dark pixels of the demo button as the screen shows it.
    static std::vector<bool> ButtonOnScreen()
    {
        return DarkPixels(ReadScreenFromServer(theFrame->m_demoButton->GetScreenRect()));
    }

    // The button as it looks with `label` and the timer stopped, for comparison.
    static std::vector<bool> ButtonLooksWith(const wxString& label)
    {
        const wxString old = theFrame->m_demoButton->GetLabel();
        theFrame->m_demoButton->SetLabel(label);
        RunLoopFor(150);
        std::vector<bool> look = ButtonOnScreen();
        theFrame->m_demoButton->SetLabel(old);
        RunLoopFor(150);
        return look;
    }

    // The label is drawn when the dark pixels (the text) are those of the
    // reference, within a few pixels of anti-aliasing.
    static bool ShowsLabel(const std::vector<bool>& reference)
    {
        return DarkDifference(ButtonOnScreen(), reference) <= CountDark(reference) / 20;
    }

    // A 40 x 40 grid: the animation runs for many seconds at full speed.
    static void PrepareLongAnimation()
    {
        MoveSlider(theFrame->m_sizeSlider, 40);
        SelectChoice(theFrame->m_demoModeChoice, AnimatedDemo);
        ASSERT_EQ(theDemo.demoSpeed, 1);
    }

    // A click on the demo button; the time its handler ran.
    static bool ClickButton(Clock::time_point& handled)
    {
        bool clicked = false;
        auto note = [&](wxCommandEvent& event) {
            handled = Clock::now();
            clicked = true;
            event.Skip();
        };
        theFrame->m_demoButton->Bind(wxEVT_BUTTON, note);
        const bool sent = PointerTo(ScreenCentre(theFrame->m_demoButton), true);
        const bool arrived = sent && RunLoopUntil([&] { return clicked; }, 5000);
        theFrame->m_demoButton->Unbind(wxEVT_BUTTON, note);
        return arrived;
    }
};

// Starting the animation relabels the button "Pause demo"; the screen shows
// the new label at once. A loaded machine may miss the bound now and then, so
// one of three starts must make it; every start must show the label.
TEST_F(AnimationAtFullSpeedTest, ButtonLabelShowsWithinATenthOfASecondOfStarting)
{
    PrepareLongAnimation();
    const std::vector<bool> pause = ButtonLooksWith("Pause demo");
    ASSERT_GT(CountDark(pause), 20) << "the reference label has no text pixels";

    long best = 1000000;
    for (int attempt = 0; attempt < 3 && best > 100; ++attempt)
    {
        SCOPED_TRACE(attempt);
        Clock::time_point started;
        ASSERT_TRUE(ClickButton(started));
        ASSERT_EQ(ButtonLabel(), "Pause demo");
        ASSERT_TRUE(theFrame->m_timer->IsRunning());
        ASSERT_TRUE(RunLoopUntil([&] { return ShowsLabel(pause); }, 3000)) << "the label never showed";
        const long ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
        best = std::min(best, ms);
        std::printf("\"Pause demo\" on the screen %ld ms after the start\n", ms);
        // Pause, so the next attempt starts the timer again.
        Clock::time_point paused;
        ASSERT_TRUE(ClickButton(paused));
        ASSERT_EQ(ButtonLabel(), "Continue demo");
    }
    EXPECT_LE(best, 100);
    EXPECT_LT(theDemo.stage, ShownFinishedStage) << "the grid must be large enough to keep the animation running";
}

struct PopupCase
{
    const char* name;
    bool (*open)();
};

void PrintTo(const PopupCase& c, std::ostream* out) { *out << c.name; }

bool ClickFileMenu()
{
    // "File" is the first title of the menu bar, at its left end.
    const wxRect bar = theFrame->GetMenuBar()->GetScreenRect();
    return PointerTo({bar.x + 15, bar.y + bar.height / 2}, true);
}

bool FileMenuByKeyboard()
{
    // Keys go to the window under the pointer when no window manager gives
    // the focus to a window.
    return PointerTo(ViewToScreen({300, 300}), false) && Keys("alt+f");
}

bool ClickTransformChoice() { return PointerTo(ScreenCentre(theFrame->m_transformChoice), true); }

class PopupWhileAnimatingTest : public AnimationAtFullSpeedTest, public ::testing::WithParamInterface<PopupCase>
{
};

// The one pop-up on the screen and its dark pixels (the item texts), once it
// has stayed the same for a moment; empty when none shows.
struct PopupLook
{
    wxRect rect;
    std::vector<bool> dark;
};

PopupLook ShownPopup()
{
    const std::vector<wxRect> popups = ShownPopups();
    if (popups.size() != 1)
        return {};
    return {popups[0], DarkPixels(ReadScreenFromServer(popups[0]))};
}

// A menu or the list of a choice opens while the animation runs, drawn as it
// is when the demo is at rest; the animation goes on, and Escape closes it.
TEST_P(PopupWhileAnimatingTest, OpensAsItDoesAtRest)
{
    PrepareLongAnimation();
    ASSERT_TRUE(GetParam().open());
    ASSERT_TRUE(RunLoopUntil([] { return !ShownPopup().dark.empty(); }, 3000));
    RunLoopFor(300);
    const PopupLook atRest = ShownPopup();
    ASSERT_GT(CountDark(atRest.dark), 50) << "no item texts in the pop-up";
    ASSERT_TRUE(Keys("Escape"));
    ASSERT_TRUE(RunLoopUntil([] { return ShownPopups().empty(); }, 3000));

    Clock::time_point started;
    ASSERT_TRUE(ClickButton(started));
    ASSERT_TRUE(RunLoopUntil([] { return theDemo.stage >= 3; }, 5000));
    ASSERT_TRUE(GetParam().open());
    // Generous: a build with sanitizers paints so slowly that a pop-up which
    // takes a few of the toolkit's frames needs seconds; a starved one never shows.
    const auto opened = Clock::now();
    EXPECT_TRUE(RunLoopUntil(
        [&] {
            const PopupLook now = ShownPopup();
            return now.rect == atRest.rect && DarkDifference(now.dark, atRest.dark) <= CountDark(atRest.dark) / 20;
        },
        20000, 50))
        << ShownPopups().size() << " pop-ups shown";
    std::printf("%s drawn %ld ms after the input\n", GetParam().name,
                static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - opened).count()));
    EXPECT_TRUE(theFrame->m_timer->IsRunning());
    EXPECT_EQ(ButtonLabel(), "Pause demo");

    ASSERT_TRUE(Keys("Escape"));
    EXPECT_TRUE(RunLoopUntil([] { return ShownPopups().empty(); }, 3000));
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupWhileAnimatingTest,
                         ::testing::Values(PopupCase{"FileMenuClicked", ClickFileMenu},
                                           PopupCase{"FileMenuByAltF", FileMenuByKeyboard},
                                           PopupCase{"TransformChoiceClicked", ClickTransformChoice}),
                         [](const ::testing::TestParamInfo<PopupCase>& p) { return std::string(p.param.name); });

// The space key pauses the running animation, and the screen shows it.
TEST_F(AnimationAtFullSpeedTest, SpaceKeyPausesAndTheScreenShowsIt)
{
    PrepareLongAnimation();
    const std::vector<bool> resume = ButtonLooksWith("Continue demo");
    Clock::time_point started;
    ASSERT_TRUE(ClickButton(started));
    ASSERT_TRUE(RunLoopUntil([] { return theDemo.stage >= 3; }, 5000));

    // Over the view, the pointer gives it the keyboard focus.
    ASSERT_TRUE(PointerTo(ViewToScreen({200, 200}), false));
    ASSERT_TRUE(RunLoopUntil([] { return wxWindow::FindFocus() == theCanvas; }, 3000));
    ASSERT_TRUE(Keys("space"));
    ASSERT_TRUE(RunLoopUntil([] { return !theFrame->m_timer->IsRunning(); }, 3000));
    EXPECT_EQ(ButtonLabel(), "Continue demo");
    const int stage = theDemo.stage, x = theDemo.scanX, y = theDemo.scanY;
    EXPECT_TRUE(RunLoopUntil([&] { return ShowsLabel(resume); }, 3000));
    RunLoopFor(100);
    EXPECT_EQ(theDemo.stage, stage);
    EXPECT_EQ(theDemo.scanX, x);
    EXPECT_EQ(theDemo.scanY, y);
}

// A slider moved with the pointer while the animation runs: the speed
// changes and the timer runs at the new interval.
TEST_F(AnimationAtFullSpeedTest, SpeedSliderFollowsAClick)
{
    PrepareLongAnimation();
    Clock::time_point started;
    ASSERT_TRUE(ClickButton(started));
    ASSERT_TRUE(RunLoopUntil([] { return theDemo.stage >= 3; }, 5000));
    // A click right of the thumb moves it a page towards the maximum.
    const wxRect slider = theFrame->m_speedSlider->GetScreenRect();
    ASSERT_TRUE(PointerTo({slider.GetRight() - 20, slider.y + slider.height / 2}, true));
    ASSERT_TRUE(RunLoopUntil([] { return theDemo.demoSpeed > 1; }, 3000));
    EXPECT_EQ(theFrame->m_speedSlider->GetValue(), theDemo.demoSpeed);
    EXPECT_TRUE(theFrame->m_timer->IsRunning());
    EXPECT_EQ(theFrame->m_timer->GetInterval(), theDemo.demoSpeed);
}

// After the end the timer keeps ticking, the button reads "Reset demo", and
// the ticks, which have nothing new to show, leave the process idle.
TEST_F(AnimationAtFullSpeedTest, FinishedDemoLeavesTheProcessNearlyIdle)
{
    MoveSlider(theFrame->m_sizeSlider, 10);
    SelectChoice(theFrame->m_demoModeChoice, AnimatedDemo);
    Clock::time_point started;
    ASSERT_TRUE(ClickButton(started));
    ASSERT_TRUE(RunLoopUntil([] { return theDemo.stage == ShownFinishedStage; }, 60000));
    // The pointer leaves the button, whose highlight would otherwise fade.
    ASSERT_TRUE(PointerTo(ViewToScreen({300, 300}), false));
    RunLoopFor(300);

    const auto wallStart = Clock::now();
    const double cpuStart = ProcessCpuSeconds();
    RunLoopFor(1000);
    const double cpu = ProcessCpuSeconds() - cpuStart;
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    std::printf("finished demo: %.1f %% of a core over %.2f s\n", 100.0 * cpu / wall, wall);
    EXPECT_LT(cpu, 0.10 * wall);
    EXPECT_TRUE(ControllerIs("Reset demo", true, true, ShownFinishedStage));
}
} // namespace
