#include "window_fixture.h"

#include "euclidean.h"
#include "input_patterns.h"
#include "render_rules.h"
#include "transform_steps.h"
#include "view_geometry.h"
#include "weighted.h"

#include <cmath>
#include <random>

namespace
{
// The cell-raster paint must show what the plain drawing of one square per
// cell shows, to the pixel: also where a cell edge lies within a hair of a
// pixel centre.
struct PathCase
{
    const char* name;
    int width, height; // grid size
    int transformType;
    int demoMode;
    int steps;    // demo steps after the reset, to catch a scan highlight
    bool noise;   // random grey levels instead of the circular pattern
    wxSize view;  // canvas client size to ask for, or default
};

class RenderPathsTest : public WindowTest, public ::testing::WithParamInterface<PathCase>
{
protected:
    void TearDown() override
    {
        MyGLCanvas::UseCellRaster(true);
        WindowTest::TearDown();
    }
};

// The world coordinate under the centre of pixel i (of `pixels`) along an
// axis of `cells` cells, in exact arithmetic.
double WorldAtPixelCentre(int i, int pixels, int cells)
{
    return (i + 0.5) * (cells + 2 * ViewMargin) / pixels - ViewMargin;
}

// In some frames with text (here those of the 25 x 25 and 20 x 20 grids of
// random greys), Mesa stores the plain path's flat cell colours truncated, where
// the cell raster rounds them to the nearest level as Mesa does in every
// other frame. Such a pixel lies inside a cell and shows the cell's colour,
// each channel equal in both paths or, where the exact level has a fraction
// of one half or more, one level lower in the plain path. Any other
// difference is a fault. Pixel (x, row) counts rows from the bottom.
bool TruncatedCellColour(const unsigned char* plain, const unsigned char* raster, int x, int row)
{
    const int W = theDemo.gridWidth;
    const int H = theDemo.gridHeight;
    const int column = static_cast<int>(std::floor(WorldAtPixelCentre(x, theDemo.canvasWidth, W)));
    const int band = static_cast<int>(std::floor(WorldAtPixelCentre(row, theDemo.canvasHeight, H)));
    if (column < 0 || column >= W || band < 0 || band >= H)
        return false;
    const Colour colour = ShownCellColour(theDemo, column, H - 1 - band, ColourScale(W, H));
    const float components[3] = {colour.r, colour.g, colour.b};
    for (int k = 0; k < 3; ++k)
    {
        const int truncatedLevel = static_cast<int>(components[k] * 255.0f);
        const int nearestLevel = static_cast<int>(components[k] * 255.0f + 0.5f);
        if (plain[k] != raster[k] &&
            !(nearestLevel != truncatedLevel && plain[k] == truncatedLevel && raster[k] == nearestLevel))
            return false;
    }
    return true;
}

void BuildGrid(const PathCase& c)
{
    theDemo.gridWidth = c.width;
    theDemo.gridHeight = c.height;
    theDemo.transformType = c.transformType;
    theDemo.demoMode = c.demoMode;
    MakeInputImage();
    if (c.noise)
    {
        std::mt19937 random(c.width * 7919 + c.height);
        std::uniform_int_distribution<int> grey(0, 100);
        for (int y = 1; y < c.height - 1; ++y)
            for (int x = 1; x < c.width - 1; ++x)
                theDemo.greyImage[x + c.width * y] = grey(random);
    }
    ResetTransform();
    for (int i = 0; i < c.steps; ++i)
        IsEuclidean(c.transformType) ? StepEuclideanTransform() : StepWeightedTransform();
}

TEST_P(RenderPathsTest, CellRasterMatchesPlainSquares)
{
    const PathCase& c = GetParam();
    if (c.view != wxDefaultSize)
    {
        ASSERT_TRUE(SetViewClientSize(c.view))
            << theCanvas->GetClientSize().x << " x " << theCanvas->GetClientSize().y;
    }
    BuildGrid(c);
    theCanvas->ResizeView(theDemo.canvasWidth, theDemo.canvasHeight);

    MyGLCanvas::UseCellRaster(false);
    theCanvas->Refresh(false);
    theCanvas->Update();
    const std::vector<unsigned char> plain = ViewPixels();
    MyGLCanvas::UseCellRaster(true);
    const std::vector<unsigned char> raster = ViewPixels();
    ASSERT_EQ(plain.size(), raster.size());

    const int W = theDemo.canvasWidth;
    const int H = theDemo.canvasHeight;
    const bool text = ChooseFont(CellSize(W, H, theDemo.gridWidth, theDemo.gridHeight),
                                 ShowsOffsets(theDemo.transformType, theDemo.stage)) != 0;
    int truncated = 0;
    int differing = 0;
    std::string first;
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            const size_t i = 3 * (static_cast<size_t>(y) * W + x);
            if (plain[i] == raster[i] && plain[i + 1] == raster[i + 1] && plain[i + 2] == raster[i + 2])
                continue;
            // Rows of the read-back view count from the top; the grid's world
            // rows from the bottom, as GL places them.
            if (text && TruncatedCellColour(&plain[i], &raster[i], x, H - 1 - y))
            {
                ++truncated;
                continue;
            }
            if (differing++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): plain " + std::to_string(plain[i]) +
                        "," + std::to_string(plain[i + 1]) + "," + std::to_string(plain[i + 2]) + " raster " +
                        std::to_string(raster[i]) + "," + std::to_string(raster[i + 1]) + "," +
                        std::to_string(raster[i + 2]);
        }
    }
    EXPECT_EQ(differing, 0) << "first at " << first;
    RecordProperty("truncatedPixels", truncated);
}

