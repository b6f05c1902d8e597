#include "gldraw.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <wx/log.h>

#include <string>

namespace {

// Runs in the death test's child: the toolkit's log goes to stderr, where the
// test reads it, and each message there starts with its level ("Debug: ").
void LogToStderrAtLevel(wxLogLevel level)
{
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(level);
}

void DrawLogged(int font, int character)
{
    LogToStderrAtLevel(wxLOG_Debug);
    glutBitmapCharacter(font, character);
}

// Every misuse ends the process before any GL call, so no context is needed.
TEST(GlutBitmapCharacterDeathTest, UnknownFontEndsTheProcess)
{
    for (int font : {0, 8, -1})
    {
        SCOPED_TRACE("font " + std::to_string(font));
        EXPECT_EXIT(DrawLogged(font, 'A'), ::testing::ExitedWithCode(1),
            "Debug: Unknown font in glutBitmapCharacter");
    }
}

TEST(GlutBitmapCharacterDeathTest, UnknownCharacterEndsTheProcess)
{
    // A Latin-1 byte read through a plain, signed char arrives as a negative code.
    const int latin1ThroughSignedChar = static_cast<signed char>(0xE9);
    for (int character : {0, 256, -1, latin1ThroughSignedChar})
    {
        SCOPED_TRACE("character " + std::to_string(character));
        EXPECT_EXIT(DrawLogged(6, character), ::testing::ExitedWithCode(1),
            "Debug: Unknown character in glutBitmapCharacter");
    }
}

TEST(GlutBitmapCharacterDeathTest, FontIsCheckedBeforeTheCharacter)
{
    EXPECT_EXIT(DrawLogged(0, 0), ::testing::ExitedWithCode(1),
        ::testing::AllOf(::testing::HasSubstr("Debug: Unknown font in glutBitmapCharacter"),
            ::testing::Not(::testing::HasSubstr("Unknown character"))));
}

// The release build logs at informational level: the message is dropped, the
// process still ends.
TEST(GlutBitmapCharacterDeathTest, EndsTheProcessEvenWhenDebugMessagesAreOff)
{
    EXPECT_EXIT(
        {
            LogToStderrAtLevel(wxLOG_Info);
            glutBitmapCharacter(9, 0);
        },
        ::testing::ExitedWithCode(1), ::testing::Not(::testing::HasSubstr("glutBitmapCharacter")));
}

} // namespace
