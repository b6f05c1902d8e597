#include "pnm_picture.h"

#include "dervanel_core.h"
#include "pnm_canonical.h"
#include "grid_limits.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
int pictureWidth = 0;
int pictureHeight = 0;

// The canonical copy's header: "P5" (grey) or "P6" (colour), then
// "width height 255", each line ended by one LF.
bool ReadCanonicalHeader(const std::vector<unsigned char>& copy, int& channels, size_t& rasterStart)
{
    channels = copy[1] == '6' ? 3 : 1;
    long long numbers[2] = {0, 0};
    size_t at = 3;
    for (long long& number : numbers)
    {
        for (; at < copy.size() && copy[at] >= '0' && copy[at] <= '9'; ++at)
            number = number * 10 + (copy[at] - '0');
        ++at; // the space or the LF after it
    }
    pictureWidth = static_cast<int>(numbers[0]);
    pictureHeight = static_cast<int>(numbers[1]);
    rasterStart = at + 4; // past "255\n"
    return copy.size() == rasterStart + static_cast<size_t>(channels) * pictureWidth * pictureHeight;
}
} // namespace

int dervanel_load_pnm(const unsigned char* file, int size, int maxPixels)
{
    pictureWidth = pictureHeight = 0;
    size_t at = 0;
    const PnmByteSource source = [&](unsigned char* into, size_t wanted) {
        const size_t count = std::min(wanted, static_cast<size_t>(size) - at);
        std::memcpy(into, file + at, count);
        at += count;
        return count;
    };
    std::vector<unsigned char> copy;
    int channels = 0;
    size_t raster = 0;
    if (size <= 0 || !ReadCanonicalPnm(source, copy) || !ReadCanonicalHeader(copy, channels, raster))
        return DervanelPnmUnreadable;
    if (pictureWidth < 3 || pictureHeight < 3)
        return DervanelPnmTooSmall;
    const long long pixels = static_cast<long long>(pictureWidth) * pictureHeight;
    if (pixels > maxPixels || pixels > MaxGridCells)
        return DervanelPnmTooLarge;
    if (pictureWidth > MaxGridSide || pictureHeight > MaxGridSide)
        return DervanelPnmTooLong;
    // The toolkit's image of a grey picture has three equal channels; the
    // pixels go to the core as RGBA, so one rule makes their grey levels.
    std::unique_ptr<unsigned char[]> rgba(new (std::nothrow) unsigned char[static_cast<size_t>(4 * pixels)]);
    if (!rgba)
        return DervanelPnmTooLarge;
    const unsigned char* in = copy.data() + raster;
    for (long long i = 0; i < pixels; ++i, in += channels)
    {
        unsigned char* out = rgba.get() + 4 * i;
        out[0] = in[0];
        out[1] = in[channels == 3 ? 1 : 0];
        out[2] = in[channels == 3 ? 2 : 0];
        out[3] = 255;
    }
    std::vector<unsigned char>().swap(copy);
    return dervanel_load_pixels(rgba.get(), pictureWidth, pictureHeight) ? DervanelPnmLoaded : DervanelPnmTooLarge;
}

int dervanel_pnm_size(int which) { return which == 0 ? pictureWidth : which == 1 ? pictureHeight : 0; }
