/*
 * Draws bitmap text into the back buffer and compares the raster position and the lit pixels with
 * the font tables. Advance measures how far a string moves the raster position, and ReadLit turns
 * the back buffer into one flag per pixel that Lit looks up. GLErrorCheckTest builds on the same
 * context, leaves one GL error pending and swaps in an assert handler that collects what the error
 * check reports. Its TearDown puts the handler back before the context goes.
 */
#include "gldraw.h"
#include "text_glyphs.h"
#include "view_context_fixture.h"

#include <GL/gl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Bitmap text drawn with a context of the test's own on the real view, over a
// projection of one unit per pixel, white on black in the back buffer.
class TextBitmapTest : public ViewContextTest
{
protected:
    static void Draw(int font, const std::string& text)
    {
        // Characters above 127 are negative where char is signed; as unsigned char, -56 becomes
        // code 200 again.
        for (unsigned char c : text)
            glutBitmapCharacter(font, c);
    }

    // How far drawing `text` from a raster position moves it.
    static float Advance(int font, const std::string& text)
    {
        // The start must lie inside the view: GL marks a clipped raster position invalid and then
        // ignores bitmaps. One unit is one pixel here, so subtracting the starting 10 leaves the
        // advance.
        glRasterPos2f(10, 100);
        Draw(font, text);
        GLfloat position[4];
        glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
        return position[0] - 10;
    }

    // Lit pixels of the back buffer, row 0 at the bottom as GL counts.
    std::vector<unsigned char> ReadLit() const
    {
        glFinish();
        std::vector<unsigned char> red(static_cast<size_t>(m_width) * m_height);
        glReadPixels(0, 0, m_width, m_height, GL_RED, GL_UNSIGNED_BYTE, red.data());
        for (unsigned char& v : red)
            v = v > 127;
        return red;
    }

    bool Lit(const std::vector<unsigned char>& lit, int x, int y) const
    {
        return lit[static_cast<size_t>(y) * m_width + x] != 0;
    }
};

TEST_F(TextBitmapTest, LabelsAdvanceTheRasterPositionByTheirWidth)
{
    struct Case
    {
        int font;
        const char* text;
        float advance;
    };
    const Case cases[] = {
        {6, "12", 14}, {7, "12", 20}, {5, "12", 12}, {5, "min", 16}, {6, "max", 22},
        {7, "min", 28}, {6, "-(1,2)", 34}, {5, "+(0,0)", 29}, {7, " -", 16},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Advance(c.font, c.text), c.advance) << "font " << c.font << " \"" << c.text << '"';
}

TEST_F(TextBitmapTest, EveryCharacterAdvancesByItsGlyphWidth)
{
    for (int selector = 1; selector <= 7; ++selector)
    {
        const BitmapFont& font = *FindBitmapFont(selector);
        for (int c = 1; c <= 255; ++c)
        {
            const float advance = Advance(selector, std::string(1, static_cast<char>(c)));
            EXPECT_FLOAT_EQ(advance, GlyphWidth(font, c)) << "font " << selector << " character " << c;
            // The two fixed fonts: one cell width for every code, blanks included.
            if (selector == 1)
            {
                EXPECT_FLOAT_EQ(advance, 9) << "character " << c;
            }
            if (selector == 2)
            {
                EXPECT_FLOAT_EQ(advance, 8) << "character " << c;
            }
        }
    }
}

