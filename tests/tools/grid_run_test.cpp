/*
 * Runs the grid engine inside the test process and checks the report that RunGridEngine returns.
 * Each test fills a GridOptions and passes either a grey matrix or a null pointer, which selects
 * the built-in input. Two tables of cases cover the threshold rule and the state after a given
 * number of steps. The last test makes two different runs in a row, to show that the first does
 * not affect the second.
 */
#include "grid_run.h"

#include "engine.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace
{
// A 5 x 4 picture with a zero border and interior grey levels 5 to 9.
GreyMatrix SmallPicture()
{
    GreyMatrix grey;
    grey.width = 5;
    grey.height = 4;
    // Stored row by row, so cell (x, y) is at x + 5 * y: the two 9s are at indices 8 and 12.
    grey.cells = {0, 0, 0, 0, 0,
                  0, 5, 8, 9, 0,
                  0, 6, 9, 7, 0,
                  0, 0, 0, 0, 0};
    return grey;
}

TEST(GridRunTest, GreyMatrixReplacesPatternAndSize)
{
    const GreyMatrix grey = SmallPicture();
    GridOptions options;
    // Not the matrix's width of 5, so the size checks below fail if the options win over the
    // matrix.
    options.gridWidth = 9;
    // Equal to one cell's level, which pins the comparison as strict: 8, 9 and 9 are inside, 7 is
    // outside.
    options.threshold = 7;
    options.transformType = CityBlockTransform;
    options.greyFile = "picture.txt";
    const GridReport report = RunGridEngine(options, &grey);

    EXPECT_EQ(report.width, 5);
    EXPECT_EQ(report.height, 4);
    EXPECT_EQ(std::vector<int>(report.greyImage, report.greyImage + 20), grey.cells);
    EXPECT_EQ(report.inputTitle, "grey file 'picture.txt'");
    // The border's zeros count towards the grey range, as for a loaded picture.
    EXPECT_EQ(report.greyMin, 0);
    EXPECT_EQ(report.greyMax, 9);
    EXPECT_EQ(report.stage, Weighted::Complete);
    // Inside exactly where the grey level is above the threshold.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(report.distanceMap[i] > 0, grey.cells[i] > 7) << "cell " << i;
}

TEST(GridRunTest, GreyRangeFollowsNegativeLevels)
{
    GreyMatrix grey = SmallPicture();
    // Index 7 is cell (2, 1), which held 8. Both 9s remain, so only the minimum moves.
    grey.cells[7] = -30;
    const GridReport report = RunGridEngine(GridOptions{}, &grey);
    EXPECT_EQ(report.greyMin, -30);
    EXPECT_EQ(report.greyMax, 9);
}

struct ThresholdCase
{
    bool greyInput;
    int given;
    int used;
};

class ThresholdTest : public ::testing::TestWithParam<ThresholdCase>
{
};

// Built-in inputs go through the program's rule (outside 0 to 99 becomes 70);
// a grey file keeps any threshold, as a loaded picture's slider range would.
TEST_P(ThresholdTest, ThresholdRuleDependsOnInput)
{
    const ThresholdCase& c = GetParam();
    const GreyMatrix grey = SmallPicture();
    GridOptions options;
    options.threshold = c.given;
    EXPECT_EQ(RunGridEngine(options, c.greyInput ? &grey : nullptr).threshold, c.used);
}

// 99 and 0 are the ends of the range the built-in input keeps, 100 and -1 the first values beyond
// it.
INSTANTIATE_TEST_SUITE_P(Cases, ThresholdTest,
                         ::testing::Values(ThresholdCase{false, 99, 99}, ThresholdCase{false, 0, 0},
                                           ThresholdCase{false, 100, 70}, ThresholdCase{false, -1, 70},
                                           ThresholdCase{true, 150, 150}, ThresholdCase{true, -1, -1},
                                           ThresholdCase{true, 100, 100}));

struct StepCase
{
    int transformType;
    int demoMode;
    int steps; // -1: all
    int stage;
    // Empty while no call has written a status, as after 0 steps.
    std::optional<std::string> status;
    bool offsets;
};

class StepsTest : public ::testing::TestWithParam<StepCase>
{
};

// On the default 15 x 15 grid a weighted transform takes 341 calls and a
// Euclidean one 679; the status is the text of the last call that wrote one.
TEST_P(StepsTest, StepsAdvanceTheCurrentFamily)
{
    const StepCase& c = GetParam();
    GridOptions options;
    options.transformType = c.transformType;
    options.demoMode = c.demoMode;
    options.allSteps = c.steps < 0;
    // The table's -1 only selects allSteps; it is not passed on as a count.
    options.steps = c.steps < 0 ? 0 : c.steps;
    const GridReport report = RunGridEngine(options, nullptr);
    EXPECT_EQ(report.stage, c.stage);
    EXPECT_EQ(report.status, c.status);
    EXPECT_EQ(report.offsetMap != nullptr, c.offsets);
    EXPECT_EQ(report.demoMode, c.demoMode);
    EXPECT_EQ(report.transformType, c.transformType);
}

const std::string Seeding = StatusText::SeedingText();
const std::string Border = StatusText::Border;

// 340 and 341 straddle the last weighted call, 678 and 679 the last Euclidean one. INT_MAX must
// give the same state as 341, so a count past the end stops at the end. With CompleteTransform the
// count has no effect: 0 and 5 both reach the final stage, and the status is the transform's
// summary instead of the border text.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepsTest,
    ::testing::Values(StepCase{ChamferTransform, SingleStepDemo, 0, 1, std::nullopt, false},
                      StepCase{ChamferTransform, SingleStepDemo, 1, 2, Seeding, false},
                      StepCase{EuclideanCityBlock, SingleStepDemo, 1, 2, Seeding, true},
                      StepCase{EuclideanChamfer, AnimatedDemo, 2, 3, StatusText::ScanStart, true},
                      StepCase{ChamferTransform, SingleStepDemo, 340, 5, StatusText::WeightedBackward, false},
                      StepCase{ChamferTransform, SingleStepDemo, 341, 6, Border, false},
                      StepCase{CityBlockTransform, SingleStepDemo, INT_MAX, 6, Border, false},
                      StepCase{EuclideanChamfer, SingleStepDemo, 678, 7, StatusText::EuclideanBackwardReturn, true},
                      StepCase{EuclideanChamfer, SingleStepDemo, 679, 8, Border, true},
                      StepCase{EuclideanCityBlock, AnimatedDemo, -1, 8, Border, true},
                      StepCase{CityBlockTransform, SingleStepDemo, -1, 6, Border, false},
                      StepCase{ChamferTransform, CompleteTransform, 0, 6, Transforms[ChamferTransform].summary, false},
                      StepCase{EuclideanChamfer, CompleteTransform, 5, 8, Transforms[EuclideanChamfer].summary, true}));

TEST(GridRunTest, EachRunStartsFromStartUpValues)
{
    const GreyMatrix grey = SmallPicture();
    GridOptions pictureRun;
    pictureRun.demoMode = SingleStepDemo;
    pictureRun.transformType = EuclideanChamfer;
    // Run only for the state it might leave behind, so its report is dropped.
    RunGridEngine(pictureRun, &grey);

    const GridReport report = RunGridEngine(GridOptions{}, nullptr);
    EXPECT_EQ(report.width, 15);
    EXPECT_EQ(report.height, 15);
    EXPECT_EQ(report.inputTitle, "Circular function");
    // 7 + 15 * 7 = 112 is the centre cell, which holds the grid's maximum of 100.
    EXPECT_EQ(report.greyImage[7 + 15 * 7], 100);
    EXPECT_EQ(report.greyMax, 100);
    EXPECT_EQ(report.status, std::optional<std::string>(Transforms[ChamferTransform].summary));
}
} // namespace
