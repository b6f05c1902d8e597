/*
 * Starts the built tool as a separate process with --nearest and checks its exit status, its two
 * output streams and the file it writes. The main test gives it a random grey picture, then works
 * out the inside cells and edge points from the same numbers and searches them for each CSV line.
 * Points are compared in half pixels, so that coordinates such as 1.5 become whole numbers and
 * distances stay exact. The remaining tests cover the JSON form, refused option pairs and the
 * rendered picture.
 */
#include "exact_distance.h"
#include "../lesson/lesson_grids.h"
#include "run_process.h"
#include "tool_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// dervanel-grid --nearest as users run it, against the search of every edge point.
namespace
{
const std::string Tool = DERVANEL_GRID_TOOL_PATH;

// "3.5" as 7 half pixels.
int Halves(const std::string& pixels)
{
    // std::stod throws on an empty field, so callers check for a missing point first.
    return static_cast<int>(std::lround(2 * std::stod(pixels)));
}

struct NearestCase
{
    const char* transform;
    int width, height, percent;
    // A fixed seed gives the same picture on each run, so a failure can be repeated.
    unsigned seed;
};

class NearestToolTest : public ::testing::TestWithParam<NearestCase>
{
};

// Every CSV line: the exact point is an edge point at the nearest distance;
// the transform's, where it has one, is an edge point, flagged exactly when
// it is farther.
TEST_P(NearestToolTest, CsvAgreesWithTheSearch)
{
    const NearestCase& c = GetParam();
    const std::vector<int> grey = RandomGrey(c.width, c.height, c.percent, c.seed);
    // The transform's name in the file name keeps the parameter cases from overwriting one
    // another's picture.
    const std::string path = WriteGrey(grey, c.width, std::string("nearest_") + c.transform + ".txt");
    const ProcessResult run = RunProcess(Tool, {"--grey", path, "--transform", c.transform, "--nearest", "--format", "csv"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // No threshold is passed to the tool, so 70 must equal the one it uses by default; otherwise
    // the two sides would see different edges.
    const std::vector<unsigned char> inside = InsideCells(c.width, c.height, grey.data(), 70);
    const std::vector<HalfPoint> points = EdgePoints(c.width, c.height, inside);
    auto isEdgePoint = [&points](int x, int y) {
        for (const HalfPoint& p : points)
            if (p.x == x && p.y == y)
                return true;
        return false;
    };
    std::istringstream lines(run.out);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "x,y,exactX,exactY,transformX,transformY,notNearest");
    int rows = 0, flagged = 0;
    while (std::getline(lines, line))
    {
        SCOPED_TRACE(line);
        const std::vector<std::string> f = CsvFields(line);
        ASSERT_EQ(f.size(), 7u);
        const int x = std::stoi(f[0]), y = std::stoi(f[1]);
        ASSERT_EQ(x, rows % c.width);
        ASSERT_EQ(y, rows / c.width);
        ++rows;
        // A squared distance in half pixels, or a negative number when there is no edge point at
        // all.
        const long long best = NearestBySearch(x, y, points);
        ASSERT_EQ(f[2].empty(), best < 0);
        if (best >= 0)
        {
            const int ex = Halves(f[2]), ey = Halves(f[3]);
            EXPECT_TRUE(isEdgePoint(ex, ey));
            // A cell's centre is doubled to match the half pixels. Cell (3, 2) and the point (1.5,
            // 2) give (6 - 3)² + (4 - 4)² = 9, four times the 2.25 of whole pixels.
            EXPECT_EQ((2LL * x - ex) * (2LL * x - ex) + (2LL * y - ey) * (2LL * y - ey), best);
        }
        // A cell to which the transform gives no point has an empty flag, not 0, and is left out
        // of the count.
        if (f[4].empty())
        {
            EXPECT_TRUE(f[6].empty());
            continue;
        }
        const int tx = Halves(f[4]), ty = Halves(f[5]);
        EXPECT_TRUE(isEdgePoint(tx, ty));
        const long long own = (2LL * x - tx) * (2LL * x - tx) + (2LL * y - ty) * (2LL * y - ty);
        // Only a strictly greater distance is flagged: a different point that is equally near
        // counts as nearest.
        EXPECT_EQ(f[6], own > best ? "1" : "0");
        flagged += own > best;
    }
    // Catches output that stops early, which the loop alone would accept.
    EXPECT_EQ(rows, c.width * c.height);
    const ProcessResult text = RunProcess(Tool, {"--grey", path, "--transform", c.transform, "--nearest"});
    EXPECT_NE(text.out.find("Cells whose transform point is not the nearest: " + std::to_string(flagged) + "\n"),
              std::string::npos);
}

// The last argument names each case after its transform, so these names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Transforms, NearestToolTest,
                         ::testing::Values(NearestCase{"cityblock", 12, 9, 30, 5}, NearestCase{"chamfer", 9, 11, 20, 6},
                                           NearestCase{"euclidean4", 14, 10, 10, 7},
                                           NearestCase{"euclidean8", 16, 16, 8, 8}),
                         [](const ::testing::TestParamInfo<NearestCase>& param) { return std::string(param.param.transform); });

// JSON: both maps as rows of [x, y] pairs, null where a cell has none (the
// Euclidean border keeps far vectors).
TEST(NearestToolJsonTest, RowsOfPairsAndNulls)
{
    const ProcessResult run =
        RunProcess(Tool, {"--size", "5", "--input", "pixel", "--transform", "euclidean8", "--nearest", "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // Cell (0, 0) is equally far from (1.5, 2) and (2, 1.5), and the first is expected. Cell (1,
    // 0) is nearer to (2, 1.5).
    EXPECT_NE(run.out.find("\"exactNearest\": [\n    [[1.5,2],[2,1.5],"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"transformNearest\": [\n    [null,null,null,null,null],\n    [null,[1.5,2],"),
              std::string::npos)
        << run.out;
    // The null cells above do not count as misses.
    EXPECT_NE(run.out.find("\"notNearestCount\": 0"), std::string::npos);
}

TEST(NearestToolRefusalTest, UnfinishedTransformAndAnimationAreRefused)
{
    const struct
    {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--nearest", "--mode", "step", "--steps", "5"}, "--nearest: the transform has not finished"},
        {{"--nearest", "--animate", "x.gif"}, "--nearest tells of the finished transform"},
        {{"--nearest", "--explain", "3,3"}, "cannot be used with --exact, --error or --nearest"},
    };
    for (const auto& c : cases)
    {
        const ProcessResult run = RunProcess(Tool, c.args);
        // A refusal must also leave standard output empty, so a script cannot take part of a
        // result for a whole one.
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(NearestToolRenderTest, WritesTheLayerWithItsLegend)
{
    const std::string path = ::testing::TempDir() + "nearest_layer.ppm";
    // Removes a picture left by an earlier run, which could otherwise pass for this one's.
    std::remove(path.c_str());
    const ProcessResult run = RunProcess(Tool, {"--nearest", "--transform", "euclidean4", "--render", path, "--view", "120x90"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(run.out.empty());
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0;
    // A binary PPM starts with its type, width and height as text. If the file is missing, the
    // sizes stay 0 and the checks fail.
    file >> magic >> width >> height;
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(width, 120);
    // The view's 90 rows plus 40 for the legend make a picture of 130.
    EXPECT_EQ(height, 90 + 40);
}
} // namespace
