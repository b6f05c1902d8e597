#include "run_process.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

// The tool's small texts as a teacher reads them: counts in the right number,
// "min", "max" and "far" where no edge has reached a cell, headings that fit
// the grid, and names that cannot steer the terminal.
namespace
{
const std::string Tool = DERVANEL_GRID_TOOL_PATH;

std::string TempPath(const std::string& name)
{
    return ::testing::TempDir() + "tool_texts_" + std::to_string(getpid()) + "_" + name;
}

// A grey file for one test, removed afterwards.
struct TempFile
{
    TempFile(const std::string& name, const std::string& contents) : path(TempPath(name))
    {
        std::ofstream(path, std::ios::binary) << contents;
    }
    ~TempFile() { std::remove(path.c_str()); }
    std::string path;
};

struct TextCase
{
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> present; // each must appear in the output
    std::vector<std::string> absent;  // none may
};

class ToolTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(ToolTextTest, SaysWhatItMeans)
{
    const TextCase& c = GetParam();
    const ProcessResult run = RunProcess(Tool, c.args);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    for (const std::string& text : c.present)
        EXPECT_NE(run.out.find(text), std::string::npos) << "missing \"" << text << "\" in\n" << run.out;
    for (const std::string& text : c.absent)
        EXPECT_EQ(run.out.find(text), std::string::npos) << "unwanted \"" << text << "\" in\n" << run.out;
}

const std::string NoEdgeNote = "(none: the grid has no edge)";

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolTextTest,
    ::testing::Values(
        TextCase{"OneDiagonalStep", {"--explain", "3,3"}, {"(0 direct steps and 1 diagonal step)"},
                 {"1 diagonal steps"}},
        TextCase{"MixedCounts", {"--explain", "6,6"}, {"(2 direct steps and 1 diagonal step)"}, {}},
        TextCase{"BothPlural", {"--explain", "7,7"}, {"(2 direct and 2 diagonal steps)"}, {}},
        TextCase{"OneDirectStep", {"--explain", "5,5"}, {"(1 direct step and 0 diagonal steps)"}, {}},
        // A far seed's vector moving on is said in words, never as arithmetic
        // on the large value.
        TextCase{"FarVectorsInWords",
                 {"--size", "7", "--input", "pixel", "--transform", "euclidean8", "--explain", "1,1"},
                 {"seeding: -1 -> min", "min -> -far", "whose far seed's vector it takes one step on"},
                 {"400000000", "3996", "3998", "3999"}},
        TextCase{"FarCandidatesInWords",
                 {"--size", "7", "--input", "pixel", "--transform", "euclidean8", "--candidates", "--steps", "3"},
                 {"The cell holds min", "min (no edge has reached it)", "Result: the cell keeps min."},
                 {"400000000", "3996", "3998", "3999"}},
        TextCase{"NoEdgeAtAll", {"--input", "blank", "--explain", "3,3"},
                 {"seeding: -1 -> min", "(3, 3) min: seeded", "Sum: none, no edge has reached the cell"},
                 {"400000000"}},
        TextCase{"ErrorHeadingWithAnEdge", {"--error"}, {"Error map in tenths of a pixel"}, {NoEdgeNote}},
        TextCase{"ErrorHeadingWithoutAnEdge", {"--error", "--input", "blank"}, {NoEdgeNote}, {}},
        TextCase{"ExactHeadingWithAnEdge", {"--exact"}, {"Exact signed distance"}, {NoEdgeNote}},
        TextCase{"ExactHeadingWithoutAnEdge", {"--exact", "--input", "blank"}, {NoEdgeNote}, {}},
        TextCase{"RepeatedOptionKeepsTheLast", {"--size", "4097", "--size", "10"}, {"Grid:       10 x 10"}, {}}),
    [](const ::testing::TestParamInfo<TextCase>& run) { return std::string(run.param.name); });

// The distance map of the tool's CSV, as numbers.
std::vector<long> CsvValues(const std::string& csv)
{
    std::vector<long> values;
    std::string field;
    for (char c : csv + "\n")
    {
        if (c == ',' || c == '\n')
        {
            if (!field.empty())
                values.push_back(std::stol(field));
            field.clear();
        }
        else
            field += c;
    }
    return values;
}

