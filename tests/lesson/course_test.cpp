/*
 * Holds the course's explanations and exercises to what the engine itself does. The record tests
 * gather per-step records from a timeline and compare them with m_fresh, a run kept as one
 * snapshot per step; the sentence test then checks the wording against the scan candidates found
 * just before each step. The exercise tests let MakeExercise set up the global theDemo, drive that
 * same engine on to its answer and hand the answer to MarkAnswer. A question must therefore be
 * made before its answer is asked for, and answering may use up the state it was made in. The last
 * tests fix how numbers are written.
 */
#include "chamfer_mask.h"
#include "exact_distance.h"
#include "exercises.h"
#include "lesson_run.h"
#include "pseudocode.h"
#include "scan_candidates.h"
#include "step_records.h"
#include "timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace
{
using StepRecordsTest = FreshRunTest;

// The second grid is 10 x 7, so an index that mixes up width and height shows itself there, which
// it would not on the square one.
std::vector<LessonGrid> CourseGrids()
{
    return UnderEveryTransform({
        {15, 15, CircularInput},
        {10, 7, -1, 3},
    });
}

// Every step's record agrees with a fresh run: the cells it changed, its line
// (the one its stage runs), and each cell's last change.
TEST_P(StepRecordsTest, RecordsAgreeWithTheRun)
{
    const LessonGrid& grid = GetParam();
    Timeline timeline(m_shown);
    // Recording starts from the middle of the run, so that the check on Position() below proves
    // that RecordSteps puts the timeline back where it found it.
    ASSERT_TRUE(timeline.GoTo(timeline.End() / 2));
    const StepRecords records = RecordSteps(timeline);
    EXPECT_EQ(timeline.Position(), timeline.End() / 2);
    ASSERT_EQ(records.End(), timeline.End());
    const int lines = static_cast<int>(PseudocodeLines(grid.transformType).size());
    // Steps count from 1, which leaves 0 free to mean that a cell has not changed at all.
    std::vector<long> last(m_fresh.front().snapshot.distances.size(), 0);
    // Snapshot k is the state after k steps, so step k leads from m_fresh[k - 1] to m_fresh[k].
    // The stage it runs is the one already set in the earlier snapshot.
    for (std::size_t k = 1; k < m_fresh.size(); ++k)
    {
        SCOPED_TRACE("step " + std::to_string(k));
        EXPECT_EQ(records.stage[k], m_fresh[k - 1].snapshot.stage);
        EXPECT_GE(records.line[k], 0);
        EXPECT_LT(records.line[k], lines);
        std::vector<int> changed;
        for (std::size_t i = 0; i < last.size(); ++i)
        {
            // A cell whose vector moves counts as changed even if its distance stays the same.
            // Each cell has two offsets, at 2 * i and 2 * i + 1, and the empty() test must come
            // before they are indexed. Step 1 is judged by distances alone.
            const bool vectorMoved = k > 1 && !m_fresh[k].snapshot.offsets.empty() &&
                                     (m_fresh[k - 1].snapshot.offsets[2 * i] != m_fresh[k].snapshot.offsets[2 * i] ||
                                      m_fresh[k - 1].snapshot.offsets[2 * i + 1] != m_fresh[k].snapshot.offsets[2 * i + 1]);
            if (m_fresh[k - 1].snapshot.distances[i] != m_fresh[k].snapshot.distances[i] || vectorMoved)
            {
                changed.push_back(static_cast<int>(i));
                last[i] = static_cast<long>(k);
            }
        }
        // The cells were gathered in rising index order and this compares vectors, so the records
        // must list them in that order too, each one once.
        EXPECT_EQ(records.changedCells[k], changed);
    }
    EXPECT_EQ(records.lastSet, last);
}

// A line's cells are those its latest run of steps changed, and the scan lines
// together change every cell the scans change.
TEST_P(StepRecordsTest, LineCellsAreTheLatestRunsChanges)
{
    Timeline timeline(m_shown);
    const StepRecords records = RecordSteps(timeline);
    const long end = records.End();
    std::set<int> byLines;
    const int lines = static_cast<int>(PseudocodeLines(GetParam().transformType).size());
    for (int line = 0; line < lines; ++line)
    {
        // Walks back to the last step that ran this line. If the line never ran, k ends at 0 and
        // wanted stays empty.
        long k = end;
        while (k > 0 && records.line[static_cast<std::size_t>(k)] != line)
            --k;
        std::set<int> wanted;
        for (; k > 0 && records.line[static_cast<std::size_t>(k)] == line; --k)
            wanted.insert(records.changedCells[static_cast<std::size_t>(k)].begin(),
                          records.changedCells[static_cast<std::size_t>(k)].end());
        const std::vector<int> got = CellsChangedByLine(records, line, end);
        // Both sides are sets, so neither the order of the cells nor a cell changed twice within
        // the run matters.
        EXPECT_EQ(std::set<int>(got.begin(), got.end()), wanted) << "line " << line;
    }
    // Before a line has run, it has changed nothing.
    EXPECT_TRUE(CellsChangedByLine(records, PseudocodeLineOfStage(GetParam().transformType, FirstScanStage), 1).empty());
}

// A scan step's sentence tells the value the cell takes and where it came from.
TEST_P(StepRecordsTest, SentencesTellTheStepsArithmetic)
{
    Timeline timeline(m_shown);
    const StepRecords records = RecordSteps(timeline);
    int told = 0;
    for (long k = 1; k <= records.End(); ++k)
    {
        // The candidates are read from theDemo, so the timeline has to stand just before step k.
        // One step later the cell would already hold its new value.
        timeline.GoTo(k - 1);
        const ScanCandidates c = FindScanCandidates(theDemo);
        const std::string sentence = SentenceOfStep(timeline, records, k);
        EXPECT_EQ(timeline.Position(), k - 1);
        ASSERT_FALSE(sentence.empty()) << "step " << k;
        // These steps still need a sentence, but have no winning neighbour to name. The winner is
        // used as an index below, so a negative one must not get past here.
        if (!c.scanStep || c.edgeCell || c.winner < 0)
            continue;
        const Candidate& w = c.candidates[static_cast<std::size_t>(c.winner)];
        const std::string cell = "Cell (" + std::to_string(c.x) + ", " + std::to_string(c.y) + "): ";
        // Searching backwards from position 0 can match at the very start or not at all, which
        // makes this a test of how the sentence begins.
        EXPECT_EQ(sentence.rfind(cell + CourseNumber(c.result), 0), 0u) << sentence;
        EXPECT_NE(sentence.find(std::string("the ") + NeighbourName(w.x - c.x, w.y - c.y) + " neighbour, " +
                                CourseNumber(w.neighbourValue)),
                  std::string::npos)
            << sentence;
        ++told;
    }
    // Without this the test would pass even if each step had been skipped above and no arithmetic
    // had been checked.
    EXPECT_GT(told, 0);
}

INSTANTIATE_TEST_SUITE_P(Grids, StepRecordsTest, ::testing::ValuesIn(CourseGrids()), LessonGridTestName);

// The defaults let a plain case be written as kind and transform alone, which ExerciseCases relies
// on.
struct ExerciseCase
{
    ExerciseKind kind;
    int transformType;
    MaskWeights mask = {}; // a chamfer mask of the user's own
    bool mended = false;   // the mended 8-point rule
};

class ExerciseTest : public ::testing::TestWithParam<ExerciseCase>
{
protected:
    // theDemo is global and keeps what the previous test left in it, so each case begins by
    // applying the startup values again.
    void SetUp() override
    {
        SetStatusSink([this](const std::string& text) { m_shown = text; });
        ApplyStartupValues();
    }
    // The sink holds a pointer to this fixture. It has to be cleared before the fixture is
    // destroyed, or a later status text would be written into a dead object.
    void TearDown() override { SetStatusSink(nullptr); }
    std::string m_shown;
};

int Value(int x, int y) { return theDemo.distanceMap[x + theDemo.gridWidth * y]; }

// What the engine itself says is the answer to the question theDemo shows.
std::string EngineAnswer(const Exercise& e)
{
    // The kinds that step or run the engine leave theDemo changed, so ask once for each question
    // made. Exact and Neighbour answer from the state just as MakeExercise left it.
    switch (e.kind)
    {
    case ExerciseKind::NextValue:
        StepTransform();
        return std::to_string(Value(e.x, e.y));
    case ExerciseKind::FinalValue:
        RunTransformToCompletion();
        return std::to_string(Value(e.x, e.y));
    case ExerciseKind::Sign:
        RunTransformToCompletion();
        return Value(e.x, e.y) > 0 ? "positive" : "negative";
    case ExerciseKind::Exact: {
        const ExactDistanceMap exact =
            ExactSignedDistance(e.size, e.size, InsideCells(e.size, e.size, theDemo.greyImage, e.threshold));
        // A mask's values are its half steps: compared as lengths.
        return MapInTenths(theDemo)[e.x + theDemo.gridWidth * e.y] == exact.At(e.x, e.y) ? "yes" : "no";
    }
    case ExerciseKind::NextChange:
        // Gives the first changed cell in row-major order: index 17 on a grid 7 wide becomes "3,
        // 2". Steps that change no distance are passed over, and the loop has no other way out, so
        // a change must still lie ahead when the question is asked.
        for (;;)
        {
            const EngineSnapshot before = TakeSnapshot(false);
            StepTransform();
            const EngineSnapshot after = TakeSnapshot(false);
            for (std::size_t i = 0; i < before.distances.size(); ++i)
                if (before.distances[i] != after.distances[i])
                    return std::to_string(i % e.size) + ", " + std::to_string(i / e.size);
        }
    case ExerciseKind::Neighbour: {
        // The neighbour is named by its offset from the cell: a winner at (4, 2) for cell (5, 3)
        // is looked up as (-1, -1). The cell asked about must have a winner, as it is used
        // directly as an index.
        const ScanCandidates c = FindScanCandidates(theDemo);
        const Candidate& w = c.candidates[static_cast<std::size_t>(c.winner)];
        return NeighbourName(w.x - c.x, w.y - c.y);
    }
    }
    // Each case above returns, so only a kind without a case of its own comes here.
    return {};
}

// Over many seeds: the engine's own answer is marked right, answers one off
// or another choice are marked wrong unless they tie, and a seed gives the
// same question again.
TEST_P(ExerciseTest, TheEnginesAnswerIsRightAndASeedRepeats)
{
    const ExerciseCase& c = GetParam();
    for (unsigned seed = 1; seed <= 12; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The size runs through 7 to 12 with the seed: seed 1 gives 8, seed 5 gives 12 and seed 6
        // gives 7.
        const Exercise e = MakeExercise(c.kind, c.transformType, seed, 7 + static_cast<int>(seed % 6), c.mask, c.mended);
        ASSERT_FALSE(e.question.empty());
        ASSERT_FALSE(e.working.empty());
        ASSERT_FALSE(e.accepted.empty());
        EXPECT_EQ(theDemo.gridWidth, e.size);
        const std::string answer = EngineAnswer(e);
        EXPECT_TRUE(MarkAnswer(e, answer)) << e.question << " answer " << answer;
        EXPECT_FALSE(MarkAnswer(e, ""));
        EXPECT_FALSE(MarkAnswer(e, "banana"));
        // One more than the answer makes sense for a single number only. NextChange answers with a
        // pair of coordinates, and the kinds with choices answer in words.
        if (e.choices.empty() && c.kind != ExerciseKind::NextChange)
        {
            EXPECT_FALSE(MarkAnswer(e, std::to_string(std::atoi(answer.c_str()) + 1)));
            if (answer[0] == '-')
            {
                EXPECT_TRUE(MarkAnswer(e, "\u2212" + answer.substr(1))) << "a true minus sign";
            }
        }
        // On a tie several choices stand in e.accepted and each must be marked right. The count
        // must be exactly 1, so a choice accepted twice would fail here as well.
        for (const std::string& choice : e.choices)
            EXPECT_EQ(MarkAnswer(e, choice), std::count(e.accepted.begin(), e.accepted.end(), choice) == 1) << choice;
        // Made after the engine has moved on, so equality shows that the exercise follows from its
        // arguments and not from the state theDemo was left in.
        const Exercise again = MakeExercise(c.kind, c.transformType, seed, 7 + static_cast<int>(seed % 6), c.mask, c.mended);
        EXPECT_EQ(again.question, e.question);
        EXPECT_EQ(again.levels, e.levels);
        EXPECT_EQ(again.accepted, e.accepted);
    }
}

// On the smallest grids, where every interior cell may lie beside the edge,
// each question is still asked and still marked by the engine.
TEST_P(ExerciseTest, TheSmallestGridsStillAsk)
{
    const ExerciseCase& c = GetParam();
    for (unsigned seed = 1; seed <= 30; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // On a 5 x 5 grid the cells off the border have coordinates 1 to 3, which gives the bounds
        // below.
        const Exercise e = MakeExercise(c.kind, c.transformType, seed, 5, c.mask, c.mended);
        ASSERT_FALSE(e.accepted.empty());
        EXPECT_GE(e.x, 1);
        EXPECT_GE(e.y, 1);
        EXPECT_LE(e.x, 3);
        EXPECT_LE(e.y, 3);
        EXPECT_TRUE(MarkAnswer(e, EngineAnswer(e))) << e.question;
    }
}

std::vector<ExerciseCase> ExerciseCases()
{
    std::vector<ExerciseCase> cases;
    // Counts on the kinds being numbered from 0 without gaps, and on the transform types between
    // the two named ones being consecutive.
    for (int kind = 0; kind < ExerciseKindCount; ++kind)
    {
        for (int type = CityBlockTransform; type <= EuclideanChamfer; ++type)
            cases.push_back({static_cast<ExerciseKind>(kind), type});
        for (const MaskWeights mask : {MaskWeights{3, 4, 0}, MaskWeights{5, 7, 11}})
            cases.push_back({static_cast<ExerciseKind>(kind), ChamferTransform, mask});
        cases.push_back({static_cast<ExerciseKind>(kind), EuclideanChamfer, {}, true});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExerciseTest, ::testing::ValuesIn(ExerciseCases()),
                         [](const ::testing::TestParamInfo<ExerciseCase>& param) {
                             const ExerciseCase& c = param.param;
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores. The mask and the mended flag are added because kind
                             // and type alone would give the plain and the masked chamfer cases
                             // the same name.
                             std::string name = "kind" + std::to_string(static_cast<int>(c.kind)) + "_type" +
                                                std::to_string(c.transformType);
                             if (c.mask.IsSet())
                                 name += "_mask" + std::to_string(c.mask.direct) + "_" +
                                         std::to_string(c.mask.diagonal) + "_" + std::to_string(c.mask.knight);
                             return c.mended ? name + "_mended" : name;
                         });

// Different seeds make different grids.
TEST(ExerciseGridTest, SeedsMakeDifferentGridsWithBothSides)
{
    std::set<std::vector<int>> grids;
    for (unsigned seed = 1; seed <= 20; ++seed)
    {
        const std::vector<int> levels = ExerciseGrid(seed, 9);
        grids.insert(levels);
        // Level 100 marks the inside cells, and a single one is not enough.
        EXPECT_GT(std::count(levels.begin(), levels.end(), 100), 1);
        // In row-major order the first nine levels are the top row of the 9 x 9 grid.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(levels[static_cast<std::size_t>(i)], 0) << "the border stays outside";
    }
    EXPECT_GT(grids.size(), 15u);
}
} // namespace

namespace
{
// How the course writes numbers in its sentences.
TEST(CourseNumbersTest, MinusSignsMaxAndPixels)
{
    // A value beyond the limit, such as -LargeValue - 10, must still read as max and not as a long
    // number.
    const std::pair<int, const char*> values[] = {
        {5, "5"}, {-5, "\u22125"}, {0, "0"}, {LargeValue, "max"}, {-LargeValue, "\u2212max"}, {-LargeValue - 10, "\u2212max"}};
    for (const auto& [value, text] : values)
        EXPECT_EQ(CourseNumber(value), text) << value;
    // These are tenths of a pixel. -5 is the telling case: its whole part, -5 / 10, is 0 and
    // carries no sign, so the minus has to be written separately.
    const std::pair<int, const char*> tenths[] = {{11, "1.1"}, {-5, "\u22120.5"}, {0, "0.0"}, {-123, "\u221212.3"}, {40, "4.0"}};
    for (const auto& [value, text] : tenths)
        EXPECT_EQ(CoursePixels(value), text) << value;
    EXPECT_EQ(WithMinusSigns("43 = -5 + 14, -max"), "43 = \u22125 + 14, \u2212max");
    EXPECT_EQ(WithMinusSigns("-15 = -5 - 10"), "\u221215 = \u22125 \u2212 10");
    // A hyphen between letters is part of a word and stays, unlike those before a number or max
    // and those standing between spaces.
    EXPECT_EQ(WithMinusSigns("upper-left"), "upper-left");
}
} // namespace
