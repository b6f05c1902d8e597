#pragma once

#include <wx/app.h>

#include <string>

class MyApp : public wxApp
{
public:
    ~MyApp() override = default;
    bool OnInit() override;

private:
    wxDECLARE_DYNAMIC_CLASS(MyApp);
};

// The start-up sequence: defaults, the first grid, the main window shown with
// its first paint, then the picture given on the command line, if any, loaded
// as "Load data" would. Tests run it inside their own application object.
void StartDervanel(const wxString& picture = wxString());

// The picture that MyApp::OnInit passes to StartDervanel.
void SetStartupPicture(const std::string& path);

// Debian's toolkit draws GL through GLX only, so on a Wayland desktop the
// program asks for the X11 backend (through XWayland) unless the user chose one.
void PreferX11Backend();
