/*
 * Turns command-line arguments into GridOptions and holds the help text. ReadGivenOptions first
 * splits the arguments into names and values without judging the values; ParseGridOptions then
 * applies the last appearance of each name, either through the setter found in the Options table
 * or, for names without a value, through SetValueless. A setter that refuses a value says what it
 * expected, and the message is built around that. Rules that involve two options are checked after
 * all of them are set, so the order on the command line does not matter for them.
 */
#include "grid_options.h"

#include "chamfer_mask.h"
#include "choices.h"
#include "int_text.h"
#include "language.h"
#include "worksheet.h"

#include <algorithm>
#include <string_view>

namespace
{
// Each setter reads one option's value; on failure it says what it expected.
using Setter = bool (*)(const std::string& value, GridOptions& options, std::string& expected);

// N (a square) or WxH, each side from `least` to `most`; the sizes are
// written only on success.
bool ParseSize(std::string_view text, int least, int most, int& width, int& height)
{
    // Reads one side and checks its range in one go. It writes to a local of ParseSize, so a value
    // out of range does not reach the caller.
    const auto side = [least, most](std::string_view part, int& value) {
        return ParseWholeInt(part, value) == IntParse::Ok && value >= least && value <= most;
    };
    const size_t cross = text.find('x');
    int w = 0, h = 0;
    // Without an x the same text is read for both sides, so 20 gives 20 by 20, while 20x30 is
    // split at the first x. A second x would stay in the right-hand part and be read as part of
    // that number.
    const bool ok = cross == std::string_view::npos
                        ? side(text, w) && side(text, h)
                        : side(text.substr(0, cross), w) && side(text.substr(cross + 1), h);
    if (ok)
    {
        width = w;
        height = h;
    }
    return ok;
}

// A size option: `what` names its unit in the message when it is refused.
bool SetSides(const std::string& value, int lo, int hi, const char* what, int& width, int& height,
              std::string& expected)
{
    if (ParseSize(value, lo, hi, width, height))
        return true;
    // The text in what only selects between the two sentences: empty gives the plain one, anything
    // else the one that speaks of pixels. Both are whole sentences with two places for the limits.
    expected = Filled(*what ? "expected N or WxH pixels with each side %s to %s" : "expected N or WxH with each side %s to %s",
                      {std::to_string(lo), std::to_string(hi)});
    return false;
}

bool SetSize(const std::string& value, GridOptions& options, std::string& expected)
{
    // The empty unit picks the sentence without pixels, since these sides count cells.
    return SetSides(value, MinGridSide, MaxGridSide, "", options.gridWidth, options.gridHeight, expected);
}

// A keyword of one of the `count` rows of `choices`, or its index.
template <typename Choice>
bool ParseChoice(const std::string& value, const Choice* choices, int count, int& choice, std::string& expected)
{
    // The index is compared as text, so 1 is accepted but 01 is not. The choice is written only on
    // a match and otherwise keeps its value.
    for (int i = 0; i < count; ++i)
    {
        if (value == choices[i].keyword || value == std::to_string(i))
        {
            choice = i;
            return true;
        }
    }
    // The list and the highest index come from the same table as the search, so a new row appears
    // in the message by itself.
    expected = Filled("expected %s (or 0 to %s)", {KeywordList(choices, count), std::to_string(count - 1)});
    return false;
}

bool SetInput(const std::string& value, GridOptions& options, std::string& expected)
{
    // Records that an input was named, which the pattern's index cannot show because it has a
    // default as well.
    options.inputGiven = ParseChoice(value, Inputs, InputCount, options.inputPattern, expected);
    return options.inputGiven;
}

// The exact distance, stepped pass by pass, is the tool's own: not a transform
// of the engine's.
constexpr const char* ExactStepsKeyword = "exact";

bool SetTransform(const std::string& value, GridOptions& options, std::string& expected)
{
    // Both special keywords are tried before the table, and each flag is assigned from the
    // comparison, so it ends up false for another keyword.
    options.mendedDiagonals = value == MendedKeyword;
    if (options.mendedDiagonals)
    {
        // The mended variant is the Euclidean chamfer transform with a flag beside it, so the type
        // has to be set along with the flag.
        options.transformType = EuclideanChamfer;
        return true;
    }
    options.exactSteps = value == ExactStepsKeyword;
    // The transform type is left as it is, because these steps are not a row of the Transforms
    // table.
    if (options.exactSteps)
        return true;
    if (ParseChoice(value, Transforms, TransformCount, options.transformType, expected))
        return true;
    // The message from ParseChoice lists the table alone; the two keywords handled here are added
    // to it.
    expected += std::string(", ") + MendedKeyword + Translated(" or ") + ExactStepsKeyword;
    return false;
}

// A preset's keyword, or A,B or A,B,C: the direct, diagonal and knight's-move
// weights. 10,14 is the chamfer transform as it is, so it sets no mask.
bool SetMask(const std::string& value, GridOptions& options, std::string& expected)
{
    MaskWeights mask;
    bool found = false;
    // The loop ends at the first preset that matches, and the number parsing below is then
    // skipped.
    for (int i = 0; i < MaskPresetCount && !found; ++i)
        if (value == MaskPresets[i].keyword)
        {
            mask = MaskPresets[i].weights;
            found = true;
        }
    if (!found)
    {
        // Two or three whole numbers between commas.
        std::vector<int> weights;
        std::string_view rest = value;
        bool parsed = true;
        // Up to four numbers are read although three are the most allowed: the fourth is what
        // shows that there are too many. For 1,2,3,4 the list reaches size 4 and is refused;
        // 5,7,11 stops at size 3 when no comma is left.
        while (parsed && weights.size() < 4)
        {
            const size_t comma = rest.find(',');
            int weight = 0;
            // With no comma left the position is npos, and substr then gives the whole rest. A
            // part that is not a number ends the loop through parsed.
            parsed = ParseWholeInt(rest.substr(0, comma), weight) == IntParse::Ok;
            weights.push_back(weight);
            if (comma == std::string_view::npos)
                break;
            rest = rest.substr(comma + 1);
        }
        found = parsed && (weights.size() == 2 || weights.size() == 3);
        // A missing third weight is stored as 0, which marks a mask without knight's moves: 3,4
        // becomes 3, 4, 0.
        if (found)
            mask = {weights[0], weights[1], weights.size() == 3 ? weights[2] : 0};
    }
    // Presets pass the same check as typed weights, so both forms keep to the limits named in the
    // message.
    if (!found || !IsValidMask(mask))
    {
        expected = "expected A,B or A,B,C (direct, diagonal and knight's-move weights, 1 <= A <= B <= C <= " +
                   std::to_string(MaxMaskWeight) + ") or a preset: ";
        for (int i = 0; i < MaskPresetCount; ++i)
            expected += std::string(i ? ", " : "") + MaskPresets[i].keyword;
        return false;
    }
    // Set even when the mask is turned into the default one on the next line, so that --mask 10,14
    // with another transform is still refused at the end of ParseGridOptions.
    options.maskGiven = true;
    options.mask = mask == MaskWeights{10, 14, 0} ? MaskWeights{} : mask;
    return true;
}

// The side of the grid --balance measures on.
bool SetBalance(const std::string& value, GridOptions& options, std::string& expected)
{
    int size = 0;
    // The type test comes first, as size has no meaning unless a whole number was read. The limits
    // are inclusive.
    if (ParseWholeInt(value, size) == IntParse::Ok && size >= 2 && size <= MaxBalanceSize)
    {
        options.balanceSize = size;
        return true;
    }
    expected = "expected a grid side M from 2 to " + std::to_string(MaxBalanceSize);
    return false;
}

bool SetMode(const std::string& value, GridOptions& options, std::string& expected)
{
    // The index of the matching row is stored as the mode itself, so the rows of DemoModes must
    // stay in the order of the mode values.
    return ParseChoice(value, DemoModes, DemoModeCount, options.demoMode, expected);
}

// Used by the check at the end of ParseGridOptions and not by SetThreshold, which cannot know yet
// whether --grey is given.
constexpr const char* NonNegativeThreshold = "expected an integer from 0 to 2147483647";

// Any integer here; below 0 is checked once every option is read, since it
// suits --grey alone.
bool SetThreshold(const std::string& value, GridOptions& options, std::string& expected)
{
    int threshold = 0;
    if (ParseWholeInt(value, threshold) == IntParse::Ok)
    {
        options.threshold = threshold;
        // A value equal to the default looks the same as none, so this flag is what tells the two
        // apart.
        options.thresholdGiven = true;
        return true;
    }
    expected = Translated("expected an integer (from 0 to 2147483647, or any with --grey)");
    return false;
}

bool SetSteps(const std::string& value, GridOptions& options, std::string& expected)
{
    if (value == "all")
    {
        // The number in steps is left alone; whoever reads the options has to look at allSteps
        // first. A number given instead clears the flag again.
        options.allSteps = true;
        return true;
    }
    int steps = 0;
    if (ParseWholeInt(value, steps) == IntParse::Ok && steps >= 0)
    {
        options.allSteps = false;
        options.steps = steps;
        return true;
    }
    expected = Translated("expected a count from 0 to 2147483647 or 'all'");
    return false;
}

bool SetGreyFile(const std::string& value, GridOptions& options, std::string&)
{
    // Stores the path and nothing more. The file is not opened here, so this cannot fail, which is
    // why the last parameter has no name; the other setters that take a file name work in the same
    // way.
    options.greyFile = value;
    return true;
}

bool SetRenderFile(const std::string& value, GridOptions& options, std::string&)
{
    options.renderFile = value;
    return true;
}

bool SetAnimateFile(const std::string& value, GridOptions& options, std::string&)
{
    options.animateFile = value;
    return true;
}

bool SetLabels(const std::string& value, GridOptions& options, std::string& expected)
{
    // Both words are checked first, so that the comparison after it can settle the choice by
    // itself: what is not large is window.
    if (value != "window" && value != "large")
    {
        expected = "expected window or large";
        return false;
    }
    options.largeLabels = value == "large";
    return true;
}

bool SetView(const std::string& value, GridOptions& options, std::string& expected)
{
    // The text " pixels" is not printed; being non-empty, it makes SetSides use the sentence that
    // names pixels.
    return SetSides(value, MinViewSide, MaxViewSide, " pixels", options.viewWidth, options.viewHeight, expected);
}

bool SetEvery(const std::string& value, GridOptions& options, std::string& expected)
{
    int every = 0;
    // 0 is refused because AnimateFrames takes a value of 0 as a sign to choose the spacing
    // itself.
    if (ParseWholeInt(value, every) == IntParse::Ok && every >= 1)
    {
        options.every = every;
        return true;
    }
    expected = "expected a count from 1 to 2147483647";
    return false;
}

bool SetDelay(const std::string& value, GridOptions& options, std::string& expected)
{
    int delay = 0;
    // The upper limit of 655350 ms is 65535 hundredths of a second, the largest number that fits
    // in 16 bits. A delay of 0 is accepted.
    if (ParseWholeInt(value, delay) == IntParse::Ok && delay >= 0 && delay <= MaxFrameDelayMs)
    {
        options.delayMs = delay;
        return true;
    }
    expected = "expected milliseconds from 0 to " + std::to_string(MaxFrameDelayMs);
    return false;
}

bool SetPictureFile(const std::string& value, GridOptions& options, std::string&)
{
    options.pictureFile = value;
    return true;
}

bool SetWorksheetFile(const std::string& value, GridOptions& options, std::string&)
{
    options.worksheetFile = value;
    return true;
}

bool SetSequenceFile(const std::string& value, GridOptions& options, std::string&)
{
    options.sequenceFile = value;
    return true;
}

bool SetSeed(const std::string& value, GridOptions& options, std::string& expected)
{
    int seed = 0;
    // Seeds are whole numbers from 0 up to the largest int. A larger number does not come back as
    // Ok from ParseWholeInt and gets the same message as a negative one.
    if (ParseWholeInt(value, seed) == IntParse::Ok && seed >= 0)
    {
        options.seed = seed;
        return true;
    }
    expected = "expected a seed from 0 to 2147483647";
    return false;
}

bool SetLevel(const std::string& value, GridOptions& options, std::string& expected)
{
    // The position of the word is what gets stored, so the order of WorksheetLevelWords is also
    // the meaning of the number. Unlike ParseChoice, this takes no index as a value.
    for (int i = 0; i < WorksheetLevelCount; ++i)
        if (value == WorksheetLevelWords[i])
        {
            options.worksheetLevel = i;
            return true;
        }
    expected = "expected easy, medium or hard";
    return false;
}

bool SetFormat(const std::string& value, GridOptions& options, std::string& expected)
{
    // The two arrays belong together by position: the word at an index names the format at the
    // same index. A new format needs an entry in both, a higher bound in the loop and a place in
    // the message.
    static const OutputFormat formats[] = {OutputFormat::Text, OutputFormat::Csv, OutputFormat::Json};
    static const char* const words[] = {"text", "csv", "json"};
    for (int i = 0; i < 3; ++i)
    {
        if (value == words[i])
        {
            options.format = formats[i];
            return true;
        }
    }
    expected = "expected text, csv or json";
    return false;
}

// A cell as X,Y; any whole numbers, which the grid checks once it is made.
bool ParseCell(const std::string& value, int& x, int& y, std::string& expected)
{
    const size_t comma = value.find(',');
    // Split at the first comma, so 3,4 gives column 3 and row 4. The column may already be written
    // when the row is refused; both callers give up in that case. Negative numbers pass here.
    if (comma != std::string::npos && ParseWholeInt(std::string_view(value).substr(0, comma), x) == IntParse::Ok &&
        ParseWholeInt(std::string_view(value).substr(comma + 1), y) == IntParse::Ok)
        return true;
    expected = Translated("expected a cell as X,Y (column, row from 0)");
    return false;
}

bool SetExplain(const std::string& value, GridOptions& options, std::string& expected)
{
    if (!ParseCell(value, options.explainX, options.explainY, expected))
        return false;
    // Set after the cell has been read, so the flag cannot stand without coordinates.
    options.explain = true;
    return true;
}

bool SetCellBreakpoint(Breakpoint::Kind kind, const std::string& value, GridOptions& options, std::string& expected)
{
    // Built as a local and stored as a whole. There is one breakpoint field, so a later breakpoint
    // option replaces an earlier one, kind and cell together.
    Breakpoint b;
    b.kind = kind;
    if (!ParseCell(value, b.x, b.y, expected))
        return false;
    options.breakpoint = b;
    return true;
}

bool SetBreakAt(const std::string& value, GridOptions& options, std::string& expected)
{
    // A setter in the table gets no kind, so this function and the next one exist to supply it.
    return SetCellBreakpoint(Breakpoint::AtCell, value, options, expected);
}

bool SetBreakOnChange(const std::string& value, GridOptions& options, std::string& expected)
{
    return SetCellBreakpoint(Breakpoint::CellChanges, value, options, expected);
}

// Ties a name to the function that reads its value. The functions share one signature, so a single
// loop can serve options of different types.
struct OptionEntry
{
    const char* name;
    Setter set;
};

// The options that take a value; a new one needs a setter and a row here. A name without a value
// belongs in Flags or in IsValueless and SetValueless instead, or it would swallow the argument
// after it.
const OptionEntry Options[] = {
    {"--size", SetSize},
    {"--input", SetInput},
    {"--threshold", SetThreshold},
    {"--transform", SetTransform},
    {"--mask", SetMask},
    {"--balance", SetBalance},
    {"--mode", SetMode},
    {"--steps", SetSteps},
    {"--grey", SetGreyFile},
    {"--picture", SetPictureFile},
    {"--format", SetFormat},
    {"--render", SetRenderFile},
    {"--animate", SetAnimateFile},
    {"--view", SetView},
    {"--labels", SetLabels},
    {"--every", SetEvery},
    {"--delay", SetDelay},
    {"--explain", SetExplain},
    {"--break-at", SetBreakAt},
    {"--break-on-change", SetBreakOnChange},
    {"--worksheet", SetWorksheetFile},
    {"--seed", SetSeed},
    {"--sequence", SetSequenceFile},
    {"--level", SetLevel},
};

// Options without a value: the map the report shows; the last one given wins.
struct FlagEntry
{
    const char* name;
    MapReport report;
};

// These three write the same field, so giving two of them leaves the one that comes last on the
// command line.
const FlagEntry Flags[] = {
    {"--exact", MapReport::Exact},
    {"--error", MapReport::Error},
    {"--nearest", MapReport::Nearest},
};

const FlagEntry* FindFlag(std::string_view name)
{
    // Null means that the name is no map option, which both IsValueless and SetValueless use as
    // their last test. The pointer leads into the constant table and stays valid for the whole
    // run.
    for (const FlagEntry& entry : Flags)
        if (name == entry.name)
            return &entry;
    return nullptr;
}

const OptionEntry* FindOption(std::string_view name)
{
    // Names must match in full; a shortened name such as --thresh is reported as unknown. The
    // table is short enough to be searched from the front.
    for (const OptionEntry& entry : Options)
        if (name == entry.name)
            return &entry;
    return nullptr;
}
} // namespace

