#include "engine.h"
#include "error_layer.h"
#include "error_picture.h"
#include "error_raster.h"
#include "transform_error.h"
#include "grid_tool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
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
    // The frame is on the interior's worst cell, where the scans work, not on
    // the ring's larger error, which the border pass makes.
    const RegionFigures regions = MeasureRegions(ErrorsSoFar(theDemo, exact), exact);
    const int x = regions.interior.worstX, y = regions.interior.worstY;
    ASSERT_TRUE(x > 0 && y > 0 && x < 8 && y < 8) << x << ", " << y;
    ASSERT_EQ(regions.ring.worstError, 3);
    EXPECT_TRUE(At(rgb, 450, x * 50 + 1, y * 50 + 25) == (Pixel{0, 0, 0}));
    EXPECT_FALSE(At(rgb, 450, 7 * 50 + 1, 25) == (Pixel{0, 0, 0}));
    EXPECT_FALSE(At(rgb, 450, 4 * 50 + 1, 3 * 50 + 25) == (Pixel{0, 0, 0}));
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

    EXPECT_EQ(RunGridTool({"--exact", "--animate", "exact.gif"}, out, err), ExitBadUsage);
    EXPECT_EQ(err, "dervanel-grid: --exact has no steps to animate; --render draws the exact map, --error --animate "
                   "the error layer\n");
}

// The exact map drawn as the finished transform's map is: on the lopsided
// single pixel (9 x 9, 8-point transform, 50 pixels a cell), cell (3, 3)
// holds -0.9 where the exact distance is -1.1; its mirror (5, 3) holds the
// exact -1.1. In the exact picture (3, 3) is drawn as the transform's
// picture colours (5, 3), and the cells the transform has right are unchanged.
TEST(ErrorPictureTest, ExactMapIsDrawnAsTheFinishedMapIs)
{
    const std::string transformFile = ::testing::TempDir() + "transform.ppm";
    const std::string exactFile = ::testing::TempDir() + "exact.ppm";
    const std::vector<std::string> state = {"--input", "pixel", "--size", "9", "--transform", "euclidean8",
                                            "--view", "450"};
    std::string out, err;
    auto withRender = [&](std::vector<std::string> args, const std::string& file) {
        args.insert(args.end(), {"--render", file});
        return args;
    };
    ASSERT_EQ(RunGridTool(withRender(state, transformFile), out, err), ExitSuccess) << err;
    std::vector<std::string> exactArgs = withRender(state, exactFile);
    exactArgs.push_back("--exact");
    ASSERT_EQ(RunGridTool(exactArgs, out, err), ExitSuccess) << err;
    auto pixels = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return std::vector<unsigned char>(bytes.end() - 3 * 450 * 450, bytes.end());
    };
    const std::vector<unsigned char> transform = pixels(transformFile), exact = pixels(exactFile);
    auto sameCell = [](const std::vector<unsigned char>& a, int ax, int ay, const std::vector<unsigned char>& b,
                       int bx, int by) {
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                if (!(At(a, 450, 50 * ax + x, 50 * ay + y) == At(b, 450, 50 * bx + x, 50 * by + y)))
                    return false;
        return true;
    };
    // Labels sit where each cell's pixels fall; the colour is read clear of them.
    auto colour = [](const std::vector<unsigned char>& rgb, int x, int y) {
        return At(rgb, 450, 50 * x + 44, 50 * y + 44);
    };
    EXPECT_TRUE(colour(exact, 3, 3) == colour(transform, 5, 3));
    EXPECT_FALSE(colour(exact, 3, 3) == colour(transform, 3, 3));
    EXPECT_FALSE(sameCell(exact, 3, 3, transform, 3, 3));
    EXPECT_TRUE(sameCell(exact, 5, 3, transform, 5, 3));
    EXPECT_TRUE(sameCell(exact, 4, 4, transform, 4, 4));
    std::remove(transformFile.c_str());
    std::remove(exactFile.c_str());
}
} // namespace
