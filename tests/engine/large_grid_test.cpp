#include "engine_fixture.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Every grid the size slider offers completes for every transform, and the
// result keeps the engine's promises: no magnitude above the large value,
// object edge cells at half a pixel, the border outside and never below the
// floor of the border pass.
using LargeGridTest = EngineTest;

void ExpectCompleteGridHolds(int W, int H)
{
    const int complete = CompleteStage(theDemo.transformType);
    ASSERT_EQ(theDemo.stage, complete);
    ASSERT_EQ(theDemo.scanX, W - 2);
    ASSERT_EQ(theDemo.scanY, 0);
    const int* map = theDemo.distanceMap;
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            const int d = map[x + W * y];
            const bool border = x == 0 || y == 0 || x == W - 1 || y == H - 1;
            ASSERT_LE(std::abs(d), LargeValue) << x << "," << y;
            if (border)
            {
                ASSERT_LT(d, 0) << x << "," << y;
            }
            else if (theDemo.greyImage[x + W * y] > theDemo.threshold)
            {
                // Inside cells keep their sign; the far ones end positive too.
                ASSERT_GE(d, 5) << x << "," << y;
            }
        }
    }
}

TEST_F(LargeGridTest, EverySliderSizeCompletesForEveryTransform)
{
    for (int type = CityBlockTransform; type <= EuclideanChamfer; ++type)
    {
        for (int size = 10; size <= 400; ++size)
        {
            SCOPED_TRACE(::testing::Message() << "type " << type << ", size " << size);
            Start(size, size, size % 4, type, CompleteTransform);
            ExpectCompleteGridHolds(size, size);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST_F(LargeGridTest, PictureSizedGridCompletesForEveryTransform)
{
    // A 4000 x 3000 disc, the size of a photograph.
    const int W = 4000, H = 3000;
    for (int type = CityBlockTransform; type <= EuclideanChamfer; ++type)
    {
        SCOPED_TRACE(type);
        Start(W, H, BlankInput, type, SingleStepDemo);
        for (int y = 1; y < H - 1; ++y)
            for (int x = 1; x < W - 1; ++x)
            {
                const long dx = x - W / 2, dy = y - H / 2;
                theDemo.greyImage[x + W * y] = dx * dx + dy * dy < 1050L * 1050L ? 100 : 0;
            }
        theDemo.demoMode = CompleteTransform;
        ResetTransform();
        ExpectCompleteGridHolds(W, H);
        // The centre is about 1050 pixels from the edge of the disc.
        const int centre = Value(W / 2, H / 2);
        EXPECT_GT(centre, 10000);
        EXPECT_LT(centre, 10600);
    }
}
} // namespace
