// TIFF files as "Load data" reads them: a file whose strips or tiles run past
// its end, share their bytes, or hold less than an uncompressed picture of the
// declared size needs is refused before the toolkit allocates the picture, and
// every whole file loads as the decoder alone reads it.
#include "picture_files.h"
#include "tiff_chunks.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int TiffFilter = 3;

enum : uint16_t
{
    Width = 256,
    Length = 257,
    Bits = 258,
    Compression = 259,
    Photometric = 262,
    StripOffsets = 273,
    Samples = 277,
    RowsPerStrip = 278,
    StripByteCounts = 279,
    Planar = 284,
    TileWidth = 322,
    TileLength = 323,
    TileOffsets = 324,
    TileByteCounts = 325,
    ExtraSamples = 338,
};

constexpr uint32_t PackBits = 32773;

// A classic TIFF: header, one directory, the values that do not fit in their
// entries, then the chunks, each given as its bytes. The chunks' offsets and
// byte counts are filled in unless the fields are given.
struct TiffPicture
{
    bool bigEndian = false;
    std::map<uint16_t, std::vector<uint32_t>> fields;
    std::vector<std::string> chunks;
    bool tiled = false;
    bool byteCounts = true;
};

class Writer
{
  public:
    explicit Writer(bool bigEndian) : m_bigEndian(bigEndian) {}
    void Put(std::string& out, uint32_t value, int bytes) const
    {
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>(value >> 8 * (m_bigEndian ? bytes - 1 - i : i));
    }

  private:
    bool m_bigEndian;
};

std::string TiffFile(TiffPicture picture)
{
    const Writer w(picture.bigEndian);
    const uint16_t offsetsTag = picture.tiled ? TileOffsets : StripOffsets;
    const uint16_t countsTag = picture.tiled ? TileByteCounts : StripByteCounts;
    const bool addCounts = picture.byteCounts && !picture.fields.count(countsTag);
    const size_t entries = picture.fields.size() + (picture.fields.count(offsetsTag) ? 0 : 1) + (addCounts ? 1 : 0);
    const size_t directoryEnd = 8 + 2 + 12 * entries + 4;
    // Offsets and counts are longs; every other field a short when it fits.
    const auto isLong = [&](uint16_t tag, const std::vector<uint32_t>& values) {
        if (tag == offsetsTag || tag == countsTag)
            return true;
        for (uint32_t v : values)
            if (v > 0xffff)
                return true;
        return false;
    };
    const auto outsideBytes = [&](uint16_t tag, const std::vector<uint32_t>& values) {
        const size_t bytes = values.size() * (isLong(tag, values) ? 4 : 2);
        return bytes > 4 ? bytes : 0;
    };
    const size_t chunkCount = picture.chunks.size();
    std::map<uint16_t, std::vector<uint32_t>> fields = picture.fields;
    if (!fields.count(offsetsTag))
        fields[offsetsTag] = std::vector<uint32_t>(chunkCount, 0);
    if (addCounts)
    {
        std::vector<uint32_t> counts;
        for (const std::string& chunk : picture.chunks)
            counts.push_back(static_cast<uint32_t>(chunk.size()));
        fields[countsTag] = counts;
    }
    size_t dataAt = directoryEnd;
    for (const auto& [tag, values] : fields)
        dataAt += outsideBytes(tag, values);
    if (!picture.fields.count(offsetsTag))
    {
        size_t at = dataAt;
        for (size_t i = 0; i < chunkCount; ++i)
        {
            fields[offsetsTag][i] = static_cast<uint32_t>(at);
            at += picture.chunks[i].size();
        }
    }

    std::string file = picture.bigEndian ? "MM" : "II";
    w.Put(file, 42, 2);
    w.Put(file, 8, 4);
    w.Put(file, static_cast<uint32_t>(entries), 2);
    std::string outside;
    for (const auto& [tag, values] : fields)
    {
        const bool asLong = isLong(tag, values);
        w.Put(file, tag, 2);
        w.Put(file, asLong ? 4 : 3, 2);
        w.Put(file, static_cast<uint32_t>(values.size()), 4);
        std::string bytes;
        for (uint32_t v : values)
            w.Put(bytes, v, asLong ? 4 : 2);
        if (bytes.size() <= 4)
            file += bytes + std::string(4 - bytes.size(), '\0');
        else
        {
            w.Put(file, static_cast<uint32_t>(directoryEnd + outside.size()), 4);
            outside += bytes;
        }
    }
    w.Put(file, 0, 4);
    file += outside;
    for (const std::string& chunk : picture.chunks)
        file += chunk;
    return file;
}

