#include "main_loop.h"

#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

bool RunLoopUntil(const std::function<bool()>& done, int timeoutMs, int pollMs)
{
    if (done())
        return true;
    wxGUIEventLoop loop;
    wxStopWatch watch;
    bool held = false;
    // The check rides on a timer of the same priority as the demo's, so it
    // gets its turn whatever the demo's timer does.
    wxTimer poll;
    poll.SetOwner(&poll, WaitTimerId);
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        held = done();
        if (held || watch.Time() > timeoutMs)
            loop.Exit();
    });
    poll.Start(pollMs);
    loop.Run();
    poll.Stop();
    return held || done();
}

void RunLoopFor(int milliseconds)
{
    // One timer that ends the loop, and no polling: the process does what
    // the program alone would do meanwhile.
    wxGUIEventLoop loop;
    wxTimer end;
    end.SetOwner(&end, WaitTimerId);
    end.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
    end.StartOnce(milliseconds);
    loop.Run();
}