namespace
{
// One option as given, its value read but not yet checked.
struct GivenOption
{
    std::string name;
    std::string value;
    const OptionEntry* option = nullptr; // null for an option without a value
};

// An option without a value has nothing to check, only a field to set.
void SetValueless(const std::string& name, GridOptions& options)
{
    // One branch for each name that IsValueless accepts. For --break-pass the whole breakpoint is
    // replaced by a default one, which also drops a cell set by an earlier --break-at.
    if (name == "--caption")
        options.caption = true;
    else if (name == "--candidates")
        options.candidates = true;
    else if (name == "--break-pass")
        options.breakpoint = Breakpoint{};
    else if (const FlagEntry* flag = FindFlag(name))
        options.mapReport = flag->report;
}

bool IsValueless(std::string_view name)
{
    // Has to name the same options as SetValueless. A name present here but not there would be
    // accepted and do nothing; the other way round, it would be looked up in the Options table and
    // reported as unknown.
    return name == "--caption" || name == "--candidates" || name == "--break-pass" || FindFlag(name) != nullptr;
}

// Reads the arguments into options as given, up to --help or --version.
bool ReadGivenOptions(const std::vector<std::string>& args, std::vector<GivenOption>& given, GridOptions& options,
                      std::string& error)
{
    // The index also moves on inside the loop when an option takes the next argument as its value.
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        const size_t equals = arg.find('=');
        // With no equals sign the position is npos and the name is the whole argument. The split
        // is at the first sign, so --grey=a=b has the value a=b.
        const std::string name = arg.substr(0, equals);
        const bool ends = name == "--help" || name == "-h" || name == "--version";
        // Stands before the test for two leading hyphens, because -h has only one.
        if (ends || IsValueless(name))
        {
            if (equals != std::string::npos)
            {
                error = Filled("%s: takes no value", {name});
                return false;
            }
            if (ends)
            {
                (name == "--version" ? options.showVersion : options.showHelp) = true;
                // Stops reading at once, so mistakes after --help go unnoticed. Options before it
                // are still checked by ParseGridOptions: --size 2 --help is refused, while --help
                // --size 2 is not.
                return true;
            }
            given.push_back({name, "", nullptr});
            continue;
        }
        // A search from the back limited to position 0 tests whether the argument starts with two
        // hyphens. Values have been taken along with their option by now, so what fails here
        // stands on its own.
        if (arg.rfind("--", 0) != 0)
        {
            error = Filled("unexpected argument %s (options start with --; try --help)", {QuoteForMessage(arg)});
            return false;
        }
        const OptionEntry* option = FindOption(name);
        if (!option)
        {
            error = Filled("unknown option %s (try --help)", {QuoteForMessage(name)});
            return false;
        }
        std::string value;
        // The order of these cases matters. A value after an equals sign is used even if it is
        // empty. --balance falls back to its default when the arguments end or another option
        // follows. The remaining options take the next argument as it stands, even one that starts
        // with two hyphens.
        if (equals != std::string::npos)
            value = arg.substr(equals + 1);
        else if (name == "--balance" && (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0))
            value = std::to_string(DefaultBalanceSize); // its grid side is optional
        else if (i + 1 < args.size())
            value = args[++i];
        else
        {
            error = Filled("%s: missing value", {name});
            return false;
        }
        // The value is kept unchecked along with its table row, so a wrong value that is
        // overridden later causes no error.
        given.push_back({name, value, option});
    }
    return true;
}
} // namespace

