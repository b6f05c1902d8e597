/*
 * Feeds argument lists to ParseGridOptions and compares the outcome as text. An accepted list goes
 * through Describe, which flattens the filled GridOptions into one line to set beside the expected
 * one; a refused list must give back an exact error message. Both tables run as parameterised
 * tests, a case per row, with a new options object each time, so no row depends on another.
 * Breakpoints are not in Describe's line and have a test of their own, which reads them back
 * through BreakpointOption.
 */
#include "grid_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Every field in one line, so a case states its whole expected result.
std::string Describe(const GridOptions& o)
{
    // Indexed by the numeric value of the format, so the order here must follow the enum's: 0
    // text, 1 csv, 2 json. A format added to the enum needs an entry too, or the lookup below
    // reads past the array.
    const char* formats[] = {"text", "csv", "json"};
    // With allSteps set, the count in steps is hidden behind "all". The row that gives --steps all
    // and then --steps 12 expects "steps 12", which holds only if the later count also clears
    // allSteps.
    return std::to_string(o.gridWidth) + "x" + std::to_string(o.gridHeight) + " input " +
           std::to_string(o.inputPattern) + " threshold " + std::to_string(o.threshold) + " transform " +
           std::to_string(o.transformType) + " mode " + std::to_string(o.demoMode) + " steps " +
           (o.allSteps ? "all" : std::to_string(o.steps)) + " grey " + o.greyFile.value_or("-") + " " +
           formats[static_cast<int>(o.format)] + (o.showHelp ? " help" : "") + (o.showVersion ? " version" : "");
}

// What an empty argument list gives. One case swaps the format by dropping the last four
// characters, so the line has to end in "text".
const std::string Defaults = "15x15 input 1 threshold 70 transform 1 mode 0 steps 0 grey - text";

struct GoodCase
{
    // Arguments as they follow the program's name, which is not among them.
    std::vector<std::string> args;
    std::string expected;
};

class GoodOptionsTest : public ::testing::TestWithParam<GoodCase>
{
};

TEST_P(GoodOptionsTest, ParsesIntoFields)
{
    GridOptions options;
    std::string error;
    // Stops here on a refusal, since comparing the fields after it would only add a second,
    // misleading mismatch.
    ASSERT_TRUE(ParseGridOptions(GetParam().args, options, error)) << error;
    EXPECT_EQ(Describe(options), GetParam().expected);
}

// Limits are judged after later arguments have been read: 4097 is over the limit, yet --size 4097
// --size 10 gives 10x10, and -6 is accepted because --grey follows it. --help and --version end
// the reading, so the --bogus behind them goes unreported.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoodOptionsTest,
    ::testing::Values(
        GoodCase{{}, Defaults},
        GoodCase{{"--size", "3"}, "3x3 input 1 threshold 70 transform 1 mode 0 steps 0 grey - text"},
        GoodCase{{"--size", "4096x7"}, "4096x7 input 1 threshold 70 transform 1 mode 0 steps 0 grey - text"},
        GoodCase{{"--size=9x12"}, "9x12 input 1 threshold 70 transform 1 mode 0 steps 0 grey - text"},
        GoodCase{{"--input", "pixel", "--transform", "euclidean8", "--mode", "animated"},
                 "15x15 input 3 threshold 70 transform 3 mode 2 steps 0 grey - text"},
        GoodCase{{"--input", "0", "--transform", "0", "--mode", "1"},
                 "15x15 input 0 threshold 70 transform 0 mode 1 steps 0 grey - text"},
        GoodCase{{"--input=rectangular", "--transform=euclidean4", "--mode=step"},
                 "15x15 input 2 threshold 70 transform 2 mode 1 steps 0 grey - text"},
        // The parser keeps any threshold of 0 or more; the engine run applies
        // the program's rule for built-in inputs.
        GoodCase{{"--threshold", "0"}, "15x15 input 1 threshold 0 transform 1 mode 0 steps 0 grey - text"},
        GoodCase{{"--threshold", "2147483647"},
                 "15x15 input 1 threshold 2147483647 transform 1 mode 0 steps 0 grey - text"},
        GoodCase{{"--steps", "all"}, "15x15 input 1 threshold 70 transform 1 mode 0 steps all grey - text"},
        GoodCase{{"--steps", "all", "--steps", "12"},
                 "15x15 input 1 threshold 70 transform 1 mode 0 steps 12 grey - text"},
        GoodCase{{"--size", "5", "--size", "8x6"}, "8x6 input 1 threshold 70 transform 1 mode 0 steps 0 grey - text"},
        GoodCase{{"--size", "4097", "--size", "10"},
                 "10x10 input 1 threshold 70 transform 1 mode 0 steps 0 grey - text"},
        GoodCase{{"--threshold", "-3", "--threshold", "5"},
                 "15x15 input 1 threshold 5 transform 1 mode 0 steps 0 grey - text"},
        GoodCase{{"--threshold", "-6", "--grey", "m.txt"},
                 "15x15 input 1 threshold -6 transform 1 mode 0 steps 0 grey m.txt text"},
        GoodCase{{"--grey", "m.txt", "--format", "json"},
                 "15x15 input 1 threshold 70 transform 1 mode 0 steps 0 grey m.txt json"},
        // A value is always the next argument, even when it looks like an option.
        GoodCase{{"--grey", "--help"}, "15x15 input 1 threshold 70 transform 1 mode 0 steps 0 grey --help text"},
        GoodCase{{"--format", "csv", "--help", "--bogus"}, Defaults.substr(0, Defaults.size() - 4) + "csv help"},
        GoodCase{{"-h"}, Defaults + " help"},
        GoodCase{{"--size", "9", "--version", "--bogus"},
                 "9x9 input 1 threshold 70 transform 1 mode 0 steps 0 grey - text version"}));

