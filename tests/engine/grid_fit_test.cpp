#include "grid_fit.h"

#include "demo_state.h"
#include "input_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace
{
// A probe that the compiler dropped would find room for anything; these sizes
// are beyond what any allocator can give.
TEST(GridFitTest, NoRoomForMoreThanTheAllocatorCanGive)
{
    EXPECT_FALSE(RoomFor(std::size_t{1} << 40, std::size_t{1} << 40)) << "two blocks of 1 TiB";
    EXPECT_FALSE(RoomFor(16, SIZE_MAX / 2)) << "half the address space";
    EXPECT_FALSE(RoomFor(SIZE_MAX / 2, 16)) << "half the address space first";
    EXPECT_TRUE(RoomFor(4096, 8192));
}

TEST(GridFitTest, GreyGridsAreGivenOnlyWhenTheGridFits)
{
    struct Case
    {
        int width, height;
        bool fits;
    } const cases[] = {
        {3, 3, true},
        {400, 300, true},
        {2, 9, false}, // too narrow to have an inside
        {9, 2, false},
        {30000, 30000, false}, // the offsets alone need 7.2 GB, over the 32-bit byte count
        {-5, 10, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        int* grey = AllocateGreyGridThatFits(c.width, c.height);
        EXPECT_EQ(grey != nullptr, c.fits);
        if (grey)
        {
            // The whole grid is writable.
            grey[0] = 1;
            grey[c.width * c.height - 1] = 2;
        }
        delete[] grey;
    }
}

// The range found while converting is the range of what was written, border
// included, for the window's RGB and the page's RGBA pixels; each level is the
// pixel's mean.
TEST(GridFitTest, GreyLevelsAndTheirRangeInOnePass)
{
    std::mt19937 random(7);
    for (const int bytes : {3, 4})
        for (const auto& [width, height] : {std::pair{3, 3}, std::pair{17, 5}, std::pair{4, 31}, std::pair{64, 64}})
        {
            SCOPED_TRACE(testing::Message() << width << " x " << height << ", " << bytes << " bytes a pixel");
            std::vector<unsigned char> pixels(static_cast<size_t>(bytes) * width * height);
            for (unsigned char& channel : pixels)
                channel = static_cast<unsigned char>(random() % 256);
            std::vector<int> grey(static_cast<size_t>(width) * height, -1);
            const GreyRange range = GreyLevelsOfPixels(pixels.data(), width, height, bytes, grey.data());
            const auto [lowest, highest] = std::minmax_element(grey.begin(), grey.end());
            EXPECT_EQ(range.lowest, *lowest);
            EXPECT_EQ(range.highest, *highest);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                {
                    const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                    const unsigned char* p = &pixels[static_cast<size_t>(bytes) * (y * width + x)];
                    ASSERT_EQ(grey[y * width + x], border ? 0 : (p[0] + p[1] + p[2]) / 3) << x << ", " << y;
                }
        }
}

// A new input of as many cells as the grid goes into the grid's own array,
// which installing keeps; any other size gets an array of its own.
TEST(GridFitTest, NewInputOfTheGridsCellCountReusesItsArray)
{
    InstallGreyGrid(6, 4, std::vector<int>(24, 0));
    int* const current = theDemo.greyImage;
    EXPECT_EQ(GreyGridForNewInput(4, 6), current);
    EXPECT_EQ(GreyGridForNewInput(6, 4), current);
    std::fill(current, current + 24, 0);
    current[7] = 9;
    InstallGreyGrid(4, 6, current, {0, 9});
    EXPECT_EQ(theDemo.greyImage, current);
    EXPECT_EQ(theDemo.gridWidth, 4);
    EXPECT_EQ(theDemo.greyMax, 9);

    int* const other = GreyGridForNewInput(5, 5);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, current);
    std::fill(other, other + 25, 0);
    InstallGreyGrid(5, 5, other, {0, 0});
    EXPECT_EQ(theDemo.greyImage, other);
    EXPECT_EQ(GreyGridForNewInput(2, 12), nullptr) << "too narrow, whatever its cell count";
}

// The state's sizes can change before its arrays follow (the start-up values
// do): the grey array's own length decides whether a new input goes into it.
TEST(GridFitTest, TheGreyArraysOwnLengthDecidesItsReuse)
{
    InstallGreyGrid(8, 5, std::vector<int>(40, 0));
    ApplyStartupValues();
    const int W = theDemo.gridWidth, H = theDemo.gridHeight;
    ASSERT_NE(W * H, 40);
    int* const fresh = GreyGridForNewInput(W, H);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, theDemo.greyImage) << "a grid of the sizes' cells does not fit the 40-cell array";
    delete[] fresh;
    EXPECT_EQ(GreyGridForNewInput(10, 4), theDemo.greyImage);

    // A pattern's array, which the engine allocates, is known as well.
    MakeInputImage();
    EXPECT_EQ(GreyArrayCells(), static_cast<long long>(W) * H);
    EXPECT_EQ(GreyGridForNewInput(H, W), theDemo.greyImage);
}
} // namespace