TEST_F(TextBitmapTest, GlyphsAreDrawnFromTheFontDataBottomRowFirst)
{
    // Every glyph of every font, each in a 32 x 32 box, against its bits.
    const int box = 32;
    ASSERT_GE(m_width, 16 * box);
    ASSERT_GE(m_height, 16 * box);
    for (int selector = 1; selector <= 7; ++selector)
    {
        SCOPED_TRACE(::testing::Message() << "font " << selector);
        const BitmapFont& font = *FindBitmapFont(selector);
        glClear(GL_COLOR_BUFFER_BIT);
        for (int c = 1; c <= 255; ++c)
        {
            // Code c gets column c % 16 and row c / 16: 65 starts at x = 32 * 1 + 4 = 36, y = 32 *
            // 4 + 8 = 136. The margins of 4 and 8 leave room for glyphs that reach left of or
            // below the raster position.
            glRasterPos2f(static_cast<float>(box * (c % 16) + 4), static_cast<float>(box * (c / 16) + 8));
            glutBitmapCharacter(selector, c);
        }
        const std::vector<unsigned char> lit = ReadLit();
        int wrong = 0;
        for (int c = 1; c <= 255; ++c)
        {
            // GL puts the lower left corner of a bitmap at the raster position less its origin, so
            // this is where column 0, row 0 of the glyph lands.
            const int originX = box * (c % 16) + 4 - static_cast<int>(font.xorig);
            const int originY = box * (c / 16) + 8 - static_cast<int>(font.yorig);
            // The whole box is compared, not just the glyph: outside it GlyphPixel is false, so a
            // stray lit pixel counts as wrong too. Only the first five mismatches are written out,
            // while the count goes on.
            for (int y = box * (c / 16); y < box * (c / 16 + 1); ++y)
                for (int x = box * (c % 16); x < box * (c % 16 + 1); ++x)
                    if (Lit(lit, x, y) != GlyphPixel(font, c, y - originY, x - originX) && ++wrong <= 5)
                        ADD_FAILURE() << "character " << c << " pixel " << x - originX << "," << y - originY;
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(TextBitmapTest, Helvetica12GlyphRowsStartFourPixelsBelowTheRasterPosition)
{
    // '|' is drawn in rows 1 to 12 of its 16, an accented capital in rows 4 to 15.
    struct Case
    {
        int character;
        int lowest, highest; // lit rows relative to the raster position
    };
    // The font's rows start 4 below the raster position, so rows 1 to 12 land on 1 - 4 = -3 to 12
    // - 4 = 8, and rows 4 to 15 on 0 to 11.
    const Case cases[] = {{'|', -3, 8}, {193, 0, 11}};
    for (const Case& c : cases)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        glRasterPos2f(40, 60);
        glutBitmapCharacter(6, c.character);
        const std::vector<unsigned char> lit = ReadLit();
        // The start values lie outside the range of lit rows: a blank buffer leaves m_height and
        // -1, which fail both checks.
        int lowest = m_height, highest = -1;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < 80; ++x)
                if (Lit(lit, x, y))
                {
                    lowest = std::min(lowest, y - 60);
                    highest = std::max(highest, y - 60);
                }
        EXPECT_EQ(lowest, c.lowest) << "character " << c.character;
        EXPECT_EQ(highest, c.highest) << "character " << c.character;
    }
}

TEST_F(TextBitmapTest, CallerUnpackSettingsAreKeptAndDoNotAffectTheGlyph)
{
    // The glyph as drawn with the default unpack settings.
    glRasterPos2f(20, 20);
    glutBitmapCharacter(6, 'g');
    const std::vector<unsigned char> plain = ReadLit();

    struct Setting
    {
        GLenum name;
        GLint value;
    };
    // None of these is GL's default, so a glyph call that reset them to the defaults would be
    // noticed below.
    const Setting settings[] = {
        {GL_UNPACK_ALIGNMENT, 8}, {GL_UNPACK_ROW_LENGTH, 3},  {GL_UNPACK_LSB_FIRST, GL_TRUE},
        {GL_UNPACK_SKIP_ROWS, 2}, {GL_UNPACK_SKIP_PIXELS, 1}, {GL_UNPACK_SWAP_BYTES, GL_TRUE},
    };
    for (const Setting& s : settings)
        glPixelStorei(s.name, s.value);
    glClear(GL_COLOR_BUFFER_BIT);
    glRasterPos2f(20, 20);
    glutBitmapCharacter(6, 'g');
    for (const Setting& s : settings)
    {
        GLint value = -1;
        glGetIntegerv(s.name, &value);
        EXPECT_EQ(value, s.value) << "setting 0x" << std::hex << s.name;
    }
    EXPECT_TRUE(ReadLit() == plain);
}

// The view's GL error check, on the test's context: a GL error is left, and
// the toolkit's assertions are recorded instead of failing the test.
class GLErrorCheckTest : public TextBitmapTest
{
protected:
    struct Report
    {
        std::string file;
        int line;
        std::string message;
    };
    // An assert handler is a plain function pointer, so Record has no test object to write to and
    // the reports have to be static.
    static std::vector<Report> reports;

    void SetUp() override
    {
        TextBitmapTest::SetUp();
        if (HasFatalFailure())
            return;
        // An error left over from the set-up would be reported in place of the one raised below.
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        reports.clear();
        m_handler = wxSetAssertHandler(Record);
        glMatrixMode(GL_TEXTURE_2D); // not a matrix stack
    }

    void TearDown() override
    {
        wxSetAssertHandler(m_handler);
        // Drains the errors left by the test while its context still exists. The bound ends the
        // loop if glGetError keeps returning an error, as it can without a current context.
        for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i)
        {
        }
        TextBitmapTest::TearDown();
    }

private:
    static void Record(const wxString& file, int line, const wxString&, const wxString&, const wxString& message)
    {
        reports.push_back({file.ToStdString(), line, message.ToStdString()});
    }

    wxAssertHandler_t m_handler = nullptr;
};
std::vector<GLErrorCheckTest::Report> GLErrorCheckTest::reports;

TEST_F(GLErrorCheckTest, ReportsEachErrorWithWhereItWasChecked)
{
    ReportGLErrors("grid_paint.cpp", 42);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].file, "grid_paint.cpp");
    EXPECT_EQ(reports[0].line, 42);
    EXPECT_NE(reports[0].message.find("GL_INVALID_ENUM"), std::string::npos) << reports[0].message;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the error was not cleared";
}

TEST_F(GLErrorCheckTest, ReleaseBuildsLeaveTheCheckOut)
{
    CHECK_GL_ERRORS();
#ifdef NDEBUG
    // With the check compiled out nothing has called glGetError, so the error from SetUp is still
    // pending.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_ENUM)) << "the check ran in a release build";
#else
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].file.find("text_bitmap_test.cpp"), std::string::npos) << reports[0].file;
#endif
}
} // namespace
