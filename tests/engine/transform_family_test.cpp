#include "engine_fixture.h"

#include <cstdlib>
#include <map>
#include <string>

namespace
{
class TransformFamilyTest : public EngineTest, public ::testing::WithParamInterface<int>
{
};

// The stage questions of the family headers, asked of a real run: the scan
// stages are exactly those that work one interior cell per call, each reads
// its neighbours inside the grid, and every stage a run passes has a name.
TEST_P(TransformFamilyTest, StageRulesMatchWhatTheStepsDo)
{
    const int type = GetParam();
    const int W = 6, H = 5;
    Start(W, H, CircularInput, type, SingleStepDemo);
    std::map<int, int> callsInStage;
    while (theDemo.stage < CompleteStage(type))
    {
        const int stage = theDemo.stage;
        SCOPED_TRACE("stage " + std::to_string(stage));
        ++callsInStage[stage];
        EXPECT_NE(StageName(type, stage), nullptr);
        if (IsScanStage(type, stage))
        {
            EXPECT_TRUE(theDemo.scanX >= 1 && theDemo.scanX <= W - 2 && theDemo.scanY >= 1 && theDemo.scanY <= H - 2);
            const ScanNeighbours compared = ComparedNeighbours(type, stage);
            EXPECT_GT(compared.count, 0);
            for (const Neighbour& n : compared)
                EXPECT_TRUE(std::abs(n.dx) <= 1 && std::abs(n.dy) <= 1 && (n.dx != 0 || n.dy != 0));
        }
        else
            EXPECT_EQ(ComparedNeighbours(type, stage).count, 0);
        Step();
    }
    EXPECT_NE(StageName(type, theDemo.stage), nullptr);
    EXPECT_NE(StageName(type, ShownStage), nullptr);
    EXPECT_EQ(StageName(type, CompleteStage(type) + 1), nullptr);

    // A scan stage visits every interior cell once, over all its rows.
    for (const auto& [stage, calls] : callsInStage)
        EXPECT_EQ(calls, IsScanStage(type, stage) ? (W - 2) * (H - 2) : 1) << "stage " << stage;
}

INSTANTIATE_TEST_SUITE_P(AllTransforms, TransformFamilyTest, ::testing::Range(0, TransformCount));
} // namespace
