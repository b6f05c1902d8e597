/*
 * Checks the engine's global state, theDemo, after start-up and after a change of grid size, and
 * the size limit on its arrays. The tests fill in the settings first, then call MakeInputImage and
 * after it ResetTransform, which build from them.
 */
#include "engine_fixture.h"

#include <algorithm>

namespace
{
using DemoStateTest = EngineTest;

TEST_F(DemoStateTest, StartUpBuildsTheDefaultGridAtStageOne)
{
    ApplyStartupValues();
    MakeInputImage();
    ResetTransform();

    EXPECT_EQ(theDemo.gridWidth, 15);
    EXPECT_EQ(theDemo.gridHeight, 15);
    EXPECT_EQ(theDemo.canvasWidth, 600);
    EXPECT_EQ(theDemo.canvasHeight, 600);
    EXPECT_EQ(theDemo.threshold, 70);
    EXPECT_EQ(theDemo.inputPattern, CircularInput);
    EXPECT_EQ(theDemo.transformType, ChamferTransform);
    EXPECT_EQ(theDemo.demoMode, SingleStepDemo);
    EXPECT_EQ(theDemo.demoSpeed, 1);
    EXPECT_EQ(theDemo.greyMin, 0);
    EXPECT_EQ(theDemo.greyMax, 100);
    EXPECT_EQ(theDemo.scanX, 0);
    EXPECT_EQ(theDemo.scanY, 0);
    EXPECT_EQ(theDemo.stage, ResetStage);
    const int* map = theDemo.distanceMap;
    // 15 * 15 = 225 cells, marked inside or outside before a single step has run.
    EXPECT_TRUE(std::all_of(map, map + 225, [](int d) { return d == 1 || d == -1; }));
    // Nothing may reach the status line before the window exists.
    EXPECT_TRUE(m_statusTexts.empty());
}

TEST_F(DemoStateTest, ChangingTheGridSizeReplacesAllThreeArrays)
{
    Start(15, 15, CircularInput, EuclideanChamfer, CompleteTransform);
    theDemo.gridWidth = theDemo.gridHeight = 16;
    MakeInputImage();
    ResetTransform();
    // Run a Euclidean transform over the new arrays: with too small arrays the
    // sanitizer build reports the overrun.
    EXPECT_EQ(theDemo.stage, Euclidean::Complete);
    // The finished scan position is (width - 2, 0), here 16 - 2 = 14.
    EXPECT_EQ(theDemo.scanX, 14);
    EXPECT_EQ(theDemo.scanY, 0);
}

TEST_F(DemoStateTest, GridArraysTooLargeForThirtyTwoBitsEndTheProcess)
{
    ApplyStartupValues();
    // The 1,200,000,000 cells still fit a 32-bit int; it is four bytes a cell that passes 2^32.
    theDemo.gridWidth = 40000;
    theDemo.gridHeight = 30000; // 4.8 GB of grey levels
    // The death test runs its statement in a child process, so this process survives to make the
    // second check.
    EXPECT_EXIT(MakeInputImage(), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(ResetTransform(), ::testing::ExitedWithCode(1), "");
}

TEST_F(DemoStateTest, AllocationLimitIsTheThirtyTwoBitByteCount)
{
    EXPECT_EQ(TryAllocateGridArray(-1), nullptr);
    EXPECT_EQ(TryAllocateGridArray(0x40000000LL), nullptr); // exactly 4 GiB
    int* small = TryAllocateGridArray(16);
    EXPECT_NE(small, nullptr);
    delete[] small;
}
} // namespace
