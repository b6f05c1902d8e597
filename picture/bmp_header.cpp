#include "bmp_header.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{
uint32_t LittleEndian32(const unsigned char* bytes)
{
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

int32_t Signed32(const unsigned char* bytes) { return static_cast<int32_t>(LittleEndian32(bytes)); }

// Where the fields lie: the 14-byte file header, then the info header.
constexpr size_t DataOffsetAt = 10;
constexpr size_t WidthAt = 18;
constexpr size_t HeightAt = 22;
constexpr size_t BitsPerPixelAt = 28;
constexpr size_t CompressionAt = 30;
constexpr size_t ColoursUsedAt = 46;
// The reader takes the palette or the masks from here whatever size the
// header says it has.
constexpr size_t HeadersEnd = 54;

constexpr uint32_t Uncompressed = 0;
constexpr uint32_t RunLength8 = 1;
constexpr uint32_t RunLength4 = 2;
constexpr uint32_t BitFields = 3;

// The reader refuses a bottom-up picture taller than this.
constexpr int64_t MostRows = 32767;
} // namespace

bool BmpPixelsLieInFile(const unsigned char* file, size_t size)
{
    if (size < HeadersEnd)
        return false;
    const int64_t width = Signed32(file + WidthAt);
    const int64_t height = Signed32(file + HeightAt);
    const int bitsPerPixel = file[BitsPerPixelAt] | file[BitsPerPixelAt + 1] << 8;
    const uint32_t compression = LittleEndian32(file + CompressionAt);
    const int64_t coloursUsed = Signed32(file + ColoursUsedAt);

    // A palette of the colours used, or of every colour the depth allows when
    // that is 0.
    int64_t tables = 0;
    if (bitsPerPixel < 16)
    {
        const int64_t colours = coloursUsed != 0 ? coloursUsed : int64_t{1} << bitsPerPixel;
        if (colours < 0)
            return false;
        tables = 4 * colours;
    }
    else if (compression == BitFields)
        tables = 12;
    if (tables > static_cast<int64_t>(size - HeadersEnd))
        return false;

    const int64_t rows = std::llabs(height);
    if (compression == RunLength8 || compression == RunLength4)
        return height > 0 || rows <= MostRows;
    if (compression != Uncompressed && compression != BitFields)
        return false;

    // The reader skips to the data offset only forwards, and reads it as signed.
    const int64_t dataStart = std::max<int64_t>(Signed32(file + DataOffsetAt), HeadersEnd + tables);
    const int64_t rowBytes = (std::llabs(width) * bitsPerPixel + 31) / 32 * 4;
    const int64_t held = static_cast<int64_t>(size) - std::min<int64_t>(dataStart, static_cast<int64_t>(size));
    return rows == 0 || rowBytes <= held / rows;
}
