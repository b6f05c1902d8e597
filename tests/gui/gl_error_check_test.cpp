/*
 * Checks that a pending OpenGL error becomes one toolkit assertion carrying the caller's file and
 * line, and that CHECK_GL_ERRORS does this only without NDEBUG. SetUp leaves an error pending and
 * installs a handler that fills the shared reports list; TearDown puts the earlier handler back.
 */
#include "gldraw.h"
#include "window_fixture.h"

#include <GL/gl.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
struct Report
{
    std::string file;
    int line;
    std::string message;
};
// Global because the assert handler is a plain function without access to the fixture; SetUp
// empties it for each test.
std::vector<Report> reports;

void RecordAssert(const wxString& file, int line, const wxString&, const wxString&, const wxString& message)
{
    reports.push_back({file.ToStdString(), line, message.ToStdString()});
}

// A GL error left on the view's canvas, with the toolkit's assertions
// recorded instead of failing the test.
class GLErrorCheckTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (HasFatalFailure())
            return;
        m_context = std::make_unique<wxGLContext>(theCanvas);
        ASSERT_TRUE(theCanvas->SetCurrent(*m_context));
        // An error left from earlier would add to the single one the tests expect.
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        reports.clear();
        m_handler = wxSetAssertHandler(RecordAssert);
        glMatrixMode(GL_TEXTURE_2D); // not a matrix stack
    }

    void TearDown() override
    {
        wxSetAssertHandler(m_handler);
        // Each call clears one recorded error; the limit keeps the loop finite if errors keep
        // coming back.
        for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i)
        {
        }
        m_context.reset();
        WindowTest::TearDown();
    }

private:
    std::unique_ptr<wxGLContext> m_context;
    wxAssertHandler_t m_handler = nullptr;
};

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
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_ENUM)) << "the check ran in a release build";
#else
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].file.find("gl_error_check_test.cpp"), std::string::npos) << reports[0].file;
#endif
}
} // namespace