// Distinct levels, so a chunk read from the wrong place shows.
std::string Levels(size_t count, int seed)
{
    std::string bytes;
    for (size_t i = 0; i < count; ++i)
        bytes += static_cast<char>((i * 29 + static_cast<size_t>(seed) * 71 + 5) % 251);
    return bytes;
}

// 6 x 5 grey pixels in strips of two rows.
TiffPicture GreyStrips()
{
    TiffPicture p;
    p.fields = {{Width, {6}}, {Length, {5}}, {Bits, {8}}, {Photometric, {1}}, {RowsPerStrip, {2}}};
    p.chunks = {Levels(12, 0), Levels(12, 1), Levels(6, 2)};
    return p;
}

// 20 x 20 colour pixels with alpha in four tiles of 16 x 16, edge tiles
// whole. (The toolkit reads tiles of four samples only.)
TiffPicture ColourTiles()
{
    TiffPicture p;
    p.tiled = true;
    p.fields = {{Width, {20}},      {Length, {20}},    {Bits, {8, 8, 8, 8}}, {Samples, {4}},
                {Photometric, {2}}, {TileWidth, {16}}, {TileLength, {16}},   {ExtraSamples, {2}}};
    for (int t = 0; t < 4; ++t)
        p.chunks.push_back(Levels(16 * 16 * 4, t));
    return p;
}

// 4 x 3 colour pixels, each sample in a plane of its own.
TiffPicture SeparatePlanes()
{
    TiffPicture p;
    p.fields = {{Width, {4}},       {Length, {3}},       {Bits, {8, 8, 8}}, {Samples, {3}},
                {Photometric, {2}}, {RowsPerStrip, {3}}, {Planar, {2}}};
    p.chunks = {Levels(12, 0), Levels(12, 1), Levels(12, 2)};
    return p;
}

// 64 x 3 grey pixels of runs: each row one run of 64, in 2 bytes.
TiffPicture PackBitsRuns(uint32_t declaredRows)
{
    TiffPicture p;
    p.fields = {{Width, {64}}, {Length, {declaredRows}}, {Bits, {8}}, {Compression, {PackBits}}, {Photometric, {1}}};
    p.chunks = {std::string("\xc1\x30\xc1\x60\xc1\x90", 6)};
    return p;
}

TiffPicture With(TiffPicture p, uint16_t tag, std::vector<uint32_t> values)
{
    p.fields[tag] = std::move(values);
    return p;
}

std::string Cut(const std::string& file, size_t bytes) { return file.substr(0, file.size() - bytes); }

// The toolkit starts after the cases are listed, so each case makes its file
// when its test runs.
struct ChunkCase
{
    const char* name;
    std::string (*make)();
    bool holds;
};

const ChunkCase chunkCases[] = {
    {"GreyStrips", [] { return TiffFile(GreyStrips()); }, true},
    {"GreyStripsBigEndian",
     [] {
         TiffPicture p = GreyStrips();
         p.bigEndian = true;
         return TiffFile(p);
     },
     true},
    {"GreyStripsLastByteMissing", [] { return Cut(TiffFile(GreyStrips()), 1); }, false},
    {"GreyStripsBytesAfterTheEnd", [] { return TiffFile(GreyStrips()) + "trailing"; }, true},
    {"GreyStripsDeclare20000Squared",
     [] { return TiffFile(With(With(GreyStrips(), Width, {20000}), Length, {20000})); }, false},
    {"StripCountClaims400Mb",
     [] {
         return TiffFile(With(GreyStrips(), StripByteCounts, {12, 12, 400000000}));
     },
     false},
    {"StripsShareTheirBytes",
     [] {
         // 20 rows of 100 pixels, every strip the same row of the file.
         TiffPicture p;
         p.fields = {{Width, {100}}, {Length, {20}}, {Bits, {8}}, {Photometric, {1}}, {RowsPerStrip, {1}}};
         p.chunks = {Levels(100, 0)};
         p.fields[StripOffsets] = std::vector<uint32_t>(20, 0);
         p.fields[StripByteCounts] = std::vector<uint32_t>(20, 100);
         const uint32_t rowAt = static_cast<uint32_t>(TiffFile(p).size() - 100);
         p.fields[StripOffsets] = std::vector<uint32_t>(20, rowAt);
         return TiffFile(p);
     },
     false},
    {"StripOffsetPastTheEnd",
     [] {
         return TiffFile(With(GreyStrips(), StripOffsets, {200, 212, 90000}));
     },
     false},
    {"StripCountsMissingUncompressed",
     [] {
         TiffPicture p = GreyStrips();
         p.chunks = {Levels(30, 0)};
         p.fields[RowsPerStrip] = {5};
         p.byteCounts = false;
         return TiffFile(p);
     },
     false},
    {"ColourTiles", [] { return TiffFile(ColourTiles()); }, true},
    {"ColourTilesLastByteMissing", [] { return Cut(TiffFile(ColourTiles()), 1); }, false},
    {"ColourTilesDeclare20000Squared",
     [] { return TiffFile(With(With(ColourTiles(), Width, {20000}), Length, {20000})); }, false},
    {"SeparatePlanes", [] { return TiffFile(SeparatePlanes()); }, true},
    {"SeparatePlanesLastByteMissing", [] { return Cut(TiffFile(SeparatePlanes()), 1); }, false},
    {"PackBitsRuns", [] { return TiffFile(PackBitsRuns(3)); }, true},
    {"NoDirectory", [] { return std::string("II*\0\x08\0\0\0", 8); }, false},
};

