/*
 * Checks the JSON, CSV and text renderings of one small, fixed grid. The fixture's Report builds a
 * GridReport over constant arrays for a given transform and stage, and the tests pass it to a
 * formatter and compare the text. JSON and CSV carry raw numbers, while the text form adds
 * captions, aligned columns and words for the large values. The parameterised test at the end
 * varies transform and stage to pin which caption appears and when the offset table is shown.
 */
#include "grid_output.h"

#include "demo_state.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A 4 x 3 grid (not square, so rows and columns cannot be swapped unseen)
// with both large values, a wide negative value and distinct offsets.
class SmallGridOutputTest : public ::testing::Test
{
protected:
    // The report refers to the fixture's arrays, so it must not be used once the test object is
    // gone. The status is left unset; tests that need one assign it afterwards.
    GridReport Report(int transformType, int stage) const
    {
        GridReport report;
        report.width = 4;
        report.height = 3;
        report.stage = stage;
        report.scanX = 1;
        report.scanY = 1;
        report.threshold = 70;
        report.greyMin = 0;
        report.greyMax = 90;
        report.transformType = transformType;
        report.demoMode = SingleStepDemo;
        report.inputTitle = "Single pixel";
        report.greyImage = m_grey;
        report.distanceMap = m_distances;
        // Offsets are supplied only for a Euclidean transform from SeededStage on. Otherwise the
        // pointer is null, which JSON writes as null.
        report.offsetMap = IsEuclidean(transformType) && stage >= SeededStage ? m_offsets : nullptr;
        return report;
    }

    // Stored row by row, so the cell in column x of row y is at 4 * y + x: the 80 is at index 5,
    // column 1 of row 1.
    const int m_grey[12] = {0, 0, 0, 0, 0, 80, 90, 0, 0, 0, 0, 0};
    // LargeValue appears as 400000000 in JSON and CSV, and as max or min in text. -1234 is the
    // widest entry shown in the text, five characters, and makes its columns six wide.
    const int m_distances[12] = {-LargeValue, -15, -400, -24, -5, 5, LargeValue, -9, -1234, -15, -24, -51};
    // Two numbers per cell, so the pair for column x of row y starts at 2 * (4 * y + x). Row 2
    // starts at index 16 with -19990 and -10, the longest pair when printed.
    const int m_offsets[24] = {20000, 0, 5, 0,  -5, 0, 0, 5, 0, -5, -20000, 0,
                               1,     2, 3, 4,  -19990, -10, 7, 8, 9, 10, 11, 12};
};

TEST_F(SmallGridOutputTest, JsonHoldsFieldsAndRows)
{
    // The whole document is compared, so the order of the fields, the indentation and the lack of
    // spaces inside rows are all fixed. The chamfer has no offset vectors, hence the null at the
    // end.
    GridReport report = Report(ChamferTransform, Weighted::Complete);
    report.status = "done";
    EXPECT_EQ(FormatJson(report), "{\n"
                                  "  \"width\": 4,\n"
                                  "  \"height\": 3,\n"
                                  "  \"stage\": 6,\n"
                                  "  \"scanX\": 1,\n"
                                  "  \"scanY\": 1,\n"
                                  "  \"threshold\": 70,\n"
                                  "  \"greyMin\": 0,\n"
                                  "  \"greyMax\": 90,\n"
                                  "  \"status\": \"done\",\n"
                                  "  \"greyImage\": [\n"
                                  "    [0,0,0,0],\n"
                                  "    [0,80,90,0],\n"
                                  "    [0,0,0,0]\n"
                                  "  ],\n"
                                  "  \"distanceMap\": [\n"
                                  "    [-400000000,-15,-400,-24],\n"
                                  "    [-5,5,400000000,-9],\n"
                                  "    [-1234,-15,-24,-51]\n"
                                  "  ],\n"
                                  "  \"offsetMap\": null\n"
                                  "}\n");
}

TEST_F(SmallGridOutputTest, JsonGivesOffsetPairsAndNullStatus)
{
    const std::string json = FormatJson(Report(EuclideanChamfer, 3));
    EXPECT_NE(json.find("  \"status\": null,\n"), std::string::npos);
    EXPECT_NE(json.find("  \"offsetMap\": [\n"
                        "    [[20000,0],[5,0],[-5,0],[0,5]],\n"
                        "    [[0,-5],[-20000,0],[1,2],[3,4]],\n"
                        "    [[-19990,-10],[7,8],[9,10],[11,12]]\n"
                        "  ]\n}\n"),
              std::string::npos)
        << json;
}

TEST_F(SmallGridOutputTest, JsonEscapesStatus)
{
    GridReport report = Report(CityBlockTransform, 1);
    report.status = std::string("say \"hi\" \\ line\nnext\ttab\x01\x1f end");
    EXPECT_NE(FormatJson(report).find(R"("status": "say \"hi\" \\ line\nnext\ttab\u0001\u001f end",)"),
              std::string::npos);
}

