/*
 * Writes a view picture to disk, fixing the quality option for JPEG beforehand.
 */
#include "picture_saving.h"

constexpr int ViewJpegQuality = 95;

bool SaveViewPicture(wxImage& picture, const wxString& path, wxBitmapType type)
{
    if (type == wxBITMAP_TYPE_JPEG)
        picture.SetOption(wxIMAGE_OPTION_QUALITY, ViewJpegQuality);
    return picture.SaveFile(path, type);
}
