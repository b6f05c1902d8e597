#pragma once

#include <wx/app.h>

class MyApp : public wxApp
{
public:
    ~MyApp() override = default;
    bool OnInit() override;

private:
    wxDECLARE_DYNAMIC_CLASS(MyApp);
};

// The start-up sequence: defaults, the first grid, the main window shown with
// its first paint. Tests run it inside their own application object.
void StartDervanel();

// Debian's toolkit draws GL through GLX only, so on a Wayland desktop the
// program asks for the X11 backend (through XWayland) unless the user chose one.
void PreferX11Backend();
