/*
 * Pins down how the text of a lesson sequence turns into entries, which error a malformed one
 * gives, and how a title becomes a file name. Each parser test hands ParseLessonSequence a literal
 * text and looks at the entries and the error string it fills in. The slug test stands apart and
 * needs no parsed entry.
 */
#include "lesson_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(LessonSequenceTest, ReadsEntriesWithTheirWords)
{
    // Covers the allowed variations in one text: a comment, a continued line, a quoted word with a
    // space, several blank lines, a carriage return, and an entry whose state comes before its
    // title.
    const std::string text = "# a comment\n"
                             "title: The grid\n"
                             "text: The cells above the threshold\n"
                             "   form the object.\n"
                             "state: --size 9 --grey 'my grid.txt' --mode=step\n"
                             "\n\n"
                             "state: --break-pass\r\n"
                             "title: After the first pass\n"
                             "text: Down and to the right.\n";
    std::vector<SequenceEntry> entries;
    std::string error;
    ASSERT_TRUE(ParseLessonSequence(text, entries, error)) << error;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].line, 2);
    EXPECT_EQ(entries[0].title, "The grid");
    EXPECT_EQ(entries[0].text, "The cells above the threshold form the object.");
    EXPECT_EQ(entries[0].state, (std::vector<std::string>{"--size", "9", "--grey", "my grid.txt", "--mode=step"}));
    EXPECT_EQ(entries[1].line, 8);
    EXPECT_EQ(entries[1].title, "After the first pass");
    EXPECT_EQ(entries[1].state, (std::vector<std::string>{"--break-pass"}));
}

// A malformed sequence is refused with the line at fault, and what was read
// before stays as it was.
TEST(LessonSequenceTest, RefusesMalformedFilesWithALineNumber)
{
    // An entry lacking a part is reported at its first line, a bad line at its own. A text with no
    // entries has no line to name.
    const struct
    {
        const char* text;
        const char* error;
    } cases[] = {
        {"title: A\ntext: B\n", "line 1: the entry has no state"},
        {"title: A\nstate: --size 5\n\ntitle: C\n", "line 1: the entry has no text"},
        {"title: A\ntext: B\nstate: --size 5\n\ntext: D\nstate: --size 5\n", "line 5: the entry has no title"},
        {"title: A\ntitle: B\n", "line 2: a second title in one entry"},
        {"title: A\nnote: B\n", "line 2: expected 'title:', 'text:' or 'state:'"},
        {"  goes on nothing\n", "line 1: a line that starts with a space"},
        {"title: A\ntext: B\nstate: --grey 'open\n", "line 3: the state has an unclosed single quote"},
        {"title: A\ntext:\nstate: --size 5\n", "line 2: the text is empty"},
        {"title: A\ntext: B\x1b[2J\nstate: --size 5\n", "line 2: a control character"},
        {"# only a comment\n\n", "the sequence has no entries"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Starts with one entry already in place, so a parser that cleared or extended the vector
        // before failing would be caught below.
        std::vector<SequenceEntry> entries(1);
        entries[0].title = "kept";
        std::string error;
        EXPECT_FALSE(ParseLessonSequence(c.text, entries, error));
        // rfind from position 0 matches only at the start, so the message may go on after the
        // expected words.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].title, "kept");
    }
}

TEST(LessonSequenceTest, TitlesMakeFileNames)
{
    // Letters end up in lower case, and a run of other characters becomes one hyphen, with none
    // left at either end. Dots and slashes vanish too, so a title can't name another directory;
    // one with nothing usable falls back to "entry".
    EXPECT_EQ(TitleSlug("After the forward pass"), "after-the-forward-pass");
    EXPECT_EQ(TitleSlug("How exact is it?"), "how-exact-is-it");
    EXPECT_EQ(TitleSlug("../../etc/passwd"), "etc-passwd");
    EXPECT_EQ(TitleSlug("???"), "entry");
    EXPECT_LE(TitleSlug(std::string(100, 'a')).size(), 40u);
}
} // namespace
