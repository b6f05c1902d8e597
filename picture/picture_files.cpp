#include "picture_files.h"

#include "bmp_header.h"
#include "demo_state.h"
#include "jpeg_frame.h"
#include "png_chunks.h"
#include "pnm_canonical.h"
#include "tiff_chunks.h"

#include <wx/mstream.h>

#include <algorithm>
#include <vector>

const char* const imageWildcard =
    "Windows bitmap|*.bmp|PNG file|*.png|JPEG file|*.jpg;*.jpeg|TIFF file|*.tiff|PixMap file|*.pnm;*.ppm";

const wxBitmapType imageFileTypes[5] = {wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG,
                                        wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_PNM};

namespace
{
std::vector<unsigned char> ReadWhole(wxInputStream& stream)
{
    std::vector<unsigned char> bytes;
    unsigned char block[65536];
    do
    {
        stream.Read(block, sizeof block);
        bytes.insert(bytes.end(), block, block + stream.LastRead());
    } while (stream.LastRead() > 0);
    return bytes;
}

// Formats whose decoder trusts a header's claims about the data that follows
// and would spend seconds or gigabytes before finding the file short: the
// whole file is checked before the decoder sees it.
using WholeFileCheck = bool (*)(const unsigned char* file, size_t size);

WholeFileCheck CheckBeforeDecoding(wxBitmapType type)
{
    switch (type)
    {
    case wxBITMAP_TYPE_BMP: return BmpPixelsLieInFile;
    case wxBITMAP_TYPE_PNG: return PngChunksLieInFile;
    case wxBITMAP_TYPE_JPEG: return JpegFrameFitsInFile;
    case wxBITMAP_TYPE_TIFF: return TiffChunksLieInFile;
    default: return nullptr;
    }
}
} // namespace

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

bool LoadPicture(wxInputStream& stream, int filterIndex, wxImage& image)
{
    const wxBitmapType type = RegisterImageHandler(filterIndex);
    if (const WholeFileCheck check = CheckBeforeDecoding(type))
    {
        const std::vector<unsigned char> file = ReadWhole(stream);
        if (!check(file.data(), file.size()))
            return false;
        wxMemoryInputStream copy(file.data(), file.size());
        return image.LoadFile(copy, type, -1);
    }
    if (type != wxBITMAP_TYPE_PNM)
        return image.LoadFile(stream, type, -1);

    // The toolkit's PNM decoder trusts its header (a maximum it misreads as 0
    // divides by zero), so it only ever gets the canonical copy.
    std::vector<unsigned char> canonical;
    const PnmByteSource source = [&stream](unsigned char* into, size_t size) {
        stream.Read(into, size);
        return stream.LastRead();
    };
    if (!ReadCanonicalPnm(source, canonical))
        return false;
    wxMemoryInputStream copy(canonical.data(), canonical.size());
    return image.LoadFile(copy, type, -1);
}

GreyRange ConvertToGrey(const wxImage& image, int* grey)
{
    return GreyLevelsOfPixels(image.GetData(), image.GetWidth(), image.GetHeight(), 3, grey);
}
