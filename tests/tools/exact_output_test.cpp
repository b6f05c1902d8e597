/*
 * Turns command-line arguments into finished exact-map and error output and checks the strings.
 * Arguments are parsed into options, the engine runs on them, and the one report it returns is
 * passed to the formatter for each output format. Most checks look for telling fragments, so the
 * layout around them can change without breaking the tests. A last test covers the condition the
 * error output needs: a finished transform.
 */
#include "exact_output.h"
#include "grid_options.h"
#include "grid_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A failed parse is recorded but does not stop the run: ASSERT_TRUE returns without a value, so it
// cannot be used in a function that returns a report.
GridReport RunTool(const std::vector<std::string>& args)
{
    GridOptions options;
    std::string error;
    EXPECT_TRUE(ParseGridOptions(args, options, error)) << error;
    return RunGridEngine(options, nullptr);
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(ExactOutputTest, FlagsTakeNoValueAndTheLastOneWins)
{
    GridOptions options;
    std::string error;
    // The size between the two flags shows that --exact does not take the next argument as its
    // value.
    ASSERT_TRUE(ParseGridOptions({"--exact", "--size", "9", "--error"}, options, error)) << error;
    EXPECT_EQ(options.mapReport, MapReport::Error);
    EXPECT_EQ(options.gridWidth, 9);
    EXPECT_FALSE(ParseGridOptions({"--exact=yes"}, options, error));
    EXPECT_EQ(error, "--exact: takes no value");
}

// The single pixel of a 5 x 5 grid: row 1 of the exact map reads -18, -11,
// -5, -11, -18 in every format; the 8-point transform under-estimates the
// cell diagonal to the pixel by 0.2 pixel.
TEST(ExactOutputTest, EveryFormatCarriesTheMapAndTheFigures)
{
    const GridReport report = RunTool({"--size", "5", "--input", "pixel", "--transform", "euclidean8"});
    struct Case
    {
        OutputFormat format;
        std::vector<std::string> exactParts, errorParts;
    };
    // The diagonal cell is exactly 1.1 pixels from the edge, so 0.2 too little is 0.2 / 1.1 =
    // 0.1818: a fraction in JSON, 18.2 % in text.
    const Case cases[] = {
        {OutputFormat::Text,
         {"\n1 | -18 -11  -5 -11 -18\n"},
         {"Largest under-estimate:    0.2 pixels; relative 18.2 %", "Transform:  Euclidean chamfer"}},
        {OutputFormat::Csv, {"-18,-11,-5,-11,-18\n"}, {"figure,value\n", "maxUnderPixels,0.2\n", "\n\n"}},
        {OutputFormat::Json, {"[-18,-11,-5,-11,-18]"}, {"\"maxUnderRelative\": 0.1818", "\"errorMap\": [\n"}},
    };
    for (const Case& c : cases)
    {
        const std::string exact = FormatExact(report, c.format);
        const std::string error = FormatError(report, c.format);
        for (const std::string& part : c.exactParts)
            EXPECT_TRUE(Contains(exact, part)) << part << "\n" << exact;
        for (const std::string& part : c.errorParts)
            EXPECT_TRUE(Contains(error, part)) << part << "\n" << error;
    }
}

TEST(ExactOutputTest, GridWithoutEdgeSaysSoInEachFormat)
{
    // A blank input has no edge to measure from, so each cell lacks a distance: "none" in text,
    // null in JSON, and nothing between the commas in CSV.
    const GridReport report = RunTool({"--size", "3", "--input", "blank", "--transform", "cityblock"});
    EXPECT_TRUE(Contains(FormatExact(report, OutputFormat::Text), "\n1 | none none none\n"));
    EXPECT_EQ(FormatExact(report, OutputFormat::Csv), ",,\n,,\n,,\n");
    EXPECT_TRUE(Contains(FormatError(report, OutputFormat::Json), "[null,null,null]"));
    EXPECT_TRUE(Contains(FormatError(report, OutputFormat::Text), "over the 0 cells with an edge point"));
}

TEST(ExactOutputTest, ErrorWaitsForTheFinishedTransform)
{
    std::string error;
    // Forty steps leave the default 15 x 15 grid unfinished.
    EXPECT_FALSE(CanFormatError(RunTool({"--mode", "step", "--steps", "40"}), error));
    EXPECT_EQ(error, "--error: the transform has not finished (use --mode complete or --steps all)");
    EXPECT_TRUE(CanFormatError(RunTool({"--mode", "step", "--steps", "all"}), error));
}
} // namespace
