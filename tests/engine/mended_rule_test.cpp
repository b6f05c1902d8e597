#include "complete_run_grids.h"

#include "demo.h"
#include "engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The mended 8-point rule builds a diagonal candidate from across the edge
// from the neighbour's magnitude, so that every value is the squared length
// of its vector; the defined rule takes the value as it stands.

Demo MakeDemo(const GridCase& c, bool mended, int mode)
{
    return CaseDemo(c, EuclideanChamfer, mode, [mended](DemoState& s) { s.mendedDiagonals = mended; });
}

// Interior cells whose value is not the squared length of their vector, once
// the scans are done (before the roots).
int Disagreements(const DemoState& s)
{
    int count = 0;
    for (int y = 1; y <= s.gridHeight - 2; ++y)
        for (int x = 1; x <= s.gridWidth - 2; ++x)
        {
            const long long i = x + static_cast<long long>(s.gridWidth) * y;
            const long long vx = s.offsetMap[2 * i], vy = s.offsetMap[2 * i + 1];
            const long long d = s.distanceMap[i];
            count += (d < 0 ? -d : d) != vx * vx + vy * vy;
        }
    return count;
}

Demo StepToScansDone(const GridCase& c, bool mended)
{
    Demo demo = MakeDemo(c, mended, SingleStepDemo);
    while (demo.State().stage < Euclidean::ScansDone)
        demo.Step();
    return demo;
}

// Grids whose border is outside, as every input the program makes has it.
std::vector<GridCase> Grids()
{
    std::vector<GridCase> grids;
    for (const GridCase& c : CompleteRunGrids())
        if (c.grey != Grey::PictureNoise && c.width * c.height <= 2000)
            grids.push_back(c);
    return grids;
}

TEST(MendedRuleTest, EveryValueIsTheLengthOfItsVector)
{
    for (const GridCase& c : Grids())
    {
        SCOPED_TRACE(Describe(c));
        Demo demo = StepToScansDone(c, true);
        EXPECT_EQ(Disagreements(demo.State()), 0);
        // And after the roots, the rounded length of the vector.
        const std::vector<int> squared(demo.State().distanceMap,
                                       demo.State().distanceMap + c.width * c.height);
        demo.Step();
        ASSERT_EQ(demo.State().stage, Euclidean::Complete);
        for (int y = 1; y <= c.height - 2; ++y)
            for (int x = 1; x <= c.width - 2; ++x)
                ASSERT_EQ(demo.State().distanceMap[x + c.width * y], SignedRoot(squared[x + c.width * y]));
    }
}

// The defined rule is what the mended one mends: on the start-up grid its
// values and vectors disagree, on the cells where the two rules differ.
TEST(MendedRuleTest, TheDefinedRuleDisagreesOnTheStartupGrid)
{
    const GridCase startup{15, 15, CircularInput, 70};
    EXPECT_GT(Disagreements(StepToScansDone(startup, false).State()), 0);
    const Demo defined = MakeDemo(startup, false, CompleteTransform);
    const Demo mended = MakeDemo(startup, true, CompleteTransform);
    EXPECT_FALSE(defined.Snapshot(true) == mended.Snapshot(true));
}

// Its complete run is its steps; the summary is the 8-point transform's.
TEST(MendedRuleTest, CompleteRunLeavesTheSteppedState)
{
    for (const GridCase& c : Grids())
    {
        SCOPED_TRACE(Describe(c));
        Demo stepped = MakeDemo(c, true, SingleStepDemo);
        while (stepped.State().stage < Euclidean::Complete)
            stepped.Step();
        const Demo complete = MakeDemo(c, true, CompleteTransform);
        EXPECT_EQ(complete.Snapshot(true), stepped.Snapshot(true));
        EXPECT_EQ(complete.Status(), Transforms[EuclideanChamfer].summary);
    }
}
} // namespace
