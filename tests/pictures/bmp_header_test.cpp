// BMP files as "Load data" reads them: a file that holds less pixel data than
// its header declares is refused before the toolkit's decoder allocates the
// picture, and every file whose data is whole loads as the decoder alone
// reads it, in each header version, row order, bit depth and encoding.
#include "bmp_header.h"
#include "picture_files.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int BmpFilter = 0;
constexpr uint32_t Uncompressed = 0;
constexpr uint32_t RunLength8 = 1;
constexpr uint32_t BitFields = 3;

void Put16(std::string& out, uint32_t v)
{
    out += static_cast<char>(v & 255);
    out += static_cast<char>(v >> 8 & 255);
}

void Put32(std::string& out, uint32_t v)
{
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

struct BmpForm
{
    int headerSize; // 40 for the info header, 124 for its fifth version
    int bitsPerPixel;
    uint32_t compression;
    bool topDown;
};

void PrintTo(const BmpForm& f, std::ostream* out)
{
    *out << (f.headerSize == 40 ? "Info" : "V5") << f.bitsPerPixel << (f.compression == BitFields ? "Fields" : "")
         << (f.topDown ? "TopDown" : "BottomUp");
}

// A file of `width` x `rows` pixels whose header declares `declaredRows`, each
// pixel's colour or palette index from its place.
std::string BmpFile(const BmpForm& f, int width, int rows, int declaredRows)
{
    const int b = f.bitsPerPixel;
    const int rowBytes = (width * b + 31) / 32 * 4;
    std::string pixels;
    for (int y = 0; y < rows; ++y)
    {
        std::string row(static_cast<size_t>(rowBytes), '\0');
        for (int x = 0; x < width; ++x)
        {
            const uint32_t value = static_cast<uint32_t>(x * 37 + y * 101 + 11) * 0x01030507u;
            const int bit = x * b;
            if (b < 8)
                row[bit / 8] = static_cast<char>(row[bit / 8] | (value & ((1u << b) - 1)) << (8 - b - bit % 8));
            else
                for (int i = 0; i < b / 8; ++i)
                    row[bit / 8 + i] = static_cast<char>(value >> (8 * i));
        }
        pixels += row;
    }

    // The palette, or the masks of bit fields where both header versions keep
    // them: right after the first 40 bytes of the info header.
    std::string tables;
    if (b < 16)
        for (int i = 0; i < 1 << b; ++i)
            Put32(tables, static_cast<uint32_t>(i * 0x0a1b2c) & 0xffffff);
    std::string info;
    Put32(info, static_cast<uint32_t>(f.headerSize));
    Put32(info, static_cast<uint32_t>(width));
    Put32(info, static_cast<uint32_t>(f.topDown ? -declaredRows : declaredRows));
    Put16(info, 1);
    Put16(info, static_cast<uint32_t>(b));
    Put32(info, f.compression);
    Put32(info, static_cast<uint32_t>(pixels.size()));
    Put32(info, 2835);
    Put32(info, 2835);
    Put32(info, 0);
    Put32(info, 0);
    if (f.compression == BitFields)
    {
        const bool five = b == 16;
        Put32(info, five ? 0xf800 : 0xff0000);
        Put32(info, five ? 0x07e0 : 0x00ff00);
        Put32(info, five ? 0x001f : 0x0000ff);
    }
    info.resize(static_cast<size_t>(std::max<int>(f.headerSize, static_cast<int>(info.size()))), '\0');

    const size_t offset = 14 + info.size() + tables.size();
    std::string file = "BM";
    Put32(file, static_cast<uint32_t>(offset + pixels.size()));
    Put32(file, 0);
    Put32(file, static_cast<uint32_t>(offset));
    return file + info + tables + pixels;
}

bool Holds(const std::string& file)
{
    return BmpPixelsLieInFile(reinterpret_cast<const unsigned char*>(file.data()), file.size());
}

bool Loads(const std::string& file, wxImage& image)
{
    wxMemoryInputStream stream(file.data(), file.size());
    return LoadPicture(stream, BmpFilter, image);
}

std::vector<BmpForm> AllForms()
{
    std::vector<BmpForm> forms;
    for (int headerSize : {40, 124})
        for (bool topDown : {false, true})
        {
            for (int b : {1, 4, 8, 16, 24, 32})
                forms.push_back({headerSize, b, Uncompressed, topDown});
            for (int b : {16, 32})
                forms.push_back({headerSize, b, BitFields, topDown});
        }
    return forms;
}

class BmpFormTest : public ::testing::TestWithParam<BmpForm>
{
};

// 5 pixels a row leaves padding at the end of each row at every depth but 32.
constexpr int Width = 5;
constexpr int Rows = 4;

TEST_P(BmpFormTest, WholeDataLoadsAsTheDecoderReadsItAndAnyLessIsRefused)
{
    const BmpForm& f = GetParam();
    const std::string whole = BmpFile(f, Width, Rows, Rows);
    EXPECT_TRUE(Holds(whole));
    wxMemoryInputStream original(whole.data(), whole.size());
    wxImage expected;
    RegisterImageHandler(BmpFilter);
    const bool decoderLoads = expected.LoadFile(original, wxBITMAP_TYPE_BMP);
    wxImage image;
    ASSERT_EQ(Loads(whole, image), decoderLoads);
    if (decoderLoads)
    {
        ASSERT_EQ(image.GetWidth(), Width);
        ASSERT_EQ(image.GetHeight(), Rows);
        EXPECT_EQ(std::memcmp(image.GetData(), expected.GetData(), 3 * Width * Rows), 0);
    }
    else
    {
        // The decoder reads bit fields after a 40-byte header 16 bytes past
        // the data offset, so it never loads such a file whole.
        EXPECT_TRUE(f.headerSize == 40 && f.compression == BitFields) << "the decoder reads every other form";
    }

    // Bytes after the data change nothing.
    EXPECT_TRUE(Holds(whole + "trailing"));

    const std::string lastByteMissing = whole.substr(0, whole.size() - 1);
    EXPECT_FALSE(Holds(lastByteMissing));
    EXPECT_FALSE(Loads(lastByteMissing, image));

    // Four rows of data under a header that declares 117 million.
    const std::string claims = BmpFile(f, Width, Rows, 117440764);
    EXPECT_FALSE(Holds(claims));
    EXPECT_FALSE(Loads(claims, image));
}

INSTANTIATE_TEST_SUITE_P(Forms, BmpFormTest, ::testing::ValuesIn(AllForms()),
                         [](const ::testing::TestParamInfo<BmpForm>& param) {
                             std::ostringstream name;
                             PrintTo(param.param, &name);
                             return name.str();
                         });

// Claims about the palette, the data offset and run-length data, each against
// what the file holds. The toolkit starts after the cases are listed, so each
// case makes its file when its test runs.
struct ClaimCase
{
    const char* name;
    std::string (*make)();
    bool holds;
};

constexpr BmpForm Grey8{40, 8, Uncompressed, false};

std::string WithField(std::string file, size_t at, uint32_t value)
{
    std::string bytes;
    Put32(bytes, value);
    return file.replace(at, 4, bytes);
}

constexpr size_t DataOffsetAt = 10;
constexpr size_t HeightAt = 22;
constexpr size_t CompressionAt = 30;
constexpr size_t ColoursUsedAt = 46;

// An 8-bit run-length picture of 5 x 4 pixels: one run a row, then the end.
std::string RunLengthFile(int declaredRows)
{
    std::string file = BmpFile(Grey8, Width, 0, declaredRows);
    file = WithField(file, CompressionAt, RunLength8);
    for (int y = 0; y < Rows; ++y)
        file += std::string{5, static_cast<char>(y * 40), 0, 0};
    file += std::string{0, 1};
    return file;
}

const ClaimCase claimCases[] = {
    {"PaletteOfMoreColoursThanTheFileHolds",
     [] { return WithField(BmpFile(Grey8, Width, Rows, Rows), ColoursUsedAt, 100000); }, false},
    {"NegativeColoursUsed", [] { return WithField(BmpFile(Grey8, Width, Rows, Rows), ColoursUsedAt, 0xffffffff); },
     false},
    {"DataOffsetPastTheEnd", [] { return WithField(BmpFile(Grey8, Width, Rows, Rows), DataOffsetAt, 5000); }, false},
    {"HeaderCutShort", [] { return BmpFile(Grey8, Width, Rows, Rows).substr(0, 53); }, false},
    {"RunLengthBottomUp", [] { return RunLengthFile(Rows); }, true},
    {"RunLengthBottomUpAsTallAsTheDecoderAllows", [] { return RunLengthFile(32767); }, true},
    {"RunLengthTopDownAsTallAsTheDecoderAllows", [] { return RunLengthFile(-32767); }, true},
    {"RunLengthTopDownTallerThanThat", [] { return RunLengthFile(-32768); }, false},
    {"RunLengthTopDown117MillionRows", [] { return RunLengthFile(-117440764); }, false},
};

void PrintTo(const ClaimCase& c, std::ostream* out) { *out << c.name; }

class BmpClaimTest : public ::testing::TestWithParam<ClaimCase>
{
};

TEST_P(BmpClaimTest, RefusedUnlessTheFileHoldsWhatTheHeaderClaims)
{
    const ClaimCase& c = GetParam();
    const std::string file = c.make();
    EXPECT_EQ(Holds(file), c.holds);
    if (!c.holds)
    {
        wxImage image;
        EXPECT_FALSE(Loads(file, image));
    }
}

INSTANTIATE_TEST_SUITE_P(Claims, BmpClaimTest, ::testing::ValuesIn(claimCases),
                         [](const ::testing::TestParamInfo<ClaimCase>& param) {
                             return std::string(param.param.name);
                         });

// A run-length picture loads as its runs say.
TEST(BmpRunLengthTest, LoadsItsRuns)
{
    wxImage image;
    ASSERT_TRUE(Loads(RunLengthFile(Rows), image));
    ASSERT_EQ(image.GetWidth(), Width);
    ASSERT_EQ(image.GetHeight(), Rows);
    // The file's last run, of palette entry 3 x 40, is the top row.
    const uint32_t colour = 3 * 40 * 0x0a1b2cu & 0xffffff;
    EXPECT_EQ(image.GetBlue(2, 0), colour & 255);
    EXPECT_EQ(image.GetGreen(2, 0), colour >> 8 & 255);
    EXPECT_EQ(image.GetRed(2, 0), colour >> 16 & 255);
}

// The fuzzer's find: 79 bytes declaring a top-down 1-bit picture of 6 x
// 117,440,764 pixels, whose decoding took some 12 s and 2 GB before it failed.
TEST(BmpHeaderRegressionTest, SixBy117MillionInSeventyNineBytesIsRefusedBeforeDecoding)
{
    const std::string path =
        std::string(DERVANEL_PICTURE_REGRESSIONS) + "/bmp-79-bytes-declare-6x117440764-top-down.bmp";
    wxFileInputStream file(path);
    ASSERT_TRUE(file.IsOk());
    std::string bytes(file.GetLength(), '\0');
    file.ReadAll(bytes.data(), bytes.size());
    ASSERT_EQ(bytes.size(), 79u);
    EXPECT_FALSE(Holds(bytes));

    wxFileInputStream stream(path);
    wxImage image;
    EXPECT_FALSE(LoadPicture(stream, BmpFilter, image));
}
} // namespace
