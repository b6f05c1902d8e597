#include "gui_app.h"

#include <gtest/gtest.h>

#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdio>

namespace
{
void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "assertion in " << function << ": " << condition << " " << message;
}
} // namespace

bool GuiTestApp::OnInit()
{
    wxSetAssertHandler(FailOnAssert);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    return true;
}

int GuiTestApp::OnExit() { return wxApp::OnExit(); }

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    wxStopWatch watch;
    while (!done())
    {
        if (watch.Time() > timeoutMs)
            return done();
        wxTheApp->Yield(true);
        wxMilliSleep(1);
    }
    return true;
}

void PumpFor(int milliseconds)
{
    wxStopWatch watch;
    while (watch.Time() < milliseconds)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(1);
    }
}