const wxSize DefaultView = wxDefaultSize;

INSTANTIATE_TEST_SUITE_P(
    Grids, RenderPathsTest,
    ::testing::Values(PathCase{"Complete30", 30, 30, ChamferTransform, CompleteTransform, 0, false, DefaultView},
                      PathCase{"Complete400", 400, 400, EuclideanChamfer, CompleteTransform, 0, false, DefaultView},
                      PathCase{"Noise97", 97, 97, CityBlockTransform, CompleteTransform, 0, true, DefaultView},
                      PathCase{"WeightedScan", 50, 50, ChamferTransform, SingleStepDemo, 900, false, DefaultView},
                      PathCase{"EuclideanScan", 45, 45, EuclideanChamfer, SingleStepDemo, 3000, true, DefaultView},
                      PathCase{"StageOne", 64, 64, EuclideanCityBlock, SingleStepDemo, 0, false, DefaultView},
                      PathCase{"NonSquare", 150, 40, ChamferTransform, CompleteTransform, 0, true, DefaultView},
                      PathCase{"OddView", 77, 53, EuclideanChamfer, CompleteTransform, 0, true, wxSize(601, 533)},
                      PathCase{"Picture", 1000, 700, CityBlockTransform, CompleteTransform, 0, true, DefaultView},
                      // With text and grid lines.
                      PathCase{"Text15", 15, 15, ChamferTransform, CompleteTransform, 0, false, DefaultView},
                      PathCase{"TextStageOne", 12, 12, CityBlockTransform, SingleStepDemo, 0, false, DefaultView},
                      PathCase{"TextWeightedScan", 15, 15, ChamferTransform, SingleStepDemo, 120, false, DefaultView},
                      PathCase{"TextOffsets", 10, 10, EuclideanChamfer, SingleStepDemo, 40, false, DefaultView},
                      PathCase{"TextBackwardScan", 8, 9, EuclideanChamfer, SingleStepDemo, 150, true, DefaultView},
                      PathCase{"TextSmallFont", 25, 25, ChamferTransform, CompleteTransform, 0, true, DefaultView},
                      PathCase{"TextLargeFont", 6, 7, EuclideanCityBlock, CompleteTransform, 0, false, DefaultView},
                      PathCase{"TextOddView", 13, 11, ChamferTransform, CompleteTransform, 0, true, wxSize(601, 533)},
                      // Views where label positions come out whole pixels in exact arithmetic.
                      PathCase{"TextWholeRaster10", 10, 10, ChamferTransform, CompleteTransform, 0, false,
                               wxSize(501, 600)},
                      PathCase{"TextWholeRaster20", 20, 20, ChamferTransform, CompleteTransform, 0, true,
                               wxSize(1001, 700)},
                      // Edge 1 lies on the centre of pixel 2 on both axes, so GL
                      // fills that pixel with cell 1; glOrtho's terms rounded from
                      // double would put the edge 1/256 pixel right of it.
                      PathCase{"EdgeBesidePixelCentre", 46, 46, CityBlockTransform, CompleteTransform, 0, true,
                               wxSize(114, 114)}),
    [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });
} // namespace
