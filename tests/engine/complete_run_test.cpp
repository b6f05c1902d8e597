#include "engine_fixture.h"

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

enum class Grey
{
    Pattern,
    Noise, // random levels 0 to 100 inside a zero border
    // Random levels 0 to 255 everywhere: a bright border cell breaks the rule
    // that the border is outside, which the complete run must follow too.
    PictureNoise,
};

struct GridCase
{
    int width, height, pattern, threshold;
    Grey grey = Grey::Pattern;
    // Set as the slider does, after the pattern, so that 100 stays 100.
    bool thresholdAfterPattern = false;
};

void PrintTo(const GridCase& c, std::ostream* os)
{
    *os << c.width << "x" << c.height << " pattern " << c.pattern << " threshold " << c.threshold << " grey "
        << static_cast<int>(c.grey) << (c.thresholdAfterPattern ? " (set after)" : "");
}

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
        if (c.thresholdAfterPattern)
            theDemo.threshold = c.threshold;
        theDemo.demoMode = mode;
        m_statusTexts.clear();
        ResetTransform();
    }

    static void FillWithNoise(const GridCase& c)
    {
        std::mt19937 random(c.width * 1000 + c.height);
        const bool picture = c.grey == Grey::PictureNoise;
        std::uniform_int_distribution<int> level(0, picture ? 255 : 100);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
            {
                const bool border = x == 0 || y == 0 || x == c.width - 1 || y == c.height - 1;
                theDemo.greyImage[x + c.width * y] = border && !picture ? 0 : level(random);
            }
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

// Numbers of steps after which to switch to a complete run: the first, second,
// middle and last call of every stage, and the start of a stage's first rows.
std::set<int> SwitchPoints(const std::vector<int>& stages)
{
    std::map<int, std::vector<int>> callsOfStage, runStarts;
    for (int k = 0; k < static_cast<int>(stages.size()); ++k)
    {
        callsOfStage[stages[k]].push_back(k);
        if (k == 0 || stages[k] != stages[k - 1])
            runStarts[stages[k]].push_back(k);
    }
    std::set<int> points;
    for (const auto& [stage, calls] : callsOfStage)
    {
        const int n = static_cast<int>(calls.size());
        for (int i : {0, std::min(1, n - 1), n / 2, n - 1})
            points.insert(calls[i]);
        const std::vector<int>& starts = runStarts[stage];
        points.insert(starts.begin(), starts.begin() + std::min<size_t>(3, starts.size()));
    }
    return points;
}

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

INSTANTIATE_TEST_SUITE_P(
    Grids, CompleteRunTest,
    ::testing::Values(GridCase{15, 15, CircularInput, 70}, GridCase{16, 16, CircularInput, 70},
                      GridCase{15, 15, RectangularInput, 0}, GridCase{16, 16, RectangularInput, 99},
                      GridCase{15, 15, CircularInput, 99, Grey::Pattern, true},
                      GridCase{15, 15, CircularInput, 100, Grey::Pattern, true},
                      GridCase{15, 15, SinglePixelInput, 99, Grey::Pattern, true},
                      GridCase{9, 9, SinglePixelInput, 70}, GridCase{14, 14, BlankInput, 70},
                      GridCase{3, 3, SinglePixelInput, 70}, GridCase{3, 3, BlankInput, 70},
                      GridCase{3, 9, CircularInput, 40}, GridCase{9, 3, CircularInput, 40},
                      GridCase{3, 17, CircularInput, 50, Grey::Noise}, GridCase{17, 3, CircularInput, 50, Grey::Noise},
                      GridCase{23, 11, RectangularInput, 80}, GridCase{12, 19, SinglePixelInput, 99},
                      GridCase{31, 17, CircularInput, 50, Grey::Noise}, GridCase{40, 40, CircularInput, 30, Grey::Noise},
                      GridCase{9, 25, CircularInput, 70, Grey::Noise},
                      GridCase{20, 13, BlankInput, 128, Grey::PictureNoise},
                      GridCase{4, 5, BlankInput, 100, Grey::PictureNoise},
                      // Rows long enough that the row passes work through them in blocks.
                      GridCase{4300, 4, CircularInput, 70}, GridCase{8400, 5, CircularInput, 50, Grey::Noise}));
} // namespace
