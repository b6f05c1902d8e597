// PNG files as "Load data" reads them: a file whose chunks run past its end is
// refused before the toolkit's decoder sees it (which would read on for as
// long as a chunk claims), and every whole file still loads as it did.
#include "picture_files.h"
#include "png_chunks.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cstring>
#include <ostream>
#include <string>

namespace
{
constexpr int PngFilter = 1;

// A 3 x 2 colour picture as the toolkit's own PNG writer makes it.
std::string WholePng()
{
    wxImage picture(3, 2);
    for (int i = 0; i < 6; ++i)
        picture.SetRGB(i % 3, i / 3, static_cast<unsigned char>(40 * i), static_cast<unsigned char>(255 - 40 * i), 7);
    RegisterImageHandler(PngFilter);
    wxMemoryOutputStream out;
    EXPECT_TRUE(picture.SaveFile(out, wxBITMAP_TYPE_PNG));
    std::string file(out.GetLength(), '\0');
    out.CopyTo(file.data(), file.size());
    return file;
}

// The file with its data chunk's length replaced.
std::string DataChunkClaims(std::string file, size_t length)
{
    const size_t type = file.find("IDAT");
    for (int i = 0; i < 4; ++i)
        file[type - 4 + i] = static_cast<char>(length >> (24 - 8 * i));
    return file;
}

constexpr size_t SignatureSize = 8;
constexpr size_t EndChunkSize = 12;

// The toolkit starts after the cases are listed, so each case edits the whole
// file when its test runs.
struct ChunkCase
{
    const char* name;
    std::string (*edit)(const std::string& whole);
    bool loads;
};

const ChunkCase chunkCases[] = {
    {"WholeFile", [](const std::string& whole) { return whole; }, true},
    {"BytesAfterTheEndChunk", [](const std::string& whole) { return whole + "trailing"; }, true},
    {"LastByteMissing", [](const std::string& whole) { return whole.substr(0, whole.size() - 1); }, false},
    {"EndChunkMissing", [](const std::string& whole) { return whole.substr(0, whole.size() - EndChunkSize); }, false},
    {"DataChunkClaims842Mb", [](const std::string& whole) { return DataChunkClaims(whole, 0x3235352d); }, false},
    {"DataChunkClaimsPastTheEnd", [](const std::string& whole) { return DataChunkClaims(whole, whole.size()); },
     false},
    {"OnlyTheSignature", [](const std::string& whole) { return whole.substr(0, SignatureSize); }, false},
};

void PrintTo(const ChunkCase& chunkCase, std::ostream* out) { *out << chunkCase.name; }

class PngChunksTest : public ::testing::TestWithParam<ChunkCase>
{
};

TEST_P(PngChunksTest, WholeFilesLoadAsBeforeAndOthersNeverReachTheDecoder)
{
    const ChunkCase& c = GetParam();
    const std::string whole = WholePng();
    const std::string file = c.edit(whole);
    EXPECT_EQ(PngChunksLieInFile(reinterpret_cast<const unsigned char*>(file.data()), file.size()), c.loads);

    wxMemoryInputStream stream(file.data(), file.size());
    wxImage image;
    ASSERT_EQ(LoadPicture(stream, PngFilter, image), c.loads);
    if (!c.loads)
        return;
    wxMemoryInputStream original(whole.data(), whole.size());
    wxImage expected;
    ASSERT_TRUE(expected.LoadFile(original, wxBITMAP_TYPE_PNG));
    ASSERT_EQ(image.GetWidth(), 3);
    ASSERT_EQ(image.GetHeight(), 2);
    EXPECT_EQ(std::memcmp(image.GetData(), expected.GetData(), 3 * 3 * 2), 0);
    EXPECT_EQ(image.GetRed(2, 1), 200);
}

INSTANTIATE_TEST_SUITE_P(Files, PngChunksTest, ::testing::ValuesIn(chunkCases),
                         [](const ::testing::TestParamInfo<ChunkCase>& param) { return std::string(param.param.name); });

// The fuzzer's find: 73 bytes whose data chunk claims 842 MB kept the decoder
// reading past the end of the file for some 40 s.
TEST(PngChunksRegressionTest, DataChunkClaiming842MbIsRefusedBeforeDecoding)
{
    const std::string path =
        std::string(DERVANEL_PICTURE_REGRESSIONS) + "/png-idat-claims-842-mb-decodes-40-s.png";
    wxFileInputStream file(path);
    ASSERT_TRUE(file.IsOk());
    std::string bytes(file.GetLength(), '\0');
    file.ReadAll(bytes.data(), bytes.size());
    ASSERT_EQ(bytes.size(), 73u);
    EXPECT_FALSE(PngChunksLieInFile(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));

    wxFileInputStream stream(path);
    wxImage image;
    EXPECT_FALSE(LoadPicture(stream, PngFilter, image));
}
} // namespace
