#pragma once

#include <wx/image.h>

#include <string>

// Writes a picture of the view in `type`, whose image handler must be
// registered, to the file `path` (in the file system's encoding) by way of a
// FileReplacement: a failure leaves any file already at `path` as it was and
// says why in `reason`, worded to follow "cannot write the picture: " ("the
// file system is full"). The bytes are the ones
// wxImage::SaveFile(path, type) writes. JPEG is written at quality 95: the
// library's default rings visibly around the thin white cell numbers.
bool SaveViewPicture(wxImage& picture, const std::string& path, wxBitmapType type, std::string& reason);
