// PNM pictures as "Load data" reads them: every form of header the format
// allows loads with the right grey levels, everything else is refused, and
// nothing reaches the toolkit's decoder in a form that could crash it.
#include "picture_files.h"
#include "pnm_outcome.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <ostream>
#include <string>

namespace
{
// LoadPicture takes the picture format as an index, and 4 selects PNM. The PNG and JPEG tests
// beside this one pass 1 and 2.
constexpr int PnmFilter = 4;

struct FormCase
{
    // Ends up in the gtest test name, so it has to be unique in the table and made of letters,
    // digits or underscores only.
    const char* name;
    // Carries its own length, so a file may hold NUL bytes. A bare literal stops at its first NUL,
    // which is why such rows go through Bytes. A hex escape also swallows the hex digits after it:
    // CommentHoldingNul therefore adds "b" as a separate string, since "\x00b" would be one
    // escape. Octal escapes end after three digits, so "\0002" is NUL followed by the character 2.
    std::string bytes;
    // For a refused file only its loads flag is compared; the size and levels matter just for
    // files that load.
    PnmOutcome expected;
};

// Three grey pixels: black, mid grey and white.
const std::string ThreeGreys = Bytes("\x00\x80\xff");
// What ThreeGreys gives with a maximum of 255, where samples keep their value. It must stay above
// formCases: objects at namespace scope are initialised in the order they are defined, and the
// table copies this one.
const PnmOutcome BlackGreyWhite = Grey(3, 1, {0, 128, 255});

// Levels are sample * 255 / maximum, rounded down: 7 of 15 gives 119, and 128 of 256 gives 127. A
// larger sample counts as the maximum, so 200 of 100 gives 255. In bitmaps a 1 is black: 0x40 is
// 01000000, so a row three wide reads white, black, white. One whitespace byte ends the header,
// which makes a later "#\n" the samples 35 and 10. The last row has a maximum of 22 once its
// comment is skipped, then 2 raster bytes where 46 x 6 colour pixels need 828.
const FormCase formCases[] = {
    // Comments, whitespace and line ends.
    {"CommentBeforeTheNumbers", "P5\n# made by hand\n3 1\n255\n" + ThreeGreys, BlackGreyWhite},
    {"CommentsBetweenTheNumbers", "P5\n3\n# width above\n1 # height\n# levels\n255\n" + ThreeGreys, BlackGreyWhite},
    {"CommentRightAfterTheMagic", "P5# no space before me\n3 1 255\n" + ThreeGreys, BlackGreyWhite},
    {"CommentEndsTheHeader", "P5\n3 1 255# its line end is the last header byte\n" + ThreeGreys, BlackGreyWhite},
    {"CommentAfterTheHeaderIsRaster", "P5\n3 1 255\n#\n" + ThreeGreys, Grey(3, 1, {35, 10, 0})},
    {"CommentInAPlainRaster", "P2\n3 1 255\n# c\n0 128 255\n", Refused()},
    {"CommentHoldingNul", "P5\n3 1\n# a" + Bytes("\x00") + "b\n255\n" + ThreeGreys, BlackGreyWhite},
    {"CommentHoldingTab", "P5\n3 1\n# a\tb\n255\n" + ThreeGreys, BlackGreyWhite},
    {"CommentEndsAtCarriageReturn", "P5\n3 1\n# a\r255\n" + ThreeGreys, BlackGreyWhite},
    {"CarriageReturnInCommentLeavesText", "P5\n3 1\n# a\rb\n255\n" + ThreeGreys, Refused()},
    {"VeryLongComment", "P5\n# " + std::string(200000, 'x') + "\n3 1 255\n" + ThreeGreys, BlackGreyWhite},
    {"CommentRunsToTheEnd", "P5\n3 1\n# no line end", Refused()},
    {"NumbersGluedToTheMagic", "P53 1 255\n" + ThreeGreys, Refused()},
    {"NumbersOnTheMagicLine", "P5 3 1 255\n" + ThreeGreys, BlackGreyWhite},
    {"SeveralSpacesAndTabs", "P5  \t\n   3 \t  1\n\n\n  255\n" + ThreeGreys, BlackGreyWhite},
    {"CrLfLineEnds", "P5\r\n3 1\r\n255\r\n" + ThreeGreys, BlackGreyWhite},
    {"CrLfPlain", "P2\r\n3 1\r\n255\r\n0 128\r\n255\r\n", BlackGreyWhite},
    {"VerticalTabIsNoSeparator", "P5\n3 1\v255\n" + ThreeGreys, Refused()},
    {"GarbageAfterTheMaximum", "P5\n3 1 255x" + ThreeGreys, Refused()},
    {"LeadingZeros", "P5\n003 0001 00255\n" + ThreeGreys, BlackGreyWhite},
    {"TrailingBytesIgnored", "P5\n3 1 255\n" + ThreeGreys + "more", BlackGreyWhite},

    // Largest sample: 1, 255, 256 and 65535 (two bytes a sample above 255).
    {"MaximumOnePlain", "P2\n3 1\n1\n0 1 1\n", Grey(3, 1, {0, 255, 255})},
    {"MaximumOneBinary", "P5\n3 1\n1\n" + Bytes("\x00\x01\x00"), Grey(3, 1, {0, 255, 0})},
    {"Maximum15", "P2\n3 1 15\n0 7 15\n", Grey(3, 1, {0, 119, 255})},
    {"Maximum255Plain", "P2\n3 1 255\n0 128 255\n", BlackGreyWhite},
    {"Maximum256", "P5\n3 1 256\n" + Bytes("\x00\x00\x00\x80\x01\x00"), Grey(3, 1, {0, 127, 255})},
    {"Maximum256Plain", "P2\n3 1 256\n0 128 256\n", Grey(3, 1, {0, 127, 255})},
    {"Maximum65535", "P5\n3 1 65535\n" + Bytes("\x00\x00\x80\x00\xff\xff"), Grey(3, 1, {0, 127, 255})},
    {"Maximum65535Plain", "P2\n3 1 65535\n0 32768 65535\n", Grey(3, 1, {0, 127, 255})},
    {"SixteenBitColour", "P6\n1 1 1000\n" + Bytes("\x03\xe8\x01\xf4\x00\x00"), Colour(1, 1, {255, 127, 0})},
    {"MaximumZero", "P5\n3 1 0\n" + ThreeGreys, Refused()},
    {"Maximum65536", "P2\n3 1 65536\n0 1 2\n", Refused()},
    {"SampleAboveTheMaximumCountsAsIt", "P5\n3 1 100\n" + Bytes("\x00\x64\xc8"), Grey(3, 1, {0, 255, 255})},
    {"PlainSampleAboveTheMaximum", "P2\n3 1 9\n0 9 123456789012345678901234567890\n", Grey(3, 1, {0, 255, 255})},

    // The plain and binary form of each kind.
    {"PlainBitmap", "P1\n3 2\n0 1 0\n1 0 1\n", Grey(3, 2, {255, 0, 255, 0, 255, 0})},
    {"PlainBitmapWithoutSpaces", "P1\n3 2\n010101", Grey(3, 2, {255, 0, 255, 0, 255, 0})},
    {"PlainBitmapOtherDigit", "P1\n3 1\n0 2 0", Refused()},
    {"BinaryBitmapRowsStartOnAByte", "P4\n3 2\n" + Bytes("\x40\xa0"), Grey(3, 2, {255, 0, 255, 0, 255, 0})},
    {"BinaryBitmapWide", "P4\n10 1\n" + Bytes("\xff\x40"), Grey(10, 1, {0, 0, 0, 0, 0, 0, 0, 0, 255, 0})},
    {"PlainGrey", "P2\n3 1 255\n0 128 255\n", BlackGreyWhite},
    {"BinaryGrey", "P5\n3 1 255\n" + ThreeGreys, BlackGreyWhite},
    {"PlainColour", "P3\n2 1 255\n255 0 0  0 128 255\n", Colour(2, 1, {255, 0, 0, 0, 128, 255})},
    {"BinaryColour", "P6\n2 1 255\n" + Bytes("\xff\x00\x00\x00\x80\xff"), Colour(2, 1, {255, 0, 0, 0, 128, 255})},
    {"PlainSampleGluedToText", "P2\n3 1 255\n0 128 255x\n", Refused()},
    {"PlainSampleNotANumber", "P2\n3 1 255\n0 - 255\n", Refused()},

    // Rasters that are not all there, and sizes that cannot be.
    {"BinaryGreyOneByteShort", "P5\n3 1 255\n" + Bytes("\x00\x80"), Refused()},
    {"BinaryColourOneByteShort", "P6\n2 1 255\n" + Bytes("\xff\x00\x00\x00\x80"), Refused()},
    {"SixteenBitOneByteShort", "P5\n3 1 256\n" + Bytes("\x00\x00\x00\x80\x01"), Refused()},
    {"BinaryBitmapOneByteShort", "P4\n3 2\n" + Bytes("\x40"), Refused()},
    {"PlainSampleMissing", "P2\n3 1 255\n0 128\n", Refused()},
    {"NoRasterAtAll", "P6\n3 3 255", Refused()},
    {"MorePixelsThanMemoryAllows", "P5\n100000 100000 255\n" + ThreeGreys, Refused()},
    {"HeaderPromisesMoreThanTheFileHolds", "P6\n20000 20000 255\n" + ThreeGreys, Refused()},
    {"WidthWithManyDigits", "P5\n99999999999999999999999 1 255\n" + ThreeGreys, Refused()},
    {"ZeroWidth", "P5\n0 1 255\n", Refused()},
    {"ZeroHeight", "P5\n3 0 255\n", Refused()},
    {"NegativeWidth", "P5\n-3 1 255\n" + ThreeGreys, Refused()},

    // Not PNM at all.
    {"UnknownKind", "P7\n3 1 255\n" + ThreeGreys, Refused()},
    {"LowerCaseMagic", "p5\n3 1 255\n" + ThreeGreys, Refused()},
    {"OnlyTheMagic", "P5", Refused()},
    {"Gif", "GIF89a", Refused()},
    {"Empty", "", Refused()},

    // The input that crashed the toolkit's decoder: a comment holding NUL,
    // after which it read the maximum as 0 and divided by it.
    {"DecoderDivisionByZero", Bytes("P6\n46 6\n#\0002\n22\n1\n"), Refused()},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FormCase& form, std::ostream* out) { *out << form.name; }

class PnmHeaderFormTest : public ::testing::TestWithParam<FormCase>
{
};

TEST_P(PnmHeaderFormTest, LoadsWithTheRightLevelsOrIsRefused)
{
    const FormCase& form = GetParam();
    // The stream reads the row's bytes in place, without a copy, so they must outlive it. Passing
    // size() keeps embedded NULs and lets the Empty row give a stream of no bytes.
    wxMemoryInputStream stream(form.bytes.data(), form.bytes.size());
    wxImage image;
    const bool loaded = LoadPicture(stream, PnmFilter, image);
    // Fatal on purpose: if a file that should load is refused, there are no pixels to look at
    // below. Past this line loaded equals the expected flag, so the early return is the successful
    // end for refused files.
    ASSERT_EQ(loaded, form.expected.loads);
    if (!loaded)
        return;
    // Both sides are settled before the pixels are read, because the image holds 3 * width *
    // height bytes and the loop below trusts the expected list for its bound.
    ASSERT_EQ(image.GetWidth(), form.expected.width);
    ASSERT_EQ(image.GetHeight(), form.expected.height);
    const unsigned char* data = image.GetData();
    // Compares interleaved red, green and blue bytes, so index 7 is reported as pixel 2, channel
    // 1. The expected list sets how much is checked and needs three entries for each pixel, for
    // grey pictures too.
    for (size_t i = 0; i < form.expected.rgb.size(); ++i)
        ASSERT_EQ(data[i], form.expected.rgb[i]) << "pixel " << i / 3 << ", channel " << i % 3;
}

INSTANTIATE_TEST_SUITE_P(Forms, PnmHeaderFormTest, ::testing::ValuesIn(formCases),
                         [](const ::testing::TestParamInfo<FormCase>& param) { return std::string(param.param.name); });
} // namespace
