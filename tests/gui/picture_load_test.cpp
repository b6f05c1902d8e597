#include "picture_fixture.h"

#include <wx/choice.h>
#include <wx/slider.h>

#include <algorithm>
#include <cstdlib>

namespace
{
int GreyAt(int x, int y) { return theDemo.greyImage[y * theDemo.gridWidth + x]; }

wxImage SmallColourPicture() { return ColourPicture(7, 5); }

// JPEG keeps flat 8 x 8 blocks nearly exact: four blocks of grey on 16 x 16.
wxImage BlockPicture()
{
    wxImage image(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            const auto v = static_cast<unsigned char>(x < 8 ? (y < 8 ? 40 : 120) : (y < 8 ? 200 : 90));
            image.SetRGB(x, y, v, v, v);
        }
    return image;
}

struct FormatCase
{
    const char* name;
    int filter;
    const char* file;
    wxImage (*picture)();
    int tolerance; // of a decoded grey level: 0 for the lossless formats
};

class LoadFormatTest : public PictureTest, public ::testing::WithParamInterface<FormatCase>
{
};

// One cell per pixel, the mean of its channels, a border of 0, and the
// threshold half way up the picture's grey levels.
TEST_P(LoadFormatTest, PictureBecomesTheInputGrid)
{
    const FormatCase c = GetParam();
    const wxImage picture = c.picture();
    const std::string path = PathOf(c.file);
    WritePicture(picture, path, FilterType(c.filter));
    ASSERT_TRUE(ClickDemoButton());
    const wxSize view(theDemo.canvasWidth, theDemo.canvasHeight);

    Load(path, c.filter);
    EXPECT_EQ(DialogCalls(), 1);
    EXPECT_FALSE(LastDialogWasSave());
    ASSERT_NO_FATAL_FAILURE(ExpectPictureLoaded(picture, c.tolerance));
    const int W = picture.GetWidth();
    const int H = picture.GetHeight();
    EXPECT_EQ(wxSize(theDemo.canvasWidth, theDemo.canvasHeight), view) << "the view keeps its pixel size";

    // The view shows the thresholded picture over its whole area.
    const std::vector<unsigned char> pixels = ViewPixels();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const bool inside = GreyAt(x, y) > theDemo.threshold;
            const float grey = inside ? 0.6f : 0.8f;
            EXPECT_TRUE(Near(CellPixel(pixels, x, y), grey, grey, grey)) << "view of cell (" << x << ", " << y << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(Formats, LoadFormatTest,
                         ::testing::Values(FormatCase{"WindowsBitmap", 0, "picture.bmp", SmallColourPicture, 0},
                                           FormatCase{"Png", 1, "picture.png", SmallColourPicture, 0},
                                           FormatCase{"Jpeg", 2, "picture.jpg", BlockPicture, 3},
                                           FormatCase{"Tiff", 3, "picture.tiff", SmallColourPicture, 0},
                                           FormatCase{"PixMap", 4, "picture.pnm", SmallColourPicture, 0}),
                         [](const ::testing::TestParamInfo<FormatCase>& p) { return std::string(p.param.name); });

using LoadLevelsTest = PictureTest;

TEST_F(LoadLevelsTest, RedCentreOfAThreeByThreePictureIsEightyFive)
{
    wxImage picture(3, 3);
    picture.SetRGB(wxRect(0, 0, 3, 3), 255, 255, 255);
    picture.SetRGB(1, 1, 255, 0, 0);
    WritePicture(picture, PathOf("red.png"), wxBITMAP_TYPE_PNG);

    Load(PathOf("red.png"), 1);
    ASSERT_EQ(theDemo.gridWidth, 3);
    ASSERT_EQ(theDemo.gridHeight, 3);
    EXPECT_EQ(std::vector<int>(theDemo.greyImage, theDemo.greyImage + 9),
              (std::vector<int>{0, 0, 0, 0, 85, 0, 0, 0, 0}));
    EXPECT_EQ(theDemo.greyMax, 85);
    EXPECT_EQ(theDemo.threshold, 42);
    EXPECT_EQ(theDemo.distanceMap[4], 1);
}

struct LevelsCase
{
    const char* name;
    std::vector<std::vector<int>> rows; // the picture's grey levels, white around
    int greyMax;
    int threshold;
};

class LoadLevelsTableTest : public PictureTest, public ::testing::WithParamInterface<LevelsCase>
{
};

// The threshold and its slider span the picture's grey levels; the border's
// 0 is always the lowest.
TEST_P(LoadLevelsTableTest, ThresholdIsHalfWayUpThePictureLevels)
{
    const LevelsCase c = GetParam();
    WritePicture(GreyPicture(c.rows), PathOf("levels.png"), wxBITMAP_TYPE_PNG);

    Load(PathOf("levels.png"), 1);
    ASSERT_EQ(theDemo.gridWidth, static_cast<int>(c.rows.front().size()));
    EXPECT_EQ(theDemo.greyMin, 0);
    EXPECT_EQ(theDemo.greyMax, c.greyMax);
    EXPECT_EQ(theDemo.threshold, c.threshold);
    EXPECT_EQ(theFrame->m_thresholdSlider->GetMin(), 0);
    // The toolkit's slider cannot show an empty range such as 0 to 0.
    if (c.greyMax > 0)
    {
        EXPECT_EQ(theFrame->m_thresholdSlider->GetMax(), c.greyMax);
    }
    EXPECT_EQ(theFrame->m_thresholdSlider->GetValue(), c.threshold);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LoadLevelsTableTest,
    ::testing::Values(LevelsCase{"TenToTwoHundredOne",
                                 {{255, 255, 255, 255, 255},
                                  {255, 10, 120, 201, 255},
                                  {255, 50, 200, 11, 255},
                                  {255, 255, 255, 255, 255}},
                                 201,
                                 100},
                      // Above the generated patterns' 100: the slider must take its new range first.
                      LevelsCase{"AboveOneHundred", {{0, 0, 0, 0}, {0, 250, 240, 0}, {0, 0, 0, 0}}, 250, 125},
                      LevelsCase{"Black", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 0, 0}),
    [](const ::testing::TestParamInfo<LevelsCase>& p) { return std::string(p.param.name); });

// In "Complete transform" a loaded picture is shown fully transformed.
TEST_F(LoadLevelsTest, CompleteModeTransformsTheLoadedPicture)
{
    SelectChoice(theFrame->m_demoModeChoice, CompleteTransform);
    wxImage picture = GreyPicture(std::vector<std::vector<int>>(9, std::vector<int>(9, 0)));
    picture.SetRGB(4, 4, 250, 250, 250);
    WritePicture(picture, PathOf("dot.bmp"), wxBITMAP_TYPE_BMP);

    Load(PathOf("dot.bmp"), 0);
    EXPECT_TRUE(ControllerIs("Start demo", false, false, 6));
    EXPECT_EQ(StatusText(), SummaryText(ChamferTransform));
    // A single object cell: +5, its direct neighbours -5, its diagonals -9.
    EXPECT_EQ(theDemo.distanceMap[4 * 9 + 4], 5);
    EXPECT_EQ(theDemo.distanceMap[4 * 9 + 3], -5);
    EXPECT_EQ(theDemo.distanceMap[3 * 9 + 3], -9);
    EXPECT_TRUE(Near(CellCentrePixel(4, 4), 0, 0, 0));
}
// The size slider's 400 does not bound a picture.
TEST_F(LoadLevelsTest, PictureWiderThanTheSliderKeepsItsSize)
{
    WritePicture(GreyPicture(std::vector<std::vector<int>>(6, std::vector<int>(420, 160))), PathOf("wide.bmp"),
                 wxBITMAP_TYPE_BMP);
    Load(PathOf("wide.bmp"), 0);
    EXPECT_EQ(theDemo.gridWidth, 420);
    EXPECT_EQ(theDemo.gridHeight, 6);
    EXPECT_EQ(theFrame->m_sizeSlider->GetValue(), 15);
    EXPECT_FALSE(theFrame->m_sizeSlider->IsEnabled());
    // Every cell of the two inner rows is inside; the view shows them across its width.
    EXPECT_EQ(std::count(theDemo.distanceMap, theDemo.distanceMap + 420 * 6, 1), 418 * 4);
    EXPECT_TRUE(Near(CellCentrePixel(400, 3), 0.6f, 0.6f, 0.6f));
}

// The mouse paints a loaded picture's own extremes.
TEST_F(LoadLevelsTest, MousePaintsThePictureLevels)
{
    WritePicture(GreyPicture(std::vector<std::vector<int>>(5, std::vector<int>(5, 201))), PathOf("flat.png"),
                 wxBITMAP_TYPE_PNG);
    Load(PathOf("flat.png"), 1);
    ASSERT_EQ(theDemo.greyMax, 201);

    ASSERT_TRUE(DragInView(MouseButton::Right, {{2, 2}, CellMiddle(2, 2)}));
    EXPECT_EQ(GreyAt(2, 2), 0);
    ASSERT_TRUE(DragInView(MouseButton::Left, {{2, 2}, CellMiddle(2, 2)}));
    EXPECT_EQ(GreyAt(2, 2), 201);
    EXPECT_EQ(theDemo.gridWidth, 5) << "the picture stays the input";
}

// Threshold, transform and demo mode work on the loaded picture; it stays the
// input until another one is chosen.
TEST_F(LoadLevelsTest, OtherSettingsKeepThePicture)
{
    WritePicture(GreyPicture({{0, 0, 0, 0, 0, 0},
                              {0, 30, 90, 150, 210, 0},
                              {0, 60, 120, 180, 240, 0},
                              {0, 0, 0, 0, 0, 0}}),
                 PathOf("ramp.png"), wxBITMAP_TYPE_PNG);
    Load(PathOf("ramp.png"), 1);
    const std::vector<int> picture(theDemo.greyImage, theDemo.greyImage + 24);

    MoveSlider(theFrame->m_thresholdSlider, 200);
    EXPECT_EQ(theDemo.threshold, 200);
    EXPECT_EQ(std::count(theDemo.distanceMap, theDemo.distanceMap + 24, 1), 2) << "only 210 and 240 are above 200";
    SelectChoice(theFrame->m_transformChoice, EuclideanCityBlock);
    SelectChoice(theFrame->m_demoModeChoice, CompleteTransform);
    EXPECT_EQ(theDemo.gridWidth, 6);
    EXPECT_EQ(theDemo.gridHeight, 4);
    EXPECT_EQ(std::vector<int>(theDemo.greyImage, theDemo.greyImage + 24), picture);
    EXPECT_FALSE(theFrame->m_sizeSlider->IsEnabled());
    EXPECT_EQ(theDemo.stage, 8);
}

// Long thin pictures, whose short side would round to no pixel of a view with
// square cells, draw in the window's view at its own size, and the view
// repaints when the threshold moves. The second has as many cells as the
// first: its levels go into the first's grid array, which must not show.
TEST_F(PictureTest, LongThinPicturesDrawAndRepaint)
{
    const wxSize view(theDemo.canvasWidth, theDemo.canvasHeight);
    for (const auto& [w, h] : {std::pair{3601, 3}, std::pair{3, 3601}})
    {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        wxImage picture(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const auto v = static_cast<unsigned char>((x + y) % 40 < 20 ? 220 : 30);
                picture.SetRGB(x, y, v, v, v);
            }
        const std::string path = PathOf("thin.png");
        WritePicture(picture, path, wxBITMAP_TYPE_PNG);
        Load(path, 1);
        ASSERT_NO_FATAL_FAILURE(ExpectPictureLoaded(picture));
        EXPECT_EQ(wxSize(theDemo.canvasWidth, theDemo.canvasHeight), view);
        const std::vector<unsigned char> shown = ViewPixels();
        // The middle of the short axis is inside cells, its edge the border.
        const bool wide = w > h;
        const wxPoint middle(view.x / 2, view.y / 2), edge = wide ? wxPoint(view.x / 2, 1) : wxPoint(1, view.y / 2);
        const auto at = [&shown, &view](wxPoint p) {
            const size_t i = 3 * (static_cast<size_t>(p.y) * view.x + p.x);
            return std::vector<unsigned char>(shown.begin() + i, shown.begin() + i + 3);
        };
        EXPECT_NE(at(middle), at(edge)) << "the inside does not show";

        MoveSlider(theFrame->m_thresholdSlider, 10);
        EXPECT_NE(ViewPixels(), shown) << "the view did not repaint";
    }
}
} // namespace
