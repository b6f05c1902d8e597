/*
 * Stops a single-step demo at a chosen scan position and checks the colour of every cell in the
 * view. Each case names the transform, the stage, the scan cell and the neighbours compared there;
 * the test steps to that point, lists the cells that should stand out and reads the view once.
 * Cells outside the list must keep their plain distance colour and have no label, so a stray
 * highlight fails as well as a lacking one.
 */
#include "case_names.h"
#include "render_checks.h"

#include <wx/choice.h>

#include <algorithm>
#include <vector>

namespace
{
struct Offset
{
    // Row 0 is at the top of the view, so a dy of -1 means the row above.
    int dx, dy;
};

// A single-step demo stopped with the scan at (scanX, scanY) in `stage`; the
// cells the step compares the scan cell with, relative to it.
struct HighlightCase
{
    const char* name;
    int transformType;
    int stage;
    int scanX, scanY;
    // When false, the scan cell too must show its plain colour; scanX and scanY still tell
    // StepDemoTo where to stop.
    bool scanCellShown;
    std::vector<Offset> neighbours;
};

// The forward lists hold the cell to the left and cells of the row above; the backward lists
// mirror them through the scan cell. The chamfer lists add the two diagonals.
const std::vector<Offset> forwardChamfer{{-1, 0}, {0, -1}, {-1, -1}, {1, -1}};
const std::vector<Offset> forwardCityBlock{{-1, 0}, {0, -1}};
const std::vector<Offset> backwardChamfer{{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
const std::vector<Offset> backwardCityBlock{{1, 0}, {0, 1}};

// The scan positions with neighbours keep off the grid's border, so each neighbour is a real cell.
// ChamferForward at (5, 4), for example, picks out (4, 4), (5, 3), (4, 3) and (6, 3) besides the
// scan cell.
const HighlightCase cases[] = {
    {"ChamferForward", ChamferTransform, Weighted::ForwardScan, 5, 4, true, forwardChamfer},
    {"CityBlockForward", CityBlockTransform, Weighted::ForwardScan, 5, 4, true, forwardCityBlock},
    {"ChamferBackward", ChamferTransform, Weighted::BackwardScan, 9, 10, true, backwardChamfer},
    {"CityBlockBackward", CityBlockTransform, Weighted::BackwardScan, 9, 10, true, backwardCityBlock},
    {"EuclideanChamferForward", EuclideanChamfer, Euclidean::ForwardRowScan, 5, 4, true, forwardChamfer},
    {"EuclideanCityBlockForward", EuclideanCityBlock, Euclidean::ForwardRowScan, 5, 4, true, forwardCityBlock},
    {"EuclideanForwardReturn", EuclideanChamfer, Euclidean::ForwardRowReturn, 7, 3, true, {{1, 0}}},
    {"EuclideanChamferBackward", EuclideanChamfer, Euclidean::BackwardRowScan, 7, 10, true, backwardChamfer},
    {"EuclideanCityBlockBackward", EuclideanCityBlock, Euclidean::BackwardRowScan, 7, 10, true, backwardCityBlock},
    {"EuclideanBackwardReturn", EuclideanCityBlock, Euclidean::BackwardRowReturn, 7, 10, true, {{-1, 0}}},
    // Just seeded, before the scan starts: nothing is picked out.
    {"SeededChamfer", ChamferTransform, Weighted::Seeded, 0, 0, false, {}},
    {"SeededEuclidean", EuclideanChamfer, Euclidean::Seeded, 0, 0, false, {}},
};

class RenderHighlightTest : public WindowTest, public ::testing::WithParamInterface<HighlightCase>
{
};

// The upper part of a cell, where a highlighted cell's label goes and the
// cell's own text never reaches.
PixelRect LabelArea(int x, int y)
{
    PixelRect area = CellInterior(x, y);
    // Multiplying before dividing matters in integers, as 2 / 5 alone is 0. An interior from row
    // 41 to 79 gives 41 + 76 / 5, so the area ends at row 56.
    area.bottom = area.top + (area.bottom - area.top) * 2 / 5;
    return area;
}

TEST_P(RenderHighlightTest, ScanCellAndComparedNeighboursArePickedOutInGrey)
{
    const HighlightCase& c = GetParam();
    SelectChoice(theFrame->m_transformChoice, c.transformType);
    ASSERT_TRUE(StepDemoTo(c.stage, c.scanX, c.scanY));

    std::vector<std::pair<int, int>> picked; // cells and their grey
    if (c.scanCellShown)
        picked.emplace_back(c.scanX, c.scanY);
    for (const Offset& n : c.neighbours)
        picked.emplace_back(c.scanX + n.dx, c.scanY + n.dy);

    const Pixels pixels = ViewPixels();
    const float scale = ColourScale(theDemo.gridWidth, theDemo.gridHeight);
    for (int y = 0; y < theDemo.gridHeight; ++y)
        for (int x = 0; x < theDemo.gridWidth; ++x)
        {
            SCOPED_TRACE(::testing::Message() << "cell " << x << "," << y);
            const wxPoint centre = CellCentre(x, y);
            const Rgb shown = PixelAt(pixels, centre.x, centre.y);
            const bool isPicked = std::find(picked.begin(), picked.end(), std::make_pair(x, y)) != picked.end();
            const bool isScanCell = c.scanCellShown && x == c.scanX && y == c.scanY;
            // The scan cell is in the picked list as well, so it must be tested first or it would
            // be expected in the neighbours' lighter grey.
            if (isScanCell)
            {
                EXPECT_TRUE(Near(shown, 0.6f, 0.6f, 0.6f)) << shown.r << "," << shown.g << "," << shown.b;
            }
            else if (isPicked)
            {
                EXPECT_TRUE(Near(shown, 0.8f, 0.8f, 0.8f)) << shown.r << "," << shown.g << "," << shown.b;
            }
            else
            {
                // CellColour is given no scan position, so this is the colour without a highlight;
                // RuleColour would take the expected highlight from the drawing rules themselves.
                const Colour base = CellColour(theDemo.distanceMap[y * theDemo.gridWidth + x], theDemo.transformType,
                                               theDemo.stage, scale);
                EXPECT_TRUE(Near(shown, base.r, base.g, base.b)) << shown.r << "," << shown.g << "," << shown.b;
            }
            // Only the picked-out cells carry a label in their upper part.
            EXPECT_EQ(CountWhite(pixels, LabelArea(x, y)) > 0, isPicked);
        }
}

INSTANTIATE_TEST_SUITE_P(ScanSteps, RenderHighlightTest, ::testing::ValuesIn(cases), CaseName());
} // namespace
