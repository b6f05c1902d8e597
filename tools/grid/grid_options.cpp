#include "grid_options.h"

#include "grid_limits.h"
#include "int_text.h"
#include "choices.h"

#include <string_view>

namespace
{
// Each setter reads one option's value; on failure it says what it expected.
using Setter = bool (*)(const std::string& value, GridOptions& options, std::string& expected);

// N (a square) or WxH, each side from `least` to `most`; the sizes are
// written only on success.
bool ParseSize(std::string_view text, int least, int most, int& width, int& height)
{
    const auto side = [least, most](std::string_view part, int& value) {
        return ParseWholeInt(part, value) == IntParse::Ok && value >= least && value <= most;
    };
    const size_t cross = text.find('x');
    int w = 0, h = 0;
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
    expected = std::string("expected N or WxH") + what + " with each side " + std::to_string(lo) + " to " +
               std::to_string(hi);
    return false;
}

bool SetSize(const std::string& value, GridOptions& options, std::string& expected)
{
    return SetSides(value, MinGridSide, MaxGridSide, "", options.gridWidth, options.gridHeight, expected);
}

// A keyword of one of the `count` rows of `choices`, or its index.
template <typename Choice>
bool ParseChoice(const std::string& value, const Choice* choices, int count, int& choice, std::string& expected)
{
    for (int i = 0; i < count; ++i)
    {
        if (value == choices[i].keyword || value == std::to_string(i))
        {
            choice = i;
            return true;
        }
    }
    expected = "expected " + KeywordList(choices, count) + " (or 0 to " + std::to_string(count - 1) + ")";
    return false;
}

bool SetInput(const std::string& value, GridOptions& options, std::string& expected)
{
    return ParseChoice(value, Inputs, InputCount, options.inputPattern, expected);
}

bool SetTransform(const std::string& value, GridOptions& options, std::string& expected)
{
    return ParseChoice(value, Transforms, TransformCount, options.transformType, expected);
}

bool SetMode(const std::string& value, GridOptions& options, std::string& expected)
{
    return ParseChoice(value, DemoModes, DemoModeCount, options.demoMode, expected);
}

bool SetThreshold(const std::string& value, GridOptions& options, std::string& expected)
{
    // A negative threshold would put the zero border inside the object, which
    // the transforms rely on never happening.
    int threshold = 0;
    if (ParseWholeInt(value, threshold) == IntParse::Ok && threshold >= 0)
    {
        options.threshold = threshold;
        options.thresholdGiven = true;
        return true;
    }
    expected = "expected an integer from 0 to 2147483647";
    return false;
}

bool SetSteps(const std::string& value, GridOptions& options, std::string& expected)
{
    if (value == "all")
    {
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
    expected = "expected a count from 0 to 2147483647 or 'all'";
    return false;
}

bool SetGreyFile(const std::string& value, GridOptions& options, std::string&)
{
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

bool SetView(const std::string& value, GridOptions& options, std::string& expected)
{
    return SetSides(value, MinViewSide, MaxViewSide, " pixels", options.viewWidth, options.viewHeight, expected);
}

bool SetEvery(const std::string& value, GridOptions& options, std::string& expected)
{
    int every = 0;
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

bool SetFormat(const std::string& value, GridOptions& options, std::string& expected)
{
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

bool SetExplain(const std::string& value, GridOptions& options, std::string& expected)
{
    const size_t comma = value.find(',');
    int x = 0, y = 0;
    if (comma != std::string::npos && ParseWholeInt(std::string_view(value).substr(0, comma), x) == IntParse::Ok &&
        ParseWholeInt(std::string_view(value).substr(comma + 1), y) == IntParse::Ok)
    {
        options.explain = true;
        options.explainX = x;
        options.explainY = y;
        return true;
    }
    expected = "expected a cell as X,Y (column, row from 0)";
    return false;
}

struct OptionEntry
{
    const char* name;
    Setter set;
};

const OptionEntry Options[] = {
    {"--size", SetSize},
    {"--input", SetInput},
    {"--threshold", SetThreshold},
    {"--transform", SetTransform},
    {"--mode", SetMode},
    {"--steps", SetSteps},
    {"--grey", SetGreyFile},
    {"--picture", SetPictureFile},
    {"--format", SetFormat},
    {"--render", SetRenderFile},
    {"--animate", SetAnimateFile},
    {"--view", SetView},
    {"--every", SetEvery},
    {"--delay", SetDelay},
    {"--explain", SetExplain},
};

// Options without a value: the map the report shows; the last one given wins.
struct FlagEntry
{
    const char* name;
    MapReport report;
};

const FlagEntry Flags[] = {
    {"--exact", MapReport::Exact},
    {"--error", MapReport::Error},
};

const FlagEntry* FindFlag(std::string_view name)
{
    for (const FlagEntry& entry : Flags)
        if (name == entry.name)
            return &entry;
    return nullptr;
}

const OptionEntry* FindOption(std::string_view name)
{
    for (const OptionEntry& entry : Options)
        if (name == entry.name)
            return &entry;
    return nullptr;
}
} // namespace

bool ParseGridOptions(const std::vector<std::string>& args, GridOptions& options, std::string& error)
{
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);

        if (name == "--help" || name == "-h" || name == "--version")
        {
            if (equals != std::string::npos)
            {
                error = name + ": takes no value";
                return false;
            }
            (name == "--version" ? options.showVersion : options.showHelp) = true;
            return true;
        }
        if (name == "--candidates")
        {
            if (equals != std::string::npos)
            {
                error = name + ": takes no value";
                return false;
            }
            options.candidates = true;
            continue;
        }
        if (arg.rfind("--", 0) != 0)
        {
            error = "unexpected argument " + QuoteForMessage(arg) + " (options start with --; try --help)";
            return false;
        }
        if (const FlagEntry* flag = FindFlag(name))
        {
            if (equals != std::string::npos)
            {
                error = name + ": takes no value";
                return false;
            }
            options.mapReport = flag->report;
            continue;
        }
        const OptionEntry* option = FindOption(name);
        if (!option)
        {
            error = "unknown option " + QuoteForMessage(name) + " (try --help)";
            return false;
        }

        std::string value;
        if (equals != std::string::npos)
            value = arg.substr(equals + 1);
        else if (i + 1 < args.size())
            value = args[++i];
        else
        {
            error = name + ": missing value";
            return false;
        }

        std::string expected;
        if (!option->set(value, options, expected))
        {
            error = name + ": " + expected + ", got " + QuoteForMessage(value);
            return false;
        }
    }
    return true;
}
