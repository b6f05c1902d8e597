#include "picture_input.h"

#include "grid_options.h"
#include "picture_files.h"
#include "picture_grid.h"
#include "picture_reading.h"

#include <wx/log.h>

#include <algorithm>

bool ReadGreyPicture(const std::string& path, GreyMatrix& grey, std::string& error)
{
    // The tool reports failures in its own one line.
    const wxLogNull quiet;
    const wxString name = wxString::FromUTF8(path);
    // A file of no known format goes through the first filter's reading,
    // which refuses it as "Load data" would.
    const int filter = std::max(FilterOfContents(name), 0);
    wxImage image;
    wxString reason;
    if (!ReadPictureFile(name, filter, image, reason))
    {
        error = reason.utf8_string();
        return false;
    }
    const int W = image.GetWidth(), H = image.GetHeight();
    if (W > MaxGridSide || H > MaxGridSide)
    {
        error = "the picture is " + std::to_string(W) + " x " + std::to_string(H) + " pixels; the tool takes at most " +
                std::to_string(MaxGridSide) + " a side";
        return false;
    }
    GreyMatrix levels;
    levels.width = W;
    levels.height = H;
    levels.cells.resize(static_cast<size_t>(W) * H);
    ConvertToGrey(image, levels.cells.data());
    grey = std::move(levels);
    return true;
}
