/*
 * Checks the tool's mask, balance and mended-rule options against a second source for the same
 * answer. Some tests run RunGridTool twice with different spellings of a request and compare the
 * bytes; others set the matching fields on a Demo, let it compute the map and look for its values
 * in what the tool printed. ToolDemo and LessonVariants join the two sides: a variant holds both
 * the command-line options and the engine settings that must mean the same. Files go to relative
 * paths and are read before they are removed or overwritten.
 */
#include "caption_band.h"
#include "chamfer_mask.h"
#include "demo.h"
#include "engine.h"
#include "grid_options.h"
#include "grid_run.h"
#include "grid_tool.h"
#include "picture_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A file that cannot be opened gives an empty string, not an error, so callers that compare two
// files must also check that one is not empty.
std::string ReadBytes(const std::string& path)
{
    // Binary mode keeps the platform from translating line ends, which would change PNG and GIF
    // bytes.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes `args` by value, so the caller's list stays as it was. The additions go at the end:
// {"--mask", "10,14"} with {"--error"} gives those three in that order.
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
        {"--explain", "6,5", "--format", "json"},
        {"--candidates", "--steps", "40"},
        {"--candidates", "--steps", "40", "--format", "csv"},
        {"--input", "pixel", "--size", "9x11", "--format", "csv"},
    };
    for (const auto& output : outputs)
    {
        // For a row of one word front and back are the same item, so {"--error"} is traced as
        // "--error --error".
        SCOPED_TRACE(output.front() + " " + output.back());
        std::string maskOut, maskErr, chamferOut, chamferErr;
        ASSERT_EQ(RunGridTool(With({"--mask", "10,14"}, output), maskOut, maskErr), ExitSuccess) << maskErr;
        ASSERT_EQ(RunGridTool(With({"--transform", "chamfer"}, output), chamferOut, chamferErr), ExitSuccess);
        EXPECT_EQ(maskOut, chamferOut);
        // The error stream is compared too, so a notice printed for only one of the two spellings
        // fails the test.
        EXPECT_EQ(maskErr, chamferErr);
    }
    // The file name must stay the second item of each row: the loop reads and removes picture[1].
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
        // Both runs write to the same path, so the first picture has to be in memory before the
        // second run replaces it.
        const std::string mask = ReadBytes(picture[1]);
        ASSERT_EQ(RunGridTool(With({"--transform", "chamfer", "--view", "120"}, picture), out, err), ExitSuccess);
        // A missing file reads as empty, and two empty strings would compare equal below.
        EXPECT_FALSE(mask.empty());
        // Comparing inside EXPECT_TRUE keeps the raw picture bytes out of the failure message.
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
        // The size, mode and mask are set before MakeInput and Reset, the same order as in
        // ToolDemo. With CompleteTransform the map is read straight after Reset, without a single
        // Step.
        Demo demo;
        demo.State().gridWidth = demo.State().gridHeight = 13;
        demo.State().demoMode = CompleteTransform;
        demo.State().mask = mask;
        demo.MakeInput();
        demo.Reset();
        std::string expected;
        // The map is stored row by row, so cell (2, 1) is at 2 + 13 * 1 = 15. A comma follows each
        // cell but the last of a row, x = 12, which ends the line.
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 13; ++x)
                expected += std::to_string(MaskValueInTenths(mask, demo.State().distanceMap[x + 13 * y])) +
                            (x == 12 ? "\n" : ",");
        std::string out, err;
        // MaskText supplies the argument here, so its text must also be a form that --mask can
        // read back.
        ASSERT_EQ(RunGridTool({"--mask", MaskText(mask), "--size", "13", "--format", "csv"}, out, err), ExitSuccess)
            << err;
        EXPECT_EQ(out, expected);
    }
}

