/*
 * Steps from chunk to chunk by the declared lengths until IEND, without comparing the signature or
 * checking any CRC.
 */
#include "png_chunks.h"

#include <cstdint>
#include <cstring>

namespace
{
uint32_t BigEndian32(const unsigned char* bytes)
{
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | uint32_t{bytes[3]};
}
} // namespace

bool PngChunksLieInFile(const unsigned char* file, size_t size)
{
    constexpr size_t SignatureSize = 8;
    // Length, type and CRC around each chunk's data.
    constexpr size_t ChunkFrame = 12;
    size_t at = SignatureSize;
    while (size >= at + ChunkFrame)
    {
        const uint32_t length = BigEndian32(file + at);
        // The loop condition keeps this subtraction from wrapping, and no sum with the claimed
        // length is formed until it is known to fit.
        if (size - at - ChunkFrame < length)
            return false;
        if (std::memcmp(file + at + 4, "IEND", 4) == 0)
            return true;
        at += ChunkFrame + length;
    }
    return false;
}
