#include "cell_raster.h"
#include "view_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
// Without a GL context the raster stores a colour component as Mesa does:
// the component times 255 in single precision, rounded to nearest, ties to
// even. Pictures made without a window then match the window's own.
TEST(ViewPictureTest, ColourBytesRoundTheSinglePrecisionProduct)
{
    CellRaster raster;
    std::mt19937 random(12);
    std::uniform_real_distribution<float> component(0.0f, 1.0f);
    for (int i = 0; i < 100000; ++i)
    {
        const float f = component(random);
        ASSERT_EQ(raster.ColourByte(f), static_cast<int>(std::nearbyint(f * 255.0f))) << f;
    }
    // Right at each level's edge, where drivers differ.
    for (int n = 1; n < 256; ++n)
    {
        const float edge = (static_cast<float>(n) - 0.5f) / 255.0f;
        for (float f : {std::nextafter(edge, 0.0f), edge, std::nextafter(edge, 1.0f)})
            ASSERT_EQ(raster.ColourByte(f), static_cast<int>(std::nearbyint(f * 255.0f))) << n << " " << f;
    }
}

// The raster keeps GL's order (bottom row first, 0xAARRGGBB words); a
// picture starts with the top row and holds red, green, blue bytes.
TEST(ViewPictureTest, PictureIsUprightRgb)
{
    const std::vector<std::uint32_t> raster{0xff010203u, 0xff040506u, 0xff0a0b0cu, 0xff0d0e0fu};
    unsigned char rgb[12];
    RasterToPicture(raster, 2, 2, rgb);
    const unsigned char expected[12] = {10, 11, 12, 13, 14, 15, 1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(std::equal(rgb, rgb + 12, expected));
}
} // namespace
