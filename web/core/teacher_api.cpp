/*
 * Turns the page's plain C calls into runs of the grid engine and keeps the results in file-level
 * variables, so the pointers handed out outlive the call. Reading a lesson parses it, checks each
 * entry and stores its options; showing an entry runs the engine on a copy of them and leaves
 * pixels and status for their getters. A read must therefore succeed before a show, and a show
 * before its getters have anything to give. Worksheets and reading share one error text, which a
 * successful read does not clear.
 */
#include "teacher_api.h"

#include "choices.h"
#include "grid_run.h"
#include "language.h"
#include "lesson_report.h"
#include "lesson_sequence.h"
#include "sequence_state.h"
#include "state_picture.h"
#include "worksheet.h"
#include "worksheet_page.h"

#include <string>
#include <vector>

namespace
{
std::string teacherError;
std::string worksheet;

struct ReadEntry
{
    SequenceEntry entry;
    std::string stateText;
    GridOptions options; // its breakpoint resolved to a step count
};
std::vector<ReadEntry> sequence;
std::vector<unsigned char> pixels;
std::string shownStatus;

std::string Joined(const std::vector<std::string>& words)
{
    // A word with a space gets its quotes back, so the words --title and two parts become --title
    // "two parts".
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + (word.find(' ') == std::string::npos ? word : "\"" + word + "\"");
    return text;
}

// What the tool would refuse of a state before drawing it, beyond its options.
bool Runnable(GridOptions& options, std::string& error)
{
    if (options.greyFile || options.pictureFile)
    {
        error = Filled("%s: the page cannot open a file a state names; draw or load the grid in Explore and add that "
                       "state",
                       {options.greyFile ? "--grey" : "--picture"});
        return false;
    }
    if (!options.breakpoint)
        return true;
    // A complete transform has no steps to stop between, so a breakpoint is refused here before
    // any attempt to resolve it.
    if (options.demoMode == CompleteTransform)
    {
        error = Filled("%s: the breakpoint stops the steps of a demo; use --mode step or animated",
                       {BreakpointOption(*options.breakpoint)});
        return false;
    }
    return ResolveBreakpoint(options, nullptr, error);
}
} // namespace

const char* dervanel_worksheet_html(unsigned seed, int width, int height, int level, int transform, int input,
                                    int threshold)
{
    // The seed is tested while still unsigned, because a value above 2147483647 would not fit the
    // int it is cast to below.
    if (level < 0 || level >= WorksheetLevelCount || transform < 0 || transform >= TransformCount ||
        input < -1 || input >= InputCount || width < MinGridSide || height < MinGridSide || seed > 2147483647u ||
        threshold < 0 || threshold > 255)
    {
        teacherError = Translated("a worksheet needs a level, a transform, an input, a threshold of 0 to 255, a grid "
                                  "of at least 3 cells a side and a seed of at most 2147483647");
        return nullptr;
    }
    GridOptions options;
    options.seed = static_cast<int>(seed);
    options.gridWidth = width;
    options.gridHeight = height;
    options.worksheetLevel = level;
    options.transformType = transform;
    // With input -1 both "given" flags keep their defaults and the threshold is dropped, though it
    // still had to lie in 0 to 255.
    if (input >= 0)
    {
        options.inputGiven = true;
        options.inputPattern = input;
        options.threshold = threshold;
        options.thresholdGiven = true;
    }
    bool badUsage = false;
    std::string html;
    if (!MakeWorksheetPage(options, nullptr, html, badUsage, teacherError))
        return nullptr;
    // Replaced on success alone, so a refused call leaves the previous page and its pointer
    // intact.
    worksheet = std::move(html);
    return worksheet.c_str();
}

