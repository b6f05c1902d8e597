#include "picture_files.h"

#include "demo_state.h"

#include <algorithm>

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
} // namespace

bool PnmHeaderIsSound(wxInputStream& stream)
{
    char head[4096];
    stream.Read(head, sizeof head);
    const size_t size = stream.LastRead();
    stream.SeekI(0);

    if (size < 3 || head[0] != 'P' || head[1] < '1' || head[1] > '6')
        return false;
    const char kind = head[1];
    const int numbers = (kind == '1' || kind == '4') ? 2 : 3;
    long values[3] = {0, 0, 0};
    size_t at = 2;
    for (int n = 0; n < numbers; ++n)
    {
        // At least one separator before each number; comments run to the line's end.
        bool separated = false;
        while (at < size && (IsSeparator(head[at]) || head[at] == '#'))
        {
            if (head[at] == '#')
                while (at < size && head[at] != '\n')
                    ++at;
            else
                ++at;
            separated = true;
        }
        if (!separated || at >= size || head[at] < '0' || head[at] > '9')
            return false;
        long value = 0;
        while (at < size && head[at] >= '0' && head[at] <= '9' && value <= 1000000)
            value = value * 10 + (head[at++] - '0');
        if (at >= size || value > 1000000)
            return false;
        values[n] = value;
    }
    // One separator ends the header before the pixels.
    if (!IsSeparator(head[at]))
        return false;
    return values[0] >= 1 && values[1] >= 1 && (numbers == 2 || (values[2] >= 1 && values[2] <= 65535));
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