// Before its seeding a grid's cells say only inside (+1) or outside (-1),
// with any mask as with the chamfer's own.
TEST(MaskOptionTest, TheResetsSignsStayAsTheyAre)
{
    // Zero steps in step mode shows the grid as the reset leaves it, before the weights have had a
    // part in it.
    const std::vector<std::string> reset = {"--size", "11", "--mode", "step", "--steps", "0", "--format", "csv"};
    std::string chamferOut, err;
    ASSERT_EQ(RunGridTool(With({"--transform", "chamfer"}, reset), chamferOut, err), ExitSuccess) << err;
    for (const char* mask : {"3,4", "5,7,11", "1000,1351"})
    {
        SCOPED_TRACE(mask);
        std::string out;
        ASSERT_EQ(RunGridTool(With({"--mask", mask}, reset), out, err), ExitSuccess) << err;
        EXPECT_EQ(out, chamferOut);
    }
}

// One command line and what parsing it should leave in the options.
struct MaskArgs
{
    std::vector<std::string> args;
    // Empty in two cases: without --mask, and with 10,14, which is stored as the plain chamfer.
    MaskWeights mask;
    // Tells those two cases apart, since the weights alone cannot.
    bool given;
};

TEST(MaskOptionTest, ParsesWeightsAndPresets)
{
    // Weights may follow as a separate argument or after an equals sign, and some masks have a
    // preset name. Only the pair 10,14 becomes the empty mask: 10,14,20 has a third weight and is
    // kept as given. Naming the chamfer transform beside a mask is allowed.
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
    // The list covers too few and too many weights, a second weight below the first, a third below
    // the second, zero, a negative, letters, empty places and a value of 10001. The last entry,
    // 3-4-5, is refused although 5-7-11 is accepted above, so a hyphen is not simply another
    // comma.
    for (const char* bad : {"3", "3,4,5,6", "4,3", "0,1", "3,4,2", "a,b", "3,,4", "3,4,", "10001,10001",
                                   "-1,2", "3-4-5"})
    {
        GridOptions options;
        std::string error;
        EXPECT_FALSE(ParseGridOptions({"--mask", bad}, options, error)) << bad;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the text and leaves the rest of it open.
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
    // In the last case the word after --balance is another option, so it is not taken as the grid
    // side: the default holds and the 9 belongs to --size.
    for (const Case& c : {Case{{"--balance"}, DefaultBalanceSize}, Case{{"--balance", "20"}, 20},
                          Case{{"--balance=7"}, 7}, Case{{"--balance", "--size", "9"}, DefaultBalanceSize}})
    {
        GridOptions options;
        std::string error;
        ASSERT_TRUE(ParseGridOptions(c.args, options, error)) << error;
        // An unset size turns into -1, which lies outside the accepted 2 to 1000 and so fails the
        // comparison without reading an empty optional.
        EXPECT_EQ(options.balanceSize.value_or(-1), c.size);
    }
    // 1 and 1001 sit just outside the range. The loop variable is a std::string because the
    // message below is joined with +, which two character pointers do not support.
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
    // The grid side, 30 here and in the next line, must be the one given to --balance below, or
    // the figures belong to different grids.
    const BalancedMask balanced = BalanceMask(30);
    const MaskErrorFigures figures = MaskErrors(ToReal({3, 4, 0}), 30);
    char diagonal[32], deviation[32], relative[32];
    std::snprintf(diagonal, sizeof diagonal, "diagonal: %.4f\n", balanced.diagonal);
    // With a figure such as 0.1234 this text is 25 characters long, which leaves room in the 32
    // for the closing zero; snprintf would cut a longer one.
    std::snprintf(deviation, sizeof deviation, "worst deviation: %.4f M", balanced.deviationOverM);
    // The figure is a fraction and is printed as a percentage: 0.05 becomes "relative error
    // 5.00%".
    std::snprintf(relative, sizeof relative, "relative error %.2f%%", 100 * figures.relativeError);
    std::string out, err;
    ASSERT_EQ(RunGridTool({"--balance", "30", "--mask", "3,4"}, out, err), ExitSuccess) << err;
    EXPECT_NE(out.find("on a 30 x 30 grid"), std::string::npos) << out;
    EXPECT_NE(out.find("direct: 1.0000\n"), std::string::npos) << out;
    EXPECT_NE(out.find(diagonal), std::string::npos) << out;
    EXPECT_NE(out.find(deviation), std::string::npos) << out;
    // The mask's name and its error are searched for as one string, so they must stand side by
    // side; the other parts may appear anywhere in the output.
    EXPECT_NE(out.find(std::string("mask 3,4: ") + relative), std::string::npos) << out;
}

// The number after `key` in `text` ("Final value 23", "\"result\": 41").
long NumberAfter(const std::string& text, const std::string& key)
{
    const size_t at = text.find(key);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns a long.
    EXPECT_NE(at, std::string::npos) << key << " in\n" << text;
    // std::stol skips leading spaces and stops at the first character that is not a digit, so "23
    // (" gives 23. It throws if no number follows the key.
    return at == std::string::npos ? 0 : std::stol(text.substr(at + key.size()));
}

// A demo of the tool's start-up grid (15 x 15, circular) with `mask` or the
// mended rule, `steps` single steps on (-1: to the end).
Demo ToolDemo(int transform, const MaskWeights& mask, bool mended, long steps)
{
    // The grid size and shape are left at the Demo's defaults, which must match the tool's own
    // when no --size or --input is given.
    Demo demo;
    DemoState& s = demo.State();
    s.transformType = transform;
    s.mask = mask;
    s.mendedDiagonals = mended;
    s.demoMode = SingleStepDemo;
    demo.MakeInput();
    demo.Reset();
    // A negative count leaves only the stage to end the loop. Otherwise 40 makes 40 steps, or
    // fewer if the transform completes first, so asking for too many does no harm.
    for (long k = 0; (steps < 0 || k < steps) && s.stage < CompleteStage(transform); ++k)
        demo.Step();
    return demo;
}

// The options go to the tool and the other three fields to ToolDemo. Both must describe the same
// transform, or the comparisons have no meaning.
struct LessonVariant
{
    std::vector<std::string> options;
    int transform;
    MaskWeights mask;
    bool mended;
};

const LessonVariant LessonVariants[] = {
    {{"--mask", "3,4"}, ChamferTransform, {3, 4, 0}, false},
    {{"--mask", "5,7,11"}, ChamferTransform, {5, 7, 11}, false},
    {{"--mask", "1,2"}, ChamferTransform, {1, 2, 0}, false},
    {{"--transform", "euclidean8-mended"}, EuclideanChamfer, {}, true},
};

// The lessons that tell of single steps work with any mask and with the
// mended rule, in its own values: a story ends at the engine's finished value
// (and says it as the length the tool's map prints), the candidates at the
// value the engine's next step writes.
TEST(MaskOptionTest, LessonsTellOfAMaskOrTheMendedRule)
{
    for (const LessonVariant& v : LessonVariants)
    {
        SCOPED_TRACE(v.options.back());
        // Separates the mask rows from the mended one, whose mask is empty; the checks below
        // expect different wording for each.
        const bool mask = v.mask.IsSet();
        const Demo finished = ToolDemo(v.transform, v.mask, v.mended, -1);
        std::string grid, err;
        ASSERT_EQ(RunGridTool(With(v.options, {"--format", "csv"}), grid, err), ExitSuccess) << err;
        for (const auto& [x, y] : {std::pair{7, 7}, std::pair{4, 6}, std::pair{1, 10}})
        {
            SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
            std::string out;
            ASSERT_EQ(RunGridTool(With(v.options, {"--explain", std::to_string(x) + "," + std::to_string(y)}), out,
                                  err),
                      ExitSuccess)
                << err;
            // The story gives the value as stored in the map, so it is compared before any
            // conversion to a length. Cell (4, 6) is read at 4 + 15 * 6 = 94.
            EXPECT_EQ(NumberAfter(out, "Final value "), finished.State().distanceMap[x + 15 * y]);
            // The map's row y, column x, as the tool prints it.
            std::istringstream rows(grid);
            std::string row;
            // Reads y + 1 lines so that `row` ends up holding line y, counted from 0: for y = 7
            // that is eight reads. The CSV map has no heading line to skip.
            for (int r = 0; r <= y; ++r)
                std::getline(rows, row);
            std::istringstream cells(row);
            std::string cell;
            for (int c = 0; c <= x; ++c)
                std::getline(cells, cell, ',');
            if (mask)
            {
                // The inner call finds the stored value and makes it part of the next key. If the
                // text said "Final value 23 (77", the key would be "Final value 23 (" and the
                // outer call would return 77, the length to compare with the map's cell.
                EXPECT_EQ(NumberAfter(out, "Final value " + std::to_string(NumberAfter(out, "Final value ")) + " ("),
                          std::stol(cell));
            }
            EXPECT_EQ(out.find("Values are in the ") != std::string::npos, mask) << out;
            ASSERT_EQ(RunGridTool(With(v.options, {"--explain", std::to_string(x) + "," + std::to_string(y),
                                                   "--format", "json"}),
                                  out, err),
                      ExitSuccess)
                << err;
            EXPECT_NE(out.find(mask ? "\"mask\": \"" : "\"mended\": true"), std::string::npos) << out;
        }
        for (const long steps : {40L, 90L, 130L})
        {
            SCOPED_TRACE("steps " + std::to_string(steps));
            // Two demos one step apart: the first tells which cell is about to be handled, the
            // second what was written there.
            const Demo at = ToolDemo(v.transform, v.mask, v.mended, steps);
            const Demo next = ToolDemo(v.transform, v.mask, v.mended, steps + 1);
            const int cell = at.State().scanX + 15 * at.State().scanY;
            std::string out;
            ASSERT_EQ(RunGridTool(With(v.options, {"--candidates", "--steps", std::to_string(steps), "--format",
                                                   "json"}),
                                  out, err),
                      ExitSuccess)
                << err;
            // Not each step count needs to fall on a scan step. Where it does not, there is no
            // result to compare, but the run must still succeed.
            if (out.find("\"scanStep\": true") != std::string::npos)
            {
                EXPECT_EQ(NumberAfter(out, "\"result\": "), next.State().distanceMap[cell]);
            }
            ASSERT_EQ(RunGridTool(With(v.options, {"--candidates", "--steps", std::to_string(steps)}), out, err),
                      ExitSuccess)
                << err;
        }
    }
}

// A worksheet on a mask counts in its half steps: it says so, and its key
// holds the engine's finished values.
TEST(MaskOptionTest, WorksheetOfAMaskKeysTheEnginesValues)
{
    const std::string path = "mask_sheet_test.html";
    std::string out, err;
    ASSERT_EQ(RunGridTool({"--mask", "5,7,11", "--input", "circular", "--worksheet", path, "--seed", "4"}, out, err),
              ExitSuccess)
        << err;
    // The sheet is read and deleted before the checks, so a failed one leaves no file behind and
    // the path is free for the second sheet.
    const std::string html = ReadBytes(path);
    std::remove(path.c_str());
    EXPECT_NE(html.find("mask 5,7,11"), std::string::npos);
    EXPECT_NE(html.find(MaskUnitSentence({5, 7, 11})), std::string::npos);
    const Demo finished = ToolDemo(ChamferTransform, {5, 7, 11}, false, -1);
    int keyed = 0;
    // Visits each keyed value in turn; searching from at + 1 moves past the current match.
    for (size_t at = html.find("data-value=\""); at != std::string::npos; at = html.find("data-value=\"", at + 1))
    {
        // Goes back from the value to the nearest data-x before it, then forward to data-y, so
        // data-x must come first of the three. The offsets skip the attribute name, equals sign
        // and quote: 8 characters for data-x and data-y, 12 for data-value.
        const size_t row = html.rfind("data-x=\"", at);
        const int x = std::stoi(html.substr(row + 8)), y = std::stoi(html.substr(html.find("data-y=\"", row) + 8));
        EXPECT_EQ(std::stoi(html.substr(at + 12)), finished.State().distanceMap[x + 15 * y]) << x << "," << y;
        ++keyed;
    }
    // Without this a sheet with no keyed values would pass, as the loop would never run.
    EXPECT_GT(keyed, 0);

    // The mended rule's sheet is named as such.
    ASSERT_EQ(RunGridTool({"--transform", "euclidean8-mended", "--worksheet", path, "--seed", "4"}, out, err),
              ExitSuccess)
        << err;
    const std::string mended = ReadBytes(path);
    std::remove(path.c_str());
    EXPECT_NE(mended.find(std::string("Worksheet: ") + Transforms[EuclideanChamfer].label + ", mended"),
              std::string::npos);
}

// A caption names the variant after the transform, as the printed grid does.
TEST(MaskOptionTest, CaptionNamesTheVariant)
{
    for (const LessonVariant& v : LessonVariants)
    {
        GridOptions options;
        std::string error;
        ASSERT_TRUE(ParseGridOptions(With(v.options, {"--caption", "--render", "unused.png"}), options, error))
            << error;
        const GridReport report = RunGridEngine(options, nullptr);
        // The caption is dereferenced directly, which relies on the --caption option parsed above.
        const std::vector<CaptionLine> lines = CaptionLines(*CaptionOf(options, report));
        // The variant is joined to the label without a separator, so it must bring its own, as in
        // "Euclidean chamfer, mended".
        const std::string named = std::string(Transforms[v.transform].label) + report.variant + ": step ";
        // With an empty variant the expected text would be that of the plain transform, and the
        // check below would prove nothing about the name.
        EXPECT_FALSE(report.variant.empty());
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&named](const CaptionLine& line) { return line.text.rfind(named, 0) == 0; }))
            << named;
    }
}

