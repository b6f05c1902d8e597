/*
 * Checks every way of moving a Timeline against a run recorded step by step. The recording,
 * m_fresh, is indexed by step count, so entry k is the state a timeline at position k must show,
 * status text included. For each move the tests search that recording for the step it should stop
 * at, let the timeline move, then compare position and state. Unless a timeline is given a demo of
 * its own, it moves the shared theDemo, and m_shown holds the text that goes with it. Further
 * tests cover checkpoint memory, refused moves and the candidates of each scan step.
 */
#include "lesson_run.h"
#include "scan_candidates.h"
#include "timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

namespace
{
// Every transform on grids from the smallest up, each built-in input and
// random grey levels, odd and even sizes, square and not.
std::vector<LessonGrid> LessonGrids()
{
    // Where the pattern is -1 the grey levels are random and the fourth number is their seed. The
    // 3 x 3 grid has a single interior cell, (1, 1), so its scan rows are one cell long.
    return UnderEveryTransform({
        {3, 3, CircularInput},
        {9, 9, SinglePixelInput},
        {10, 7, BlankInput},
        {8, 11, RectangularInput},
        {15, 15, CircularInput},
        {12, 9, -1, 7},
        {7, 13, -1, 19},
    });
}

class TimelineTest : public FreshRunTest
{
protected:
    // Compares the live state with the recorded one at the timeline's own position, so a caller
    // that expects a certain step checks the position itself. A failed ASSERT leaves only this
    // helper; the calling test goes on.
    void ExpectFreshState(const Timeline& timeline, const char* move)
    {
        SCOPED_TRACE(move);
        const long k = timeline.Position();
        ASSERT_GE(k, 0);
        ASSERT_LT(k, static_cast<long>(m_fresh.size()));
        const ReachedState now = CurrentState(m_shown);
        EXPECT_TRUE(now.snapshot == m_fresh[k].snapshot) << "at step " << k;
        EXPECT_EQ(now.status, m_fresh[k].status) << "at step " << k;
    }

