/*
 * Fills the toolkit's About dialog from the build's version constants and shows it when the About
 * menu entry is chosen.
 */
#include "about_box.h"

#include "dervanel_version.h"
#include "my_frame.h"

wxAboutDialogInfo AboutInfo()
{
    wxAboutDialogInfo info;
    info.SetName("Dervanel");
    info.SetVersion(wxString::Format("Version %s, released %s", DERVANEL_VERSION, DERVANEL_RELEASE_DATE));
    // The makers are named once, in the description; this line gives the years.
    info.SetCopyright(wxString::Format("Developed %s", DERVANEL_YEARS));
    info.SetDescription("\nA teaching tool for signed distance transforms.\n"
                        "Draw or load an input, pick a threshold and a transform,\n"
                        "then run it at once, step it cell by cell or animate it,\n"
                        "and watch the distances spread across the grid.\n"
                        "By the Dervanel developers.");
    // Held as a wxString so that it can be tested: with an empty address SetWebSite is not called,
    // and the info carries no web page.
    const wxString website = DERVANEL_WEBSITE;
    if (!website.empty())
        info.SetWebSite(website);
    return info;
}

void MyFrame::OnAbout(wxCommandEvent&) { wxAboutBox(AboutInfo()); }
