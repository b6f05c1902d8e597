/*
 * Runs the grid tool with its lesson and breakpoint options and checks that what it explains
 * agrees with what it computes. The explained chain of a cell must add up to the cell's final
 * value, the result among the candidates must be the value that one more step stores, and a
 * breakpoint must give the same output as a plain step count. CsvRows splits the CSV output into
 * rows of text fields, which the tests read by column number. The last table lists bad option
 * combinations with their exact messages.
 */
#include "run_process.h"
#include "tool_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// dervanel-grid's lessons as users run them: --explain and --candidates.
namespace
{
const std::string Tool = DERVANEL_GRID_TOOL_PATH;

// The chain of cell (7, 7) on the default grid, from its final value back to
// the edge cell it started from, adds up step by step; every step is a
// weight of the transform.
struct ExplainCase
{
    const char* transform;
    // The value of (7, 7) once the transform is complete.
    int finalValue;
    const char* sumLine; // the text output's arithmetic
};

class ExplainTest : public ::testing::TestWithParam<ExplainCase>
{
};

TEST_P(ExplainTest, ChainIsASumOfWeightsFromAnEdgeCell)
{
    const ExplainCase& c = GetParam();
    const ProcessResult csv = RunProcess(Tool, {"--transform", c.transform, "--explain", "7,7", "--format", "csv"});
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    const auto rows = CsvRows(csv.out);
    ASSERT_FALSE(rows.empty());
    const std::vector<std::string>& header = rows.front();
    // The fields are read by number below, so an added or removed column has to fail here first.
    ASSERT_EQ(header.size(), 12u);
    // The output has rows of other kinds too, at least the header; only the "link" rows form the
    // chain.
    std::vector<std::vector<std::string>> chain;
    for (const auto& row : rows)
        if (row.front() == "link")
            chain.push_back(row);
    // At least the final value and the seed; without this, front() and back() could be the same
    // row, or no row at all.
    ASSERT_GE(chain.size(), 2u);
    // Columns: part, step, kind, x, y, fromX, fromY, before, after, added, vx, vy.
    EXPECT_EQ(chain.front()[3], "7");
    EXPECT_EQ(chain.front()[4], "7");
    EXPECT_EQ(std::stoi(chain.front()[8]), c.finalValue);
    // The chain runs backwards in time, so its last row is the seeding.
    const auto& seed = chain.back();
    EXPECT_EQ(seed[2], "seeding");
    // The sign tells the side: 5 for an edge cell inside, -5 for one outside. The chamfer chain
    // starts from -5, the city block chain from 5.
    EXPECT_EQ(std::abs(std::stoi(seed[8])), 5) << "an edge cell";
    // The seed's value opens the sum, so the loop leaves out the last row.
    int sum = std::stoi(seed[8]);
    for (size_t i = 0; i + 1 < chain.size(); ++i)
    {
        const int added = std::stoi(chain[i][9]);
        // 10 is the weight of a direct step, 14 that of a diagonal one.
        EXPECT_TRUE(added == 10 || added == 14) << "link " << i << " adds " << added;
        // Compares "before" of this link with "after" of the following row, which is the earlier
        // step. A gap in the chain shows here even if the sum happened to be right.
        EXPECT_EQ(std::stoi(chain[i][7]), std::stoi(chain[i + 1][8])) << "each link starts from the next one's value";
        sum += added;
    }
    // For the chamfer: -5 + 14 + 14 + 10 + 10 = 43.
    EXPECT_EQ(sum, c.finalValue);

    const ProcessResult text = RunProcess(Tool, {"--transform", c.transform, "--explain", "7,7"});
    ASSERT_EQ(text.exitStatus, 0) << text.err;
    EXPECT_NE(text.out.find(c.sumLine), std::string::npos) << text.out;
}

INSTANTIATE_TEST_SUITE_P(DefaultGrid, ExplainTest,
                         ::testing::Values(
                             // Across the edge: a diagonal step from an edge cell of the outside.
                             ExplainCase{"chamfer", 43,
                                         "Sum: 43 = -5 + 14 + 14 + 10 + 10 (2 direct and 2 diagonal steps)"},
                             ExplainCase{"cityblock", 45,
                                         "Sum: 45 = 5 + 10 + 10 + 10 + 10 (4 direct and 0 diagonal steps)"}),
                         [](const ::testing::TestParamInfo<ExplainCase>& run) {
                             return std::string(run.param.transform);
                         });

// The candidates' result at the scan cell is what the next step stores there.
struct CandidatesCase
{
    const char* transform;
    // Steps already done when the candidates are listed; the step that follows is the one
    // compared.
    int steps;
};

class CandidatesTest : public ::testing::TestWithParam<CandidatesCase>
{
};

TEST_P(CandidatesTest, ResultIsWhatTheNextStepStores)
{
    const CandidatesCase& c = GetParam();
    const ProcessResult found =
        RunProcess(Tool, {"--transform", c.transform, "--candidates", "--steps", std::to_string(c.steps), "--format",
                          "csv"});
    ASSERT_EQ(found.exitStatus, 0) << found.err;
    const auto rows = CsvRows(found.out);
    ASSERT_GE(rows.size(), 2u) << found.out;
    // Row 1 is the cell's own value (all an edge cell has); the candidates
    // follow, one marked as won unless the cell keeps its own.
    const int x = std::stoi(rows[1][2]), y = std::stoi(rows[1][3]);
    // The cell's own value stands unless a candidate row below is marked as the winner.
    int result = std::stoi(rows[1][6]);
    int won = rows[1][15] == "1" ? 1 : 0;
    for (size_t i = 2; i < rows.size(); ++i)
        if (rows[i][15] == "1")
        {
            result = std::stoi(rows[i][6]);
            ++won;
        }
    // One winner in total, whether the cell itself or a candidate: two marks or none would leave
    // the result unclear.
    EXPECT_EQ(won, 1);

    // One step more than the lesson had: for a count of 120, the candidates seen after 120 steps
    // are compared with the map after 121.
    const ProcessResult next = RunProcess(
        Tool,
        {"--transform", c.transform, "--mode", "step", "--steps", std::to_string(c.steps + 1), "--format", "csv"});
    ASSERT_EQ(next.exitStatus, 0) << next.err;
    const auto map = CsvRows(next.out);
    // The map is printed without a header, one line for each grid row, so cell (x, y) is
    // map[y][x]. The check keeps y within the rows.
    ASSERT_GT(map.size(), static_cast<size_t>(y));
    EXPECT_EQ(std::stoi(map[y][x]), result) << found.out;
}

// The counts fall on both sides of the turn between the passes: the chamfer's forward pass ends at
// step 171, so 100 lies in it and 250 in the backward pass.
INSTANTIATE_TEST_SUITE_P(DefaultGrid, CandidatesTest,
                         ::testing::Values(CandidatesCase{"cityblock", 120}, CandidatesCase{"cityblock", 300},
                                           CandidatesCase{"chamfer", 100}, CandidatesCase{"chamfer", 250},
                                           CandidatesCase{"euclidean4", 200}, CandidatesCase{"euclidean4", 600},
                                           CandidatesCase{"euclidean8", 164}, CandidatesCase{"euclidean8", 450},
                                           // An edge cell keeps its seed.
                                           CandidatesCase{"euclidean8", 520}));

// A breakpoint stops the demo where a plain --steps count would: the grid
// printed, and the lesson's step, are those of the step it stops at. On the
// default grid, (7, 7) is seeded at step 1 and takes 43 at step 87 (its story
// above); the chamfer's forward pass ends at step 171.
struct BreakCase
{
    const char* name;
    // The option, followed by its cell where it takes one; the test reads the option with front()
    // and the cell with back().
    std::vector<std::string> breakpoint;
    // The search for the breakpoint starts from here, so earlier hits do not count.
    int from;    // --steps
    int reached; // the step count it stops at
};

class BreakpointTest : public ::testing::TestWithParam<BreakCase>
{
};

TEST_P(BreakpointTest, StopsWhereThatManyStepsWould)
{
    const BreakCase& c = GetParam();
    std::vector<std::string> args = {"--mode", "step", "--steps", std::to_string(c.from), "--format", "csv"};
    args.insert(args.end(), c.breakpoint.begin(), c.breakpoint.end());
    const ProcessResult stopped = RunProcess(Tool, args);
    ASSERT_EQ(stopped.exitStatus, 0) << stopped.err;
    const ProcessResult counted =
        RunProcess(Tool, {"--mode", "step", "--steps", std::to_string(c.reached), "--format", "csv"});
    // The whole map is compared, so a stop one step early or late shows wherever that step changed
    // a cell.
    EXPECT_EQ(stopped.out, counted.out);

    // The same arguments again, now asking for the lesson at the point where the breakpoint
    // stopped.
    args.push_back("--candidates");
    const ProcessResult lesson = RunProcess(Tool, args);
    ASSERT_EQ(lesson.exitStatus, 0) << lesson.err;
    const auto rows = CsvRows(lesson.out);
    // Stopped at a cell, the next step works on it.
    if (c.breakpoint.front() == "--break-at")
    {
        ASSERT_GE(rows.size(), 2u);
        // Columns 2 and 3 are x and y, joined here to the form the option takes, such as "7,7".
        EXPECT_EQ(rows[1][2] + "," + rows[1][3], c.breakpoint.back());
    }
    const ProcessResult text = RunProcess(Tool, {"--candidates", "--steps", std::to_string(c.reached)});
    // Without --mode this time: the lesson accepts a step count and a breakpoint on its own.
    const ProcessResult stoppedText = RunProcess(Tool, [&] {
        std::vector<std::string> a = {"--candidates", "--steps", std::to_string(c.from)};
        a.insert(a.end(), c.breakpoint.begin(), c.breakpoint.end());
        return a;
    }());
    EXPECT_EQ(stoppedText.out, text.out);
    // Equal texts alone would not show which step they describe, so the step number is looked for
    // as well.
    EXPECT_NE(text.out.find("Step " + std::to_string(c.reached) + " of 341"), std::string::npos) << text.out;
}

// --break-at stops before the cell is worked on, --break-on-change after its value has changed: 86
// against 87 for (7, 7). The cell one row down comes 13 steps later, at 99, as a row has 13 cells
// inside the border. For a change of (7, 7), starting from 0 finds the seeding at step 1, while
// starting from 1 passes over it and finds the scan at 87.
INSTANTIATE_TEST_SUITE_P(
    DefaultGrid, BreakpointTest,
    ::testing::Values(BreakCase{"AtTheCell", {"--break-at", "7,7"}, 0, 86},
                      BreakCase{"AtTheCellBelow", {"--break-at", "7,8"}, 86, 99},
                      BreakCase{"OnTheSeeding", {"--break-on-change", "7,7"}, 0, 1},
                      BreakCase{"OnTheScan", {"--break-on-change", "7,7"}, 1, 87},
                      BreakCase{"AtTheForwardPassEnd", {"--break-pass"}, 5, 171}),
    [](const ::testing::TestParamInfo<BreakCase>& run) { return std::string(run.param.name); });

struct BadLesson
{
    const char* name;
    std::vector<std::string> args;
    // The full text between the program's name and the newline, not just a part of it.
    std::string message;
};

class BadLessonTest : public ::testing::TestWithParam<BadLesson>
{
};

TEST_P(BadLessonTest, FailsWithOneLineAndNoOutput)
{
    const BadLesson& c = GetParam();
    const ProcessResult result = RunProcess(Tool, c.args);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    // Comparing the whole of standard error also proves that it is a single line.
    EXPECT_EQ(result.err, "dervanel-grid: " + c.message + "\n");
}

// Several cases sit just past a limit: column 15 of a grid with columns 0 to 14, row -1, step 342
// of 341, step 680 of 679. BreakpointNeverHits starts at step 90, after (7, 7) took its last new
// value at 87. BreakpointAtTheEnd starts at step 341, where no pass is left to end.
// BreakpointInTheCompleteTransform gives no --mode, so the default applies, which has no steps to
// stop.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLessonTest,
    ::testing::Values(
        BadLesson{"CellRightOfTheGrid", {"--explain", "15,3"},
                  "--explain 15,3: the cell is outside the 15 x 15 grid (columns 0 to 14, rows 0 to 14)"},
        BadLesson{"CellAboveTheGrid", {"--size", "9x12", "--explain", "2,-1"},
                  "--explain 2,-1: the cell is outside the 9 x 12 grid (columns 0 to 8, rows 0 to 11)"},
        BadLesson{"NotACell", {"--explain", "7"}, "--explain: expected a cell as X,Y (column, row from 0), got '7'"},
        BadLesson{"StepsPastTheEnd", {"--candidates", "--steps", "342"},
                  "--steps 342: the transform is complete after 341 steps"},
        BadLesson{"StepsPastTheEuclideanEnd", {"--transform", "euclidean4", "--explain", "1,1", "--steps", "680"},
                  "--steps 680: the transform is complete after 679 steps"},
        BadLesson{"NegativeSteps", {"--candidates", "--steps", "-1"},
                  "--steps: expected a count from 0 to 2147483647 or 'all', got '-1'"},
        BadLesson{"CandidatesWithValue", {"--candidates=yes"}, "--candidates: takes no value"},
        BadLesson{"BothLessons", {"--candidates", "--explain", "1,1"},
                  "--explain and --candidates cannot be used together"},
        BadLesson{"LessonAsPicture", {"--explain", "1,1", "--render", "v.png"},
                  "--explain and --candidates print text; they cannot be used with --render or --animate"},
        BadLesson{"BreakpointNeverHits", {"--mode", "step", "--steps", "90", "--break-on-change", "7,7"},
                  "--break-on-change 7,7: the breakpoint never hits between step 90 and the end (step 341)"},
        BadLesson{"BreakpointAtTheEnd", {"--candidates", "--steps", "all", "--break-pass"},
                  "--break-pass: the breakpoint never hits between step 341 and the end (step 341)"},
        BadLesson{"BreakpointOutsideTheGrid", {"--explain", "1,1", "--break-at", "15,4"},
                  "--break-at 15,4: the cell is outside the 15 x 15 grid (columns 0 to 14, rows 0 to 14)"},
        BadLesson{"BreakpointNotACell", {"--break-at", "3;4"},
                  "--break-at: expected a cell as X,Y (column, row from 0), got '3;4'"},
        BadLesson{"BreakpointWithValue", {"--break-pass=2"}, "--break-pass: takes no value"},
        BadLesson{"BreakpointInTheCompleteTransform", {"--break-pass"},
                  "--break-pass: the breakpoint stops the steps of a demo; use --mode step or animated"},
        BadLesson{"BreakpointInAnAnimation", {"--mode", "step", "--break-pass", "--animate", "a.gif"},
                  "--break-pass: --animate shows the whole demo; a breakpoint cannot stop it"}),
    [](const ::testing::TestParamInfo<BadLesson>& run) { return std::string(run.param.name); });
} // namespace