    // The first step count after `from` whose state, with the one before it,
    // satisfies `hits`; none when no step up to the end does.
    template <typename Hits>
    std::optional<long> FirstHit(long from, Hits hits) const
    {
        // Starts one past `from`, so the state already stood at never counts as a hit, and k - 1
        // stays a valid index for any `from` of 0 or more. From the last step the loop does not
        // run and the result is none.
        for (long k = from + 1; k < static_cast<long>(m_fresh.size()); ++k)
            if (hits(m_fresh[k - 1].snapshot, m_fresh[k].snapshot))
                return k;
        return std::nullopt;
    }
};

// A row's pass and its return make one stage of work in the Euclidean scans.
int WorkOf(int stage)
{
    // Reads the transform from theDemo, so it holds only while theDemo runs the grid under test.
    // Folding the return into its pass means that going from one to the other within a row is no
    // change of work.
    const bool euclidean = IsEuclidean(theDemo.transformType);
    return euclidean && (stage == Euclidean::ForwardRowReturn || stage == Euclidean::BackwardRowReturn) ? stage - 1
                                                                                                         : stage;
}

TEST_P(TimelineTest, ItsEndIsKnownBeforeRecording)
{
    // Entry 0 is the state before any step, so a run of n steps leaves n + 1 entries.
    const long end = static_cast<long>(m_fresh.size()) - 1;
    EXPECT_EQ(TimelineEnd(theDemo.transformType, theDemo.gridWidth, theDemo.gridHeight), end);
}

// However many checkpoints it is given, a timeline keeps no more copies of the
// transform's arrays than that (at least the reset's), and still reaches every
// state.
TEST_P(TimelineTest, CheckpointMemoryStaysWithinItsStatedBound)
{
    const std::size_t cells = static_cast<std::size_t>(theDemo.gridWidth) * theDemo.gridHeight;
    // The distance map, and in the Euclidean family the two parts of each vector.
    const std::size_t copy = cells * sizeof(int) * (IsEuclidean(theDemo.transformType) ? 3 : 1);
    const long end = static_cast<long>(m_fresh.size()) - 1;
    // The counts run from none at all to more than the run has steps, so both the minimum of one
    // copy and a surplus are tried.
    for (int checkpoints : {0, 1, 2, 3, 4, 5, 7, 16, static_cast<int>(end), static_cast<int>(end) + 5})
    {
        SCOPED_TRACE(std::to_string(checkpoints) + " checkpoints");
        Timeline timeline(m_shown, checkpoints);
        // With 0 or 1 checkpoints this bound and the next one meet: exactly one copy must be held.
        EXPECT_LE(timeline.CheckpointBytes(), static_cast<std::size_t>(std::max(1, checkpoints)) * copy);
        EXPECT_GE(timeline.CheckpointBytes(), copy);
        // Goes to the end, then back twice, then forward again, so states are reached from both
        // directions.
        for (long step : {end, end / 2, 1L, end - 1})
        {
            ASSERT_TRUE(timeline.GoTo(step));
            ExpectFreshState(timeline, "a jump");
        }
        // The next round builds its timeline on the same theDemo, so each round leaves it at step
        // 0.
        ASSERT_TRUE(timeline.GoTo(0));
    }
}

TEST_P(TimelineTest, EveryMoveReachesTheStateOfAFreshRun)
{
    const long end = static_cast<long>(m_fresh.size()) - 1;
    // At most three copies of the arrays are kept, so states between them have to be rebuilt, not
    // just looked up.
    Timeline timeline(m_shown, 3);
    ASSERT_EQ(timeline.End(), end);
    ExpectFreshState(timeline, "start");

    // The seed comes from the grid, so a failing series of moves can be repeated: seed 7 and width
    // 12 give 7 * 31 + 12 = 229.
    std::mt19937 random(GetParam().seed * 31 + GetParam().width);
    // Both bounds are included, so the first and last steps can be drawn, and border cells too.
    std::uniform_int_distribution<long> anyStep(0, end);
    std::uniform_int_distribution<int> anyX(0, GetParam().width - 1), anyY(0, GetParam().height - 1);
    // Eighty moves give each of the eight kinds ten turns. Each starts where the last one ended.
    for (int move = 0; move < 80; ++move)
    {
        const long from = timeline.Position();
        const ReachedState before = CurrentState(m_shown);
        // What a refused move must give: the same position, and false from the call.
        long expected = from;
        bool moves = true;
        const char* name = "";
        switch (move % 8)
        {
        case 0:
            name = "jump";
            expected = anyStep(random);
            EXPECT_TRUE(timeline.GoTo(expected));
            break;
        case 1:
            name = "back";
            moves = from > 0;
            expected = moves ? from - 1 : from;
            EXPECT_EQ(timeline.StepBack(), moves);
            break;
        case 2:
            name = "forward";
            moves = from < end;
            expected = moves ? from + 1 : from;
            EXPECT_EQ(timeline.StepForward(), moves);
            break;
        case 3:
        {
            name = "to the end of the row";
            // A row ends when scanY changes or the work does. The second test catches a new sweep
            // that starts on the row where the last one stopped.
            const auto hit = FirstHit(from, [](const EngineSnapshot& a, const EngineSnapshot& b) {
                return a.scanY != b.scanY || WorkOf(a.stage) != WorkOf(b.stage);
            });
            moves = hit.has_value();
            expected = hit.value_or(from);
            EXPECT_EQ(timeline.RunToEndOf(Span::Row), moves);
            break;
        }
        case 4:
        {
            // Case 4 comes at moves 4, 12, 20, 28 and so on; 4, 20, 36 use the span and 12, 28, 44
            // the breakpoint, five turns each.
            const bool span = move % 16 == 4;
            name = span ? "to the end of the pass" : "to a pass boundary";
            // The breakpoint skips the stages before the scans: they are no passes.
            const auto hit = FirstHit(from, [span](const EngineSnapshot& a, const EngineSnapshot& b) {
                // Compares the raw stages, so a Euclidean row return counts as a pass of its own
                // here. The breakpoint looks at the stage being left: entering the first scan is
                // no stop, leaving it is.
                return a.stage != b.stage && (span || a.stage >= FirstScanStage);
            });
            moves = hit.has_value();
            expected = hit.value_or(from);
            EXPECT_EQ(span ? timeline.RunToEndOf(Span::Pass)
                                     : timeline.RunToBreakpoint({Breakpoint::PassBoundary, 0, 0}),
                      moves);
            break;
        }
        case 5:
        {
            name = "to the end of the stage";
            // Unlike the pass above, this goes through WorkOf, so a Euclidean sweep runs on over
            // all its rows and returns before it ends.
            const auto hit = FirstHit(from, [](const EngineSnapshot& a, const EngineSnapshot& b) {
                return WorkOf(a.stage) != WorkOf(b.stage);
            });
            moves = hit.has_value();
            expected = hit.value_or(from);
            EXPECT_EQ(timeline.RunToEndOf(Span::Stage), moves);
            break;
        }
        case 6:
        {
            name = "to a scan cell";
            const int x = anyX(random), y = anyY(random);
            const int type = GetParam().transformType;
            // The stage is tested as well, because scanX and scanY can hold a matching cell
            // outside the scans. A border cell gives no hit, and the move must then be refused.
            const auto hit = FirstHit(from, [=](const EngineSnapshot&, const EngineSnapshot& b) {
                return IsScanStage(type, b.stage) && b.scanX == x && b.scanY == y;
            });
            moves = hit.has_value();
            expected = hit.value_or(from);
            EXPECT_EQ(timeline.RunToBreakpoint({Breakpoint::AtCell, x, y}), moves);
            break;
        }
        case 7:
        {
            name = "to a change of a cell";
            const int x = anyX(random), y = anyY(random);
            // For cell (3, 2) on a grid 12 wide this is 3 + 12 * 2 = 27, with its vector at
            // offsets 54 and 55.
            const std::size_t cell = static_cast<std::size_t>(x) + static_cast<std::size_t>(GetParam().width) * y;
            const EngineSnapshot start = m_fresh[from].snapshot;
            const bool euclidean = IsEuclidean(GetParam().transformType);
            // Each later state is compared with the one the move starts from. The test for empty
            // offsets also keeps the index off an empty vector.
            const auto hit = FirstHit(from, [&](const EngineSnapshot&, const EngineSnapshot& b) {
                // Before the seeding the offsets are not part of the state.
                const bool offsetsDiffer = euclidean && !start.offsets.empty() &&
                                           (start.offsets[2 * cell] != b.offsets[2 * cell] ||
                                            start.offsets[2 * cell + 1] != b.offsets[2 * cell + 1]);
                return start.distances[cell] != b.distances[cell] || offsetsDiffer;
            });
            moves = hit.has_value();
            expected = hit.value_or(from);
            EXPECT_EQ(timeline.RunToBreakpoint({Breakpoint::CellChanges, x, y}), moves);
            break;
        }
        }
        SCOPED_TRACE(std::string(name) + " from step " + std::to_string(from));
        // Stops the test on a wrong position, since the next move would start from it.
        ASSERT_EQ(timeline.Position(), expected);
        ExpectFreshState(timeline, name);
        if (!moves)
        {
            EXPECT_TRUE(CurrentState(m_shown).snapshot == before.snapshot);
        }
    }
}

TEST_P(TimelineTest, RefusedMovesChangeNothing)
{
    Timeline timeline(m_shown);
    // The middle leaves room on both sides, so a move that should be refused would show in either
    // direction.
    ASSERT_TRUE(timeline.GoTo(timeline.End() / 2));
    const ReachedState before = CurrentState(m_shown);
    const long at = timeline.Position();
    EXPECT_FALSE(timeline.GoTo(-1));
    EXPECT_FALSE(timeline.GoTo(timeline.End() + 1));
    const int w = GetParam().width, h = GetParam().height;
    for (const Breakpoint b : {Breakpoint{Breakpoint::AtCell, w, 0}, Breakpoint{Breakpoint::AtCell, 0, -1},
                               Breakpoint{Breakpoint::CellChanges, -1, 0}, Breakpoint{Breakpoint::CellChanges, 0, h},
                               // The scans never stand on the border.
                               Breakpoint{Breakpoint::AtCell, 0, 0}})
        EXPECT_FALSE(timeline.RunToBreakpoint(b)) << b.kind << " at " << b.x << "," << b.y;
    EXPECT_EQ(timeline.Position(), at);
    EXPECT_TRUE(CurrentState(m_shown).snapshot == before.snapshot);
    EXPECT_EQ(m_shown, before.status);

    ASSERT_TRUE(timeline.GoTo(timeline.End()));
    EXPECT_FALSE(timeline.StepForward());
    EXPECT_FALSE(timeline.RunToEndOf(Span::Row));
    ASSERT_TRUE(timeline.GoTo(0));
    EXPECT_FALSE(timeline.StepBack());
    ExpectFreshState(timeline, "refused back");
}

// The winner of the candidates is what the engine stores, value and vector, at
// every step of the run; a step that is not one scan cell has none.
TEST_P(TimelineTest, CandidatesWinnerIsWhatTheEngineStores)
{
    const bool euclidean = IsEuclidean(GetParam().transformType);
    ScanCandidates found;
    for (long k = 0; theDemo.stage < CompleteStage(theDemo.transformType); ++k)
    {
        // Must come before StepTransform: the candidates are worked out from the values that the
        // step then overwrites.
        FindScanCandidates(theDemo, found);
        const std::size_t cell =
            static_cast<std::size_t>(found.x) + static_cast<std::size_t>(GetParam().width) * found.y;
        StepTransform();
        // A step that is not one scan cell has no result to compare.
        if (!found.scanStep)
            continue;
        SCOPED_TRACE("step " + std::to_string(k + 1));
        EXPECT_EQ(theDemo.distanceMap[cell], found.result);
        if (euclidean)
        {
            EXPECT_EQ(theDemo.offsetMap[2 * cell], found.resultVx);
            EXPECT_EQ(theDemo.offsetMap[2 * cell + 1], found.resultVy);
        }
        EXPECT_EQ(found.candidates.empty(), found.edgeCell);
        // A negative winner means no neighbour's offer was taken, so the cell keeps the value it
        // had.
        if (found.winner >= 0)
            EXPECT_EQ(found.candidates[found.winner].value, found.result);
        else
            EXPECT_EQ(found.cellValue, found.result);
    }
}

// A timeline of a demo of its own moves that demo alone: each place it goes
// to is a fresh run's, texts included, and theDemo stays as it stood.
TEST_P(TimelineTest, MovesTheDemoItIsGivenAndNoOther)
{
    const EngineSnapshot window = TakeSnapshot(false);
    const std::string windowStatus = m_shown;
    // Declared before the timeline that moves it, so it is destroyed after it.
    Demo demo(theDemo);
    Timeline timeline(demo.State(), m_shown);
    for (const long step : {timeline.End() / 2, timeline.End(), 1L, 0L})
    {
        ASSERT_TRUE(timeline.GoTo(step));
        // Vectors are compared only from the seeded stage on; a snapshot that held them earlier
        // would not match the recorded one.
        const bool offsets = IsEuclidean(GetParam().transformType) && demo.State().stage >= SeededStage;
        EXPECT_TRUE(demo.Snapshot(offsets) == m_fresh[step].snapshot) << "at step " << step;
        EXPECT_EQ(demo.Status(), m_fresh[step].status) << "at step " << step;
    }
    EXPECT_TRUE(TakeSnapshot(false) == window);
    EXPECT_EQ(m_shown, windowStatus);
}

INSTANTIATE_TEST_SUITE_P(Grids, TimelineTest, ::testing::ValuesIn(LessonGrids()),
                         LessonGridTestName);
} // namespace
