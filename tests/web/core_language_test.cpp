// The page core's texts in each language: every table entry keeps the
// English text's conversions, and a run through every kind of text the page
// shows, made once in English and once in another language, gives a text of
// its own for each, while English stays as the other tests pin it.
#include "course_api.h"
#include "bitmap_fonts.h"
#include "dervanel_core.h"
#include "error_api.h"
#include "exercises.h"
#include "demo_state.h"
#include "engine.h"
#include "family_common.h"
#include "language.h"
#include "lesson_api.h"
#include "lesson_records.h"
#include "lesson_sequence.h"
#include "mask_api.h"
#include "worksheet.h"
#include "worksheet_html.h"
#include "cell_story.h"
#include "chamfer_mask.h"
#include "pseudocode.h"
#include "scan_candidates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Modes are passed to dervanel_set as plain numbers: this one makes the demo advance by
// dervanel_step, while 0, used further down, goes with dervanel_complete.
const int SingleStepDemo = 1;

// Reads the whole file named by the DERVANEL_LAB_LAYOUTS macro. A file that cannot be opened gives
// an empty string here, not a failure.
std::string LabLayoutsText()
{
    std::ifstream in(DERVANEL_LAB_LAYOUTS);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A text and where it came from, for the failure's message.
struct Said
{
    // The place is more than a message: the language test also compares it between two runs, to be
    // sure that it pairs texts from the same call.
    std::string where, text;
};

// Drops null and empty texts, so a text that is lost in one language only makes that run's list
// shorter, which the size comparison in the test then notices.
void Add(std::vector<Said>& out, const std::string& where, const char* text)
{
    if (text && *text)
        out.push_back({where, text});
}

// Every kind of text the page shows, in the current language, by the same
// calls in the same order whatever the language.
std::vector<Said> EveryKindOfText()
{
    std::vector<Said> out;
    dervanel_start();
    // The length of a list is not known here: the inner loop asks for labels until the first null
    // one.
    for (int list = 0; list <= 5; ++list)
        for (int i = 0; dervanel_label(list, i); ++i)
            Add(out, "label " + std::to_string(list) + "," + std::to_string(i), dervanel_label(list, i));

    for (int transform = 0; transform < 4; ++transform)
    {
        const std::string at = "transform " + std::to_string(transform);
        dervanel_set(DervanelSize, 12);
        dervanel_set(DervanelTransform, transform);
        dervanel_set(DervanelMode, SingleStepDemo);
        dervanel_reset();
        // Each status text once, as a demo from reset to finished shows them.
        std::string last;
        // The step bound only keeps the test from hanging if the demo never gets to its complete
        // stage.
        for (int step = 0; step < 100000 && dervanel_get(DervanelStage) < dervanel_get(DervanelCompleteStage); ++step)
        {
            // Compares contents with the status of the step before, held as a copy. Only repeats
            // in a row are dropped: a status that comes back after a different one is added again,
            // under its own step number.
            if (last != dervanel_status())
                Add(out, at + " status at step " + std::to_string(step), dervanel_status());
            last = dervanel_status();
            dervanel_step();
        }
        Add(out, at + " finished status", dervanel_status());
        // The same transform again, this time run in one go, for the status that a complete run
        // leaves. The single-step mode is set back afterwards for the calls that follow.
        dervanel_set(DervanelMode, 0);
        dervanel_reset();
        dervanel_complete();
        Add(out, at + " complete status", dervanel_status());
        dervanel_set(DervanelMode, SingleStepDemo);

        for (int line = 0; line < dervanel_pseudocode_count(transform); ++line)
            Add(out, at + " pseudocode", dervanel_pseudocode_text(transform, line));
        const int end = dervanel_course_open(0);
        // Takes some 40 sentences spread over the course. With 400 steps the stride is 10 and the
        // loop reads steps 1, 11, up to 391; below 80 steps the division gives 1 or 0 and every
        // step is read. The stride can jump over the last step, so that one is added after the
        // loop.
        for (int step = 1; step <= end; step += std::max(1, end / 40))
            Add(out, at + " step " + std::to_string(step), dervanel_step_sentence(step));
        Add(out, at + " last step", dervanel_step_sentence(end));
        dervanel_course_close();

        dervanel_timeline_open(dervanel_steps_to_end());
        for (int stage = 0; stage <= 10; ++stage)
            Add(out, at + " stage " + std::to_string(stage), dervanel_stage_name(stage));
        // The record comes back as plain ints with a DervanelStoryHead at its start. With no
        // record the count of changes is 0, and the loop below asks only for text -1.
        const int* head = dervanel_cell_story(5, 5);
        const int changes = head ? reinterpret_cast<const DervanelStoryHead*>(head)->changeCount : 0;
        // Text -1 belongs to the story as a whole and not to one of its changes, which are
        // numbered from 0.
        for (int i = -1; i < changes; ++i)
            Add(out, at + " story " + std::to_string(i), dervanel_story_text(i));
        Add(out, at + " border side", dervanel_border_rule_text(0, 5));
        Add(out, at + " border corner", dervanel_border_rule_text(0, 0));
        // Back to an early step, so that the same border cell as above is asked about while the
        // transform is still unfinished.
        dervanel_timeline_go(3);
        Add(out, at + " border unfinished", dervanel_border_rule_text(0, 5));
        dervanel_timeline_close();

        // An exercise's texts are read until the first null field, so kinds with different numbers
        // of fields need no table of counts here.
        for (int kind = 0; kind < ExerciseKindCount; ++kind)
        {
            dervanel_exercise_make(kind, transform, 7, 8);
            for (int field = 0; dervanel_exercise_text(field); ++field)
                Add(out, at + " exercise " + std::to_string(kind) + "," + std::to_string(field),
                    dervanel_exercise_text(field));
        }
    }
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            Add(out, "neighbour", dervanel_neighbour_name(dx, dy));
    Add(out, "far neighbour", dervanel_neighbour_name(2, 0));
    // One row of arguments for each form, the row's index being the form. The loop's bound of 6
    // must follow the number of rows; form 6 is asked for separately below, with the mask set.
    const int quantities[][2] = {{15, 0}, {LargeValue, 0}, {225, 0}, {225, 0}, {20, -5}, {10, 0}};
    for (int form = 0; form < 6; ++form)
        Add(out, "quantity " + std::to_string(form), dervanel_quantity_text(form, quantities[form][0], quantities[form][1]));
    Add(out, "ring error", dervanel_ring_error_why());

    // What the inspector and the pseudocode say of a chamfer mask of the learner's own.
    dervanel_start();
    dervanel_set(DervanelTransform, 1);
    dervanel_set(DervanelMode, SingleStepDemo);
    // The mask is set before the timeline is opened, so that the values, the story and the
    // pseudocode read below all come from a run with these weights.
    dervanel_mask_set(0, 5, 7, 11);
    dervanel_timeline_open(1 << 30);
    Add(out, "mask value", dervanel_quantity_text(6, 39, 0));
    Add(out, "mask unit", dervanel_value_unit_sentence());
    // Called for its effect, not its result: dervanel_story_text takes no cell, so this call has
    // to come first to choose the cell it tells about.
    dervanel_cell_story(7, 7);
    Add(out, "mask chain steps", dervanel_story_text(-2));
    for (int line = 0; line < dervanel_demo_pseudocode_count(); ++line)
        Add(out, "mask pseudocode " + std::to_string(line), dervanel_demo_pseudocode_text(line));
    dervanel_timeline_close();
    // Puts the weights back to zero before the lab's cases are read.
    dervanel_mask_set(0, 0, 0, 0);

    const int layouts = dervanel_lab_read(LabLayoutsText().c_str());
    for (int i = 0; i < layouts; ++i)
    {
        for (int field = 1; field <= 3; ++field)
            Add(out, "lab " + std::to_string(i) + "," + std::to_string(field), dervanel_lab_text(i, field));
        // A case's cells whose value is not their vector's length tell why.
        dervanel_lab_load(i);
        dervanel_set(DervanelMode, SingleStepDemo);
        dervanel_timeline_open(dervanel_steps_to_end());
        // The first int is the number of mismatched cells and the next two are the first cell's
        // column and row, so they are read only when the count is above 0.
        const int* cells = dervanel_mismatch_cells();
        if (cells[0] > 0)
            Add(out, "lab " + std::to_string(i) + " mismatch", dervanel_mismatch_text(cells[1], cells[2]));
        dervanel_timeline_close();
    }
    return out;
}

// Runs the whole collection with one language set. The texts are copied into strings, so they can
// still be compared once the scope has ended and another language has run.
std::vector<Said> EveryKindOfTextIn(Language language)
{
    LanguageScope scope(language);
    return EveryKindOfText();
}

// A text that is the same in every language by nature: numbers, cells, signs.
bool SameByNature(const std::string& text)
{
    // The cast matters: isalpha is undefined for a negative char, which a byte of a UTF-8 sequence
    // can be. "(5, 7)" and an empty text count as the same by nature, "7 px" does not.
    return std::none_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// The same in French too: those, and words French writes as English does.
bool SameInFrench(const std::string& text)
{
    // The words are matched against the whole text: "min" alone may stay as it is, but a longer
    // text with "min" in it must differ.
    return SameByNature(text) || text == "positive" || text == "Questions" || text == "min" || text == "max";
}

TEST(CoreLanguageTest, EveryTableEntryKeepsTheEnglishConversions)
{
    std::size_t count = 0;
    const TextPair* table = FrenchTable(count);
    // Keeps the loop below from passing on an empty or nearly empty table.
    ASSERT_GT(count, 100u);
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < count; ++i)
    {
        // Values are filled in by position, so a translation must have the same conversions in the
        // same order, not just the same number of them.
        EXPECT_EQ(ConversionsOf(table[i].english), ConversionsOf(table[i].translated)) << table[i].english;
        // A word that French writes as English does may not be entered in the table; SameInFrench
        // lists such words instead.
        EXPECT_STRNE(table[i].english, table[i].translated);
        seen.push_back(table[i].english);
    }
    // Sorting brings equal texts side by side, where adjacent_find sees them. The vector holds
    // strings, so contents are compared and not pointers.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "an English text twice in the table";
}

TEST(CoreLanguageTest, FrenchPunctuationHasItsNarrowSpace)
{
    std::size_t count = 0;
    const TextPair* table = FrenchTable(count);
    const std::string narrow = "\u202f";
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::string text = table[i].translated;
        // Looks at each such mark in turn and compares the bytes just before it. The narrow space
        // takes three bytes in UTF-8, so a mark at byte 6 needs it in bytes 3 to 5. The size check
        // comes first because a mark nearer the start would make the subtraction wrap around.
        for (std::size_t at = text.find_first_of(":;!?"); at != std::string::npos; at = text.find_first_of(":;!?", at + 1))
            EXPECT_TRUE(at >= narrow.size() && text.compare(at - narrow.size(), narrow.size(), narrow) == 0)
                << "no narrow no-break space before '" << text[at] << "' in: " << text;
    }
}