struct BadCase
{
    std::vector<std::string> args;
    // The whole message, compared for equality, so a change of wording in the parser has to be
    // made here as well.
    std::string error;
};

class BadOptionsTest : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(BadOptionsTest, NamesTheProblem)
{
    GridOptions options;
    std::string error;
    EXPECT_FALSE(ParseGridOptions(GetParam().args, options, error));
    EXPECT_EQ(error, GetParam().error);
}

const std::string SizeExpected = "--size: expected N or WxH with each side 3 to 4096, got ";
// For text that cannot be read as an int, such as 7e1 or 2147483648, one past the largest. A
// readable negative number gets a different message, as it would be accepted with --grey.
const std::string ThresholdExpected =
    "--threshold: expected an integer (from 0 to 2147483647, or any with --grey), got ";
const std::string StepsExpected = "--steps: expected a count from 0 to 2147483647 or 'all', got ";

// Values are echoed in a form that keeps the message to one short line: the line break in "1\n2"
// comes back as '?', and 250 sevens are cut to 200 followed by "...". A wrong --size before --help
// is still an error, because help stops the reading but does not excuse what came before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptionsTest,
    ::testing::Values(
        BadCase{{"--size", "2"}, SizeExpected + "'2'"},
        BadCase{{"--size", "4097"}, SizeExpected + "'4097'"},
        BadCase{{"--size", "15x"}, SizeExpected + "'15x'"},
        BadCase{{"--size", "x15"}, SizeExpected + "'x15'"},
        BadCase{{"--size", "15x2"}, SizeExpected + "'15x2'"},
        BadCase{{"--size", "5x5x5"}, SizeExpected + "'5x5x5'"},
        BadCase{{"--size", " 15"}, SizeExpected + "' 15'"},
        BadCase{{"--size", "99999999999"}, SizeExpected + "'99999999999'"},
        BadCase{{"--size", "1\n2"}, SizeExpected + "'1?2'"},
        BadCase{{"--size"}, "--size: missing value"},
        BadCase{{"--size="}, SizeExpected + "''"},
        BadCase{{"--input", "4"}, "--input: expected blank, circular, rectangular or pixel (or 0 to 3), got '4'"},
        BadCase{{"--input", "Circular"},
                "--input: expected blank, circular, rectangular or pixel (or 0 to 3), got 'Circular'"},
        BadCase{{"--transform", "euclidean"},
                "--transform: expected cityblock, chamfer, euclidean4 or euclidean8 (or 0 to 3), euclidean8-mended or exact, got 'euclidean'"},
        BadCase{{"--mode", "-1"}, "--mode: expected complete, step or animated (or 0 to 2), got '-1'"},
        BadCase{{"--threshold", "7e1"}, ThresholdExpected + "'7e1'"},
        BadCase{{"--threshold", "-3"}, "--threshold: expected an integer from 0 to 2147483647 unless --grey is given, "
                                       "got '-3'"},
        // Only the last of a repeated option is checked, so a later one that is wrong is named.
        BadCase{{"--size", "10", "--size", "4097"}, SizeExpected + "'4097'"},
        BadCase{{"--threshold", "2147483648"}, ThresholdExpected + "'2147483648'"},
        BadCase{{"--threshold", "-"}, ThresholdExpected + "'-'"},
        BadCase{{"--steps", "-1"}, StepsExpected + "'-1'"},
        BadCase{{"--steps", "ALL"}, StepsExpected + "'ALL'"},
        BadCase{{"--format", "xml"}, "--format: expected text, csv or json, got 'xml'"},
        BadCase{{"--bogus"}, "unknown option '--bogus' (try --help)"},
        BadCase{{"--size", "9", "15"}, "unexpected argument '15' (options start with --; try --help)"},
        BadCase{{"-s", "9"}, "unexpected argument '-s' (options start with --; try --help)"},
        BadCase{{"--help=yes"}, "--help: takes no value"},
        BadCase{{"--version=1"}, "--version: takes no value"},
        BadCase{{"--size", "2", "--help"}, SizeExpected + "'2'"},
        BadCase{{"--size", std::string(250, '7')}, SizeExpected + "'" + std::string(200, '7') + "...'"}));
// One breakpoint at a time: the last given wins, and messages name it as given.
TEST(BreakpointOptionsTest, TheLastOneGivenWins)
{
    struct Case
    {
        std::vector<std::string> args;
        std::string named; // BreakpointOption of what was parsed
    };
    // The cell -1,20 lies outside the default 15 x 15 grid and still parses, so parsing does not
    // hold the cell against the grid.
    const Case cases[] = {
        {{"--break-at", "3,4"}, "--break-at 3,4"},
        {{"--break-at=3,4", "--break-on-change", "-1,20"}, "--break-on-change -1,20"},
        {{"--break-on-change", "1,2", "--break-pass"}, "--break-pass"},
        {{"--break-pass", "--break-at", "0,0"}, "--break-at 0,0"},
    };
    for (const Case& c : cases)
    {
        GridOptions options;
        std::string error;
        ASSERT_TRUE(ParseGridOptions(c.args, options, error)) << error;
        // Fatal, because the next line dereferences the optional, which is undefined when it is
        // empty.
        ASSERT_TRUE(options.breakpoint.has_value()) << c.named;
        EXPECT_EQ(BreakpointOption(*options.breakpoint), c.named);
    }
    // Without a break option the optional stays empty, which tells such a run apart from one that
    // breaks at cell 0,0.
    GridOptions none;
    std::string error;
    ASSERT_TRUE(ParseGridOptions({"--steps", "4"}, none, error));
    EXPECT_FALSE(none.breakpoint.has_value());
}
} // namespace
