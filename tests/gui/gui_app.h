#pragma once

#include <wx/app.h>

// The application object of the GUI tests: the real program's windows run in
// it, but asserts fail the running test and the log goes to stderr instead of
// dialogs, which would wait forever on a virtual display.
class GuiTestApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
};