TEST(CoreLanguageTest, ConversionsAreFilledInOrderAndAPercentSignStaysOne)
{
    // Each format is filled with "7" and "8". Values go in as the strings they are, so "%.1f"
    // gives "7" and not "7.0"; a value too many is ignored, and a percent sign followed by a space
    // is ordinary text.
    const struct
    {
        const char* format;
        std::string filled;
    } cases[] = {
        {"%s of %s", "7 of 8"},
        {"over %s %%", "over 7 %"},
        {"41 % too far: %i", "41 % too far: 7"},
        {"%.1f and %lld", "7 and 8"},
        {"%s, %s and %s", "7, 8 and "}, // a missing value leaves its place empty
    };
    for (const auto& c : cases)
        EXPECT_EQ(Filled(c.format, {"7", "8"}), c.filled) << c.format;
    EXPECT_EQ(ConversionsOf("41 % too far: %i, %% and %.1f"), "%i%.1f");
}

TEST(CoreLanguageTest, EveryTextOfAnotherLanguageIsItsOwn)
{
    const std::vector<Said> english = EveryKindOfTextIn(Language::English);
    // Guards against a run that collected next to nothing and would make the comparisons below
    // empty.
    ASSERT_GT(english.size(), 200u);
    for (Language language : {Language::French, Language::Doubled})
    {
        const std::vector<Said> other = EveryKindOfTextIn(language);
        ASSERT_EQ(english.size(), other.size());
        for (std::size_t i = 0; i < english.size(); ++i)
        {
            // A status is named by the step it appeared at, so this also fails when a language
            // changes the course of the demo and not only its words.
            ASSERT_EQ(english[i].where, other[i].where);
            // Doubled gives an exact expectation where French can only be checked for being
            // different: "A" must become "A A". A text that skipped translation stays "A" and one
            // translated twice becomes "A A A A", and both fail.
            if (language == Language::Doubled && !SameByNature(english[i].text))
            {
                EXPECT_EQ(other[i].text, english[i].text + " " + english[i].text) << english[i].where;
            }
            if (language == Language::French && !SameInFrench(english[i].text))
            {
                EXPECT_NE(english[i].text, other[i].text) << english[i].where;
            }
        }
    }
    // The English run after the others says what it said before them.
    const std::vector<Said> again = EveryKindOfTextIn(Language::English);
    ASSERT_EQ(english.size(), again.size());
    for (std::size_t i = 0; i < english.size(); ++i)
        EXPECT_EQ(english[i].text, again[i].text) << english[i].where;
}

