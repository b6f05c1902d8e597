/*
 * Checks the bitmap font tables and the lookup and width functions against fixed expectations,
 * without reading the glyph list. The parameterised fixture runs its tests once per row of
 * fontCases, looking the font up in SetUp, and covers metrics, record layout, width range and the
 * shared blank glyph. The plain tests after it cover selector lookup, exact widths of chosen
 * characters, and how text widths add up, including bytes above ASCII and codes outside the table.
 */
#include "bitmap_fonts.h"
#include "bitmap_fonts_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

struct FontCase
{
    int selector;
    const char* name;
    int height;
    float xorig;
    float yorig;
    int minWidth; // over the codes with a glyph of their own
    int maxWidth;
    bool fixedWidth; // fixed fonts give the control codes 0 to 31 glyphs of their own
};

// One row per selector; the fields follow FontCase's order, so in the first row height is 16, the
// origin is (0, 4) and both width limits are 9.
const FontCase fontCases[] = {
    {1, "-misc-fixed-medium-r-normal--15-140-75-75-C-90-iso8859-1", 16, 0, 4, 9, 9, true},
    {2, "-misc-fixed-medium-r-normal--13-120-75-75-C-80-iso8859-1", 14, 0, 3, 8, 8, true},
    {3, "-adobe-times-medium-r-normal--10-100-75-75-p-54-iso8859-1", 14, 0, 4, 2, 10, false},
    {4, "-adobe-times-medium-r-normal--24-240-75-75-p-124-iso8859-1", 29, 0, 7, 6, 23, false},
    {5, "-adobe-helvetica-medium-r-normal--10-100-75-75-p-56-iso8859-1", 14, 0, 3, 2, 11, false},
    {6, "-adobe-helvetica-medium-r-normal--12-120-75-75-p-67-iso8859-1", 16, 0, 4, 2, 12, false},
    {7, "-adobe-helvetica-medium-r-normal--18-180-75-75-p-98-iso8859-1", 23, 0, 5, 4, 18, false},
};

// The characters that share the font's one blank glyph.
bool SharesBlank(const FontCase& fontCase, int code)
{
    // The fixed fonts share the blank among 34 codes, 32 and 127 to 159; the others share it among
    // 66, as 0 to 31 join in.
    const bool control = fontCase.fixedWidth ? code == 32 : code <= 32;
    return control || (code >= 127 && code <= 159);
}

class BitmapFontTest : public ::testing::TestWithParam<FontCase>
{
protected:
    void SetUp() override
    {
        m_font = FindBitmapFont(GetParam().selector);
        // A fatal failure here makes the framework skip the test body, so the tests may use m_font
        // without a null check.
        ASSERT_NE(m_font, nullptr);
    }

    const BitmapFont* m_font = nullptr;
};

TEST_P(BitmapFontTest, DescribesItsXFontAndOrigin)
{
    const FontCase& expected = GetParam();
    // Wrapping one side in std::string compares the text; two char pointers would be compared by
    // address.
    EXPECT_EQ(std::string(m_font->name), expected.name);
    EXPECT_EQ(m_font->characterCount, 256);
    EXPECT_EQ(m_font->height, expected.height);
    EXPECT_EQ(m_font->xorig, expected.xorig);
    EXPECT_EQ(m_font->yorig, expected.yorig);
}

TEST_P(BitmapFontTest, EveryRecordHoldsHeightRowsOfItsWidth)
{
    for (int code = 0; code < 256; ++code)
    {
        SCOPED_TRACE("code " + std::to_string(code));
        const int width = m_font->glyphs[code][0];
        // Rows are padded to whole bytes. Font 1 is 9 wide, so a row takes (9 + 7) / 8 = 2 bytes
        // and a record 1 + 16 * 2 = 33; font 2 is 8 wide and needs 1 + 14 * 1 = 15.
        const int bytesPerRow = (width + 7) / 8;
        EXPECT_EQ(bitmapGlyphRecordSizes[GetParam().selector - 1][code], 1 + m_font->height * bytesPerRow);
    }
}

TEST_P(BitmapFontTest, OwnGlyphWidthsSpanTheFontsRange)
{
    std::vector<int> widths;
    for (int code = 0; code < 256; ++code)
    {
        EXPECT_EQ(GlyphWidth(*m_font, code), m_font->glyphs[code][0]);
        // The space is let in although it uses the blank record, so the advance of the blank
        // counts once towards the range.
        if (!SharesBlank(GetParam(), code) || code == 32)
            widths.push_back(GlyphWidth(*m_font, code));
    }
    EXPECT_EQ(*std::min_element(widths.begin(), widths.end()), GetParam().minWidth);
    EXPECT_EQ(*std::max_element(widths.begin(), widths.end()), GetParam().maxWidth);
}

TEST_P(BitmapFontTest, CharactersWithoutShapeShareOneBlankRecord)
{
    // Sharing is tested by address: a second all-zero record would look the same on screen but
    // fail here.
    const unsigned char* blank = m_font->glyphs[32];
    for (int code = 0; code < 256; ++code)
    {
        SCOPED_TRACE("code " + std::to_string(code));
        if (SharesBlank(GetParam(), code))
            EXPECT_EQ(m_font->glyphs[code], blank);
        else
            EXPECT_NE(m_font->glyphs[code], blank);
    }

    // The blank's own width sets how many bytes are checked, and the width byte in front is left
    // out because it need not be zero.
    const int rowBytes = m_font->height * ((blank[0] + 7) / 8);
    EXPECT_TRUE(std::all_of(blank + 1, blank + 1 + rowBytes, [](unsigned char row) { return row == 0; }));
}

