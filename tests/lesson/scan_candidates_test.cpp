#include "lesson_run.h"
#include "scan_candidates.h"
#include "timeline.h"

#include <gtest/gtest.h>

namespace
{
// A negative cell diagonally beside the single bright cell of a 9 x 9 grid
// takes that edge cell's positive value across the edge, in the backward scan.
struct AcrossTheEdge
{
    int transformType;
    int neighbourValue, step, value;
    int vx, vy;
};

class CandidatesAcrossTheEdge : public ::testing::TestWithParam<AcrossTheEdge>
{
protected:
    void TearDown() override { SetStatusSink(nullptr); }
    std::string m_shown;
};

TEST_P(CandidatesAcrossTheEdge, LowerRightEdgeCellWins)
{
    const AcrossTheEdge& c = GetParam();
    StartLessonGrid({9, 9, c.transformType, SinglePixelInput}, m_shown);
    Timeline timeline(m_shown);
    // The forward scan passes (3, 3) first; the backward scan then compares it
    // with the cells below.
    ScanCandidates found;
    do
    {
        ASSERT_TRUE(timeline.RunToBreakpoint({Breakpoint::AtCell, 3, 3}));
        found = FindScanCandidates(theDemo);
    } while (found.stage < FirstScanStage + 1 || found.candidates.size() < 4);

    ASSERT_EQ(found.winner, 2) << "right, lower, then lower-right";
    const Candidate& won = found.candidates[2];
    EXPECT_EQ(won.x, 4);
    EXPECT_EQ(won.y, 4);
    EXPECT_TRUE(won.diagonal);
    EXPECT_FALSE(found.addsStep);
    EXPECT_EQ(won.neighbourValue, c.neighbourValue);
    EXPECT_EQ(won.step, c.step);
    EXPECT_EQ(won.value, c.value);
    EXPECT_EQ(found.result, c.value);
    EXPECT_EQ(won.vx, c.vx);
    EXPECT_EQ(won.vy, c.vy);
    EXPECT_EQ(won.verdict, CandidateVerdict::Better);
    timeline.StepForward();
    EXPECT_EQ(theDemo.distanceMap[3 + 9 * 3], c.value);
}

INSTANTIATE_TEST_SUITE_P(Transforms, CandidatesAcrossTheEdge,
                         ::testing::Values(
                             // 5 - 14
                             AcrossTheEdge{ChamferTransform, 5, 14, -9, 0, 0},
                             // 25 - 20 x (10 - 5 - 0), vector (5, 0) + (-10, -10)
                             AcrossTheEdge{EuclideanChamfer, 25, 100, -75, -5, -10}));

// Equal offers: the earlier is kept, the cell's own value before any neighbour.
TEST(CandidatesTies, TheEarlierValueStays)
{
    std::string shown;
    StartLessonGrid({15, 15, ChamferTransform, CircularInput}, shown);
    Timeline timeline(shown);
    int ties = 0;
    ScanCandidates found;
    while (timeline.StepForward())
    {
        FindScanCandidates(theDemo, found);
        for (std::size_t i = 0; i < found.candidates.size(); ++i)
        {
            const Candidate& c = found.candidates[i];
            if (c.verdict != CandidateVerdict::Tie)
                continue;
            ++ties;
            EXPECT_EQ(c.value, c.bestBefore);
            EXPECT_NE(found.winner, static_cast<int>(i));
        }
    }
    SetStatusSink(nullptr);
    EXPECT_GT(ties, 0) << "the grid should offer equal candidates somewhere";
}
} // namespace
