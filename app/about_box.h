#pragma once

#include <wx/aboutdlg.h>

// What the About box says: name, version line, years, description and, when
// the build sets one, the web page.
wxAboutDialogInfo AboutInfo();
