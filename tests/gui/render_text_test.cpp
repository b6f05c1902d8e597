#include "case_names.h"
#include "render_checks.h"
#include "text_glyphs.h"

#include <wx/choice.h>
#include <wx/slider.h>

#include <algorithm>
#include <climits>

namespace
{
// Cell size decides the text font; showing Euclidean offsets needs bigger
// cells. The view is 600 pixels wide and higher than that, so the cell size
// is 600 / grid size.
struct TextCase
{
    const char* name;
    int gridSize;
    int transformType;
    int stage; // 1, or 3 to show Euclidean offsets
    int cellSize;
    int font; // 0: no text and no grid lines
};

const TextCase textCases[] = {
    {"Weighted14", 14, ChamferTransform, 1, 42, 7},
    {"Weighted15", 15, ChamferTransform, 1, 40, 6},
    {"Weighted22", 22, ChamferTransform, 1, 27, 6},
    {"Weighted23", 23, ChamferTransform, 1, 26, 5},
    {"Weighted28", 28, CityBlockTransform, 1, 21, 5},
    {"EuclideanValues20", 20, EuclideanChamfer, 1, 30, 6},
    {"EuclideanOffsets10", 10, EuclideanChamfer, 3, 60, 6},
    {"EuclideanOffsets14", 14, EuclideanChamfer, 3, 42, 6},
    {"EuclideanOffsets15", 15, EuclideanCityBlock, 3, 40, 5},
    {"EuclideanOffsets19", 19, EuclideanChamfer, 3, 31, 5},
};

const TextCase noTextCases[] = {
    {"Weighted29", 29, ChamferTransform, 1, 20, 0},
    {"Weighted30", 30, CityBlockTransform, 1, 20, 0},
    {"WeightedLargest", 400, ChamferTransform, 1, 1, 0},
    {"EuclideanOffsets20", 20, EuclideanChamfer, 3, 30, 0},
};

class RenderTextTest : public WindowTest, public ::testing::WithParamInterface<TextCase>
{
protected:
    void SetUpCase(const TextCase& c)
    {
        SelectChoice(theFrame->m_transformChoice, c.transformType);
        MoveSlider(theFrame->m_sizeSlider, c.gridSize);
        ASSERT_EQ(theDemo.gridWidth, c.gridSize);
        if (c.stage == 3)
        {
            ASSERT_TRUE(StepDemoTo(3, 1, 1));
        }
        ASSERT_EQ(theDemo.stage, c.stage);
        ASSERT_EQ(CellSize(theDemo.canvasWidth, theDemo.canvasHeight, c.gridSize, c.gridSize), c.cellSize);
    }
};

// The lower part of a cell, where its own text is written.
PixelRect TextArea(int x, int y)
{
    PixelRect area = CellInterior(x, y);
    area.top = area.bottom - (area.bottom - area.top) / 2;
    return area;
}

// First and last column of white pixels in an area of the view.
InkColumns WhiteColumns(const Pixels& pixels, PixelRect area)
{
    InkColumns ink{INT_MAX, INT_MIN};
    for (int x = area.left; x <= area.right; ++x)
        if (CountWhite(pixels, {x, area.top, x, area.bottom}) > 0)
        {
            ink.first = std::min(ink.first, x);
            ink.last = std::max(ink.last, x);
        }
    return ink;
}

TEST_P(RenderTextTest, CellsCarryTheirTextInTheChosenFont)
{
    const TextCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SetUpCase(c));
    const Pixels pixels = ViewPixels();
    const BitmapFont& font = *FindBitmapFont(c.font);

    int measured = 0;
    for (int y = 0; y < theDemo.gridHeight; ++y)
        for (int x = 0; x < theDemo.gridWidth; ++x)
        {
            SCOPED_TRACE(::testing::Message() << "cell " << x << "," << y);
            const PixelRect area = TextArea(x, y);
            ASSERT_GT(CountWhite(pixels, area), 0);
            // Where the whole text fits in the cell, its width tells the font.
            const std::string text = CellText(theDemo, x, y);
            const InkColumns wanted = TextInk(font, text);
            if (wanted.last + 3 < area.right - area.left)
            {
                EXPECT_EQ(WhiteColumns(pixels, area).Width(), wanted.Width()) << '"' << text << '"';
                ++measured;
            }
        }
    if (c.stage == 1)
    {
        EXPECT_GT(measured, 0);
    }
}

