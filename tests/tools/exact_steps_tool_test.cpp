/*
 * Starts the grid tool as a separate process and judges it by its exit status, its output and the
 * pictures it writes. The final result is checked by running the tool twice, once for the exact
 * map and once stepping to the end, and comparing the two outputs over the inputs from InputArgs.
 * Single steps are checked against maps that ExactSteps computes inside the test process, and
 * against fixed fragments of JSON. The tests share only constants and that input list, so none
 * depends on another having run.
 */
#include "../lesson/lesson_grids.h"
#include "exact_steps.h"
#include "run_process.h"
#include "tool_files.h"
#include "common/file_contents.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// dervanel-grid --transform exact as users run it: its last step is --exact,
// and every step before is the lesson library's.
namespace
{
const std::string Tool = DERVANEL_GRID_TOOL_PATH;
constexpr int Large = 400000000; // what a cell not reached holds, as the tool prints maps

// Each list must start with --size and its value, because the callers use element 1 to name the
// failing case. Unequal widths and heights would expose swapped axes, which a square grid can
// hide.
std::vector<std::vector<std::string>> InputArgs()
{
    return {{"--size", "15"}, {"--size", "9x5", "--input", "pixel"}, {"--size", "12x7", "--input", "rectangular"},
            {"--size", "6", "--input", "blank"}};
}

TEST(ExactStepsToolTest, LastStepIsTheExactMap)
{
    for (const std::vector<std::string>& input : InputArgs())
    {
        SCOPED_TRACE(input[1]);
        std::vector<std::string> exact = input, stepped = input;
        exact.insert(exact.end(), {"--exact", "--format", "csv"});
        stepped.insert(stepped.end(), {"--transform", "exact", "--mode", "step", "--steps", "all", "--format", "csv"});
        const ProcessResult want = RunProcess(Tool, exact), got = RunProcess(Tool, stepped);
        // Both statuses are asserted before the outputs are compared, since two failed runs with
        // empty output would count as equal.
        ASSERT_EQ(want.exitStatus, 0) << want.err;
        ASSERT_EQ(got.exitStatus, 0) << got.err;
        EXPECT_EQ(got.out, want.out);
        // In complete mode the steps are all taken at once.
        stepped = input;
        stepped.insert(stepped.end(), {"--transform", "exact", "--format", "csv"});
        EXPECT_EQ(RunProcess(Tool, stepped).out, want.out);
    }
}

TEST(ExactStepsToolTest, LastStepRendersAsTheExactMap)
{
    for (const std::vector<std::string>& input : InputArgs())
    {
        SCOPED_TRACE(input[1]);
        const std::string want = ::testing::TempDir() + "exact_map.ppm", got = ::testing::TempDir() + "exact_steps.ppm";
        std::vector<std::string> exact = input, stepped = input;
        exact.insert(exact.end(), {"--exact", "--render", want, "--view", "150x120"});
        stepped.insert(stepped.end(), {"--transform", "exact", "--steps", "all", "--mode", "step", "--render", got,
                                       "--view", "150x120"});
        ASSERT_EQ(RunProcess(Tool, exact).exitStatus, 0);
        ASSERT_EQ(RunProcess(Tool, stepped).exitStatus, 0);
        const std::string picture = FileContents(want);
        // At three bytes a pixel the picture alone takes 54000 bytes, so a file with any header is
        // larger. Without this check two empty files would pass the comparison below.
        EXPECT_GT(picture.size(), 150u * 120u * 3u);
        EXPECT_TRUE(picture == FileContents(got));
    }
}

// Every step count's CSV is the lesson library's map at that step, cells not
// reached at -/+400000000 by their side.
TEST(ExactStepsToolTest, EveryStepIsTheLessonsMap)
{
    const int W = 7, H = 6;
    const std::vector<int> grey = RandomGrey(W, H, 35, 3);
    const std::string path = WriteGrey(grey, W, "exact_steps.txt");
    // The threshold must equal the --threshold given to the tool below, or the two would disagree
    // on which cells are inside.
    const std::vector<unsigned char> inside = InsideCells(W, H, grey.data(), 70);
    const ExactSteps steps(W, H, inside);
    // The loop goes one past the end: the tool is asked for a step that does not exist and must
    // still print the finished map, which the clamp in MapAt's argument supplies.
    for (long k = 0; k <= steps.End() + 1; ++k)
    {
        SCOPED_TRACE("step " + std::to_string(k));
        const ProcessResult run = RunProcess(
            Tool, {"--grey", path, "--threshold", "70", "--transform", "exact", "--mode", "step", "--steps",
                   std::to_string(k), "--format", "csv"});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const std::vector<int> map = steps.MapAt(std::min(k, steps.End()));
        std::string expected;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
            {
                const size_t i = static_cast<size_t>(y) * W + x;
                // A cell not reached takes its sign from its side, positive inside and negative
                // outside. NoEdgePoint becomes an empty field, so 5, NoEdgePoint, -5 prints as
                // "5,,-5".
                const int v = map[i] == ExactNotReached ? (inside[i] ? Large : -Large) : map[i];
                expected += (x ? "," : "") + (v == NoEdgePoint ? std::string() : std::to_string(v));
                expected += x + 1 < W ? "" : "\n";
            }
        EXPECT_EQ(run.out, expected);
    }
}

TEST(ExactStepsToolTest, JsonTellsWhereTheStepsStandAndTheLastStepsWork)
{
    // Seven columns and then seven rows make 14 steps, and "line" is the next one to work: after
    // step 10 rows 0 to 2 are done, so it is 3. In row 2, with squared tenths, cell 2 costs 25 +
    // 100 from column 2.5 and 100 + 25 from column 3, a tie that stays left. Cell 5 costs 425 from
    // column 3 but 325 from 3.5, so the last piece starts there.
    const struct
    {
        const char* steps;
        const char* where;
        const char* last;
    } cases[] = {
        {"0", "\"step\": 0,\n  \"end\": 14,\n  \"pass\": \"columns\",\n  \"line\": 0,", "\"lastStep\": null"},
        // The pixel is cell (3, 3): column 3 holds the points above and
        // below it, the gap to its right the one beside it.
        {"4", "\"step\": 4,\n  \"end\": 14,\n  \"pass\": \"columns\",\n  \"line\": 4,",
         "\"lastStep\": {\"column\": 3, \"cells\": [25,15,5,5,5,15,25], \"gap\": [30,20,10,0,10,20,30]}"},
        // Row 2: a pixel below the point at x 3 and a pixel off the ones at
        // 2.5 and 3.5; ties keep the column further left.
        {"10", "\"step\": 10,\n  \"end\": 14,\n  \"pass\": \"rows\",\n  \"line\": 3,",
         "\"lastStep\": {\"row\": 2, \"parabolas\": [{\"column\": 2.5, \"down\": 10},{\"column\": 3, \"down\": 5},"
         "{\"column\": 3.5, \"down\": 10}], \"envelope\": [{\"fromCell\": 0, \"column\": 2.5},"
         "{\"fromCell\": 3, \"column\": 3},{\"fromCell\": 5, \"column\": 3.5}]}"},
        {"all", "\"step\": 14,\n  \"end\": 14,\n  \"pass\": \"complete\",\n  \"line\": -1,", "\"lastStep\": {\"row\": 6,"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.steps);
        const ProcessResult run = RunProcess(Tool, {"--size", "7", "--input", "pixel", "--transform", "exact", "--mode",
                                                    "step", "--steps", c.steps, "--format", "json"});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        // The fragments include line breaks and indentation, so a change in the JSON layout fails
        // here even when the values are right.
        EXPECT_NE(run.out.find(c.where), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.last), std::string::npos) << run.out;
    }
}

TEST(ExactStepsToolTest, TransformsOwnLessonsAndLayersAreRefused)
{
    for (const char* option : {"--exact", "--error", "--nearest", "--candidates", "--break-pass"})
    {
        const ProcessResult run = RunProcess(Tool, {"--transform", "exact", "--mode", "step", option});
        EXPECT_EQ(run.exitStatus, 2) << option;
        // The message is matched as well as the status, so that a refusal for some other reason
        // does not pass.
        EXPECT_NE(run.err.find("--transform exact prints or renders its own steps"), std::string::npos) << run.err;
    }
}
} // namespace