// The text between a worksheet's tags, one entry a run of text.
std::vector<std::string> WorksheetTexts(Language language, int transform)
{
    LanguageScope scope(language);
    dervanel_start();
    // Fixed seed, size and level: both languages get the same grid, so their sheets differ in
    // words only and can be compared entry by entry.
    const std::vector<int> levels = SeededWorksheetGrid(11, 12, 12, WorksheetLevel::Medium);
    InstallGreyGrid(12, 12, levels);
    // The settings are written straight into the shared demo state, so ResetTransform has to come
    // after them and before the worksheet is made from that state.
    theDemo.threshold = WorksheetGridThreshold;
    theDemo.transformType = transform;
    theDemo.demoMode = SingleStepDemo;
    ResetTransform();
    const Worksheet sheet = MakeWorksheet(theDemo.statusText, 11, WorksheetLevel::Medium);
    const std::string html = WorksheetHtml(sheet, Translated(Inputs[0].label), Translated("easy"));
    std::vector<std::string> texts;
    // Starts at the body to leave out what the head holds. Without a body tag both searches give
    // npos, the list stays empty and the caller's size check fails.
    const std::size_t body = html.find("<body>");
    // Cuts from each closing bracket to the next opening one: "<b>Size</b> 12" gives "Size" and "
    // 12". After the last tag no bracket is found, the count becomes huge and substr stops at the
    // end of the text.
    for (std::size_t at = html.find('>', body); at != std::string::npos; at = html.find('>', at + 1))
    {
        const std::string text = html.substr(at + 1, html.find('<', at) - at - 1);
        if (text.find_first_not_of(" \n") != std::string::npos)
            texts.push_back(text);
    }
    return texts;
}

