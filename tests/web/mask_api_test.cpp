// The page core's chamfer masks (web/core/mask_api.h) natively: weights the
// tool refuses are refused here too and change nothing, a mask lasts through
// resets and moves along the timeline, and every picture and measure reads a
// mask's values as lengths.
#include "dervanel_core.h"
#include "error_api.h"
#include "lesson_api.h"
#include "mask_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Drives the page core through its C calls and compares the state before and after. The tests
// share demo 0, so those that depend on its state begin with StartChamfer, and the helpers take
// snapshots of the mask, cells or picture as vectors that outlast later calls. Setting a mask
// restarts the transform, so a test that wants a finished map again calls dervanel_finish_paint
// after each dervanel_mask_set. Demos made by handle are freed by the test that made them.
const int ChamferTransform = 1;
const int SingleStepDemo = 1;
const int CompleteTransform = 0;

// Reads the three weights only. Index 3, which tells whether the demo has a mask of its own, is
// checked separately where it matters.
std::vector<int> Mask(int demo = 0)
{
    return {dervanel_mask_get(demo, 0), dervanel_mask_get(demo, 1), dervanel_mask_get(demo, 2)};
}

// Goes row by row, so a cell lies at y * w + x and the vector's size is the grid's cell count,
// which also sizes the copies of the tenths map.
std::vector<int> Cells(int demo = 0)
{
    std::vector<int> cells;
    const int w = dervanel_demo_get(demo, DervanelGridWidth), h = dervanel_demo_get(demo, DervanelGridHeight);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cells.push_back(dervanel_demo_cell_value(demo, x, y));
    return cells;
}

std::vector<unsigned char> View(int size)
{
    // Four bytes to a pixel: a size of 300 copies 360000 bytes. A null picture becomes an empty
    // vector rather than being read.
    const unsigned char* rgba = dervanel_render(size, size);
    return rgba ? std::vector<unsigned char>(rgba, rgba + 4 * size * size) : std::vector<unsigned char>{};
}

// Closes a timeline an earlier test may have left open before starting afresh. It sets no mask:
// the tests that take plain snapshots right after it count on dervanel_start leaving the chamfer
// at its own weights.
void StartChamfer(int mode)
{
    dervanel_timeline_close();
    dervanel_start();
    dervanel_set(DervanelTransform, ChamferTransform);
    dervanel_set(DervanelMode, mode);
}

struct Weights
{
    int demo, direct, diagonal, knight;
};

TEST(MaskApiTest, WeightsTheToolRefusesChangeNothing)
{
    const int most = dervanel_mask_limit(DervanelMaskMaxWeight);
    // The last two rows carry good weights under handles that name no demo; the others give demo 0
    // bad weights, such as a diagonal below the direct step (2,1) or a knight's move below the
    // diagonal (5,7,6).
    const Weights refused[] = {
        {0, 0, 1, 0},           {0, -1, 1, 0},          {0, 2, 1, 0},        {0, 5, 7, 6},
        {0, 1, most + 1, 0},    {0, 1, 2, most + 1},    {0, most + 1, most + 1, 0},
        {0, 0, 0, 5},           {0, 1, 1, -1},          {7, 3, 4, 0},        {-1, 3, 4, 0},
    };
    StartChamfer(SingleStepDemo);
    // 3,4,0 is not the default 10,14,0, so a refusal that fell back to the default would show.
    ASSERT_EQ(dervanel_mask_set(0, 3, 4, 0), 1);
    // Steps away from the reset, since an accepted mask restarts the transform: a refused one that
    // did so would show in the stage, scan position or cells.
    for (int i = 0; i < 30; ++i)
        dervanel_step();
    const std::vector<int> cells = Cells();
    const int stage = dervanel_get(DervanelStage), scanX = dervanel_get(DervanelScanX);
    const std::string status = dervanel_status();
    for (const Weights& w : refused)
    {
        SCOPED_TRACE(std::to_string(w.demo) + ": " + std::to_string(w.direct) + "," + std::to_string(w.diagonal) +
                     "," + std::to_string(w.knight));
        EXPECT_EQ(dervanel_mask_set(w.demo, w.direct, w.diagonal, w.knight), 0);
        EXPECT_EQ(Mask(), (std::vector<int>{3, 4, 0}));
        EXPECT_EQ(Cells(), cells);
        EXPECT_EQ(dervanel_get(DervanelStage), stage);
        EXPECT_EQ(dervanel_get(DervanelScanX), scanX);
        EXPECT_EQ(dervanel_status(), status);
        // The polygon and the figures take weights but no handle, so the rows refused only for
        // their demo still give the octagon and figures of 3,4,0.
        EXPECT_EQ(dervanel_mask_polygon(w.direct, w.diagonal, w.knight), w.demo == 0 ? 0 : 8);
        EXPECT_EQ(dervanel_mask_figure(w.direct, w.diagonal, w.knight, 100, DervanelMaskRelativeError),
                  w.demo == 0 ? -1.0 : dervanel_mask_figure(3, 4, 0, 100, DervanelMaskRelativeError));
    }
    // The largest weights are taken.
    EXPECT_EQ(dervanel_mask_set(0, most, most, most), 1);
}

