#include "picture_files.h"

#include "demo_state.h"

#include <algorithm>
#include <vector>

const char* const imageWildcard =
    "Windows bitmap|*.bmp|PNG file|*.png|JPEG file|*.jpg;*.jpeg|TIFF file|*.tiff|PixMap file|*.pnm;*.ppm";

const wxBitmapType imageFileTypes[5] = {wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG,
                                        wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_PNM};

wxBitmapType RegisterImageHandler(int filterIndex)
{
    const int index = std::clamp(filterIndex, 0, 4);
    wxImage::CleanUpHandlers();
    switch (index)
    {
    case 0: wxImage::AddHandler(new wxBMPHandler); break;
    case 1: wxImage::AddHandler(new wxPNGHandler); break;
    case 2: wxImage::AddHandler(new wxJPEGHandler); break;
    case 3: wxImage::AddHandler(new wxTIFFHandler); break;
    default: wxImage::AddHandler(new wxPNMHandler); break;
    }
    return imageFileTypes[index];
}

namespace
{
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Skips separators from `at`, and # comments where the toolkit's decoder takes
// them: at the start of a line that directly follows a line with content
// (a blank line or a space before a comment makes it misread the numbers).
// True when at least one separator was there.
bool SkipSeparators(const std::vector<char>& bytes, size_t& at, bool allowComments)
{
    const size_t start = at;
    while (at < bytes.size())
    {
        if (IsSeparator(bytes[at]))
            ++at;
        else if (allowComments && bytes[at] == '#' && at >= 2 && bytes[at - 1] == '\n' &&
                 !IsSeparator(bytes[at - 2]))
        {
            while (at < bytes.size() && bytes[at] != '\n')
                ++at;
        }
        else
            break;
    }
    return at > start;
}

// Reads a decimal number of at most seven digits at `at`.
bool ReadNumber(const std::vector<char>& bytes, size_t& at, long& value)
{
    if (at >= bytes.size() || bytes[at] < '0' || bytes[at] > '9')
        return false;
    value = 0;
    for (int digits = 0; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9'; ++digits)
    {
        if (digits == 7)
            return false;
        value = value * 10 + (bytes[at++] - '0');
    }
    return true;
}
} // namespace

bool PnmHeaderIsSound(wxInputStream& stream)
{
    // Plain (text) pictures are checked whole, as the decoder trusts every
    // number in them; binary ones only need their header.
    constexpr size_t HeaderBytes = 4096, PlainBytes = 64u << 20;
    std::vector<char> bytes(HeaderBytes);
    stream.Read(bytes.data(), bytes.size());
    bytes.resize(stream.LastRead());
    const bool plain = bytes.size() >= 2 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '3';
    if (plain && bytes.size() == HeaderBytes)
    {
        char chunk[65536];
        do
        {
            stream.Read(chunk, sizeof chunk);
            bytes.insert(bytes.end(), chunk, chunk + stream.LastRead());
        } while (stream.LastRead() > 0 && bytes.size() <= PlainBytes);
    }
    stream.SeekI(0);
    if (bytes.size() < 3 || bytes[0] != 'P' || bytes[1] < '1' || bytes[1] > '6' || bytes.size() > PlainBytes)
        return false;

    const char kind = bytes[1];
    const int numbers = (kind == '1' || kind == '4') ? 2 : 3;
    long values[3] = {0, 0, 1};
    // The decoder skips the rest of the magic number's line, so the numbers
    // must start on the next one.
    size_t at = 2;
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r'))
        ++at;
    if (at >= bytes.size() || bytes[at] != '\n')
        return false;
    // No comment between the width and the height.
    for (int n = 0; n < numbers; ++n)
        if (!SkipSeparators(bytes, at, n != 1) || !ReadNumber(bytes, at, values[n]))
            return false;
    // One separator ends the header before the pixels.
    if (at >= bytes.size() || !IsSeparator(bytes[at]))
        return false;
    if (values[0] < 1 || values[1] < 1 || values[2] < 1 || values[2] > 65535)
        return false;
    if (!plain)
        return true;

    // Every sample a number no larger than the maximum, and all of them there.
    const long long samples = static_cast<long long>(values[0]) * values[1] * (kind == '3' ? 3 : 1);
    for (long long i = 0; i < samples; ++i)
    {
        long sample = 0;
        if (!SkipSeparators(bytes, at, false) || !ReadNumber(bytes, at, sample) || sample > values[2])
            return false;
    }
    return true;
}

bool LoadPicture(wxInputStream& stream, int filterIndex, wxImage& image)
{
    const wxBitmapType type = RegisterImageHandler(filterIndex);
    if (type == wxBITMAP_TYPE_PNM && !PnmHeaderIsSound(stream))
        return false;
    return image.LoadFile(stream, type, -1);
}

void ConvertToGrey(const wxImage& image, int* grey, int& greyMin, int& greyMax)
{
    const int W = image.GetWidth();
    const int H = image.GetHeight();
    const unsigned char* rgb = image.GetData();
    greyMax = -LargeValue;
    greyMin = LargeValue;
    for (int y = 0; y < H; ++y)
    {
        const unsigned char* pixel = rgb + 3LL * W * y;
        int* row = grey + static_cast<long long>(W) * y;
        for (int x = 0; x < W; ++x, pixel += 3)
        {
            const bool border = x == 0 || y == 0 || x == W - 1 || y == H - 1;
            const int v = border ? 0 : (pixel[0] + pixel[1] + pixel[2]) / 3;
            row[x] = v;
            greyMax = std::max(greyMax, v);
            greyMin = std::min(greyMin, v);
        }
    }
}