TEST_F(SmallGridOutputTest, CsvIsTheRawDistanceMap)
{
    // There is no heading line, and the large values stay numbers instead of turning into min and
    // max.
    EXPECT_EQ(FormatCsv(Report(CityBlockTransform, Weighted::Complete)),
              "-400000000,-15,-400,-24\n-5,5,400000000,-9\n-1234,-15,-24,-51\n");
}

TEST_F(SmallGridOutputTest, TextAlignsDistancesAndNamesLargeValues)
{
    const std::string text = FormatText(Report(ChamferTransform, Weighted::Complete));
    EXPECT_NE(text.find("Distance map: signed distances in tenths of a pixel (min/max: no distance found yet)\n"
                        "  |     0     1     2     3\n"
                        "--+------------------------\n"
                        "0 |   min   -15  -400   -24\n"
                        "1 |    -5     5   max    -9\n"
                        "2 | -1234   -15   -24   -51\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Grey levels\n"
                        "  |  0  1  2  3\n"
                        "--+------------\n"
                        "0 |  0  0  0  0\n"
                        "1 |  0 80 90  0\n"),
              std::string::npos)
        << text;
}

TEST_F(SmallGridOutputTest, TextHeaderStatesSettingsStageAndStatus)
{
    GridReport report = Report(EuclideanChamfer, 3);
    std::string text = FormatText(report);
    // The header runs to the first blank line and is compared whole, so an added or dropped line
    // fails.
    EXPECT_EQ(text.substr(0, text.find("\n\n")), "Grid:       4 x 3\n"
                                                 "Input:      Single pixel\n"
                                                 "Threshold:  70 (grey levels 0 to 90)\n"
                                                 "Transform:  Euclidean chamfer\n"
                                                 "Mode:       Single step demo\n"
                                                 "Stage:      3, forward scan of a row, left to right; "
                                                 "next cell (1, 1)\n"
                                                 "Status:     (none)");

    // Outside the scans the scan position means nothing to a reader.
    report = Report(CityBlockTransform, 5);
    report.status = "The border (which must be outside the object) can be calculated last";
    text = FormatText(report);
    EXPECT_NE(text.find("Stage:      5, scans done; next: border pass\n"
                        "Status:     The border (which must be outside the object) can be calculated last\n"),
              std::string::npos)
        << text;
}

struct StageCase
{
    int transformType;
    int stage;
    bool offsetsShown;
    // Searched for between two line breaks, so it has to be the complete caption line.
    const char* caption;
};

// SmallGridOutputTest already derives from ::testing::Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class TextStageTest : public SmallGridOutputTest, public ::testing::WithParamInterface<StageCase>
{
};

// Offsets are shown while the Euclidean scans work, as the program's view does;
// the caption says what the distance map holds at the stage.
TEST_P(TextStageTest, ShowsOffsetsOnlyDuringEuclideanScans)
{
    const StageCase& c = GetParam();
    const std::string text = FormatText(Report(c.transformType, c.stage));
    EXPECT_NE(text.find(std::string("\n") + c.caption + "\n"), std::string::npos) << text;
    const size_t offsets = text.find("Offset vectors");
    // Fatal, since the search below starts at this position, which is only meaningful when the
    // table was found.
    ASSERT_EQ(offsets != std::string::npos, c.offsetsShown) << text;
    if (c.offsetsShown)
    {
        EXPECT_NE(text.find("2 | (-19990,-10)        (7,8)       (9,10)      (11,12)\n", offsets), std::string::npos)
            << text;
    }
}

const char* const SignCaption = "Distance map: +1 inside (grey level above the threshold), -1 outside";
// Squaring a length in tenths of a pixel gives hundredths of a square pixel: 15 tenths become 225.
const char* const SquaredCaption =
    "Distance map: signed squared lengths in hundredths of a square pixel (min/max: no distance found yet)";
const char* const DistanceCaption =
    "Distance map: signed distances in tenths of a pixel (min/max: no distance found yet)";

// At stage 8 Report still supplies offsets, so their absence from the text is the formatter's
// doing and not a lack of data. The chamfer shows distances as early as stage 3, where a Euclidean
// transform still shows squared lengths as late as 7.
INSTANTIATE_TEST_SUITE_P(Stages, TextStageTest,
                         ::testing::Values(StageCase{EuclideanChamfer, 1, false, SignCaption},
                                           StageCase{EuclideanChamfer, 2, true, SquaredCaption},
                                           StageCase{EuclideanCityBlock, 7, true, SquaredCaption},
                                           StageCase{EuclideanChamfer, 8, false, DistanceCaption},
                                           StageCase{ChamferTransform, 1, false, SignCaption},
                                           StageCase{ChamferTransform, 3, false, DistanceCaption},
                                           StageCase{CityBlockTransform, 6, false, DistanceCaption}));
} // namespace
