#include "my_app.h"

#include "demo_state.h"
#include "input_patterns.h"
#include "my_frame.h"
#include "my_gl_canvas.h"
#include "status_line.h"
#include "transform_steps.h"

#include <wx/log.h>
#include <wx/statusbr.h>

#include <cstdlib>

wxIMPLEMENT_DYNAMIC_CLASS(MyApp, wxApp);

void PreferX11Backend()
{
    if (std::getenv("WAYLAND_DISPLAY") && !std::getenv("GDK_BACKEND"))
        setenv("GDK_BACKEND", "x11", 0);
}

namespace
{
wxString startupPicture;
} // namespace

void SetStartupPicture(const std::string& path) { startupPicture = wxString::FromUTF8(path); }

void StartDervanel(const wxString& picture)
{
    ApplyStartupValues();
    theDemo.distanceMap = nullptr;
    theDemo.offsetMap = nullptr;
    theDemo.greyImage = nullptr;
    // Single step demo at start-up: the reset runs no step, so nothing is
    // written to the status line before the window exists.
    MakeInputImage();
    ResetTransform();

    theFrame = new MyFrame(nullptr, "Dervanel", wxDefaultPosition,
                           wxSize(theDemo.canvasWidth + 223, theDemo.canvasHeight + 81), wxDEFAULT_FRAME_STYLE);
    // A scan writes the same text at every step; setting it again would only
    // make the status bar lay itself out again.
    SetStatusSink([](const std::string& text) {
        const wxString status = wxString::FromUTF8(text);
        if (theFrame->GetStatusBar()->GetStatusText(0) != status)
            theFrame->SetStatusText(status, 0);
    });
    theFrame->Show(true);
    wxTheApp->SetTopWindow(theFrame);

    // The context can only be made current once the window is shown.
    theCanvas->ResizeView(theDemo.canvasWidth, theDemo.canvasHeight);
    theCanvas->Refresh(true);
    theCanvas->Update();

    // A refused picture leaves the default grid, with the message "Load data" gives.
    if (!picture.empty())
        theFrame->OpenPicture(picture);
}

bool MyApp::OnInit()
{
#ifdef NDEBUG
    // Release builds drop debug messages and assertions.
    wxLog::SetLogLevel(wxLOG_Info);
    wxSetAssertHandler(nullptr);
#endif
    StartDervanel(startupPicture);
    return true;
}