TEST(MaskApiTest, MeasuresRefuseAnMOutsideTheTools)
{
    const int least = dervanel_mask_limit(DervanelMaskMinM), most = dervanel_mask_limit(DervanelMaskMaxM);
    for (const int M : {least - 1, most + 1, 0, -5})
    {
        EXPECT_EQ(dervanel_mask_balance(M, 1), -1.0) << M;
        EXPECT_EQ(dervanel_mask_figure(3, 4, 0, M, DervanelMaskWorstOverM), -1.0) << M;
        EXPECT_EQ(dervanel_mask_balanced_weight(M, 1), 0) << M;
    }
    // The balanced weights as integers: the diagonal over the direct weight within rounding.
    StartChamfer(CompleteTransform);
    const int direct = dervanel_mask_balanced_weight(100, 0), diagonal = dervanel_mask_balanced_weight(100, 1);
    ASSERT_GT(direct, 1);
    // Rounding moves the diagonal by at most 0.5, and dividing by the direct weight shrinks that
    // alike: with a direct weight of 10 the ratio may be off by 0.05.
    EXPECT_NEAR(static_cast<double>(diagonal) / direct, dervanel_mask_balance(100, 1), 0.5 / direct);
    EXPECT_EQ(dervanel_mask_set(0, direct, diagonal, 0), 1);
    EXPECT_EQ(dervanel_mask_balanced_weight(100, 2), 0);
    for (const int M : {least, most})
    {
        EXPECT_GT(dervanel_mask_balance(M, 1), 1.0) << M;
        EXPECT_GT(dervanel_mask_figure(3, 4, 0, M, DervanelMaskWorstDeviation), 0.0) << M;
    }
    // A good M with an index out of range is refused with the same -1.0 as a bad M.
    EXPECT_EQ(dervanel_mask_balance(100, 3), -1.0);
    EXPECT_EQ(dervanel_mask_figure(3, 4, 0, 100, 3), -1.0);
}

// The polygon's vertices: a diamond or square, an octagon, sixteen with knight's moves.
TEST(MaskApiTest, PresetsGiveTheirPolygons)
{
    const int count = dervanel_mask_preset_count();
    ASSERT_GT(count, 0);
    EXPECT_EQ(dervanel_mask_preset_name(count), nullptr);
    EXPECT_EQ(dervanel_mask_preset_name(-1), nullptr);
    for (int i = 0; i < count; ++i)
    {
        const int a = dervanel_mask_preset_weight(i, 0), b = dervanel_mask_preset_weight(i, 1),
                  c = dervanel_mask_preset_weight(i, 2);
        const int vertices = dervanel_mask_polygon(a, b, c);
        // Any knight's weight gives 16; otherwise 1,1 (the square) and 1,2 (the diamond) give 4,
        // and 3,4 gives 8.
        EXPECT_EQ(vertices, c > 0 ? 16 : b == a || b == 2 * a ? 4 : 8) << dervanel_mask_preset_name(i);
        for (int v = 0; v < vertices; ++v)
        {
            // The point call takes no weights: it reads the polygon of the latest
            // dervanel_mask_polygon call, so that call must come first for each preset.
            const double x = dervanel_mask_polygon_point(v, 0), y = dervanel_mask_polygon_point(v, 1);
            EXPECT_GE(x * x + y * y, 0.99 * 0.99) << "a polygon of radius 1 lies outside the unit circle's inside";
        }
        EXPECT_EQ(dervanel_mask_polygon_point(vertices, 0), 0.0);
    }
}