// A matrix of 0 and 1, as a teacher writes one first, is thresholded half way
// up its levels and has an edge; --threshold 70 gives the earlier result.
TEST(GreyThresholdTest, HalfWayUpTheFilesLevels)
{
    const TempFile grey("zero_one.txt", "0 0 0 0 0 0 0\n0 0 0 0 0 0 0\n0 0 1 1 1 0 0\n0 0 1 1 1 0 0\n"
                                        "0 0 1 1 1 0 0\n0 0 0 0 0 0 0\n0 0 0 0 0 0 0\n");
    const ProcessResult text = RunProcess(Tool, {"--grey", grey.path});
    ASSERT_EQ(text.exitStatus, 0) << text.err;
    EXPECT_NE(text.out.find("Threshold:  0 (grey levels 0 to 1)"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Stage:      6, complete"), std::string::npos) << text.out;

    const ProcessResult csv = RunProcess(Tool, {"--grey", grey.path, "--format", "csv"});
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    const std::vector<long> values = CsvValues(csv.out);
    ASSERT_EQ(values.size(), 49u);
    int inside = 0, edgeCells = 0;
    for (long v : values)
    {
        inside += v > 0;
        edgeCells += v == 5 || v == -5;
    }
    EXPECT_EQ(inside, 9) << "the 1s are the object";
    EXPECT_GT(edgeCells, 0);

    const ProcessResult old = RunProcess(Tool, {"--grey", grey.path, "--threshold", "70", "--format", "csv"});
    ASSERT_EQ(old.exitStatus, 0) << old.err;
    for (long v : CsvValues(old.out))
        EXPECT_EQ(v, -400000000) << "no object above 70";
}

// With --grey any threshold is taken: levels below 0 work as levels above it
// do, the border of 0 staying outside.
TEST(GreyThresholdTest, NegativeThresholdsSuitNegativeLevels)
{
    const TempFile negative("negative.txt", "0 0 0 0 0 0\n0 -10 -10 -10 -10 0\n0 -10 5 5 -10 0\n0 -10 5 5 -10 0\n"
                                            "0 -10 -10 -10 -10 0\n0 0 0 0 0 0\n");
    const TempFile positive("positive.txt", "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 15 15 0 0\n0 0 15 15 0 0\n"
                                            "0 0 0 0 0 0\n0 0 0 0 0 0\n");
    for (const char* transform : {"cityblock", "chamfer", "euclidean4", "euclidean8"})
    {
        SCOPED_TRACE(transform);
        const auto run = [transform](const std::string& path, const char* threshold) {
            return RunProcess(Tool, {"--grey", path, "--threshold", threshold, "--transform", transform, "--format",
                                     "csv"});
        };
        const ProcessResult below = run(negative.path, "-6");
        const ProcessResult above = run(positive.path, "4");
        ASSERT_EQ(below.exitStatus, 0) << below.err;
        ASSERT_EQ(above.exitStatus, 0) << above.err;
        EXPECT_EQ(below.out, above.out);
    }
    const ProcessResult refused = RunProcess(Tool, {"--threshold", "-6"});
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_NE(refused.err.find("unless --grey is given"), std::string::npos) << refused.err;
}

// A name with control characters is printed with them escaped, in the report
// and in messages alike.
TEST(FileNameTextTest, ControlCharactersAreEscaped)
{
    const TempFile grey("esc\x1b[31m\ttab\nline.txt", "0 0 0\n0 9 0\n0 0 0\n");
    const ProcessResult report = RunProcess(Tool, {"--grey", grey.path});
    ASSERT_EQ(report.exitStatus, 0) << report.err;
    EXPECT_NE(report.out.find("esc\\x1b[31m\\ttab\\nline.txt'"), std::string::npos) << report.out;
    EXPECT_EQ(report.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(report.out.find('\t'), std::string::npos);

    const ProcessResult story = RunProcess(Tool, {"--grey", grey.path, "--explain", "1,1"});
    ASSERT_EQ(story.exitStatus, 0) << story.err;
    EXPECT_EQ(story.out.find('\x1b'), std::string::npos);

    const ProcessResult missing = RunProcess(Tool, {"--grey", grey.path + "\x9b" + "x"});
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_EQ(missing.err.find('\x1b'), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("\\x1b"), std::string::npos) << missing.err;
}

// The stage and step count in the tool's JSON report.
int JsonInt(const std::string& json, const std::string& key)
{
    const size_t at = json.find("\"" + key + "\": ");
    return at == std::string::npos ? -1 : std::stoi(json.substr(at + key.size() + 4));
}

// --break-pass finishes the pass the demo is in: from the reset, the seeding
// or the scan's start it runs to the end of the first scan pass. Where a pass
// ends comes from stepping the tool one call at a time.
TEST(BreakPassTest, StopsAtTheEndOfThePassTheDemoIsIn)
{
    for (const char* transform : {"chamfer", "euclidean8"})
    {
        SCOPED_TRACE(transform);
        const auto stageAfter = [transform](int steps, bool breakPass) {
            std::vector<std::string> args = {"--size", "6", "--transform", transform, "--mode", "step", "--format",
                                              "json", "--steps", std::to_string(steps)};
            if (breakPass)
                args.push_back("--break-pass");
            const ProcessResult run = RunProcess(Tool, args);
            EXPECT_EQ(run.exitStatus, 0) << run.err;
            return JsonInt(run.out, "stage");
        };
        // The first step count at which the stage passes the first scan's.
        int firstPassEnd = 2;
        while (stageAfter(firstPassEnd, false) == 3)
            ++firstPassEnd;
        const int secondStage = stageAfter(firstPassEnd, false);
        for (int from : {0, 1, 2, firstPassEnd - 1})
        {
            SCOPED_TRACE(from);
            EXPECT_EQ(stageAfter(from, true), secondStage);
        }
        // From the start of the second pass, its own end.
        EXPECT_NE(stageAfter(firstPassEnd, true), secondStage);
    }
}
} // namespace