// Code 255 is the final entry of the table; a nonzero width and at least one set pixel show that
// it is not the blank.
TEST_P(BitmapFontTest, LastCharacterHasAShapeOfItsOwn)
{
    const unsigned char* glyph = m_font->glyphs[255];
    const int rowBytes = m_font->height * ((glyph[0] + 7) / 8);
    EXPECT_GT(glyph[0], 0);
    EXPECT_TRUE(std::any_of(glyph + 1, glyph + 1 + rowBytes, [](unsigned char row) { return row != 0; }));
}

// Test names may hold only letters, digits and underscores and must be unique, which the selector
// gives and the X font name, full of hyphens, would not.
std::string FontCaseName(const ::testing::TestParamInfo<FontCase>& info)
{
    return "Selector" + std::to_string(info.param.selector);
}

INSTANTIATE_TEST_SUITE_P(AllFonts, BitmapFontTest, ::testing::ValuesIn(fontCases), FontCaseName);

TEST(BitmapFontLookup, OnlySelectorsOneToSevenNameAFont)
{
    // The list has both neighbours of the valid range and the extremes of int, where arithmetic on
    // the selector ahead of a range check could overflow.
    for (int selector : {0, 8, -1, INT_MIN, INT_MAX})
        EXPECT_EQ(FindBitmapFont(selector), nullptr) << "selector " << selector;

    std::vector<const BitmapFont*> fonts;
    for (int selector = 1; selector <= 7; ++selector)
        fonts.push_back(FindBitmapFont(selector));
    std::sort(fonts.begin(), fonts.end());
    // Sorting puts equal pointers side by side, so std::unique returns the end only when all seven
    // differ. Two null results would count as a duplicate too.
    EXPECT_EQ(std::unique(fonts.begin(), fonts.end()), fonts.end()) << "two selectors share a font";
}

TEST(BitmapFontWidths, FixedFontsAdvanceTheSameForEveryCode)
{
    const struct
    {
        int selector;
        int width;
    } fixedFonts[] = {{1, 9}, {2, 8}};
    for (const auto& fixed : fixedFonts)
    {
        const BitmapFont& font = *FindBitmapFont(fixed.selector);
        for (int code = 0; code < 256; ++code)
            EXPECT_EQ(GlyphWidth(font, code), fixed.width) << "selector " << fixed.selector << " code " << code;
    }
}

// The characters of the grid's labels, in the three fonts the grid chooses from.
TEST(BitmapFontWidths, LabelCharactersMatchTheFontMetrics)
{
    // Each row holds characters of equal width within a font, and the number in a column's name is
    // the font's selector.
    const struct
    {
        const char* characters;
        int width5;
        int width6;
        int width7;
    } labelCharacters[] = {
        {" ", 3, 4, 5},
        {"0123456789", 6, 7, 10},
        {"+", 6, 7, 10},
        {"-", 7, 8, 11},
        {"()", 4, 4, 6},
        {",", 3, 4, 5},
        {"m", 8, 9, 14},
        {"i", 2, 3, 4},
        {"n", 6, 7, 10},
        {"a", 5, 7, 9},
        {"x", 6, 6, 10},
    };
    const BitmapFont& font5 = *FindBitmapFont(5);
    const BitmapFont& font6 = *FindBitmapFont(6);
    const BitmapFont& font7 = *FindBitmapFont(7);
    for (const auto& row : labelCharacters)
    {
        for (const char* character = row.characters; *character != '\0'; ++character)
        {
            SCOPED_TRACE(std::string("character '") + *character + "'");
            EXPECT_EQ(GlyphWidth(font5, *character), row.width5);
            EXPECT_EQ(GlyphWidth(font6, *character), row.width6);
            EXPECT_EQ(GlyphWidth(font7, *character), row.width7);
        }
    }
}

TEST(BitmapFontWidths, TextWidthIsTheSumOfTheAdvances)
{
    EXPECT_EQ(TextWidth(*FindBitmapFont(6), "12"), 14);
    EXPECT_EQ(TextWidth(*FindBitmapFont(7), "12"), 20);
    // The terms are the widths of m, i and n in font 6, as in the label table above.
    EXPECT_EQ(TextWidth(*FindBitmapFont(6), "min"), 9 + 3 + 7);
    EXPECT_EQ(TextWidth(*FindBitmapFont(5), "(-1, 0)"), 4 + 7 + 6 + 3 + 3 + 6 + 4);
    EXPECT_EQ(TextWidth(*FindBitmapFont(6), ""), 0);
}

TEST(BitmapFontWidths, BytesAboveAsciiAreLatin1Codes)
{
    const BitmapFont& font = *FindBitmapFont(4);
    // Where char is signed, 0xff is -1 and would get no width unless TextWidth reads the bytes as
    // unsigned.
    EXPECT_EQ(TextWidth(font, "\xff\xe9"), GlyphWidth(font, 255) + GlyphWidth(font, 0xe9));
    // Rules out an equality above that holds merely because both sides are zero.
    EXPECT_GT(TextWidth(font, "\xff"), 0);
}

TEST(BitmapFontWidths, CodesOutsideTheTableTakeNoRoom)
{
    // Every code in this font is 9 wide, so clamping to the nearest valid code would give 9 and
    // not 0.
    const BitmapFont& font = *FindBitmapFont(1);
    EXPECT_EQ(GlyphWidth(font, -1), 0);
    EXPECT_EQ(GlyphWidth(font, 256), 0);
}

} // namespace
