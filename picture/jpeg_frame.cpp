#include "jpeg_frame.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr int Marker = 0xff;
constexpr int StartOfImage = 0xd8;
constexpr int BaselineFrame = 0xc0;
constexpr int ExtendedFrame = 0xc1;
constexpr int StartOfScan = 0xda;

// Start-of-frame markers: C0 to CF but for the table and extension markers
// among them (C4, C8, CC).
bool IsFrame(int marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers that stand alone, without a length: the restarts, TEM, SOI, EOI.
bool StandsAlone(int marker) { return (marker >= 0xd0 && marker <= 0xd9) || marker == 0x01; }

int BigEndian16(const unsigned char* bytes) { return bytes[0] << 8 | bytes[1]; }

uint64_t CeilDiv(uint64_t a, uint64_t b) { return (a + b - 1) / b; }

// The fewest bits a sequential Huffman-coded frame's blocks take; 0 when the
// frame is too short to tell.
uint64_t LeastBits(const unsigned char* frame, size_t length)
{
    constexpr size_t HeaderSize = 8;
    if (length < HeaderSize)
        return 0;
    const uint64_t height = BigEndian16(frame + 3);
    const uint64_t width = BigEndian16(frame + 5);
    const size_t components = frame[7];
    if (length < HeaderSize + 3 * components)
        return 0;
    uint64_t hMax = 1;
    uint64_t vMax = 1;
    for (size_t c = 0; c < components; ++c)
    {
        const unsigned char sampling = frame[HeaderSize + 3 * c + 1];
        hMax = std::max<uint64_t>(hMax, sampling >> 4);
        vMax = std::max<uint64_t>(vMax, sampling & 15);
    }
    uint64_t blocks = 0;
    for (size_t c = 0; c < components; ++c)
    {
        const unsigned char sampling = frame[HeaderSize + 3 * c + 1];
        const uint64_t h = sampling >> 4;
        const uint64_t v = sampling & 15;
        blocks += CeilDiv(CeilDiv(width * h, hMax), 8) * CeilDiv(CeilDiv(height * v, vMax), 8);
    }
    return 2 * blocks;
}
} // namespace

bool JpegFrameFitsInFile(const unsigned char* file, size_t size)
{
    if (size < 2 || file[0] != Marker || file[1] != StartOfImage)
        return true;
    // Walk the segments as the decoder does: bytes between segments are
    // skipped up to the next marker, and fill bytes before a marker ignored.
    size_t at = 2;
    while (at < size)
    {
        while (at < size && file[at] != Marker)
            ++at;
        while (at < size && file[at] == Marker)
            ++at;
        if (at >= size)
            return true;
        const int marker = file[at++];
        if (marker == 0 || StandsAlone(marker))
            continue;
        if (marker == StartOfScan || at + 2 > size)
            return true;
        const size_t length = static_cast<size_t>(BigEndian16(file + at));
        if (IsFrame(marker))
        {
            if (marker != BaselineFrame && marker != ExtendedFrame)
                return true;
            const uint64_t bits = LeastBits(file + at, std::min(length, size - at));
            return bits <= 8 * static_cast<uint64_t>(size);
        }
        at += length;
    }
    return true;
}
