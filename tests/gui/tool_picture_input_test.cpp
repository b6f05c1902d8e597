/*
 * Writes a picture in one of five formats, loads it through the window and runs the command-line
 * tool on the same file, then compares the tool's JSON with theDemo, which holds the window's
 * result. A second test gives both a file they refuse and compares the error texts. JsonIntegers
 * is a small scanner for the tool's report, not a general JSON parser.
 */
#include "picture_fixture.h"
#include "run_process.h"

#include <cctype>
#include <string>
#include <vector>

// `dervanel-grid --picture` reads a picture as the window's "Load data" does:
// the same grid of grey levels, threshold and signed distances, for each of
// the five formats (the tool finds the format in the contents).
namespace
{
const std::string Tool = DERVANEL_GRID_TOOL_PATH;

// The integers of a JSON value: `key`'s array, or `key`'s number.
std::vector<int> JsonIntegers(const std::string& json, const std::string& key)
{
    // The quotes in the search text keep "width" from matching the end of a longer key.
    size_t at = json.find("\"" + key + "\": ");
    std::vector<int> values;
    if (at == std::string::npos)
        return values;
    // Skips two quotes, a colon and a space besides the key: 9 characters for "width".
    at += key.size() + 4;
    int depth = 0;
    // A lone number leaves depth at 0 and ends after one pass; an opening bracket keeps the loop
    // going to its match, so nested rows come out as one flat list.
    do
    {
        const char c = json[at];
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        else if (c == '-' || std::isdigit(static_cast<unsigned char>(c)))
        {
            size_t used = 0;
            values.push_back(std::stoi(json.substr(at), &used));
            // stoi consumed the whole number and the shared step below adds one: "-12" uses 3
            // characters, so 2 are skipped here.
            at += used - 1;
        }
        ++at;
    } while (depth > 0 && at < json.size());
    return values;
}

std::vector<int> Copy(const int* cells)
{
    // The length comes from theDemo's current grid, so call this only on its arrays and after the
    // picture is loaded.
    return {cells, cells + static_cast<size_t>(theDemo.gridWidth) * theDemo.gridHeight};
}

// Grey levels with remainders in their means, and a JPEG-friendly block layout.
wxImage Picture()
{
    wxImage image(16, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
        {
            // Four blocks of 8 x 6 pixels, numbered 0 to 3; the colours stay within a byte, block
            // 3 being (190, 93, 65).
            const int block = (x / 8) * 2 + y / 6;
            image.SetRGB(x, y, static_cast<unsigned char>(40 + 50 * block), static_cast<unsigned char>(31 * block),
                         static_cast<unsigned char>(200 - 45 * block));
        }
    return image;
}

struct FormatCase
{
    const char* name;
    int filter;
    const char* file;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class ToolPictureInputTest : public PictureTest, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(ToolPictureInputTest, ToolGridIsTheWindowsLoadedGrid)
{
    const FormatCase c = GetParam();
    const std::string path = PathOf(c.file);
    WritePicture(Picture(), path, FilterType(c.filter));
    Load(path, c.filter);
    ASSERT_EQ(theDemo.gridWidth, 16);

    const ProcessResult run = RunProcess("/usr/bin/env", {"-u", "DISPLAY", Tool, "--picture", path, "--mode", "step",
                                                          "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(JsonIntegers(run.out, "width"), std::vector<int>{theDemo.gridWidth});
    EXPECT_EQ(JsonIntegers(run.out, "height"), std::vector<int>{theDemo.gridHeight});
    EXPECT_EQ(JsonIntegers(run.out, "threshold"), std::vector<int>{theDemo.threshold});
    EXPECT_EQ(JsonIntegers(run.out, "greyMin"), std::vector<int>{theDemo.greyMin});
    EXPECT_EQ(JsonIntegers(run.out, "greyMax"), std::vector<int>{theDemo.greyMax});
    EXPECT_EQ(JsonIntegers(run.out, "greyImage"), Copy(theDemo.greyImage));
    EXPECT_EQ(JsonIntegers(run.out, "distanceMap"), Copy(theDemo.distanceMap));
}

INSTANTIATE_TEST_SUITE_P(Formats, ToolPictureInputTest,
                         ::testing::Values(FormatCase{"WindowsBitmap", 0, "picture.bmp"},
                                           FormatCase{"Png", 1, "picture.png"}, FormatCase{"Jpeg", 2, "picture.jpg"},
                                           FormatCase{"Tiff", 3, "picture.tiff"},
                                           FormatCase{"PixMap", 4, "picture.pnm"}),
                         [](const ::testing::TestParamInfo<FormatCase>& p) { return std::string(p.param.name); });

// A file "Load data" refuses, the tool refuses with the same reason.
TEST_F(PictureTest, ToolRefusesWhatLoadDataRefuses)
{
    const wxImage narrow = GreyPicture({{0, 0}, {0, 0}, {0, 0}});
    const std::string small = PathOf("small.png");
    WritePicture(narrow, small, wxBITMAP_TYPE_PNG);
    for (const std::string& path : {small, PathOf(""), PathOf("missing.bmp")})
    {
        SCOPED_TRACE(path);
        LogCapture log;
        Load(path, 1);
        ASSERT_FALSE(log.Errors().empty());
        const std::string message = log.Errors().back();
        // In the window's message the reason follows a quote, a colon and a space, hence the 3.
        // Its last character is dropped below because the tool's line ends without it.
        const std::string reason = message.substr(message.find("\": ") + 3);
        const ProcessResult run = RunProcess(Tool, {"--picture", path});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "dervanel-grid: --picture '" + path + "': " + reason.substr(0, reason.size() - 1) + "\n");
    }
}
} // namespace