bool ParseGridOptions(const std::vector<std::string>& args, GridOptions& options, std::string& error)
{
    std::vector<GivenOption> given;
    if (!ReadGivenOptions(args, given, options, error))
        return false;
    // A repeated option keeps its last value, so only that one is checked;
    // the options are set in the order of their last appearance, so of the
    // options that share a field (the breakpoints, the maps) the last wins.
    for (size_t i = 0; i < given.size(); ++i)
    {
        const GivenOption& g = given[i];
        // Looks for the same name further on and skips this entry if there is one. With --size 2
        // --size 20 the first is passed over and the size becomes 20, although 2 alone would be
        // refused.
        const bool repeated = std::any_of(given.begin() + static_cast<std::ptrdiff_t>(i) + 1, given.end(),
                                          [&g](const GivenOption& later) { return later.name == g.name; });
        if (repeated)
            continue;
        // The null pointer left by ReadGivenOptions marks an option without a value, so there is
        // no setter to call.
        if (!g.option)
        {
            SetValueless(g.name, options);
            continue;
        }
        std::string expected;
        // Stops at the first refusal. Options before it have been set already, so after a failure
        // the caller should not use what is in options.
        if (!g.option->set(g.value, options, expected))
        {
            error = Filled("%s: %s, got %s", {g.name, expected, QuoteForMessage(g.value)});
            return false;
        }
    }
    // Checked here and not in SetMask, since --transform may come after --mask. SetMask has
    // already set the flag whatever the transform was at that point.
    if (options.maskGiven && options.transformType != ChamferTransform)
    {
        error = "--mask: a mask is the chamfer transform's; it cannot be used with --transform " +
                std::string(Transforms[options.transformType].keyword);
        return false;
    }
    // Grey files may hold any integers, so any threshold suits them; the
    // built-in inputs and pictures hold levels of 0 and more, with a border
    // of 0 that a negative threshold would put inside the object.
    if (options.thresholdGiven && options.threshold < 0 && !options.greyFile)
    {
        error = Filled("--threshold: %s unless --grey is given, got %s",
                       {Translated(NonNegativeThreshold), QuoteForMessage(std::to_string(options.threshold))});
        return false;
    }
    return true;
}

