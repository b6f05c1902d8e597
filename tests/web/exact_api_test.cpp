// The page core's own transforms and nearest-edge layer (web/core/exact_api.h)
// built natively: the exact distance stepped a column and then a row at a
// time against a brute-force model, the mended 8-point rule's values against
// its vectors, the nearest-edge map's refusals, and every request outside
// what it takes.
#include "dervanel_core.h"
#include "error_api.h"
#include "exact_api.h"
#include "exact_distance.h"
#include "lesson_api.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace
{
const int CompleteTransform = 0;
const int SingleStepDemo = 1;
const int EuclideanEightPoint = 3;

struct GridCase
{
    int input, size, threshold; // threshold -1: the input's own
};

// Every input pattern, odd and even sizes, a grid without an edge (threshold
// above every level).
const GridCase Grids[] = {{0, 10, -1}, {1, 15, -1}, {1, 10, 70}, {2, 12, -1}, {3, 11, -1}, {1, 13, 1000}};

void MakeGrid(const GridCase& g, int mode = SingleStepDemo)
{
    dervanel_start();
    dervanel_mended_set(0);
    ASSERT_EQ(dervanel_set(DervanelMode, mode), 1);
    ASSERT_EQ(dervanel_set(DervanelInput, g.input), 1);
    ASSERT_EQ(dervanel_set(DervanelSize, g.size), 1);
    if (g.threshold >= 0)
    {
        ASSERT_EQ(dervanel_set(DervanelThreshold, g.threshold), 1);
    }
}

std::vector<unsigned char> InsideOfPage()
{
    const int w = dervanel_get(DervanelGridWidth), h = dervanel_get(DervanelGridHeight);
    std::vector<int> grey;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            grey.push_back(dervanel_cell_grey(x, y));
    return InsideCells(w, h, grey.data(), dervanel_get(DervanelThreshold));
}

// The model: the nearest of every point half way between direct neighbours
// on opposite sides, by trying them all; tenths signed by the cell's side,
// NoEdgePoint on a grid without one.
std::vector<int> BruteForceExact(int w, int h, const std::vector<unsigned char>& inside)
{
    std::vector<std::pair<int, int>> points; // half pixels
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const unsigned char side = inside[static_cast<size_t>(y) * w + x];
            if (x + 1 < w && inside[static_cast<size_t>(y) * w + x + 1] != side)
                points.push_back({2 * x + 1, 2 * y});
            if (y + 1 < h && inside[static_cast<size_t>(y + 1) * w + x] != side)
                points.push_back({2 * x, 2 * y + 1});
        }
    std::vector<int> tenths(inside.size(), NoEdgePoint);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            long best = -1;
            for (const auto& [X, Y] : points)
            {
                const long q = static_cast<long>(2 * x - X) * (2 * x - X) + static_cast<long>(2 * y - Y) * (2 * y - Y);
                best = best < 0 ? q : std::min(best, q);
            }
            if (best < 0)
                continue;
            // A length in tenths is 5 sqrt(q): never half way, as q is an integer.
            const int t = static_cast<int>(std::lround(5.0 * std::sqrt(static_cast<double>(best))));
            tenths[static_cast<size_t>(y) * w + x] = inside[static_cast<size_t>(y) * w + x] ? t : -t;
        }
    return tenths;
}

std::vector<int> ExactValues(int w, int h)
{
    std::vector<int> v;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            v.push_back(dervanel_exact_value(x, y));
    return v;
}

std::string Trace(const GridCase& g)
{
    return "input " + std::to_string(g.input) + ", " + std::to_string(g.size) + " cells, threshold " +
           std::to_string(g.threshold);
}
} // namespace

