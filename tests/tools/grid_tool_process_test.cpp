/*
 * Starts the grid tool as a child process and checks its exit status, standard output and standard
 * error. Successful runs must exit with 0 and, where it is checked, leave standard error empty;
 * bad options or input must exit with 2, print one line of error and no output. GreyFile supplies
 * matrix files that last as long as the test needs them, and JsonRow picks one row of numbers out
 * of the JSON output to compare with known distances.
 */
#include "run_process.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

// The tool as users run it: a separate process, its exit status and streams.
namespace
{
const std::string Tool = DERVANEL_GRID_TOOL_PATH;

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1. An
// expected count of 1 therefore also needs the newline to be there.
int CountLines(const std::string& text)
{
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

// Writes a grey file for one test and removes it afterwards.
class GreyFile
{
public:
    // The process id keeps names apart between test processes running at once, the counter between
    // files of one process.
    explicit GreyFile(const std::string& contents)
        : m_path(::testing::TempDir() + "grid_tool_grey_" + std::to_string(getpid()) + "_" +
                 std::to_string(++s_count) + ".txt")
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the tool is started on it.
        std::ofstream(m_path, std::ios::binary) << contents;
    }
    // The object must outlive the tool's run, so tests hold it in a local variable rather than a
    // temporary.
    ~GreyFile() { std::remove(m_path.c_str()); }
    const std::string& Path() const { return m_path; }

private:
    static inline int s_count = 0;
    std::string m_path;
};

// Reads row `row` of the array `key` from the tool's JSON: the key, its
// opening bracket, then the row's own brackets.
std::vector<int> JsonRow(const std::string& json, const std::string& key, int row)
{
    // The quotes are part of the search, so a longer key that merely contains this one does not
    // match.
    size_t pos = json.find("\"" + key + "\"");
    if (pos == std::string::npos)
        return {};
    pos = json.find('[', pos);
    // Starts on the outer bracket and moves on row + 1 times: for row 1, first to the bracket of
    // row 0, then to that of row 1. A key or row that is not found gives an empty vector, which
    // fails the caller's comparison.
    for (int r = 0; r <= row && pos != std::string::npos; ++r)
        pos = json.find('[', pos + 1);
    if (pos == std::string::npos)
        return {};
    // The first closing bracket ends the row, so its values must be plain numbers without nested
    // arrays.
    const size_t end = json.find(']', pos);
    std::vector<int> values;
    size_t start = pos + 1;
    while (start < end)
    {
        // After the last number the next comma lies beyond the row, or there is none, so the row's
        // end takes its place. That puts start past end and stops the loop; an empty row never
        // enters it.
        size_t comma = json.find(',', start);
        if (comma == std::string::npos || comma > end)
            comma = end;
        // std::stoi skips the blanks after a comma and throws if no number follows.
        values.push_back(std::stoi(json.substr(start, comma - start)));
        start = comma + 1;
    }
    return values;
}

TEST(GridToolProcessTest, DefaultRunPrintsAndSucceeds)
{
    const ProcessResult result = RunProcess(Tool, {});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_NE(result.out.find("Status:     Signed weighted distance transform using the chamfer metric\n"),
              std::string::npos)
        << result.out;
}

TEST(GridToolProcessTest, HelpGoesToStandardOutput)
{
    // The valid option in front shows that --help still takes over when it is not the first
    // argument.
    const ProcessResult result = RunProcess(Tool, {"--size", "9", "--help"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    // rfind with position 0 can match only at the very start, so this tests the beginning of the
    // output.
    EXPECT_EQ(result.out.rfind("Usage: dervanel-grid [options]\n", 0), 0u) << result.out;
}

// The same answer as "dervanel --version".
TEST(GridToolProcessTest, VersionGoesToStandardOutput)
{
    const ProcessResult result = RunProcess(Tool, {"--version"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "Dervanel 1.0.0\n");
}

TEST(GridToolProcessTest, GreyFileSetsTheGrid)
{
    // The blank last line must not count as a row: the height checked below is 3.
    const GreyFile file("0 0 0 0\n0 50 90 0\n0 0 0 0\n\n");
    const ProcessResult result =
        RunProcess(Tool, {"--grey", file.Path(), "--threshold", "60", "--transform", "cityblock", "--format", "json"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find("\"width\": 4,\n  \"height\": 3,"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\"threshold\": 60,\n  \"greyMin\": 0,\n  \"greyMax\": 90,"), std::string::npos);
    // Only the 90 is above 60. That cell gets 5, its direct neighbours outside get -5, and the
    // cell one step further left gets -5 - 10 = -15.
    EXPECT_EQ(JsonRow(result.out, "distanceMap", 1), (std::vector<int>{-15, -5, 5, -5}));
}

struct TransformRow
{
    // Both the option's value and the test's name, so it may hold only letters, digits and
    // underscores.
    const char* transform;
    std::vector<int> row7;
};

class DefaultGridRowTest : public ::testing::TestWithParam<TransformRow>
{
};

// Row 7 of the default 15 x 15 circular grid, threshold 70, run to the end.
TEST_P(DefaultGridRowTest, MatchesKnownAnswer)
{
    const ProcessResult result = RunProcess(Tool, {"--transform", GetParam().transform, "--format", "json"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(JsonRow(result.out, "distanceMap", 7), GetParam().row7);
}

// The four rows agree near the ends and part only in the middle. City block reaches 5 + 4 * 10 =
// 45 at the centre; chamfer gets a smaller 43 because its path may use diagonal steps of 14.
INSTANTIATE_TEST_SUITE_P(
    Transforms, DefaultGridRowTest,
    ::testing::Values(
        TransformRow{"cityblock", {-25, -15, -5, 5, 15, 25, 35, 45, 35, 25, 15, 5, -5, -15, -25}},
        TransformRow{"chamfer", {-25, -15, -5, 5, 15, 23, 33, 43, 33, 23, 15, 5, -5, -15, -25}},
        TransformRow{"euclidean4", {-25, -15, -5, 5, 15, 25, 32, 40, 32, 25, 15, 5, -5, -15, -25}},
        TransformRow{"euclidean8", {-25, -15, -5, 5, 15, 24, 31, 40, 31, 24, 15, 5, -5, -15, -25}}),
    [](const ::testing::TestParamInfo<TransformRow>& caseInfo) { return std::string(caseInfo.param.transform); });

struct BadRun
{
    const char* name;
    std::vector<std::string> args; // "{file}" stands for a grey file holding `greyText`
    std::string greyText;
    std::string message; // part of the message, after the program's name
};

class BadRunTest : public ::testing::TestWithParam<BadRun>
{
};

TEST_P(BadRunTest, FailsWithOneLineAndNoOutput)
{
    const BadRun& c = GetParam();
    // Written for each case, with or without "{file}" in its arguments; an empty greyText gives an
    // empty file.
    const GreyFile file(c.greyText);
    // The parameter is const, so the path goes into a copy. Only an argument that is exactly
    // "{file}" is replaced.
    std::vector<std::string> args = c.args;
    for (std::string& arg : args)
        if (arg == "{file}")
            arg = file.Path();

    const ProcessResult result = RunProcess(Tool, args);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(CountLines(result.err), 1) << result.err;
    EXPECT_EQ(result.err.rfind("dervanel-grid: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
}

// Messages that end in a newline also pin the end of the line. Lines of a grey file are counted
// from 1, cells from 0 as (column, row): in GreyBorder the 3 is at (2, 1), on the file's second
// line. DelayTooLong is one above the largest delay accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRunTest,
    ::testing::Values(
        BadRun{"SizeTooSmall", {"--size", "2"}, "", "--size: expected N or WxH with each side 3 to 4096, got '2'\n"},
        BadRun{"SizeTrailingGarbage", {"--size", "15x"}, "", "got '15x'"},
        BadRun{"UnknownOption", {"--colour", "red"}, "", "unknown option '--colour'"},
        BadRun{"MissingValue", {"--format", "json", "--threshold"}, "", "--threshold: missing value"},
        BadRun{"BadTransform", {"--transform", "4"}, "", "--transform: expected cityblock"},
        BadRun{"BadMode", {"--mode", "fast"}, "", "--mode: expected complete, step or animated"},
        BadRun{"NonIntegerThreshold", {"--threshold", "70%"}, "", "--threshold: expected an integer"},
        BadRun{"StrayArgument", {"15"}, "", "unexpected argument '15'"},
        BadRun{"MissingGreyFile", {"--grey", "/nonexistent/grey.txt"}, "",
               "--grey '/nonexistent/grey.txt': cannot open"},
        BadRun{"GreyFileIsFolder", {"--grey", "/"}, "", "--grey '/': cannot read"},
        BadRun{"RaggedGrey", {"--grey", "{file}"}, "0 0 0\n0 1 0 0\n0 0 0\n", "line 2 has 4 values, line 1 has 3"},
        BadRun{"NonIntegerGrey", {"--grey", "{file}"}, "0 0 0\n0 a 0\n0 0 0\n", "'a' is not an integer"},
        BadRun{"SmallGrey", {"--grey", "{file}"}, "0 0\n0 0\n", "the matrix is 2x2"},
        BadRun{"GreyBorder", {"--grey", "{file}", "--format", "json"}, "0 0 0\n0 1 3\n0 0 0\n",
               "border cell (2, 1) is 3; the border must be 0"},
        BadRun{"GreyAndPicture", {"--grey", "{file}", "--picture", "{file}"}, "0 0 0\n0 1 0\n0 0 0\n",
               "--grey and --picture cannot be used together"},
        BadRun{"PictureNotAPicture", {"--picture", "{file}"}, "0 0 0\n0 1 0\n0 0 0\n",
               "': it is not a readable picture of the chosen type\n"},
        BadRun{"RenderUnknownFormat", {"--render", "view.webp"}, "", "--render 'view.webp': the name must end in"},
        BadRun{"RenderAsGif", {"--render", "view.gif"}, "", "--render 'view.gif': the name must end in"},
        BadRun{"AnimateNotGif", {"--animate", "demo.png"}, "", "--animate 'demo.png': the name must end in .gif"},
        BadRun{"ViewTooSmall", {"--render", "v.png", "--view", "15"}, "", "--view: expected N or WxH pixels"},
        BadRun{"EveryZero", {"--animate", "d.gif", "--every", "0"}, "", "--every: expected a count from 1"},
        BadRun{"DelayTooLong", {"--animate", "d.gif", "--delay", "655351"}, "",
               "--delay: expected milliseconds from 0 to 655350"}),
    [](const ::testing::TestParamInfo<BadRun>& caseInfo) { return std::string(caseInfo.param.name); });
} // namespace
