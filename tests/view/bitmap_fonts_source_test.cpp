/*
 * Checks the compiled font tables byte by byte against the text glyph list. ReadGlyphList parses
 * the list into one SourceFont per font, with each record laid out as in the tables, so the test
 * can compare whole records at once. OwnerOf resolves codes that borrow another code's record, and
 * for those the test also demands the same pointer, not just equal bytes.
 */
#include "bitmap_fonts.h"
#include "bitmap_fonts_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The generated tables must hold exactly the glyphs of the glyph list they
// were made from: every font's metrics, every glyph's width and row bytes, and
// the records that codes share.

struct SourceFont
{
    int selector = 0;
    std::string name;
    int height = 0;
    float xorig = 0, yorig = 0;
    std::map<int, std::vector<unsigned char>> records; // code -> width, then rows
    std::map<int, int> sameAs;                         // code -> code whose record it uses
};

// A "font" line opens a font, and the "same" and glyph lines after it belong to that font, so a
// font line must come first. A file that cannot be opened gives an empty list, which the test's
// count of fonts catches.
std::vector<SourceFont> ReadGlyphList(const std::string& path)
{
    std::ifstream in(path);
    std::vector<SourceFont> fonts;
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind) || kind[0] == '#')
            continue;
        if (kind == "font")
        {
            SourceFont font;
            std::string key;
            // The words between the numbers are labels, read into key only to step over them.
            words >> font.selector >> font.name >> key >> font.height >> key >> font.xorig >> key >> font.yorig;
            fonts.push_back(font);
            continue;
        }
        int code = 0;
        words >> code;
        if (kind == "same")
        {
            words >> fonts.back().sameAs[code];
            continue;
        }
        int width = 0;
        words >> width;
        std::vector<unsigned char> record{static_cast<unsigned char>(width)};
        std::string byte;
        // Row bytes are hexadecimal without a count, so "1f" becomes 31 and the record ends with
        // the line.
        while (words >> byte)
            record.push_back(static_cast<unsigned char>(std::stoi(byte, nullptr, 16)));
        fonts.back().records[code] = record;
    }
    return fonts;
}

// Follows a chain of borrowed codes to its end: with 1 -> 2 and 2 -> 32, code 1 gives 32. The list
// must hold no cycle, or this never returns.
int OwnerOf(const SourceFont& font, int code)
{
    for (auto same = font.sameAs.find(code); same != font.sameAs.end(); same = font.sameAs.find(code))
        code = same->second;
    return code;
}

TEST(BitmapFontSource, TablesHoldEveryGlyphOfTheGlyphList)
{
    const std::vector<SourceFont> fonts = ReadGlyphList(DERVANEL_GLYPH_LIST);
    ASSERT_EQ(fonts.size(), 7u) << DERVANEL_GLYPH_LIST;
    for (const SourceFont& source : fonts)
    {
        SCOPED_TRACE("font " + std::to_string(source.selector));
        const BitmapFont* font = FindBitmapFont(source.selector);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->name, source.name);
        EXPECT_EQ(font->height, source.height);
        EXPECT_EQ(font->xorig, source.xorig);
        EXPECT_EQ(font->yorig, source.yorig);
        for (int code = 0; code < 256; ++code)
        {
            const int owner = OwnerOf(source, code);
            ASSERT_EQ(source.records.count(owner), 1u) << "code " << code << " has no record in the list";
            const std::vector<unsigned char>& expected = source.records.at(owner);
            const unsigned char* glyph = font->glyphs[code];
            // The size table counts fonts from 0 while selectors start at 1. The size includes the
            // leading width byte, as the expected record does.
            const std::vector<unsigned char> actual(glyph, glyph + bitmapGlyphRecordSizes[source.selector - 1][code]);
            EXPECT_EQ(actual, expected) << "code " << code;
            if (owner != code)
            {
                EXPECT_EQ(glyph, font->glyphs[owner]) << "code " << code << " does not share the record of " << owner;
            }
        }
    }
}
} // namespace
