/*
 * Encodes a picture into a FileReplacement and commits it only if both encoding and writing
 * worked. The encoder's bytes pass through a buffered stream and ReplacementStream into the file,
 * which remembers its first failed write. Stream state and file state are then checked separately
 * to choose the reason given to the caller.
 */
#include "picture_saving.h"

#include "file_replacement.h"

#include <wx/stream.h>

#include <cstdio>

constexpr int ViewJpegQuality = 95;

namespace
{
// The toolkit's encoders write through this stream into the replacement file;
// a write that fails stays failed there even when an encoder ignores it.
class ReplacementStream : public wxOutputStream
{
public:
    explicit ReplacementStream(FileReplacement& file) : m_file(file) {}
    bool IsSeekable() const override { return true; }
    // Finds the end by seeking there, then returns to the old position so the next write lands
    // where it would have.
    wxFileOffset GetLength() const override
    {
        const long long at = m_file.Seek(0, SEEK_CUR);
        const long long end = m_file.Seek(0, SEEK_END);
        m_file.Seek(at, SEEK_SET);
        return end < 0 ? wxInvalidOffset : end;
    }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (m_file.Write(buffer, size))
            return size;
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
    wxFileOffset OnSysSeek(wxFileOffset pos, wxSeekMode mode) override
    {
        const int whence = mode == wxFromStart ? SEEK_SET : mode == wxFromCurrent ? SEEK_CUR : SEEK_END;
        const long long at = m_file.Seek(pos, whence);
        return at < 0 ? wxInvalidOffset : at;
    }
    wxFileOffset OnSysTell() const override
    {
        const long long at = m_file.Seek(0, SEEK_CUR);
        return at < 0 ? wxInvalidOffset : at;
    }

private:
    FileReplacement& m_file;
};
} // namespace

bool SaveViewPicture(wxImage& picture, const std::string& path, wxBitmapType type, std::string& reason)
{
    if (type == wxBITMAP_TYPE_JPEG)
        picture.SetOption(wxIMAGE_OPTION_QUALITY, ViewJpegQuality);
    // As wxImage::SaveFile(path, type) does, so the handlers write the same bytes.
    picture.SetOption(wxIMAGE_OPTION_FILENAME, wxString(path.c_str(), *wxConvFileName));

    FileReplacement file(path);
    if (!file.Open())
    {
        reason = file.Reason();
        return false;
    }
    bool encoded = false;
    {
        // Both streams must end before the commit closes the file they write to.
        ReplacementStream stream(file);
        wxBufferedOutputStream buffered(stream);
        encoded = picture.SaveFile(buffered, type);
        // Pushes out the buffered tail first, as a write error there would otherwise come after
        // the IsOk checks.
        buffered.Sync();
        encoded = encoded && buffered.IsOk() && stream.IsOk();
    }
    // A failed write skips this branch, so Commit fails and the file's own reason is reported.
    if (!file.Failed() && !encoded)
    {
        file.Abandon();
        reason = "the picture could not be encoded";
        return false;
    }
    if (!file.Commit())
    {
        reason = file.Reason();
        return false;
    }
    return true;
}
