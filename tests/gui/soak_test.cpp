#include "main_loop.h"
#include "interaction_fixture.h"
#include "soak_probes.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/slider.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace
{
// Resident memory may grow this much over the soak. Its own data is small
// (grids of at most 50 x 50 cells, about 40 KB for all three arrays), and the
// warm-up has already filled the toolkit's and Mesa's caches, so what moves
// is allocator noise, well under 1 MiB in practice. A leak that grows with the
// ticks passes the bound within the run: about 1 KiB per tick, or one lost view
// picture (600 x 600 RGB, about 1 MiB) every thousand ticks. A lost grid per
// change stays under it; the sanitizer build's leak check finds those.
constexpr long AllowedGrowthKiB = 20 * 1024;

constexpr int WarmUpRounds = 10;
constexpr int SoakRounds = 120;
// Each round lets this many ticks pass before it changes something.
constexpr int FewestTicks = 60;
constexpr int MostTicks = 300;

enum class Change { Size, Threshold, Transform, Mode, Input, Drawing, Count };

class SoakTest : public InteractionTest
{
protected:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    // The click that starts the animation comes at a safe interval, as the
    // pointer needs; the speed slider then restarts the timer at 1 ms.
    static bool Restart()
    {
        if (theDemo.demoMode != AnimatedDemo)
            SelectChoice(theFrame->m_demoModeChoice, AnimatedDemo);
        MoveSlider(theFrame->m_speedSlider, SafeInterval);
        if (!ClickDemoButton())
            return false;
        MoveSlider(theFrame->m_speedSlider, 1);
        return theFrame->m_timer->IsRunning() && theFrame->m_timer->GetInterval() == 1;
    }

    // A left or right press over an interior cell, then a drag through two to
    // four more, at a safe interval for the pointer. The first painted cell
    // stops the animation.
    bool Draw()
    {
        const bool left = Between(0, 1) == 0;
        std::vector<wxPoint> path;
        int x = 0, y = 0;
        for (int i = Between(3, 5); i > 0; --i)
        {
            x = Between(1, theDemo.gridWidth - 2);
            y = Between(1, theDemo.gridHeight - 2);
            path.push_back(CellMiddle(x, y));
        }
        MoveSlider(theFrame->m_speedSlider, SafeInterval);
        if (!DragInView(left ? MouseButton::Left : MouseButton::Right, path))
            return false;
        const int painted = theDemo.greyImage[y * theDemo.gridWidth + x];
        return painted == (left ? theDemo.greyMax : theDemo.greyMin);
    }

    // One change through the control's own event, or a drawing with the mouse.
    ::testing::AssertionResult MakeChange(Change change)
    {
        MyFrame* f = theFrame;
        ++m_made[static_cast<int>(change)];
        switch (change)
        {
        case Change::Size: MoveSlider(f->m_sizeSlider, Between(30, 50)); break;
        case Change::Threshold:
            MoveSlider(f->m_thresholdSlider, Between(f->m_thresholdSlider->GetMin(), f->m_thresholdSlider->GetMax()));
            break;
        case Change::Transform: SelectChoice(f->m_transformChoice, Between(0, 3)); break;
        case Change::Mode: SelectChoice(f->m_demoModeChoice, Between(0, 2)); break;
        case Change::Input: SelectChoice(f->m_inputChoice, Between(0, 3)); break;
        case Change::Drawing:
            if (!Draw())
                return ::testing::AssertionFailure() << "the drawing did not paint its last cell";
            break;
        case Change::Count: break;
        }
        // Every one of these starts the demo again from its beginning.
        if (f->m_timer->IsRunning() || ButtonLabel() != "Start demo")
            return ::testing::AssertionFailure() << "change " << static_cast<int>(change)
                                                 << " left the animation running, button \"" << ButtonLabel() << "\"";
        return ::testing::AssertionSuccess();
    }

    // The animation as the user sees it while it runs at full speed.
    static ::testing::AssertionResult AnimationIsRunning()
    {
        const int complete = CompleteStage(theDemo.transformType);
        const bool finished = theDemo.stage == ShownFinishedStage;
        const std::string wanted = finished ? "Reset demo" : "Pause demo";
        const bool running = theFrame->m_timer->IsRunning();
        if (((theDemo.stage >= 1 && theDemo.stage <= complete) || finished) && ButtonLabel() == wanted && running)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "stage " << theDemo.stage << ", button \"" << ButtonLabel()
                                             << "\", timer " << (running ? "running" : "stopped");
    }

    // Rounds of: let the animation run for a random number of ticks, change
    // something at random, start the animation again.
    void Soak(int rounds, const EventCounter& ticks)
    {
        for (int round = 0; round < rounds; ++round)
        {
            const int until = ticks.Count() + Between(FewestTicks, MostTicks);
            ASSERT_TRUE(RunLoopUntil([&] { return ticks.Count() >= until; }, 20000))
                << "the animation stalled in round " << round;
            ASSERT_TRUE(AnimationIsRunning()) << "round " << round;
            ASSERT_TRUE(MakeChange(static_cast<Change>(Between(0, static_cast<int>(Change::Count) - 1))))
                << "round " << round;
            ASSERT_TRUE(Restart()) << "round " << round;
        }
    }

    // How often each kind of change was made, for the run's summary.
    std::string Tally() const
    {
        const char* const names[] = {"size", "threshold", "transform", "mode", "input", "drawing"};
        std::string tally;
        for (int i = 0; i < static_cast<int>(Change::Count); ++i)
            tally += std::string(i ? ", " : "") + names[i] + " " + std::to_string(m_made[i]);
        return tally;
    }

private:
    std::mt19937 m_random{20240917};
    int m_made[static_cast<int>(Change::Count)] = {};
};

// Thousands of ticks at 1 ms while every control changes and the user draws,
// then the window closes with the timer running: nothing crashes, no tick
// comes after the close, and memory stays where it was after the warm-up.
TEST_F(SoakTest, AnimationSurvivesChangesAndACloseWhileRunning)
{
    MoveSlider(theFrame->m_sizeSlider, 40);
    InstallStepCounter();
    TimerEventWatch allTimers;
    std::optional<EventCounter> ticks;
    ticks.emplace(theFrame, wxEVT_TIMER);
    ASSERT_TRUE(Restart());

    Soak(WarmUpRounds, *ticks);
    ASSERT_FALSE(HasFatalFailure());
    const long before = ResidentKiB();
    const int ticksBefore = ticks->Count();
    const long stepsBefore = StepsCounted();
    Soak(SoakRounds, *ticks);
    ASSERT_FALSE(HasFatalFailure());
    const long atEnd = ResidentKiB();
    const int soakTicks = ticks->Count() - ticksBefore;
    const long soakSteps = StepsCounted() - stepsBefore;
    EXPECT_GE(soakTicks, SoakRounds * FewestTicks);
    // Most ticks step the engine; only a finished demo ticks without a step.
    EXPECT_GE(soakSteps, soakTicks / 2);
    EXPECT_EQ(allTimers.Count(), ticks->Count()) << "the filter sees the demo's ticks and no others";

    // Close in the middle of a scan, at full speed.
    ASSERT_TRUE(RunLoopUntil([] { return theDemo.stage == 3; }));
    ASSERT_TRUE(AnimationIsRunning());
    ticks.reset(); // it unbinds from the window, which is about to go
    MyFrame* frame = theFrame;
    frame->Close();
    const long timerEventsAtClose = allTimers.Count();
    // The toolkit destroys a closed window in idle time, which a yield runs;
    // with the timer stopped nothing floods the queue while it yields.
    ASSERT_TRUE(RunLoopUntil([frame] { return wxTopLevelWindows.Find(frame) == nullptr; }));
    // The window is destroyed; the fixture has nothing left to close.
    theFrame = nullptr;
    theCanvas = nullptr;
    RunLoopFor(400);
    EXPECT_EQ(allTimers.Count(), timerEventsAtClose) << "timer events after the window closed";
    const long afterClose = ResidentKiB();

    std::printf("soak: %d ticks, %ld steps; changes made: %s; resident KiB %ld after the warm-up, %ld after the "
                "soak, %ld after the close; bound +%ld\n",
                soakTicks, soakSteps, Tally().c_str(), before, atEnd, afterClose, AllowedGrowthKiB);
    EXPECT_LE(atEnd - before, AllowedGrowthKiB);
    EXPECT_LE(afterClose - before, AllowedGrowthKiB);
}
} // namespace
