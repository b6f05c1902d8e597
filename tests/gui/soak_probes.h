#pragma once

// What the long run watches: the engine's steps, timer events anywhere in the
// application, and the process's resident memory.

#include <wx/eventfilter.h>

// The resident set of the process in KiB, read after the allocator has given
// its free memory back, so the figure follows what is still in use.
long ResidentKiB();

// Counts the engine's steps: every step explains itself on the status line,
// so the sink installed here counts each text and passes it on to the main
// window's status line as the program's own sink does. The window fixture
// clears the sink when the test ends.
void InstallStepCounter();
long StepsCounted();

// Counts the timer events that reach any handler of the application, whoever
// owns the timer, but for those of the test's own wait; it keeps counting
// after the main window is gone.
class TimerEventWatch : public wxEventFilter
{
public:
    TimerEventWatch();
    ~TimerEventWatch() override;
    TimerEventWatch(const TimerEventWatch&) = delete;
    TimerEventWatch& operator=(const TimerEventWatch&) = delete;

    int FilterEvent(wxEvent& event) override;
    long Count() const { return m_count; }

private:
    long m_count = 0;
};
