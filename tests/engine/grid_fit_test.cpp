#include "grid_fit.h"

#include <gtest/gtest.h>

#include <cstdint>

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
} // namespace
