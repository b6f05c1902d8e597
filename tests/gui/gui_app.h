#pragma once

#include <wx/app.h>

#include <functional>

// The application object of the GUI tests: the real program's windows run in
// it, but asserts fail the running test and the log goes to stderr instead of
// dialogs, which would wait forever on a virtual display.
class GuiTestApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
};

// Processes events until `done` holds or `timeoutMs` passes; returns `done()`.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Processes the events that are pending now (and those they cause) for a while.
void PumpFor(int milliseconds);
