/*
 * Loads a picture for a given format, turning each refusal into a reason, and separately tells a
 * file's format from its first four bytes. The index found by the second function can serve as the
 * first one's filter.
 */
#include "picture_reading.h"

#include "picture_files.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/wfstream.h>

#include <cstring>

bool ReadPictureFile(const wxString& path, int filterIndex, wxImage& image, wxString& reason)
{
    // Say why a file cannot be read at all; the picture's own faults are the
    // image library's to find.
    if (wxDirExists(path))
    {
        reason = "it is a folder, not a picture";
        return false;
    }
    if (!wxFileName::IsFileReadable(path))
    {
        reason = "the file does not exist or cannot be read";
        return false;
    }
    wxFileInputStream stream(path);
    if (!stream.IsOk() || !LoadPicture(stream, filterIndex, image))
    {
        reason = "it is not a readable picture of the chosen type";
        return false;
    }
    // The transforms need at least one interior cell.
    if (image.GetWidth() < 3 || image.GetHeight() < 3)
    {
        // By now `image` already holds the decoded picture, so callers must go by the result and
        // not by the image.
        reason = wxString::Format("the picture is %d x %d pixels; it must be at least 3 x 3", image.GetWidth(),
                                  image.GetHeight());
        return false;
    }
    return true;
}

int FilterOfContents(const wxString& path)
{
    wxFileInputStream stream(path);
    if (!stream.IsOk())
        return -1;
    // Zeroed, so that a file of two or three bytes is compared with zeros after its end.
    unsigned char start[4] = {};
    stream.Read(start, sizeof start);
    if (stream.LastRead() < 2)
        return -1;
    const auto startsWith = [&start](const char* magic, size_t length) {
        return std::memcmp(start, magic, length) == 0;
    };
    if (startsWith("BM", 2))
        return 0;
    if (startsWith("\x89PNG", 4))
        return 1;
    if (startsWith("\xFF\xD8\xFF", 3))
        return 2;
    if (startsWith("II*\0", 4) || startsWith("MM\0*", 4))
        return 3;
    if (start[0] == 'P' && start[1] >= '1' && start[1] <= '6')
        return 4;
    // Callers must catch this before loading: RegisterImageHandler would clamp -1 to 0, the BMP
    // filter.
    return -1;
}
