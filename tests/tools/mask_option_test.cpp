#include "chamfer_mask.h"
#include "demo.h"
#include "engine.h"
#include "grid_options.h"
#include "grid_tool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// --mask 10,14 is the chamfer transform: every output the tool has, printed
// or written, is byte for byte that of --transform chamfer.
TEST(MaskOptionTest, TenFourteenIsTheChamferInEveryOutput)
{
    const std::vector<std::vector<std::string>> outputs = {
        {"--format", "text"},
        {"--format", "csv"},
        {"--format", "json"},
        {"--mode", "step", "--steps", "60"},
        {"--mode", "step", "--steps", "60", "--format", "json"},
        {"--error"},
        {"--error", "--format", "csv"},
        {"--error", "--format", "json"},
        {"--exact", "--format", "json"},
        {"--explain", "6,5"},
        {"--candidates", "--steps", "40"},
        {"--input", "pixel", "--size", "9x11", "--format", "csv"},
    };
    for (const auto& output : outputs)
    {
        SCOPED_TRACE(output.front() + " " + output.back());
        std::string maskOut, maskErr, chamferOut, chamferErr;
        ASSERT_EQ(RunGridTool(With({"--mask", "10,14"}, output), maskOut, maskErr), ExitSuccess) << maskErr;
        ASSERT_EQ(RunGridTool(With({"--transform", "chamfer"}, output), chamferOut, chamferErr), ExitSuccess);
        EXPECT_EQ(maskOut, chamferOut);
        EXPECT_EQ(maskErr, chamferErr);
    }
    const std::vector<std::vector<std::string>> pictures = {
        {"--render", "mask_test.png"},
        {"--render", "mask_test.png", "--mode", "step", "--steps", "50", "--caption"},
        {"--render", "mask_test.png", "--error"},
        {"--animate", "mask_test.gif", "--size", "7", "--every", "5"},
        {"--animate", "mask_test.gif", "--size", "7", "--every", "5", "--error", "--caption"},
    };
    for (const auto& picture : pictures)
    {
        SCOPED_TRACE(picture[0] + " " + picture[1]);
        std::string out, err;
        ASSERT_EQ(RunGridTool(With({"--mask", "10,14", "--view", "120"}, picture), out, err), ExitSuccess) << err;
        const std::string mask = ReadBytes(picture[1]);
        ASSERT_EQ(RunGridTool(With({"--transform", "chamfer", "--view", "120"}, picture), out, err), ExitSuccess);
        EXPECT_FALSE(mask.empty());
        EXPECT_TRUE(mask == ReadBytes(picture[1]));
        std::remove(picture[1].c_str());
    }
}

// Any other mask prints the engine's map for that mask, as lengths in tenths.
TEST(MaskOptionTest, PrintsTheMasksValuesAsLengths)
{
    for (const MaskWeights mask : {MaskWeights{3, 4, 0}, MaskWeights{5, 7, 11}, MaskWeights{1, 1, 0}})
    {
        SCOPED_TRACE(MaskText(mask));
        Demo demo;
        demo.State().gridWidth = demo.State().gridHeight = 13;
        demo.State().demoMode = CompleteTransform;
        demo.State().mask = mask;
        demo.MakeInput();
        demo.Reset();
        std::string expected;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 13; ++x)
                expected += std::to_string(MaskValueInTenths(mask, demo.State().distanceMap[x + 13 * y])) +
                            (x == 12 ? "\n" : ",");
        std::string out, err;
        ASSERT_EQ(RunGridTool({"--mask", MaskText(mask), "--size", "13", "--format", "csv"}, out, err), ExitSuccess)
            << err;
        EXPECT_EQ(out, expected);
    }
}

struct MaskArgs
{
    std::vector<std::string> args;
    MaskWeights mask;
    bool given;
};

TEST(MaskOptionTest, ParsesWeightsAndPresets)
{
    for (const MaskArgs& c : {MaskArgs{{}, {}, false}, MaskArgs{{"--mask", "3,4"}, {3, 4, 0}, true},
                              MaskArgs{{"--mask=5,7,11"}, {5, 7, 11}, true},
                              MaskArgs{{"--mask", "5-7-11"}, {5, 7, 11}, true},
                              MaskArgs{{"--mask", "chessboard"}, {1, 1, 0}, true},
                              MaskArgs{{"--mask", "10,14"}, {}, true}, MaskArgs{{"--mask", "10-14"}, {}, true},
                              MaskArgs{{"--mask", "10,14,20"}, {10, 14, 20}, true},
                              MaskArgs{{"--mask", "3,4", "--transform", "chamfer"}, {3, 4, 0}, true}})
    {
        GridOptions options;
        std::string error;
        ASSERT_TRUE(ParseGridOptions(c.args, options, error)) << error;
        EXPECT_TRUE(options.mask == c.mask);
        EXPECT_EQ(options.maskGiven, c.given);
    }
    for (const char* bad : {"3", "3,4,5,6", "4,3", "0,1", "3,4,2", "a,b", "3,,4", "3,4,", "10001,10001",
                                   "-1,2", "3-4-5"})
    {
        GridOptions options;
        std::string error;
        EXPECT_FALSE(ParseGridOptions({"--mask", bad}, options, error)) << bad;
        EXPECT_EQ(error.rfind("--mask: expected A,B or A,B,C", 0), 0u) << error;
    }
    GridOptions options;
    std::string error;
    EXPECT_FALSE(ParseGridOptions({"--mask", "3,4", "--transform", "euclidean8"}, options, error));
    EXPECT_EQ(error, "--mask: a mask is the chamfer transform's; it cannot be used with --transform euclidean8");
}