TEST(CoreLanguageTest, AWorksheetInFrenchHasNoEnglishText)
{
    for (int transform : {1, 3})
    {
        const std::vector<std::string> english = WorksheetTexts(Language::English, transform);
        const std::vector<std::string> french = WorksheetTexts(Language::French, transform);
        ASSERT_GT(english.size(), 10u);
        ASSERT_EQ(english.size(), french.size());
        for (std::size_t i = 0; i < english.size(); ++i)
        {
            if (!SameInFrench(english[i]))
            {
                EXPECT_NE(english[i], french[i]) << english[i];
            }
        }
    }
}

TEST(CoreLanguageTest, TextsDrawnIntoPicturesAreInTheFontsCharacters)
{
    // The drawn text has one byte per character: accented letters keep their place, the curly
    // apostrophe and the minus sign become plain ones, the narrow space becomes the ordinary
    // no-break space, and a character the font lacks becomes a question mark.
    const struct
    {
        const char* utf8;
        std::string drawn;
    } cases[] = {
        {"too far", "too far"},
        {"trop près", "trop pr\xe8s"},
        {"l’image\u202f: \u22121,0", "l'image\xa0: -1,0"},
        {"\u00ab\u00a0x\u00a0\u00bb", "\xab\xa0x\xa0\xbb"},
        {"\u221a2 \u20ac", "?2 ?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InFontCharacters(c.utf8), c.drawn) << c.utf8;
}

// The error layer's picture, its legend's words drawn in the language set.
std::vector<unsigned char> ErrorPicture(Language language)
{
    LanguageScope scope(language);
    dervanel_start();
    dervanel_set(DervanelTransform, 1);
    dervanel_complete();
    // EXPECT and not ASSERT, as ASSERT returns without a value and cannot stand in a function that
    // returns one. The transform must be complete before it is measured.
    EXPECT_EQ(dervanel_error_measure(), 1);
    const unsigned char* rgba = dervanel_error_render(300, 300);
    // The legend lies below the 300 by 300 picture, so the buffer is longer than the size asked
    // for: with a legend of 40 rows it holds 4 * 300 * 340 bytes. The copy keeps the picture for
    // comparison after later renders.
    const int height = 300 + dervanel_error_legend_height();
    return std::vector<unsigned char>(rgba, rgba + 4 * 300 * height);
}

TEST(CoreLanguageTest, TheErrorLegendIsDrawnInFrenchAndEnglishComesBack)
{
    const std::vector<unsigned char> english = ErrorPicture(Language::English);
    EXPECT_NE(ErrorPicture(Language::French), english);
    // Drawn again after the French one, so that legend words kept from an earlier language would
    // show.
    EXPECT_EQ(ErrorPicture(Language::English), english);
}

TEST(CoreLanguageTest, ALessonSequencesFaultsAreToldInFrench)
{
    const char* const faulty[] = {
        "title: A\ntext: B\n",
        "title: A\ntitle: B\n",
        "title: A\nnote: B\n",
        " text\n",
        "title: A\ntext: B\nstate: --grey 'open\n",
        "title: A\ntext: B\nstate: \"open\n",
        "title: A\ntext:\nstate: --size 5\n",
        "title: A\ntext: B\x1b[2J\nstate: --size 5\n",
        "# nothing\n",
    };
    for (const char* text : faulty)
    {
        std::string english, french;
        std::vector<SequenceEntry> entries;
        // Parsed without a scope, so it relies on English being the current language when the test
        // starts.
        EXPECT_FALSE(ParseLessonSequence(text, entries, english));
        {
            LanguageScope scope(Language::French);
            EXPECT_FALSE(ParseLessonSequence(text, entries, french));
        }
        EXPECT_NE(english, french) << text;
        // rfind with position 0 tests for a beginning. A fault that names its line in English must
        // do so in French, and one about the whole text must name none in either.
        EXPECT_EQ(english.rfind("line ", 0) == 0, french.rfind("ligne ", 0) == 0) << french;
    }
}

TEST(CoreLanguageTest, DoubledWritesEachTextTwice)
{
    LanguageScope scope(Language::Doubled);
    dervanel_start();
    EXPECT_EQ(std::string(dervanel_label(3, 0)), "Start demo Start demo");
    // Put together in English, doubled once as it leaves.
    EXPECT_EQ(Filled("Cell (%s, %s)", {"3", "4"}), "Cell (3, 4)");
    // Filled leaves the language alone and Shown applies it, so a text built from parts is doubled
    // as a whole and not part by part.
    EXPECT_EQ(std::string(Shown(Filled("Cell (%s, %s)", {"3", "4"}).c_str())), "Cell (3, 4) Cell (3, 4)");
    EXPECT_EQ(std::string(Shown("")), "");
}

TEST(CoreLanguageTest, AnExerciseMarksTheChoiceAsThePageShowsIt)
{
    for (Language language : {Language::English, Language::French, Language::Doubled})
    {
        LanguageScope scope(language);
        for (int kind : {static_cast<int>(ExerciseKind::Neighbour), static_cast<int>(ExerciseKind::Sign),
                         static_cast<int>(ExerciseKind::Exact)})
        {
            ASSERT_EQ(dervanel_exercise_make(kind, 3, 7, 8), 1);
            int right = 0, wrong = 0;
            // The choices start at field 2. Each is handed back just as it was shown, so marking
            // against the English text alone would find no right choice in the other languages.
            for (int field = 2; dervanel_exercise_text(field); ++field)
                (dervanel_exercise_mark(dervanel_exercise_text(field)) ? right : wrong) += 1;
            EXPECT_GE(right, 1) << kind;
            EXPECT_GE(wrong, 1) << kind;
        }
    }
}

TEST(CoreLanguageTest, ANumberOutsideTheLanguagesChangesNothing)
{
    // Sets the language directly, with no scope to end it, so the test has to finish by setting 0
    // again for the tests that run after it.
    dervanel_set_language(1);
    dervanel_set_language(3);
    dervanel_set_language(-1);
    EXPECT_EQ(CurrentLanguage(), Language::French);
    dervanel_set_language(0);
    EXPECT_EQ(CurrentLanguage(), Language::English);
}
} // namespace

// A chamfer mask's own texts and the mended rule's, by the lesson library's
// calls that take them: each French text its own.
std::vector<std::string> MaskTexts()
{
    std::vector<std::string> out;
    // One mask without a knight's move and one with it, as the two differ in their pseudocode,
    // unit sentence and step counts.
    for (const MaskWeights mask : {MaskWeights{3, 4, 0}, MaskWeights{5, 7, 11}})
    {
        for (const std::string& line : PseudocodeLines(1, mask, false))
            out.push_back(line);
        out.push_back(MaskUnitSentence(mask));
        CellStory story;
        story.knightMask = mask.knight > 0;
        story.directSteps = 2;
        story.diagonalSteps = 1;
        story.knightMoves = 1;
        out.push_back(ChainStepCounts(story));
    }
    for (const std::string& line : PseudocodeLines(3, {}, true))
        out.push_back(line);
    // Of the 25 offsets, the sum of 3 leaves the eight knight's moves, such as (1, 2) and (-2, 1).
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (std::abs(dx) + std::abs(dy) == 3)
                out.push_back(Translated(NeighbourName(dx, dy)));
    return out;
}

TEST(CoreLanguageTest, AMasksAndTheMendedRulesTextsAreFrenchToo)
{
    std::vector<std::string> english, french;
    {
        // Each scope has its own block, so the English one has ended before the French one begins.
        LanguageScope scope(Language::English);
        english = MaskTexts();
    }
    {
        LanguageScope scope(Language::French);
        french = MaskTexts();
    }
    ASSERT_EQ(english.size(), french.size());
    for (std::size_t i = 0; i < english.size(); ++i)
    {
        if (!SameInFrench(english[i]))
        {
            EXPECT_NE(english[i], french[i]) << english[i];
        }
    }
}