namespace
{
// "a, b or c, or 0 to 2": what an option that picks a row of `choices` takes.
template <typename Choice>
std::string ChoiceWords(const Choice* choices, int count)
{
    // With three rows this ends in "or 0 to 2", since the indices start at 0.
    return KeywordList(choices, count) + ", or 0 to " + std::to_string(count - 1);
}
} // namespace

std::string UsageText()
{
    // A fresh GridOptions supplies the defaults named for --input, --transform and --mode, so
    // these follow the struct. Other numbers, such as the default size of 15 or the limit of 4096,
    // are typed into the text and must be changed by hand when the constants change.
    const GridOptions defaults;
    // The first piece is made a std::string so that the plus signs join strings; two bare literals
    // cannot be added. The pieces are raw strings, in which line breaks and spaces count as
    // written, and a closing bracket directly followed by a double quote would end the piece.
    return std::string(R"(Usage: dervanel-grid [options]

Runs Dervanel's distance-transform engine without a window and prints the
state it reaches: the grey levels, the signed distance map and, for the
Euclidean transforms, the offset vectors. Distances are in tenths of a pixel;
"min" and "max" (-/+400000000) mark cells that no distance has reached.

Options (--name VALUE or --name=VALUE; a repeated option keeps its last value):
  --size N|WxH       grid size, 3 to 4096 cells a side (default 15)
  --input NAME       )") +
           ChoiceWords(Inputs, InputCount) + R"(
                     (default )" + Inputs[defaults.inputPattern].keyword + R"()
  --threshold T      cells with a grey level above T are inside the object
                     (default 70; with a built-in input a value outside 0 to 99
                     becomes 70, as in the program; with --grey any integer,
                     negative too; with --grey or --picture the default is
                     half way up the file's grey levels)
  --transform NAME   )" + ChoiceWords(Transforms, TransformCount) + R"(,
                     )" + MendedKeyword + R"( or exact (default )" + Transforms[defaults.transformType].keyword + R"().
                     )" + MendedKeyword + R"( is the 8-point transform with its
                     diagonal candidates from across the edge built from the
                     neighbour's magnitude, so that every value is the length
                     of its vector; --explain and --candidates say where a
                     candidate was built so.
                     exact steps the exact signed distance (--exact) pass by
                     pass: one column per step (the distance down the cells'
                     column and the gap to its right to their nearest edge
                     points), then one row per step (the row's parabolas and
                     their lower envelope); the last step leaves the --exact
                     map. Its text and JSON tell the last step's work; cells
                     not reached show min/max; with --render it draws the map
                     reached as --exact --render draws the exact map
  --mask A,B[,C]     the chamfer transform with a mask of its own: the weights
                     of the direct, diagonal and (5 x 5) knight's-move steps,
                     1 <= A <= B <= C <= 10000, or a preset: cityblock (1,2),
                     chessboard (1,1), 3-4, 10-14, 5-7-11, balanced
                     (1000,1351). The edge is half a direct step away and
                     every output shows the values as lengths (divided by A),
                     in tenths of a pixel; 10,14 is --transform chamfer.
                     --explain, --candidates and --worksheet count in the
                     mask's half steps (an edge cell A, a direct step 2A, a
                     diagonal 2B, a knight's move 2C) and say so; a
                     --sequence state may carry its own --mask
  --balance [M]      print the real 3 x 3 weights (direct 1, diagonal b) with
                     the least worst deviation from the Euclidean distance
                     over an M x M grid from its corner (M 2 to 1000, default
                     100), that deviation as a multiple of M, and, with
                     --mask, the mask's own error figures on the same grid
  --mode NAME        )" + ChoiceWords(DemoModes, DemoModeCount) + " (default " +
           DemoModes[defaults.demoMode].keyword + R"().
                     The program itself starts in step mode; the tool starts
                     in complete mode so that it prints finished answer keys.
                     In step and animated mode the transform waits after the
                     reset, --steps moves it on, and each step writes the text
                     of its stage (shown as the status); the two behave alike.
  --steps N|all      step calls after the reset (default 0); 'all' steps until
                     the transform is complete; steps past the end change
                     nothing. In complete mode the reset already finishes.
  --grey FILE        take the grey levels from FILE instead of a built-in
                     input: whitespace-separated integers, one row a line,
                     rows of equal length, 3 to 4096 a side, border cells 0.
                     The grid takes the file's size (--size and --input are
                     then ignored) and its lowest and highest value as the
                     grey range; the threshold is half way up that range
                     unless --threshold is given (so a matrix of 0 and 1 has
                     an object; --threshold 70 gives what earlier versions
                     gave).
  --picture FILE     take the grey levels from a BMP, PNG, JPEG, TIFF or PNM
                     picture (format from its contents), read exactly as the
                     program's "Load data" reads it: one cell per pixel, the
                     mean of red, green and blue, a border of 0, at most 4096
                     a side. The threshold is half way up its grey levels
                     unless --threshold is given.
  --format NAME      text: a table to print, with the settings, stage and
                           status text (default)
                     csv:  the distance map alone, one row a line, values as
                           stored (so -/+400000000 rather than min/max)
                     json: an object with width, height, stage, scanX, scanY,
                           threshold, greyMin, greyMax, status, greyImage,
                           distanceMap and offsetMap ([vx, vy] pairs, or null
                           before the Euclidean seeding and for the weighted
                           transforms)
  --exact            print the exact signed distance instead: for every cell,
                     the distance from its centre to the nearest edge point
                     (the midpoints between direct neighbours on opposite
                     sides of the threshold), tenths of a pixel, rounded.
                     With --render it draws the exact map as the view draws
                     the finished transform's map
  --error            print the transform's error instead: its distance minus
                     the exact one, both as lengths (positive where it
                     over-estimates), with the largest over- and
                     under-estimate, mean, RMS, the share of cells off by 0.1
                     pixel or more and the worst cell; the transform must
                     have finished. CSV lists the figures, a blank line, then
                     the map; cells without an edge point are "none", empty
                     or null. With --render or --animate it draws the error
                     layer instead of the view: purple too near, light grey
                     exact, orange too far, full at one pixel, mid grey for a
                     cell with no error yet, the worst cell framed, and a
                     legend 40 pixels high below the cells
  --nearest          print the edge point every cell's distance refers to
                     instead, x,y in pixels: the exact nearest one, and the
                     transform's own (the Euclidean transforms' vector, the
                     weighted ones' chain of steps back to an edge cell), with
                     the cells where it is not the nearest; the transform must
                     have finished. CSV: one line a cell; JSON: exactNearest
                     and transformNearest as rows of [x, y] or null. With
                     --render it draws the nearest-edge layer: cells coloured
                     by their nearest edge point, the points as dots, the
                     cells whose transform point is not the nearest crossed
  --render FILE      write the view of the state reached as a picture instead
                     of printing it, exactly as the program's "Save view"
                     would: png, bmp, jpg/jpeg (quality 95), tif/tiff or
                     pnm/ppm, from the name's ending
  --animate FILE.gif write the demo from the reset to its end as an animated
                     GIF (in step mode, whatever --mode says), the last
                     frame held for 2 s
  --caption          with --render or --animate: a band below the view that
                     names the transform, the step (n of N) and the stage,
                     with the status text and, with --error, the figures;
                     pictures without it are what "Save view" writes
  --view N|WxH       size of the view in pixels, 16 to 4096 a side
                     (default 600, as in the program)
  --labels NAME      with --render: window (default), the program's view, or
                     large: the browser page's projector view, for slides, on
                     a high-contrast blue and orange scale with each cell's
                     text as large as the cell allows
  --every N          with --animate: a frame every N step calls (default: as
                     few as keep the animation to 300 frames)
  --delay MS         with --animate: milliseconds between frames, 0 to 655350
                     (default 100)
  --explain X,Y      instead of the grid, the story of cell (X, Y) (column,
                     row from 0) in step mode: every step that changed it,
                     with the neighbour and arithmetic, and the chain of cells
                     its final value came through back to an edge cell (for
                     the weighted transforms, how many direct and diagonal
                     steps); in text, csv or json
  --candidates       instead of the grid, what the next step does at the scan
                     cell after --steps N step calls in step mode: each
                     neighbour it compares, in order, with its value, weight
                     or increment (and vectors) and sum, and which one wins;
                     a count past the end is refused
  --break-at X,Y     in step or animated mode (and with --explain or
                     --candidates), from the step --steps reaches run on to
                     just before the step that works on cell (X, Y), and
                     print or draw that state; the demo is stepped as many
                     times as that takes
  --break-on-change X,Y
                     likewise, to just after the next step that changes
                     cell (X, Y)
  --break-pass       likewise, to the end of the scan pass the demo is in
                     (from the reset or the seeding, the end of the first
                     pass; a pass is the whole grid for the weighted
                     transforms, one row for the Euclidean ones; after the
                     scans, the end of the transform)
                     A breakpoint that never hits before the end is refused
                     (exit status 2)
  --worksheet FILE   write a worksheet with its answer key instead: the grid
                     as the transform starts (after the seeding), cells left
                     blank to fill, a few questions, and on pages of their own
                     the key (every asked value with its chain as a sum, the
                     answers and the finished map). HTML, self-contained and
                     printable; a name ending in .pdf prints it with headless
                     Chromium (chromium on PATH). The grid is --input, --grey
                     or --picture, or else made from --seed at --size (at
                     most 32 a side)
  --seed N           with --worksheet: which grid and questions, 0 to
                     2147483647 (default 1); the same seed gives the same sheet
  --level NAME       with --worksheet: easy, medium or hard (default medium):
                     more shapes, more boxes and cells farther from the edge
  --sequence FILE    with --render DIR: a lesson as a sequence of states, one
                     captioned PNG per entry written into the folder DIR
                     (made if missing): DIR/01-title.png and so on, all or
                     none. FILE holds entries parted by blank lines, each a
                     "title:", a "text:" (the sentence of the caption) and a
                     "state:" line, the state as this tool's options that
                     set the grid, transform and step, such as
                     "state: --transform chamfer --mode step --break-pass";
                     '#' starts a comment. --view sets the pictures' size
  --help, -h         print this help
  --version          print the version

Pictures need no display. The view shows cells coloured by their signed
distance: blue inside the object, red outside, black on its edge; grey cells
are the scan cell (darker) and the neighbours it is compared with.

Exit status: 0 on success, 2 for a bad argument or grey file (nothing is
printed on standard output then), 1 if the output or picture cannot be
written.
)";
}

std::string BreakpointOption(const Breakpoint& b)
{
    // Writes the cell in the form ParseCell reads, column first: column 3 and row 4 give
    // "--break-at 3,4". The leading space parts it from the option's name.
    const std::string cell = " " + std::to_string(b.x) + "," + std::to_string(b.y);
    switch (b.kind)
    {
    case Breakpoint::AtCell: return "--break-at" + cell;
    case Breakpoint::CellChanges: return "--break-on-change" + cell;
    // A pass boundary has no cell, so it leaves the switch and returns the bare name, without the
    // text built above.
    case Breakpoint::PassBoundary: break;
    }
    return "--break-pass";
}
