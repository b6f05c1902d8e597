/*
 * Sets up the test application so that a toolkit assertion fails the running test at the
 * assertion's own file and line.
 */
#include "gui_app.h"

#include <gtest/gtest.h>

#include <wx/log.h>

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
    // SetActiveTarget returns the previous target, which now belongs to the caller.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    return true;
}

int GuiTestApp::OnExit() { return wxApp::OnExit(); }