int dervanel_sequence_read(const char* text)
{
    std::vector<SequenceEntry> entries;
    std::string error;
    if (!ParseLessonSequence(text ? text : "", entries, error))
    {
        teacherError = error;
        return -1;
    }
    // Entries gather here first: if the third of five is refused, the sequence already held stays
    // whole.
    std::vector<ReadEntry> read;
    for (const SequenceEntry& entry : entries)
    {
        ReadEntry r{entry, Joined(entry.state), {}};
        // The order matters: EntryOptions fills the options that Runnable then checks and changes,
        // and whichever fails first supplies the error.
        if (!EntryOptions(entry, r.options, error) || !Runnable(r.options, error))
        {
            teacherError = Filled("line %s: ", {std::to_string(entry.line)}) + error;
            return -1;
        }
        read.push_back(std::move(r));
    }
    // Text pointers taken from the old sequence end here.
    sequence = std::move(read);
    return static_cast<int>(sequence.size());
}

int dervanel_sequence_count(void) { return static_cast<int>(sequence.size()); }

const char* dervanel_sequence_text(int entry, int field)
{
    if (entry < 0 || entry >= static_cast<int>(sequence.size()))
        return nullptr;
    const ReadEntry& r = sequence[static_cast<size_t>(entry)];
    switch (field)
    {
    case 0: return r.entry.title.c_str();
    case 1: return r.entry.text.c_str();
    case 2: return r.stateText.c_str();
    default: return nullptr;
    }
}

int dervanel_sequence_show(int entry, int width, int height)
{
    if (entry < 0 || entry >= static_cast<int>(sequence.size()) || width < MinViewSide || height < MinViewSide ||
        width > MaxViewSide || height > MaxViewSide)
        return 0;
    // A copy, so the view size set for this show does not stick to the stored entry.
    GridOptions options = sequence[static_cast<size_t>(entry)].options;
    options.viewWidth = width;
    options.viewHeight = height;
    const GridReport report = RunGridEngine(options, nullptr);
    // A run without a status stores an empty text, so the last entry's status does not linger.
    shownStatus = report.status.value_or("");
    int pictureHeight = 0;
    const std::vector<unsigned char> rgb = StatePicture(options, pictureHeight);
    // Sized by the height StatePicture reports, which can differ from the one asked for.
    pixels.resize(4 * static_cast<size_t>(width) * pictureHeight);
    // Three bytes become four: the pixel at rgb[6] goes to pixels[8], with full alpha added.
    for (size_t i = 0, j = 0; i < rgb.size(); i += 3, j += 4)
    {
        pixels[j] = rgb[i];
        pixels[j + 1] = rgb[i + 1];
        pixels[j + 2] = rgb[i + 2];
        pixels[j + 3] = 255;
    }
    return pictureHeight;
}

const unsigned char* dervanel_sequence_pixels(void) { return pixels.data(); }
const char* dervanel_sequence_status(void) { return Shown(shownStatus.c_str()); }
const char* dervanel_state_options(int transform, int input, int width, int height, int threshold, int mode,
                                   int steps)
{
    static std::string words;
    // A refusal here sets no error text, so dervanel_teacher_error still speaks of an earlier
    // call.
    if (transform < 0 || transform >= TransformCount || input < 0 || input >= InputCount || mode < 0 ||
        mode >= DemoModeCount || width < MinGridSide || height < MinGridSide || width > MaxGridSide ||
        height > MaxGridSide || steps < 0)
        return nullptr;
    const std::string size =
        width == height ? std::to_string(width) : std::to_string(width) + "x" + std::to_string(height);
    words = "--size " + size + " --input " + Inputs[input].keyword + " --threshold " + std::to_string(threshold) +
            " --transform " + Transforms[transform].keyword + " --mode " + DemoModes[mode].keyword;
    // Steps are left out for a complete transform, so a count passed with that mode is lost.
    if (mode != CompleteTransform)
        words += " --steps " + std::to_string(steps);
    return words.c_str();
}

const char* dervanel_teacher_error(void) { return Shown(teacherError.c_str()); }