// The last step leaves the exact map; every step before it has reached the
// columns, then the rows, it names, and no other cell.
TEST(ExactApiTest, StepsReachAColumnThenARowAtATimeAndEndAtTheExactMap)
{
    for (const GridCase& g : Grids)
    {
        SCOPED_TRACE(Trace(g));
        MakeGrid(g);
        const int w = dervanel_get(DervanelGridWidth), h = dervanel_get(DervanelGridHeight);
        const std::vector<unsigned char> inside = InsideOfPage();
        const std::vector<int> model = BruteForceExact(w, h, inside);
        ASSERT_EQ(dervanel_exact_open(0), w + h);
        for (int step = 0; step <= w + h; ++step)
        {
            ASSERT_EQ(dervanel_exact_go(step), 1);
            EXPECT_EQ(dervanel_exact_next(0), step < w ? 0 : step < w + h ? 1 : 2) << "step " << step;
            EXPECT_EQ(dervanel_exact_next(1), step < w ? step : step < w + h ? step - w : -1) << "step " << step;
            const std::vector<int> values = ExactValues(w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                {
                    const int v = values[static_cast<size_t>(y) * w + x];
                    const bool rowDone = y < step - w, columnDone = x < step;
                    if (rowDone)
                        EXPECT_EQ(v, model[static_cast<size_t>(y) * w + x]) << "step " << step << " cell " << x << "," << y;
                    else if (!columnDone)
                        EXPECT_EQ(v, DervanelExactNotReached) << "step " << step << " cell " << x << "," << y;
                    else // down its column only: never nearer than the exact distance, and on its side
                        EXPECT_TRUE(v == DervanelExactNone ||
                                    (std::abs(v) >= std::abs(model[static_cast<size_t>(y) * w + x]) &&
                                     (v > 0) == (inside[static_cast<size_t>(y) * w + x] != 0)))
                            << "step " << step << " cell " << x << "," << y << ": " << v;
                }
        }
    }
}

// A column's record holds what its cells show after it; a row's envelope, at
// each cell's place, is the squared length the model finds for that cell.
TEST(ExactApiTest, StepRecordsAgreeWithTheMapTheyMake)
{
    for (const GridCase& g : Grids)
    {
        SCOPED_TRACE(Trace(g));
        MakeGrid(g);
        const int w = dervanel_get(DervanelGridWidth), h = dervanel_get(DervanelGridHeight);
        const std::vector<int> model = BruteForceExact(w, h, InsideOfPage());
        dervanel_exact_open(0);
        EXPECT_EQ(dervanel_exact_step(), nullptr) << "step 0 did nothing";
        for (int step = 1; step <= w + h; ++step)
        {
            dervanel_exact_go(step);
            const int* r = dervanel_exact_step();
            ASSERT_NE(r, nullptr);
            if (step <= w)
            {
                ASSERT_EQ(r[0], 1);
                ASSERT_EQ(r[1], step - 1);
                ASSERT_EQ(r[2], h);
                EXPECT_EQ(r[3], step < w ? h : 0);
                for (int y = 0; y < h; ++y)
                {
                    const int shown = dervanel_exact_value(step - 1, y);
                    EXPECT_EQ(r[4 + y], shown == DervanelExactNone ? shown : std::abs(shown))
                        << "column " << step - 1 << " row " << y;
                }
                continue;
            }
            const int y = step - w - 1;
            ASSERT_EQ(r[0], 2);
            ASSERT_EQ(r[1], y);
            const int p = r[2], e = r[3], q = r[4];
            ASSERT_EQ(q, 2 * w - 1);
            EXPECT_EQ(e == 0, p == 0);
            const int* lowest = r + 5 + 2 * p + 2 * e + p * q;
            for (int x = 0; x < w; ++x)
            {
                const int m = model[static_cast<size_t>(y) * w + x];
                const int at = lowest[2 * x];
                if (m == NoEdgePoint)
                    EXPECT_EQ(at, -1) << "cell " << x;
                else
                    EXPECT_EQ(static_cast<int>(std::lround(5.0 * std::sqrt(at))), std::abs(m)) << "cell " << x;
            }
        }
    }
}

// Values are the lengths of their vectors with the mended rule, on every grid;
// the defined rule is not, on some.
TEST(ExactApiTest, MendedRuleLeavesEveryValueTheLengthOfItsVector)
{
    int definedMismatches = 0;
    for (const GridCase& g : Grids)
    {
        SCOPED_TRACE(Trace(g));
        for (int mended : {0, 1})
        {
            MakeGrid(g, CompleteTransform);
            ASSERT_EQ(dervanel_set(DervanelTransform, EuclideanEightPoint), 1);
            ASSERT_EQ(dervanel_mended_set(mended), 1);
            EXPECT_EQ(dervanel_mended(), mended);
            dervanel_finish_paint();
            const int count = dervanel_mismatch_cells()[0];
            if (mended)
                EXPECT_EQ(count, 0);
            else
                definedMismatches += count;
        }
    }
    EXPECT_GT(definedMismatches, 0);
}

// After a complete run the mended rule's status is a summary of its own, in
// the page's demo and in a demo by handle; the defined rule keeps the
// engine's, which the window shows.
TEST(ExactApiTest, AMendedRunSaysItIsMended)
{
    std::string status[2], handleStatus[2];
    for (int mended : {0, 1})
    {
        MakeGrid(Grids[0], CompleteTransform);
        ASSERT_EQ(dervanel_set(DervanelTransform, EuclideanEightPoint), 1);
        ASSERT_EQ(dervanel_mended_set(mended), 1);
        dervanel_finish_paint();
        status[mended] = dervanel_status();
        const int demo = dervanel_demo_copy(0);
        ASSERT_GT(demo, 0);
        handleStatus[mended] = dervanel_demo_status(demo);
        dervanel_demo_free(demo);
    }
    EXPECT_EQ(status[0].find("mended"), std::string::npos) << status[0];
    EXPECT_NE(status[1], status[0]);
    EXPECT_NE(status[1].find("mended"), std::string::npos) << status[1];
    EXPECT_EQ(handleStatus[0], status[0]);
    EXPECT_EQ(handleStatus[1], status[1]);
}

// The nearest-edge map needs the finished transform and leaves the demo as it
// was; its count is the cells it marks.
TEST(ExactApiTest, NearestMapOfTheFinishedTransformLeavesTheDemoAsItWas)
{
    for (int transform = 0; transform < 4; ++transform)
        for (int mode : {CompleteTransform, SingleStepDemo})
        {
            SCOPED_TRACE("transform " + std::to_string(transform) + " mode " + std::to_string(mode));
            MakeGrid({1, 15, -1}, mode);
            ASSERT_EQ(dervanel_set(DervanelTransform, transform), 1);
            if (mode == SingleStepDemo)
            {
                ASSERT_GT(dervanel_timeline_open(3), 0);
                EXPECT_EQ(dervanel_nearest_measure(), DervanelUnfinished);
                EXPECT_EQ(dervanel_nearest_missed(), -1);
                dervanel_timeline_go(dervanel_timeline_end());
            }
            else
                dervanel_finish_paint();
            std::vector<int> before;
            for (int i = 0; i < 15 * 15; ++i)
                before.insert(before.end(), {dervanel_cell_value(i % 15, i / 15), dervanel_cell_vector(i % 15, i / 15, 0)});
            const std::string status = dervanel_status();
            const int stage = dervanel_get(DervanelStage);
            ASSERT_EQ(dervanel_nearest_measure(), DervanelMeasured);
            std::vector<int> after;
            int marked = 0;
            for (int i = 0; i < 15 * 15; ++i)
            {
                after.insert(after.end(), {dervanel_cell_value(i % 15, i / 15), dervanel_cell_vector(i % 15, i / 15, 0)});
                marked += dervanel_nearest_cell(i % 15, i / 15)[4];
            }
            EXPECT_EQ(after, before);
            EXPECT_EQ(dervanel_status(), status);
            EXPECT_EQ(dervanel_get(DervanelStage), stage);
            EXPECT_EQ(dervanel_get(DervanelMode), mode);
            EXPECT_EQ(dervanel_nearest_missed(), marked);
            if (mode == SingleStepDemo)
            {
                EXPECT_EQ(dervanel_timeline_position(), dervanel_timeline_end());
            }
            dervanel_timeline_close();
        }
}

// Requests outside what they take answer nothing and change nothing.
TEST(ExactApiTest, RequestsOutsideTheirRangeAnswerNothing)
{
    dervanel_start();
    dervanel_exact_close();
    dervanel_nearest_measure(); // the start-up state is finished: a map to drop below
    ASSERT_EQ(dervanel_set(DervanelMode, SingleStepDemo), 1);
    EXPECT_EQ(dervanel_nearest_measure(), DervanelUnfinished);
    // Nothing open.
    EXPECT_EQ(dervanel_exact_position(), -1);
    EXPECT_EQ(dervanel_exact_end(), -1);
    EXPECT_EQ(dervanel_exact_go(0), 0);
    EXPECT_EQ(dervanel_exact_next(0), -1);
    EXPECT_EQ(dervanel_exact_value(0, 0), DervanelExactNone);
    EXPECT_EQ(dervanel_exact_step(), nullptr);
    EXPECT_EQ(dervanel_exact_render(100, 100), nullptr);
    EXPECT_EQ(dervanel_nearest_cell(0, 0), nullptr);
    EXPECT_EQ(dervanel_nearest_render(100, 100, -1, -1), nullptr);
    EXPECT_EQ(dervanel_mended_set(2), 0);
    EXPECT_EQ(dervanel_mended_set(-1), 0);
    EXPECT_EQ(dervanel_mended(), 0);

    const int w = dervanel_get(DervanelGridWidth), h = dervanel_get(DervanelGridHeight);
    const int end = dervanel_exact_open(INT_MAX);
    ASSERT_EQ(end, w + h);
    EXPECT_EQ(dervanel_exact_position(), end) << "clamped to the end";
    for (int step : {-1, end + 1, INT_MIN, INT_MAX})
    {
        EXPECT_EQ(dervanel_exact_go(step), 0) << step;
        EXPECT_EQ(dervanel_exact_position(), end) << step;
    }
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {w, 0}, {0, h}})
        EXPECT_EQ(dervanel_exact_value(x, y), DervanelExactNone) << x << "," << y;
    EXPECT_EQ(dervanel_exact_next(2), -1);
    EXPECT_EQ(dervanel_exact_next(-1), -1);
    const int maxSide = dervanel_limit(DervanelMaxViewSide);
    for (auto [vw, vh] : {std::pair{0, 100}, {100, 0}, {maxSide + 1, 100}, {100, maxSide + 1}})
        EXPECT_EQ(dervanel_exact_render(vw, vh), nullptr) << vw << "x" << vh;
    EXPECT_NE(dervanel_exact_render(maxSide, 1), nullptr);

    ASSERT_EQ(dervanel_set(DervanelMode, CompleteTransform), 1);
    dervanel_finish_paint();
    ASSERT_EQ(dervanel_nearest_measure(), DervanelMeasured);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {w, 0}, {0, h}})
        EXPECT_EQ(dervanel_nearest_cell(x, y), nullptr) << x << "," << y;
    for (auto [vw, vh] : {std::pair{0, 100}, {100, 0}, {maxSide + 1, 100}})
        EXPECT_EQ(dervanel_nearest_render(vw, vh, 0, 0), nullptr) << vw << "x" << vh;
    // An arrow from outside the grid draws none: the layer without one.
    const int legend = dervanel_error_legend_height();
    const std::vector<unsigned char> plain(dervanel_nearest_render(200, 200, -1, -1),
                                           dervanel_nearest_render(200, 200, -1, -1) + 4 * 200 * (200 + legend));
    for (auto [x, y] : {std::pair{w, 0}, {0, h}, {-5, 3}})
    {
        const unsigned char* p = dervanel_nearest_render(200, 200, x, y);
        EXPECT_EQ(std::vector<unsigned char>(p, p + plain.size()), plain) << x << "," << y;
    }
    const unsigned char* arrow = dervanel_nearest_render(200, 200, 2, 2);
    EXPECT_NE(std::vector<unsigned char>(arrow, arrow + plain.size()), plain) << "an arrow from cell 2,2";
}
