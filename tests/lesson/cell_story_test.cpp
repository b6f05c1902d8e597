/*
 * Tells the story of each cell of a grid from a timeline and compares it with the states a
 * separate run recorded step by step. For each cell, one pass over the recorded steps matches the
 * listed changes in order, and a second pass walks the chain from the cell back to its seeding.
 * Both passes read the same recorded run, whose entry k is the state after step k. The timeline is
 * parked before the first story, because the last checks compare its position and state with that
 * moment.
 */
#include "cell_story.h"
#include "lesson_run.h"
#include "scan_candidates.h"
#include "timeline.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using CellStoryTest = FreshRunTest;

std::vector<LessonGrid> StoryGrids()
{
    // Two of the four grids are not square, so a mix-up of width and height in a cell index shows.
    return UnderEveryTransform({
        {9, 9, SinglePixelInput},
        {10, 7, BlankInput},
        {15, 15, CircularInput},
        {12, 9, -1, 7},
    });
}

// Every cell's story lists exactly the steps at which a fresh run changes it,
// with the values on both sides, and its chain adds up to its final value.
TEST_P(CellStoryTest, StoryAndChainOfEveryCellAgreeWithTheRun)
{
    const LessonGrid& grid = GetParam();
    const bool euclidean = IsEuclidean(grid.transformType);
    Timeline timeline(m_shown);
    // A third of the way in, a story that left the timeline at either end would be noticed below.
    ASSERT_TRUE(timeline.GoTo(timeline.End() / 3));
    const ReachedState before = CurrentState(m_shown);
    const EngineSnapshot& last = m_fresh.back().snapshot;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
        {
            SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
            const CellStory story = TellCellStory(timeline, x, y);
            // Row by row: on the 10 wide grid, cell (3, 2) is 23, and its vector lies at offsets
            // 46 and 47.
            const std::size_t cell = static_cast<std::size_t>(x) + static_cast<std::size_t>(grid.width) * y;
            std::size_t told = 0;
            for (std::size_t k = 1; k < m_fresh.size(); ++k)
            {
                const int was = m_fresh[k - 1].snapshot.distances[cell], is = m_fresh[k].snapshot.distances[cell];
                const std::vector<int>& wasOffsets = m_fresh[k - 1].snapshot.offsets;
                const std::vector<int>& isOffsets = m_fresh[k].snapshot.offsets;
                // Before the seeding the offsets are not part of the state.
                const bool vectorMoved = euclidean && k > 1 &&
                                         (wasOffsets[2 * cell] != isOffsets[2 * cell] ||
                                          wasOffsets[2 * cell + 1] != isOffsets[2 * cell + 1]);
                if (was == is && !vectorMoved)
                    continue;
                // Stops before an index past the end of the list; the count after the loop catches
                // changes told in excess.
                ASSERT_LT(told, story.changes.size()) << "step " << k << " not told";
                const CellChange& change = story.changes[told++];
                EXPECT_EQ(change.step, static_cast<long>(k));
                // The stage comes from the state before the step, so a step that ends a stage
                // still counts to the stage it ran in.
                EXPECT_EQ(change.stage, m_fresh[k - 1].snapshot.stage);
                EXPECT_EQ(change.before, was);
                EXPECT_EQ(change.after, is);
                if (change.kind == ChangeKind::Scan)
                {
                    EXPECT_EQ(change.winner.value, is);
                    // A direct neighbour is 1 away in this sum, a diagonal one 2.
                    EXPECT_LE(std::abs(change.fromX - x) + std::abs(change.fromY - y), 2);
                }
            }
            EXPECT_EQ(told, story.changes.size());

            ASSERT_FALSE(story.chain.empty());
            const ChainLink& first = story.chain.front();
            EXPECT_EQ(first.x, x);
            EXPECT_EQ(first.y, y);
            EXPECT_EQ(first.value, last.distances[cell]);
            EXPECT_EQ(story.chain.back().kind, ChangeKind::Seeding);
            // Starts from the seeded value, since the last link has no next one to differ from.
            // Links of 24, 10 and 0 add 14 and 10, which leads back to 24.
            long sum = story.chain.back().value;
            int weights = 0;
            for (std::size_t i = 0; i + 1 < story.chain.size(); ++i)
            {
                const ChainLink& link = story.chain[i];
                const ChainLink& next = story.chain[i + 1];
                EXPECT_LE(std::abs(link.x - next.x), 1);
                EXPECT_LE(std::abs(link.y - next.y), 1);
                EXPECT_EQ(link.value - next.value, link.added);
                sum += link.added;
                // A link's share is negative where its value is below the next one's, so the
                // weights sum magnitudes.
                weights += std::abs(link.added);
                // A scan hands the neighbour's vector on one step further; the
                // roots keep it.
                if (euclidean && link.kind == ChangeKind::Scan)
                {
                    EXPECT_EQ(link.vx, next.vx + link.deltaX);
                    EXPECT_EQ(link.vy, next.vy + link.deltaY);
                }
                if (euclidean && link.kind == ChangeKind::Roots)
                {
                    EXPECT_EQ(link.vx, next.vx);
                    EXPECT_EQ(link.vy, next.vy);
                }
            }
            EXPECT_EQ(sum, first.value);
            if (!euclidean && story.reachesEdge)
            {
                // Two direct steps and a diagonal one weigh 34; a total of 20 can only be two
                // direct steps.
                EXPECT_EQ(weights, 10 * story.directSteps + 14 * story.diagonalSteps);
            }
        }
    EXPECT_EQ(timeline.Position(), timeline.End() / 3);
    EXPECT_TRUE(CurrentState(m_shown).snapshot == before.snapshot);
    EXPECT_EQ(m_shown, before.status);
}

INSTANTIATE_TEST_SUITE_P(Grids, CellStoryTest, ::testing::ValuesIn(StoryGrids()),
                         LessonGridTestName);
} // namespace
