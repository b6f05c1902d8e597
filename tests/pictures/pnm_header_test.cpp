/*
 * Runs short PNM files through PnmHeaderIsSound and compares its verdict with the one listed. Each
 * case is wrapped in a memory stream, judged once, and the stream must then stand at its start
 * again, whichever way the verdict went. The check is stricter than LoadPicture: a comment between
 * width and height is refused here, while the header forms test loads such a file.
 */
#include "picture_files.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <string>

namespace
{
// Headers that the toolkit's PNM decoder reads safely pass; the ones that made
// it divide by zero or misread its numbers are refused before decoding.
struct HeaderCase
{
    const char* name;
    std::string bytes;
    bool sound;
};

class PnmHeaderTest : public ::testing::TestWithParam<HeaderCase>
{
};

TEST_P(PnmHeaderTest, RefusesWhatTheDecoderCannotRead)
{
    const std::string& bytes = GetParam().bytes;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    // Not fatal, so the stream position is still checked when the verdict is wrong.
    EXPECT_EQ(PnmHeaderIsSound(stream), GetParam().sound);
    EXPECT_EQ(stream.TellI(), 0); // the decoder starts from the beginning
}

// Sound rows carry a full raster: 3 x 3 colour takes 27 bytes, and 3 x 3 grey with a maximum of
// 65535 takes 18, two a sample. Plain samples count towards the verdict as well: 10 under a
// maximum of 9 is refused, and so are three samples for a 2 x 2 picture.
INSTANTIATE_TEST_SUITE_P(
    Headers, PnmHeaderTest,
    ::testing::Values(HeaderCase{"RawColour", "P6\n3 3\n255\n" + std::string(27, '\x10'), true},
                      HeaderCase{"PlainGrey", "P2\n4 3 15\n1 2 3 4 5 6 7 8 9 10 11 12\n", true},
                      HeaderCase{"NumbersAfterTheMagic", "P5 52\n65\n5\n" + std::string(40, 'a'), false},
                      HeaderCase{"Comments", "P5\n# made by hand\n3 3\n# levels\n255\n" + std::string(9, 'a'), true},
                      HeaderCase{"Bitmap", "P4\n8 2\n\x0f\xf0", true},
                      HeaderCase{"SixteenBit", "P5\n3 3 65535\n" + std::string(18, 'a'), true},
                      HeaderCase{"ZeroMaximum", "P2\n4 3\n0\n1 2 3 4 5 6 7 8 9 10 11 12\n", false},
                      HeaderCase{"RawZeroMaximum", "P6\n3 3\n0\n" + std::string(27, 'a'), false},
                      HeaderCase{"NumbersOnTheMagicLine", "P5555562 \n0556 2\n055\n\x1a", false},
                      HeaderCase{"VerticalTab", "P5\n6 5\v255\n" + std::string(30, 'a'), false},
                      HeaderCase{"ZeroWidth", "P5\n0 5\n255\n", false},
                      HeaderCase{"CommentAfterBlankLine", "P5\n8 5\n\n# seed\n4 3\n255\n" + std::string(40, 'a'), false},
                      HeaderCase{"CommentBetweenSides", "P6\n3\n# c\n3\n255\n" + std::string(27, 'a'), false},
                      HeaderCase{"PlainSampleAboveMaximum", "P2\n2 2 9\n1 2 3 10\n", false},
                      HeaderCase{"PlainSamplesMissing", "P2\n2 2 9\n1 2 3\n", false},
                      HeaderCase{"PlainGarbage", "P2\n2 2 9\n1 2 \xbc\xbc\n", false},
                      HeaderCase{"NotPnm", "GIF89a", false},
                      HeaderCase{"Cut", "P6\n3 3", false},
                      HeaderCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<HeaderCase>& param) { return std::string(param.param.name); });
} // namespace