// A sequence's states may carry a mask; the sequence as a whole may not, as
// each state sets its own transform.
TEST(MaskOptionTest, SequenceStatesCarryTheirOwnMask)
{
    const std::string file = "mask_sequence_test.txt", folder = "mask_sequence_slides";
    {
        // The inner block closes the stream, so the whole text is on disk before the tool opens
        // the file.
        std::ofstream out(file);
        // A blank line parts the two slides. Their order and titles give the picture names checked
        // below: the first, "Seeded", becomes 01-seeded.png.
        out << "title: Seeded\ntext: The 3-4 mask.\nstate: --size 9 --mask 3,4 --mode step --steps 1\n\n"
               "title: Mended\ntext: The mended rule.\nstate: --size 9 --transform euclidean8-mended\n";
    }
    std::string out, err;
    EXPECT_EQ(RunGridTool({"--sequence", file, "--render", folder, "--view", "90"}, out, err), ExitSuccess) << err;
    EXPECT_FALSE(ReadBytes(folder + "/01-seeded.png").empty());
    EXPECT_FALSE(ReadBytes(folder + "/02-mended.png").empty());
    // The same sequence file as before; only the --mask in front of it is new, so the refusal must
    // come from that.
    EXPECT_EQ(RunGridTool({"--mask", "3,4", "--sequence", file, "--render", folder}, out, err), ExitBadUsage);
    EXPECT_EQ(err.rfind("dervanel-grid: --sequence: ", 0), 0u) << err;
    // The pictures go first because the folder can be removed only once it is empty.
    std::remove((folder + "/01-seeded.png").c_str());
    std::remove((folder + "/02-mended.png").c_str());
    std::remove(folder.c_str());
    std::remove(file.c_str());
}
} // namespace

namespace
{
// --transform euclidean8-mended runs the engine's mended 8-point rule: its
// map, named as such, with its own error figures.
TEST(MendedTransformOptionTest, PrintsTheMendedRulesMap)
{
    Demo demo;
    demo.State().transformType = EuclideanChamfer;
    demo.State().demoMode = CompleteTransform;
    demo.State().mendedDiagonals = true;
    demo.MakeInput();
    demo.Reset();
    std::string expected;
    // Unlike the mask test above, the stored values are expected as they are, with no conversion
    // to tenths.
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

    // A later --transform takes the mending away.
    GridOptions options;
    std::string error;
    ASSERT_TRUE(ParseGridOptions({"--transform", "euclidean8-mended", "--transform", "euclidean8"}, options, error));
    EXPECT_FALSE(options.mendedDiagonals);
    // Reuses the options that the parse before left unmended, so a true here must come from this
    // command line.
    ASSERT_TRUE(ParseGridOptions({"--transform", "euclidean8-mended"}, options, error));
    EXPECT_TRUE(options.mendedDiagonals);
    EXPECT_EQ(options.transformType, EuclideanChamfer);
}
} // namespace
