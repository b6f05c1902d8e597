#include "engine_fixture.h"

#include <random>

namespace
{
// A complete run and a demo stepped to its end must leave the same state.
struct GridCase
{
    int width, height, pattern, threshold;
    bool noise; // replace the pattern by random grey levels
};

class CompleteRunTest : public EngineTest, public ::testing::WithParamInterface<GridCase>
{
protected:
    void Build(int type, int mode)
    {
        const GridCase& c = GetParam();
        Start(c.width, c.height, c.pattern, type, mode, c.threshold);
        if (c.noise)
        {
            std::mt19937 random(c.width * 1000 + c.height);
            std::uniform_int_distribution<int> grey(0, 100);
            for (int y = 1; y < c.height - 1; ++y)
                for (int x = 1; x < c.width - 1; ++x)
                    theDemo.greyImage[x + c.width * y] = grey(random);
            ResetTransform();
        }
    }
};

TEST_P(CompleteRunTest, CompleteRunEqualsSteppedDemo)
{
    for (int type = CityBlockTransform; type <= EuclideanChamfer; ++type)
    {
        SCOPED_TRACE(type);
        Build(type, CompleteTransform);
        const EngineSnapshot complete = TakeSnapshot(IsEuclidean(type));
        const std::string summary = m_statusTexts.back();

        Build(type, SingleStepDemo);
        const int calls = StepToEnd();
        const int interior = (GetParam().width - 2) * (GetParam().height - 2);
        EXPECT_EQ(calls, 3 + (IsEuclidean(type) ? 4 : 2) * interior);
        EXPECT_EQ(TakeSnapshot(IsEuclidean(type)), complete);
        EXPECT_EQ(m_statusTexts.back(), "The border (which must be outside the object) can be calculated last");

        // A run finished from the middle of a demo also matches.
        Build(type, SingleStepDemo);
        for (int i = 0; i < calls / 2; ++i)
            Step();
        m_statusTexts.clear();
        theDemo.demoMode = CompleteTransform;
        RunTransformToCompletion();
        EXPECT_EQ(TakeSnapshot(IsEuclidean(type)), complete);
        EXPECT_EQ(m_statusTexts, std::vector<std::string>{summary});
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, CompleteRunTest,
                         ::testing::Values(GridCase{15, 15, CircularInput, 70, false},
                                           GridCase{16, 16, CircularInput, 70, false},
                                           GridCase{3, 3, SinglePixelInput, 70, false},
                                           GridCase{3, 7, CircularInput, 40, false},
                                           GridCase{23, 11, RectangularInput, 80, false},
                                           GridCase{12, 19, SinglePixelInput, 99, false},
                                           GridCase{14, 14, BlankInput, 70, false},
                                           GridCase{31, 17, CircularInput, 50, true},
                                           GridCase{40, 40, CircularInput, 30, true},
                                           GridCase{9, 25, CircularInput, 70, true}));
} // namespace
