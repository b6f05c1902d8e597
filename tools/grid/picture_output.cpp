#include "picture_output.h"

#include "picture_saving.h"

#include <wx/imaggif.h>
#include <wx/log.h>

#include <algorithm>
#include <cctype>

wxBitmapType PictureTypeOfName(const std::string& path)
{
    const size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.')
        return wxBITMAP_TYPE_INVALID;
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const struct
    {
        const char* extension;
        wxBitmapType type;
    } Types[] = {{"png", wxBITMAP_TYPE_PNG},   {"bmp", wxBITMAP_TYPE_BMP},   {"jpg", wxBITMAP_TYPE_JPEG},
                 {"jpeg", wxBITMAP_TYPE_JPEG}, {"tif", wxBITMAP_TYPE_TIFF},  {"tiff", wxBITMAP_TYPE_TIFF},
                 {"pnm", wxBITMAP_TYPE_PNM},   {"ppm", wxBITMAP_TYPE_PNM},   {"gif", wxBITMAP_TYPE_GIF}};
    for (const auto& entry : Types)
        if (extension == entry.extension)
            return entry.type;
    return wxBITMAP_TYPE_INVALID;
}

void RegisterHandlerFor(wxBitmapType type)
{
    wxImage::CleanUpHandlers();
    switch (type)
    {
    case wxBITMAP_TYPE_BMP: wxImage::AddHandler(new wxBMPHandler); break;
    case wxBITMAP_TYPE_JPEG: wxImage::AddHandler(new wxJPEGHandler); break;
    case wxBITMAP_TYPE_TIFF: wxImage::AddHandler(new wxTIFFHandler); break;
    case wxBITMAP_TYPE_PNM: wxImage::AddHandler(new wxPNMHandler); break;
    case wxBITMAP_TYPE_GIF: wxImage::AddHandler(new wxGIFHandler); break;
    default: wxImage::AddHandler(new wxPNGHandler); break;
    }
}

bool WriteViewPicture(const std::string& path, int width, int height, std::vector<unsigned char>& rgb,
                      std::string& error)
{
    const wxBitmapType type = PictureTypeOfName(path);
    if (type == wxBITMAP_TYPE_INVALID || type == wxBITMAP_TYPE_GIF)
    {
        error = "the name must end in .png, .bmp, .jpg, .jpeg, .tif, .tiff, .pnm or .ppm";
        return false;
    }
    RegisterHandlerFor(type);
    // The tool reports failures in its own one line.
    const wxLogNull quiet;
    wxImage picture(width, height, rgb.data(), true);
    if (!SaveViewPicture(picture, wxString::FromUTF8(path), type))
    {
        error = "cannot write the picture";
        return false;
    }
    return true;
}
