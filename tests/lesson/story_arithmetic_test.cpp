// A cell's story checked against the engine's own maps, not against the
// story's bookkeeping: the chain's cells are taken from the story, and every
// value, vector and step from the states a fresh run leaves and the
// geometry between the cells.
#include "cell_story.h"
#include "lesson_run.h"
#include "timeline.h"
#include "unit_texts.h"

#include "euclidean.h"
#include "weighted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace
{
using StoryArithmeticTest = FreshRunTest;

std::vector<LessonGrid> Grids()
{
    return UnderEveryTransform({
        {9, 9, SinglePixelInput},
        {10, 7, BlankInput}, // no edge cell
        {15, 15, CircularInput},
        {11, 8, RectangularInput},
        {3, 3, SinglePixelInput},
        // Random levels 0 to 255 everywhere, bright border cells included.
        {12, 9, -1, 7},
        {5, 14, -1, 3},
    });
}

int Sign(int v) { return v > 0 ? 1 : -1; }

// The terms of a chain's sum as ChainSum writes them, seed first: "43 = -5 + 14 + ...",
// each term with its sign; a value no distance reached is written "far".
std::vector<std::string> ToldTerms(const std::string& sum, std::string& total)
{
    std::istringstream words(sum);
    std::string equals, op, term;
    std::vector<std::string> terms;
    words >> total >> equals >> term;
    terms.push_back(term);
    while (words >> op >> term)
        terms.push_back(op == "-" && term != "0" ? "-" + term : term);
    return terms;
}

// The terms as the lessons write them.
std::vector<std::string> Written(const std::vector<long>& terms)
{
    std::vector<std::string> words;
    for (long t : terms)
        words.push_back(UnitText::Value(t));
    return words;
}

struct Vec
{
    long x, y;
    long Square() const { return x * x + y * y; }
};

class StoryMaps
{
public:
    StoryMaps(const std::vector<ReachedState>& fresh, int width, int height) : m_width(width), m_height(height)
    {
        for (const ReachedState& s : fresh)
        {
            if (s.snapshot.stage == SeededStage && m_seeded == nullptr)
                m_seeded = &s.snapshot;
            if (s.snapshot.stage == Euclidean::ScansDone && m_squared == nullptr)
                m_squared = &s.snapshot;
        }
        m_final = &fresh.back().snapshot;
    }
    std::size_t Cell(int x, int y) const { return static_cast<std::size_t>(x) + static_cast<std::size_t>(m_width) * y; }
    int Seeded(int x, int y) const { return m_seeded->distances[Cell(x, y)]; }
    int Final(int x, int y) const { return m_final->distances[Cell(x, y)]; }
    int Squared(int x, int y) const { return m_squared->distances[Cell(x, y)]; }
    Vec SeedVector(int x, int y) const
    {
        return {m_seeded->offsets[2 * Cell(x, y)], m_seeded->offsets[2 * Cell(x, y) + 1]};
    }
    Vec FinalVector(int x, int y) const { return {m_final->offsets[2 * Cell(x, y)], m_final->offsets[2 * Cell(x, y) + 1]}; }
    bool OnBorder(int x, int y) const { return x == 0 || y == 0 || x == m_width - 1 || y == m_height - 1; }
    bool HasSeeded() const { return m_seeded != nullptr; }

private:
    int m_width, m_height;
    const EngineSnapshot* m_seeded = nullptr;
    const EngineSnapshot* m_squared = nullptr;
    const EngineSnapshot* m_final = nullptr;
};

// Every finished cell's chain, border cells included, goes from neighbour to
// neighbour down to an edge cell when the grid has one, and the terms the
// geometry and the engine's maps give add up to the engine's value, term for
// term as the story tells them.
TEST_P(StoryArithmeticTest, EveryChainReachesAnEdgeAndAddsUpToTheEnginesValue)
{
    const LessonGrid& grid = GetParam();
    const bool euclidean = IsEuclidean(grid.transformType);
    const bool diagonals = UsesDiagonals(grid.transformType);
    const StoryMaps maps(m_fresh, grid.width, grid.height);
    ASSERT_TRUE(maps.HasSeeded());
    const int edgeSeed = euclidean ? Euclidean::EdgeSquare : Weighted::EdgeValue;
    bool gridHasEdge = false;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            gridHasEdge |= std::abs(maps.Seeded(x, y)) == edgeSeed;

    Timeline timeline(m_shown);
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
        {
            SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
            const CellStory story = TellCellStory(timeline, x, y);
            ASSERT_FALSE(story.chain.empty());
            const ChainLink& seed = story.chain.back();
            EXPECT_EQ(std::abs(maps.Seeded(seed.x, seed.y)) == edgeSeed, gridHasEdge) << "the chain's seed";
            EXPECT_EQ(story.reachesEdge, gridHasEdge);
            EXPECT_EQ(story.chain.front().x, x);
            EXPECT_EQ(story.chain.front().y, y);

            // From the seed up: the engine's seed, then each link's step.
            std::vector<long> terms{maps.Seeded(seed.x, seed.y)};
            long total = terms.front();
            long squaredTotal = 0;
            bool rooted = false;
            for (std::size_t i = story.chain.size() - 1; i-- > 0;)
            {
                const ChainLink& link = story.chain[i];
                const ChainLink& from = story.chain[i + 1];
                const int dx = link.x - from.x, dy = link.y - from.y;
                SCOPED_TRACE("link " + std::to_string(i) + " at " + std::to_string(link.x) + "," +
                             std::to_string(link.y));
                if (dx == 0 && dy == 0)
                {
                    // The square roots: the value of the cell's own squared length.
                    ASSERT_TRUE(euclidean && !rooted);
                    rooted = true;
                    squaredTotal = total;
                    EXPECT_EQ(total, maps.Squared(link.x, link.y));
                    total = maps.Final(link.x, link.y);
                    continue;
                }
                ASSERT_LE(std::abs(dx), 1);
                ASSERT_LE(std::abs(dy), 1);
                const bool diagonal = dx != 0 && dy != 0;
                long term;
                if (maps.OnBorder(link.x, link.y) && i == 0)
                {
                    // The border pass: one step outwards, from the interior.
                    EXPECT_FALSE(maps.OnBorder(from.x, from.y));
                    const int corner = euclidean ? Euclidean::BorderCornerWeight
                                                 : Weighted::BorderCornerWeight(diagonals);
                    // ... never below the far value.
                    term = std::max<long>(-LargeValue, total - (diagonal ? corner : PixelStep)) - total;
                }
                else
                {
                    EXPECT_TRUE(diagonals || !diagonal) << "a diagonal step in a transform without them";
                    EXPECT_FALSE(maps.OnBorder(link.x, link.y)) << "the scans leave the border alone";
                    // The step is added for a cell above zero, taken away below.
                    const int sign = Sign(maps.Final(link.x, link.y));
                    if (euclidean)
                    {
                        const Vec seedVector = maps.SeedVector(seed.x, seed.y);
                        auto vectorAt = [&](int cx, int cy) {
                            return Vec{seedVector.x + PixelStep * (cx - seed.x), seedVector.y + PixelStep * (cy - seed.y)};
                        };
                        term = sign * (vectorAt(link.x, link.y).Square() - vectorAt(from.x, from.y).Square());
                    }
                    else
                        term = sign * (diagonal ? Weighted::DiagonalWeight : Weighted::DirectWeight);
                }
                terms.push_back(term);
                total += term;
            }
            if (euclidean && rooted && !maps.OnBorder(x, y))
            {
                // The vector the engine keeps is the seed's carried along the chain.
                const Vec seedVector = maps.SeedVector(seed.x, seed.y);
                const Vec expected{seedVector.x + PixelStep * (x - seed.x), seedVector.y + PixelStep * (y - seed.y)};
                const Vec kept = maps.FinalVector(x, y);
                EXPECT_EQ(kept.x, expected.x);
                EXPECT_EQ(kept.y, expected.y);
            }
            EXPECT_EQ(total, maps.Final(x, y));

            std::string toldTotal;
            const std::vector<std::string> told = ToldTerms(ChainSum(story), toldTotal);
            const std::size_t sumTerms = euclidean ? told.size() : terms.size();
            ASSERT_LE(sumTerms, terms.size()) << ChainSum(story);
            EXPECT_EQ(told, Written(std::vector<long>(terms.begin(), terms.begin() + sumTerms))) << ChainSum(story);
            EXPECT_EQ(toldTotal, UnitText::Value(euclidean ? (rooted ? squaredTotal : total) : total)) << ChainSum(story);
        }
}

// Each scan change a story tells is the engine's arithmetic at that step: the
// neighbour's value before it, plus the step for a cell above zero and minus
// it below, whichever side of the edge the cell is on.
TEST_P(StoryArithmeticTest, EveryScanChangeAddsItsStepWithTheCellsSign)
{
    const LessonGrid& grid = GetParam();
    const bool euclidean = IsEuclidean(grid.transformType);
    Timeline timeline(m_shown);
    int outsideChanges = 0;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            for (const CellChange& change : TellCellStory(timeline, x, y).changes)
            {
                if (change.kind != ChangeKind::Scan)
                    continue;
                SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y) + " step " +
                             std::to_string(change.step));
                const EngineSnapshot& before = m_fresh[change.step - 1].snapshot;
                const EngineSnapshot& after = m_fresh[change.step].snapshot;
                const std::size_t cell = static_cast<std::size_t>(x) + static_cast<std::size_t>(grid.width) * y;
                const std::size_t from =
                    static_cast<std::size_t>(change.fromX) + static_cast<std::size_t>(grid.width) * change.fromY;
                const int dx = x - change.fromX, dy = y - change.fromY;
                ASSERT_LE(std::abs(dx) + std::abs(dy), 2);
                long step;
                if (euclidean)
                {
                    const Vec mine{after.offsets[2 * cell], after.offsets[2 * cell + 1]};
                    const Vec theirs{before.offsets[2 * from], before.offsets[2 * from + 1]};
                    EXPECT_EQ(mine.x, theirs.x + PixelStep * dx);
                    EXPECT_EQ(mine.y, theirs.y + PixelStep * dy);
                    step = mine.Square() - theirs.Square();
                }
                else
                    step = dx != 0 && dy != 0 ? Weighted::DiagonalWeight : Weighted::DirectWeight;
                const int sign = Sign(after.distances[cell]);
                outsideChanges += sign < 0;
                EXPECT_EQ(after.distances[cell], before.distances[from] + sign * step);
                EXPECT_EQ(change.winner.value - change.winner.neighbourValue, sign * step);
            }
    if (grid.pattern != BlankInput && grid.width > 3)
    {
        EXPECT_GT(outsideChanges, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, StoryArithmeticTest, ::testing::ValuesIn(Grids()), LessonGridTestName);
} // namespace
