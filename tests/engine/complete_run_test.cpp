#include "engine_fixture.h"

#include "complete_run_grids.h"

#include "euclidean.h"
#include "fast/euclidean_rows.h"
#include "transform_texts.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <set>

namespace
{
// A complete run finishes each stage's remaining cells in whole rows; it must
// leave exactly what a demo stepped to its end leaves, from the start and from
// any point of a demo where the user switches to "Complete transform".

const char* const BorderText = "The border (which must be outside the object) can be calculated last";

class CompleteRunTest : public EngineTest, public ::testing::WithParamInterface<GridCase>
{
protected:
    void Build(int type, int mode)
    {
        const GridCase& c = GetParam();
        Start(c.width, c.height, c.pattern, type, SingleStepDemo, c.threshold);
        if (c.grey != Grey::Pattern)
            FillWithNoise(c);
        else // the levels the browser edition's table loads
            ASSERT_EQ(std::vector<int>(theDemo.greyImage, theDemo.greyImage + c.width * c.height), GreyLevels(c));
        if (c.thresholdAfterPattern)
            theDemo.threshold = c.threshold;
        theDemo.demoMode = mode;
        m_statusTexts.clear();
        ResetTransform();
    }

    static void FillWithNoise(const GridCase& c)
    {
        const std::vector<int> grey = GreyLevels(c);
        std::copy(grey.begin(), grey.end(), theDemo.greyImage);
    }

    // Steps a demo to its end; returns the stage before each call.
    static std::vector<int> StepDemoToEnd()
    {
        std::vector<int> stages;
        do
        {
            stages.push_back(theDemo.stage);
            Step();
        } while (theDemo.stage < CompleteStage(theDemo.transformType));
        return stages;
    }
};

TEST_P(CompleteRunTest, CompleteRunLeavesTheSteppedDemoState)
{
    const GridCase& c = GetParam();
    const int interior = (c.width - 2) * (c.height - 2);
    for (int type = CityBlockTransform; type <= EuclideanChamfer; ++type)
    {
        SCOPED_TRACE(type);
        const bool euclidean = IsEuclidean(type);
        const std::vector<std::string> summary{SummaryText(type)};

        Build(type, SingleStepDemo);
        const std::vector<int> stages = StepDemoToEnd();
        EXPECT_EQ(stages.size(), 3u + (euclidean ? 4 : 2) * interior);
        EXPECT_EQ(m_statusTexts.back(), BorderText);
        const EngineSnapshot stepped = TakeSnapshot(euclidean);

        Build(type, CompleteTransform);
        EXPECT_EQ(TakeSnapshot(euclidean), stepped);
        EXPECT_EQ(m_statusTexts, summary);

        for (int k : SwitchPoints(stages))
        {
            SCOPED_TRACE("switched after " + std::to_string(k) + " steps, in stage " + std::to_string(stages[k]));
            Build(type, SingleStepDemo);
            for (int i = 0; i < k; ++i)
                Step();
            m_statusTexts.clear();
            theDemo.demoMode = CompleteTransform;
            RunTransformToCompletion();
            EXPECT_EQ(TakeSnapshot(euclidean), stepped);
            EXPECT_EQ(m_statusTexts, summary);
        }
    }
}

// The whole state a run continues from.
struct SavedRun
{
    EngineSnapshot snapshot;
    std::vector<int> offsets;

    static SavedRun Take()
    {
        const size_t cells = static_cast<size_t>(theDemo.gridWidth) * theDemo.gridHeight;
        return {TakeSnapshot(false), std::vector<int>(theDemo.offsetMap, theDemo.offsetMap + 2 * cells)};
    }
    void Restore() const
    {
        std::copy(snapshot.distances.begin(), snapshot.distances.end(), theDemo.distanceMap);
        std::copy(offsets.begin(), offsets.end(), theDemo.offsetMap);
        theDemo.scanX = snapshot.scanX;
        theDemo.scanY = snapshot.scanY;
        theDemo.stage = snapshot.stage;
    }
};

// States the engine never produces (interior values negated or zeroed, so
// that cells change sign next to cells of the other side) must still finish
// exactly as the steps finish them.
TEST_P(CompleteRunTest, AlteredStatesFinishAsSteppingFinishesThem)
{
    const GridCase& c = GetParam();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> column(1, c.width - 2), row(1, c.height - 2);
    for (int type = CityBlockTransform; type <= EuclideanChamfer; ++type)
    {
        SCOPED_TRACE(type);
        Build(type, SingleStepDemo);
        const std::vector<int> stages = StepDemoToEnd();
        for (int k : SwitchPoints(stages))
        {
            if (stages[k] < FirstScanStage)
                continue; // seeding rebuilds every value
            SCOPED_TRACE("altered after " + std::to_string(k) + " steps");
            Build(type, SingleStepDemo);
            for (int i = 0; i < k; ++i)
                Step();
            for (int n = 0; n < (c.width * c.height) / 8 + 1; ++n)
            {
                int& value = theDemo.distanceMap[column(random) + c.width * row(random)];
                value = n % 4 == 0 ? 0 : -value;
            }
            const SavedRun altered = SavedRun::Take();
            StepDemoToEnd();
            const EngineSnapshot stepped = TakeSnapshot(IsEuclidean(type));

            altered.Restore();
            theDemo.demoMode = CompleteTransform;
            RunTransformToCompletion();
            EXPECT_EQ(TakeSnapshot(IsEuclidean(type)), stepped);
        }
    }
}

// The complete run takes its roots a whole row at a time, in vector registers
// where the machine has them; every squared length must round as one root at
// a time does. Rounding turns at k^2 - k and k^2 + k, so test around those, up
// to the far value.
TEST(CompleteRunRootsTest, RowRootsRoundAsSingleRoots)
{
    std::vector<int> row{0};
    for (int k = 1; k <= 20001; ++k)
        for (long long around : {1LL * k * k - k, 1LL * k * k, 1LL * k * k + k})
            for (long long d = around - 1; d <= around + 1; ++d)
                if (d <= LargeValue)
                {
                    row.push_back(static_cast<int>(d));
                    row.push_back(static_cast<int>(-d));
                }
    row.push_back(0);
    row.push_back(0);
    std::vector<int> expected(row);
    for (size_t x = 1; x + 1 < row.size(); ++x)
        expected[x] = SignedRoot(row[x]);
    RootEuclideanRow(row.data(), static_cast<int>(row.size()));
    EXPECT_EQ(row, expected);
}

INSTANTIATE_TEST_SUITE_P(Grids, CompleteRunTest, ::testing::ValuesIn(CompleteRunGrids()));
} // namespace