// Half steps of 20 and 28 are the plain chamfer's tenths twice over: shown as
// lengths they are the same map, whatever reads them.
TEST(MaskApiTest, PicturesAndMeasuresReadTheMaskAsLengths)
{
    StartChamfer(CompleteTransform);
    dervanel_finish_paint();
    const std::vector<int> plainCells = Cells();
    const std::vector<unsigned char> plainView = View(300);
    // The figures are read from the latest measure, so it is taken again after each change of map.
    ASSERT_EQ(dervanel_error_measure(), DervanelMeasured);
    const double plainWorst = dervanel_error_figure(DervanelFigureWorstTenths);
    const int* tenths = dervanel_distance_tenths();
    const std::vector<int> plainTenths(tenths, tenths + plainCells.size());

    ASSERT_EQ(dervanel_mask_set(0, 20, 28, 0), 1);
    EXPECT_EQ(dervanel_mask_get(0, 3), 1);
    dervanel_finish_paint();
    const std::vector<int> maskCells = Cells();
    ASSERT_EQ(maskCells.size(), plainCells.size());
    EXPECT_NE(maskCells, plainCells) << "the demo keeps the mask's own half steps";
    EXPECT_EQ(View(300), plainView);
    ASSERT_EQ(dervanel_error_measure(), DervanelMeasured);
    EXPECT_EQ(dervanel_error_figure(DervanelFigureWorstTenths), plainWorst);
    tenths = dervanel_distance_tenths();
    EXPECT_EQ(std::vector<int>(tenths, tenths + plainCells.size()), plainTenths);

    // 10,14 and no mask at all are the chamfer as it is.
    for (const Weights& plain : {Weights{0, 10, 14, 0}, Weights{0, 0, 0, 0}})
    {
        // All zeros are accepted, unlike 0,0,5 with its lone knight's weight: they drop the demo's
        // mask and bring back 10,14,0.
        ASSERT_EQ(dervanel_mask_set(0, plain.direct, plain.diagonal, plain.knight), 1);
        dervanel_finish_paint();
        EXPECT_EQ(Cells(), plainCells);
        EXPECT_EQ(Mask(), (std::vector<int>{10, 14, 0}));
        EXPECT_EQ(dervanel_mask_get(0, 3), 0) << "no mask of its own";
    }
    // Another transform reads its own map, whatever mask is kept for the chamfer.
    for (const int transform : {0, 2, 3})
    {
        dervanel_set(DervanelTransform, transform);
        dervanel_finish_paint();
        const std::vector<unsigned char> plain = View(300);
        // 1,1 makes a diagonal cost no more than a direct step, far from the chamfer's 10,14, so a
        // picture that used it would differ.
        ASSERT_EQ(dervanel_mask_set(0, 1, 1, 0), 1);
        dervanel_finish_paint();
        EXPECT_EQ(View(300), plain) << "transform " << transform;
        // Drops the mask again, so that the next transform's plain picture is taken without one.
        ASSERT_EQ(dervanel_mask_set(0, 0, 0, 0), 1);
    }
}

// Before the seeding the map holds the threshold's +1 and -1, no distances:
// they are shown as they are, with any mask.
TEST(MaskApiTest, TheResetsSignsAreNoLengths)
{
    StartChamfer(SingleStepDemo);
    const std::vector<unsigned char> plain = View(300);
    const std::vector<int> signs = Cells();
    for (const Weights& w : {Weights{0, 3, 4, 0}, Weights{0, 1000, 1351, 0}, Weights{0, 1, 1, 0}})
    {
        // No step follows, so the map still holds only signs. Dividing them by the direct weight
        // would make 1 and 1000 give different pictures.
        ASSERT_EQ(dervanel_mask_set(0, w.direct, w.diagonal, w.knight), 1);
        EXPECT_EQ(Cells(), signs);
        EXPECT_EQ(View(300), plain) << w.direct << "," << w.diagonal;
    }
}

TEST(MaskApiTest, AMaskLastsThroughResetsTimelineMovesAndCopies)
{
    StartChamfer(SingleStepDemo);
    const int resetStage = dervanel_get(DervanelStage);
    for (int i = 0; i < 5; ++i)
        dervanel_step();
    ASSERT_EQ(dervanel_mask_set(0, 5, 7, 11), 1);
    EXPECT_EQ(dervanel_get(DervanelStage), resetStage) << "a new mask restarts the transform";
    // The timeline must reach past 60, so that position 60 is a step midway and not its end.
    ASSERT_GT(dervanel_timeline_open(60), 60);
    ASSERT_EQ(dervanel_timeline_go(60), 1);
    const std::vector<int> at60 = Cells();
    // Goes back and then forward, so that the cells at 60 have to be reached again with 5,7,11 and
    // not the default weights.
    dervanel_timeline_go(10);
    dervanel_timeline_go(60);
    EXPECT_EQ(Cells(), at60);
    EXPECT_EQ(Mask(), (std::vector<int>{5, 7, 11}));
    dervanel_timeline_close();
    dervanel_reset();
    EXPECT_EQ(Mask(), (std::vector<int>{5, 7, 11}));

    // A demo by handle has a mask of its own.
    const int other = dervanel_demo_new();
    EXPECT_EQ(Mask(other), (std::vector<int>{10, 14, 0}));
    ASSERT_EQ(dervanel_mask_set(other, 3, 4, 0), 1);
    EXPECT_EQ(Mask(other), (std::vector<int>{3, 4, 0}));
    EXPECT_EQ(Mask(), (std::vector<int>{5, 7, 11}));
    const int copy = dervanel_demo_copy(0);
    EXPECT_EQ(Mask(copy), (std::vector<int>{5, 7, 11}));
    dervanel_demo_free(copy);
    dervanel_demo_free(other);
    // A freed handle is refused like one that never was: setting returns 0 and the weights read as
    // 0.
    EXPECT_EQ(dervanel_mask_set(other, 3, 4, 0), 0);
    EXPECT_EQ(dervanel_mask_get(other, 0), 0);
}
} // namespace