TEST(MaskOptionTest, BalanceTakesAnOptionalGridSide)
{
    struct Case
    {
        std::vector<std::string> args;
        int size;
    };
    for (const Case& c : {Case{{"--balance"}, DefaultBalanceSize}, Case{{"--balance", "20"}, 20},
                          Case{{"--balance=7"}, 7}, Case{{"--balance", "--size", "9"}, DefaultBalanceSize}})
    {
        GridOptions options;
        std::string error;
        ASSERT_TRUE(ParseGridOptions(c.args, options, error)) << error;
        EXPECT_EQ(options.balanceSize.value_or(-1), c.size);
    }
    for (const std::string bad : {"1", "1001", "x"})
    {
        GridOptions options;
        std::string error;
        EXPECT_FALSE(ParseGridOptions({"--balance", bad}, options, error));
        EXPECT_EQ(error, "--balance: expected a grid side M from 2 to 1000, got '" + bad + "'");
    }
}

// --balance prints the core's weights and deviation, and with --mask the
// mask's own figures beside them.
TEST(MaskOptionTest, BalancePrintsTheWeightsAndTheDeviation)
{
    const BalancedMask balanced = BalanceMask(30);
    const MaskErrorFigures figures = MaskErrors(ToReal({3, 4, 0}), 30);
    char diagonal[32], deviation[32], relative[32];
    std::snprintf(diagonal, sizeof diagonal, "diagonal: %.4f\n", balanced.diagonal);
    std::snprintf(deviation, sizeof deviation, "worst deviation: %.4f M", balanced.deviationOverM);
    std::snprintf(relative, sizeof relative, "relative error %.2f%%", 100 * figures.relativeError);
    std::string out, err;
    ASSERT_EQ(RunGridTool({"--balance", "30", "--mask", "3,4"}, out, err), ExitSuccess) << err;
    EXPECT_NE(out.find("on a 30 x 30 grid"), std::string::npos) << out;
    EXPECT_NE(out.find("direct: 1.0000\n"), std::string::npos) << out;
    EXPECT_NE(out.find(diagonal), std::string::npos) << out;
    EXPECT_NE(out.find(deviation), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("mask 3,4: ") + relative), std::string::npos) << out;
}

TEST(MaskOptionTest, LessonsOfTheProgramsOwnTransformsRefuseAMask)
{
    for (const std::vector<std::string>& lesson :
         {std::vector<std::string>{"--explain", "3,3"}, {"--candidates"}, {"--worksheet", "sheet.html"}})
    {
        std::string out, err;
        EXPECT_EQ(RunGridTool(With({"--mask", "3,4"}, lesson), out, err), ExitBadUsage);
        EXPECT_EQ(err.rfind("dervanel-grid: --mask: ", 0), 0u) << err;
        EXPECT_TRUE(out.empty());
    }
}
} // namespace

namespace
{
// --transform euclidean8-mended runs the engine's mended 8-point rule: its
// map, named as such, with its own error figures; the program's own lessons
// refuse it.
TEST(MendedTransformOptionTest, PrintsTheMendedRulesMap)
{
    Demo demo;
    demo.State().transformType = EuclideanChamfer;
    demo.State().demoMode = CompleteTransform;
    demo.State().mendedDiagonals = true;
    demo.MakeInput();
    demo.Reset();
    std::string expected;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            expected += std::to_string(demo.State().distanceMap[x + 15 * y]) + (x == 14 ? "\n" : ",");
    std::string out, err;
    ASSERT_EQ(RunGridTool({"--transform", "euclidean8-mended", "--format", "csv"}, out, err), ExitSuccess) << err;
    EXPECT_EQ(out, expected);

    ASSERT_EQ(RunGridTool({"--transform", "euclidean8-mended"}, out, err), ExitSuccess) << err;
    EXPECT_NE(out.find("Transform:  Euclidean chamfer, mended\n"), std::string::npos) << out;
    std::string defined;
    ASSERT_EQ(RunGridTool({"--transform", "euclidean8", "--error"}, defined, err), ExitSuccess) << err;
    ASSERT_EQ(RunGridTool({"--transform", "euclidean8-mended", "--error"}, out, err), ExitSuccess) << err;
    EXPECT_NE(out.find("Transform:  Euclidean chamfer, mended\n"), std::string::npos) << out;
    EXPECT_NE(out, defined);

    EXPECT_EQ(RunGridTool({"--transform", "euclidean8-mended", "--explain", "3,3"}, out, err), ExitBadUsage);
    EXPECT_EQ(err.rfind("dervanel-grid: --transform euclidean8-mended: ", 0), 0u) << err;
    // A later --transform takes the mending away.
    GridOptions options;
    std::string error;
    ASSERT_TRUE(ParseGridOptions({"--transform", "euclidean8-mended", "--transform", "euclidean8"}, options, error));
    EXPECT_FALSE(options.mendedDiagonals);
    ASSERT_TRUE(ParseGridOptions({"--transform", "euclidean8-mended"}, options, error));
    EXPECT_TRUE(options.mendedDiagonals);
    EXPECT_EQ(options.transformType, EuclideanChamfer);
}
} // namespace
