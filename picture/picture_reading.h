#pragma once

#include <wx/image.h>
#include <wx/string.h>

// Reads a picture file as "Load data" does, for the window and the companion
// tool alike: a folder, an unreadable file, a file that is not a picture of
// the filter's format and a picture smaller than 3 x 3 are refused. On
// failure `reason` ends the message "Could not load "PATH": REASON.".
bool ReadPictureFile(const wxString& path, int filterIndex, wxImage& image, wxString& reason);

// The filter index (0 to 4, as in the file dialogs) of the format a file's
// first bytes announce, for pictures opened from outside the dialog: on the
// command line or dropped on the view. -1 for anything else.
int FilterOfContents(const wxString& path);
