#include "engine.h"
#include "error_layer.h"
#include "error_picture.h"
#include "grid_tool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{
struct Pixel
{
    unsigned char r, g, b;
    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator==(const LayerColour& o) const { return r == o.r && g == o.g && b == o.b; }
};

Pixel At(const std::vector<unsigned char>& rgb, int width, int x, int y)
{
    const unsigned char* p = &rgb[3 * (static_cast<size_t>(y) * width + x)];
    return {p[0], p[1], p[2]};
}

// The single pixel on a 9 x 9 grid, 8-point transform, in a 450-pixel view:
// 50 pixels a cell. Cell (3, 3) is 0.2 pixel too near, (4, 3) exact, and the
// worst cell, (7, 0), 0.3 too far, has the black frame.
TEST(ErrorPictureTest, CellsTakeTheScaleAndTheWorstIsFramed)
{
    ApplyStartupValues();
    theDemo.gridWidth = theDemo.gridHeight = 9;
    theDemo.inputPattern = SinglePixelInput;
    theDemo.transformType = EuclideanChamfer;
    theDemo.demoMode = CompleteTransform;
    MakeInputImage();
    ResetTransform();
    const ExactDistanceMap exact =
        ExactSignedDistance(9, 9, InsideCells(9, 9, theDemo.greyImage, theDemo.threshold));
    const std::vector<unsigned char> rgb = ErrorPicture(theDemo, exact, 450, 450);
    ASSERT_EQ(rgb.size(), 3u * 450 * (450 + ErrorLegendHeight));

    // A few pixels in from a cell's top-left corner: past the grid line and
    // the frame, clear of the label.
    auto cellColour = [&](int x, int y) { return At(rgb, 450, 50 * x + 5, 50 * y + 5); };
    EXPECT_TRUE(cellColour(3, 3) == ErrorColour(-2));
    EXPECT_TRUE(cellColour(4, 3) == ErrorColour(0));
    EXPECT_TRUE(cellColour(7, 0) == ErrorColour(3));
    EXPECT_TRUE(At(rgb, 450, 7 * 50 + 1, 25) == (Pixel{0, 0, 0}));
    EXPECT_FALSE(At(rgb, 450, 3 * 50 + 1, 3 * 50 + 25) == (Pixel{0, 0, 0}));
}

TEST(ErrorPictureTest, ScaleIsNeutralAtZeroAndFullFromOnePixel)
{
    const LayerColour zero = ErrorColour(0), over = ErrorColour(ErrorColourFullTenths),
                      under = ErrorColour(-ErrorColourFullTenths);
    EXPECT_TRUE(zero.r == zero.g && zero.g == zero.b);
    EXPECT_GT(over.r, over.b);  // orange
    EXPECT_GT(under.b, under.g); // purple
    const LayerColour beyond = ErrorColour(40);
    EXPECT_TRUE(beyond.r == over.r && beyond.g == over.g && beyond.b == over.b);
    const LayerColour half = ErrorColour(5);
    EXPECT_GT(half.b, over.b);
}

TEST(ErrorPictureTest, DistanceSoFarReadsEveryStage)
{
    struct Case
    {
        int value, transformType, stage;
        bool holds;
        int tenths;
    };
    const Case cases[] = {
        {1, ChamferTransform, ResetStage, false, 0},          // signs only
        {-LargeValue, ChamferTransform, 3, false, 0},         // not reached
        {-23, ChamferTransform, 3, true, -23},                // a distance already
        {-125, EuclideanChamfer, 4, true, -11},               // squared length
        {125, EuclideanChamfer, Euclidean::Complete, true, 125}, // rooted at the end
    };
    for (const Case& c : cases)
    {
        int tenths = 0;
        EXPECT_EQ(DistanceSoFar(c.value, c.transformType, c.stage, tenths), c.holds) << c.value;
        if (c.holds)
        {
            EXPECT_EQ(tenths, c.tenths) << c.value;
        }
    }
}

TEST(ErrorPictureTest, ToolDrawsTheLayerOnlyForError)
{
    const std::string gif = ::testing::TempDir() + "error-layer.gif";
    std::string out, err;
    EXPECT_EQ(RunGridTool({"--error", "--size", "5", "--input", "pixel", "--view", "100", "--animate", gif}, out, err),
              ExitSuccess)
        << err;
    std::ifstream written(gif, std::ios::binary | std::ios::ate);
    EXPECT_GT(static_cast<long>(written.tellg()), 0);
    std::remove(gif.c_str());

    EXPECT_EQ(RunGridTool({"--exact", "--render", "exact.png"}, out, err), ExitBadUsage);
    EXPECT_EQ(err, "dervanel-grid: --exact prints the exact map; only --error draws a layer of its own\n");
}
} // namespace
