// JPEG files as "Load data" reads them: a sequential picture whose file is too
// short for the blocks its frame declares is refused before the decoder
// allocates it and fills it in, while whole and partly cut files load as the
// decoder reads them and progressive pictures are left to the decoder.
#include "jpeg_frame.h"
#include "picture_files.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cstring>
#include <ostream>
#include <string>

namespace
{
constexpr int JpegFilter = 2;

// A 64 x 64 picture as the toolkit's own JPEG writer makes it: baseline,
// colour, with chroma at half resolution both ways.
std::string WholeJpeg()
{
    wxImage picture(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.SetRGB(x, y, static_cast<unsigned char>(4 * x), static_cast<unsigned char>(4 * y),
                           static_cast<unsigned char>((x * y) % 251));
    RegisterImageHandler(JpegFilter);
    wxMemoryOutputStream out;
    EXPECT_TRUE(picture.SaveFile(out, wxBITMAP_TYPE_JPEG));
    std::string file(out.GetLength(), '\0');
    out.CopyTo(file.data(), file.size());
    return file;
}

// The file with its frame declaring another size.
std::string Declaring(std::string file, int width, int height)
{
    const size_t frame = file.find("\xff\xc0");
    EXPECT_NE(frame, std::string::npos);
    file[frame + 5] = static_cast<char>(height >> 8);
    file[frame + 6] = static_cast<char>(height & 255);
    file[frame + 7] = static_cast<char>(width >> 8);
    file[frame + 8] = static_cast<char>(width & 255);
    return file;
}

bool Fits(const std::string& file)
{
    return JpegFrameFitsInFile(reinterpret_cast<const unsigned char*>(file.data()), file.size());
}

struct FrameCase
{
    const char* name;
    std::string (*make)();
    bool fits;
};

const FrameCase frameCases[] = {
    {"WholeFile", [] { return WholeJpeg(); }, true},
    // The decoder fills in the missing half, as before.
    {"HalfOfTheFile", [] { return WholeJpeg().substr(0, WholeJpeg().size() / 2); }, true},
    {"Declares20000Squared", [] { return Declaring(WholeJpeg(), 20000, 20000); }, false},
    {"Declares4000Squared", [] { return Declaring(WholeJpeg(), 4000, 4000); }, false},
    {"Declares16x65535", [] { return Declaring(WholeJpeg(), 16, 65535); }, false},
    // A frame of its own inside an application segment (as a thumbnail's
    // would be) is skipped with the segment, as the decoder skips it.
    {"LargeFrameInsideAnApplicationSegment",
     [] {
         const std::string whole = WholeJpeg();
         const std::string segment("\xff\xe1\x00\x15"
                                   "Exif\0\0\xff\xc0\x00\x11\x08\xff\xff\xff\xff\x01\x01\x11\x00",
                                   23);
         return whole.substr(0, 2) + segment + whole.substr(2);
     },
     true},
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class JpegFrameTest : public ::testing::TestWithParam<FrameCase>
{
};

TEST_P(JpegFrameTest, FilesThatCanHoldTheirFrameLoadAsTheDecoderReadsThem)
{
    const FrameCase& c = GetParam();
    const std::string file = c.make();
    EXPECT_EQ(Fits(file), c.fits);

    wxMemoryInputStream stream(file.data(), file.size());
    wxImage image;
    const bool loaded = LoadPicture(stream, JpegFilter, image);
    if (!c.fits)
    {
        EXPECT_FALSE(loaded);
        return;
    }
    ASSERT_TRUE(loaded);
    wxMemoryInputStream original(file.data(), file.size());
    wxImage expected;
    RegisterImageHandler(JpegFilter);
    ASSERT_TRUE(expected.LoadFile(original, wxBITMAP_TYPE_JPEG));
    ASSERT_EQ(image.GetSize(), expected.GetSize());
    EXPECT_EQ(std::memcmp(image.GetData(), expected.GetData(), 3 * image.GetWidth() * image.GetHeight()), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, JpegFrameTest, ::testing::ValuesIn(frameCases),
                         [](const ::testing::TestParamInfo<FrameCase>& param) {
                             return std::string(param.param.name);
                         });

// Two bits a block: 16 pixels wide, every 16 rows hold 4 blocks of luma and
// one of each chroma component. The tallest picture the file's length allows
// fits, 16 rows more do not.
TEST(JpegFrameBoundTest, TwoBitsABlock)
{
    const std::string whole = WholeJpeg();
    const int bands = static_cast<int>(8 * whole.size() / (2 * 6));
    ASSERT_LE(16 * (bands + 1), 65535) << "a taller picture than a frame can declare";
    EXPECT_TRUE(Fits(Declaring(whole, 16, 16 * bands)));
    EXPECT_FALSE(Fits(Declaring(whole, 16, 16 * (bands + 1))));
}

// The fuzzer's progressive find declares 4105 x 65283 pixels in 404 bytes and
// decodes to them: end-of-band runs cover many blocks in a few bits, so its
// size says nothing, and it is left to the decoder as before.
TEST(JpegFrameBoundTest, ProgressivePicturesAreLeftToTheDecoder)
{
    const std::string path =
        std::string(DERVANEL_PICTURE_REGRESSIONS) + "/jpeg-404-bytes-declare-4105x65283-pixels.jpg";
    wxFileInputStream file(path);
    ASSERT_TRUE(file.IsOk());
    std::string bytes(file.GetLength(), '\0');
    file.ReadAll(bytes.data(), bytes.size());
    ASSERT_EQ(bytes.size(), 404u);
    EXPECT_TRUE(Fits(bytes));
}
} // namespace