void PrintTo(const ChunkCase& c, std::ostream* out) { *out << c.name; }

class TiffChunksTest : public ::testing::TestWithParam<ChunkCase>
{
};

TEST_P(TiffChunksTest, WholeFilesLoadAsTheDecoderReadsThemAndOthersNeverReachIt)
{
    const ChunkCase& c = GetParam();
    const std::string file = c.make();
    EXPECT_EQ(TiffChunksLieInFile(reinterpret_cast<const unsigned char*>(file.data()), file.size()), c.holds);

    wxMemoryInputStream stream(file.data(), file.size());
    wxImage image;
    const bool loaded = LoadPicture(stream, TiffFilter, image);
    if (!c.holds)
    {
        EXPECT_FALSE(loaded);
        return;
    }
    ASSERT_TRUE(loaded);
    wxMemoryInputStream original(file.data(), file.size());
    wxImage expected;
    RegisterImageHandler(TiffFilter);
    ASSERT_TRUE(expected.LoadFile(original, wxBITMAP_TYPE_TIFF));
    ASSERT_EQ(image.GetSize(), expected.GetSize());
    EXPECT_EQ(std::memcmp(image.GetData(), expected.GetData(), 3 * image.GetWidth() * image.GetHeight()), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, TiffChunksTest, ::testing::ValuesIn(chunkCases),
                         [](const ::testing::TestParamInfo<ChunkCase>& param) {
                             return std::string(param.param.name);
                         });

// Runs hold any size in a few bytes: a compressed picture is the library's
// to judge, and a large one is not refused for its size alone.
TEST(TiffChunksTest, CompressedChunksMayDeclareALargePicture)
{
    const std::string file = TiffFile(PackBitsRuns(20000));
    EXPECT_TRUE(TiffChunksLieInFile(reinterpret_cast<const unsigned char*>(file.data()), file.size()));
}

// The toolkit's own writer, compressing its strips and placing the directory
// after them, makes files that load as before.
TEST(TiffChunksTest, TheToolkitsOwnFilesLoad)
{
    wxImage picture(7, 5);
    for (int i = 0; i < 35; ++i)
        picture.SetRGB(i % 7, i / 7, static_cast<unsigned char>(7 * i), static_cast<unsigned char>(255 - 5 * i), 9);
    RegisterImageHandler(TiffFilter);
    wxMemoryOutputStream out;
    ASSERT_TRUE(picture.SaveFile(out, wxBITMAP_TYPE_TIFF));
    std::string file(out.GetLength(), '\0');
    out.CopyTo(file.data(), file.size());
    EXPECT_TRUE(TiffChunksLieInFile(reinterpret_cast<const unsigned char*>(file.data()), file.size()));
    wxMemoryInputStream stream(file.data(), file.size());
    wxImage image;
    ASSERT_TRUE(LoadPicture(stream, TiffFilter, image));
    EXPECT_EQ(std::memcmp(image.GetData(), picture.GetData(), 3 * 7 * 5), 0);
}
} // namespace