TEST_P(RenderTextTest, GridLinesRunAlongEveryCellEdgeAndTheViewsBorder)
{
    const TextCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SetUpCase(c));
    const Pixels pixels = ViewPixels();
    const int W = theDemo.canvasWidth;
    const int H = theDemo.canvasHeight;

    // The outermost lines lie just inside the view. A line's last pixel is
    // not drawn, so one corner of the view may stay dark.
    EXPECT_GE(CountWhite(pixels, {0, 0, 0, H - 1}), H - 1);
    EXPECT_GE(CountWhite(pixels, {W - 1, 0, W - 1, H - 1}), H - 1);
    EXPECT_GE(CountWhite(pixels, {0, 0, W - 1, 0}), W - 1);
    EXPECT_GE(CountWhite(pixels, {0, H - 1, W - 1, H - 1}), W - 1);

    // Inner lines, checked where they cross the middle of each cell.
    for (int j = 1; j < theDemo.gridWidth; ++j)
        for (int y = 0; y < theDemo.gridHeight; ++y)
        {
            const int row = CellCentre(0, y).y;
            const PixelSpan columns = GridLineColumns(j);
            EXPECT_GT(CountWhite(pixels, {columns.first, row, columns.last, row}), 0) << "line x=" << j << " row " << y;
        }
    for (int i = 1; i < theDemo.gridHeight; ++i)
        for (int x = 0; x < theDemo.gridWidth; ++x)
        {
            const int column = CellCentre(x, 0).x;
            const PixelSpan rows = GridLineRows(i);
            EXPECT_GT(CountWhite(pixels, {column, rows.first, column, rows.last}), 0)
                << "line y=" << i << " column " << x;
        }
}

using RenderNoTextTest = RenderTextTest;

TEST_P(RenderNoTextTest, SmallCellsShowNeitherTextNorGridLines)
{
    const TextCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SetUpCase(c));
    const Pixels pixels = ViewPixels();
    EXPECT_EQ(CountWhite(pixels, {0, 0, theDemo.canvasWidth - 1, theDemo.canvasHeight - 1}), 0);
    // Cell centres are only well defined in cells several pixels across.
    if (c.cellSize >= 10)
    {
        EXPECT_EQ(CellsOffTheRules(pixels), "");
    }
}

// In "Complete transform" a paint that finds an unfinished Euclidean
// transform finishes it before drawing, but chooses the font from the stage it
// found: on a 20 x 20 grid the offsets of stages 2 to 7 leave no room for text,
// while the finished values would be written in font 6.
using RenderCompletingPaintTest = WindowTest;

TEST_F(RenderCompletingPaintTest, FontFollowsTheStageTheDrawingFound)
{
    struct StageStart
    {
        int stage, scanX, scanY;
    };
    const StageStart starts[] = {{2, 0, 0}, {3, 1, 1}, {4, 18, 1}, {5, 18, 18}, {6, 1, 18}, {7, 18, 0}};
    const PixelRect view{0, 0, theDemo.canvasWidth - 1, theDemo.canvasHeight - 1};
    SelectChoice(theFrame->m_transformChoice, EuclideanChamfer);
    MoveSlider(theFrame->m_sizeSlider, 20);
    ASSERT_EQ(ChooseFont(CellSize(view.right + 1, view.bottom + 1, 20, 20), true), 0);
    ASSERT_EQ(ChooseFont(CellSize(view.right + 1, view.bottom + 1, 20, 20), false), 6);
    for (const StageStart& start : starts)
    {
        SCOPED_TRACE("stage " + std::to_string(start.stage));
        SelectChoice(theFrame->m_demoModeChoice, SingleStepDemo);
        ASSERT_TRUE(StepDemoTo(start.stage, start.scanX, start.scanY));
        // The mode as the paint may find it, without the reset a change of
        // the choice makes.
        theDemo.demoMode = CompleteTransform;
        theCanvas->Refresh(false);
        theCanvas->Update();
        EXPECT_EQ(theDemo.stage, Euclidean::Complete);
        EXPECT_EQ(CountWhite(ViewPixels(), view), 0) << "text drawn in the font of the finished stage";

        theCanvas->Refresh(false);
        theCanvas->Update();
        EXPECT_GT(CountWhite(ViewPixels(), view), 0) << "the finished transform shows no text";
    }
}

INSTANTIATE_TEST_SUITE_P(CellSizes, RenderTextTest, ::testing::ValuesIn(textCases), CaseName());
INSTANTIATE_TEST_SUITE_P(CellSizes, RenderNoTextTest, ::testing::ValuesIn(noTextCases), CaseName());
} // namespace
