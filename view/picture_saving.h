#pragma once

#include <wx/image.h>

// Writes a picture of the view in `type`, whose image handler must be
// registered. JPEG is written at quality 95: the library's default rings
// visibly around the thin white cell numbers.
bool SaveViewPicture(wxImage& picture, const wxString& path, wxBitmapType type);
