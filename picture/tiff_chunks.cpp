#include "tiff_chunks.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace
{
// Products of sizes from the file, which can pass 64 bits before they are
// compared with the file's length.
using Wide = unsigned __int128;

enum Tag : uint16_t
{
    ImageWidth = 256,
    ImageLength = 257,
    BitsPerSample = 258,
    Compression = 259,
    Photometric = 262,
    StripOffsets = 273,
    SamplesPerPixel = 277,
    StripByteCounts = 279,
    PlanarConfiguration = 284,
    TileWidth = 322,
    TileLength = 323,
    TileOffsets = 324,
    TileByteCounts = 325,
};

constexpr uint64_t Uncompressed = 1;
constexpr uint64_t YCbCr = 6;
constexpr uint64_t SeparatePlanes = 2;

// The first directory of a classic or a big TIFF file, in either byte order.
class Directory
{
  public:
    Directory(const unsigned char* file, size_t size) : m_file(file), m_size(size) {}

    bool Read()
    {
        if (m_size < 8 || !(m_file[0] == m_file[1] && (m_file[0] == 'I' || m_file[0] == 'M')))
            return false;
        m_bigEndian = m_file[0] == 'M';
        const uint64_t version = Get(2, 2);
        m_big = version == 43;
        if (version != 42 && !m_big)
            return false;
        const int wordSize = m_big ? 8 : 4;
        if (m_big && (m_size < 16 || Get(4, 2) != 8))
            return false;
        m_at = Get(m_big ? 8 : 4, wordSize);
        const int countSize = m_big ? 8 : 2;
        if (!Holds(m_at, countSize))
            return false;
        m_entries = Get(m_at, countSize);
        m_at += countSize;
        return Holds(m_at, static_cast<Wide>(m_entries) * EntrySize());
    }

    // A field's values, when it is there and of an unsigned integer type.
    std::optional<std::vector<uint64_t>> Values(uint16_t tag) const
    {
        for (uint64_t i = 0; i < m_entries; ++i)
        {
            const uint64_t entry = m_at + i * EntrySize();
            if (Get(entry, 2) != tag)
                continue;
            const int typeSize = TypeSize(static_cast<int>(Get(entry + 2, 2)));
            const int wordSize = m_big ? 8 : 4;
            const uint64_t count = Get(entry + 4, wordSize);
            const Wide bytes = static_cast<Wide>(count) * static_cast<Wide>(typeSize);
            if (typeSize == 0 || count == 0)
                return std::nullopt;
            const uint64_t at =
                bytes <= static_cast<Wide>(wordSize) ? entry + 4 + wordSize : Get(entry + 4 + wordSize, wordSize);
            if (!Holds(at, bytes))
                return std::nullopt;
            std::vector<uint64_t> values(count);
            for (uint64_t k = 0; k < count; ++k)
                values[k] = Get(at + k * typeSize, typeSize);
            return values;
        }
        return std::nullopt;
    }

    uint64_t Value(uint16_t tag, uint64_t absent) const
    {
        const auto values = Values(tag);
        return values ? values->front() : absent;
    }

    bool Has(uint16_t tag) const { return Values(tag).has_value(); }

    bool Holds(Wide at, Wide bytes) const { return at <= m_size && bytes <= m_size - at; }

  private:
    uint64_t EntrySize() const { return m_big ? 20 : 12; }

    // Byte, short, long and the big format's 8-byte long; no other type
    // holds sizes, offsets or counts.
    static int TypeSize(int type)
    {
        switch (type)
        {
        case 1: return 1;
        case 3: return 2;
        case 4: return 4;
        case 16: return 8;
        default: return 0;
        }
    }

    uint64_t Get(uint64_t at, int bytes) const
    {
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
        {
            const uint64_t byte = m_file[at + (m_bigEndian ? i : bytes - 1 - i)];
            value = value << 8 | byte;
        }
        return value;
    }

    const unsigned char* m_file;
    size_t m_size;
    bool m_bigEndian = false;
    bool m_big = false;
    uint64_t m_at = 0;
    uint64_t m_entries = 0;
};

Wide CeilDiv(Wide a, Wide b) { return (a + b - 1) / b; }

// The bytes an uncompressed picture's chunks hold in all; 0 when the
// directory does not say enough to tell.
Wide UncompressedBytes(const Directory& d, bool tiled)
{
    const Wide width = d.Value(ImageWidth, 0);
    const Wide height = d.Value(ImageLength, 0);
    const Wide samples = d.Value(SamplesPerPixel, 1);
    const Wide bits = d.Value(BitsPerSample, 1);
    const bool separate = d.Value(PlanarConfiguration, 1) == SeparatePlanes;
    const Wide planes = separate ? samples : 1;
    const Wide bitsPerPixel = bits * (separate ? 1 : samples);
    if (!tiled)
        return CeilDiv(width * bitsPerPixel, 8) * height * planes;
    const Wide tileWidth = d.Value(TileWidth, 0);
    const Wide tileLength = d.Value(TileLength, 0);
    if (tileWidth == 0 || tileLength == 0)
        return 0;
    const Wide tiles = CeilDiv(width, tileWidth) * CeilDiv(height, tileLength) * planes;
    return tiles * CeilDiv(tileWidth * bitsPerPixel, 8) * tileLength;
}
} // namespace

bool TiffChunksLieInFile(const unsigned char* file, size_t size)
{
    Directory d(file, size);
    if (!d.Read())
        return false;
    const bool tiled = d.Has(TileOffsets);
    const auto offsets = d.Values(tiled ? TileOffsets : StripOffsets);
    const auto counts = d.Values(tiled ? TileByteCounts : StripByteCounts);
    if (!offsets)
        return false;
    const bool uncompressed = d.Value(Compression, Uncompressed) == Uncompressed;
    // Without counts the library reckons each compressed chunk to run to the
    // end of the file.
    if (!counts)
    {
        for (uint64_t offset : *offsets)
            if (offset > size)
                return false;
        return !uncompressed;
    }

    Wide total = 0;
    for (size_t i = 0; i < offsets->size() && i < counts->size(); ++i)
    {
        if (!d.Holds((*offsets)[i], (*counts)[i]))
            return false;
        total += (*counts)[i];
    }
    // Chunks that share bytes would let a small file feed a large picture.
    if (total > size)
        return false;
    // Subsampled colour differences make an uncompressed picture smaller.
    if (!uncompressed || d.Value(Photometric, 0) == YCbCr)
        return true;
    return total >= UncompressedBytes(d, tiled);
}
