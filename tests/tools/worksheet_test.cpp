#include "run_process.h"
#include "transform_error.h"
#include "worksheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

// dervanel-grid --worksheet as a teacher runs it: the sheet and its key, the
// key's values checked against the engine's own complete transform.
namespace
{
const std::string Tool = DERVANEL_GRID_TOOL_PATH;

std::string TempPath(const std::string& name)
{
    return ::testing::TempDir() + "worksheet_" + std::to_string(getpid()) + "_" + name;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the tool to write a worksheet and returns the page ("" on failure).
std::string Sheet(std::vector<std::string> args, const std::string& name = "sheet.html")
{
    const std::string path = TempPath(name);
    args.insert(args.begin(), {"--worksheet", path});
    const ProcessResult run = RunProcess(Tool, args);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string page = ReadFile(path);
    std::remove(path.c_str());
    return page;
}

struct KeyEntry
{
    int x, y, value;
    std::string chain;
};

std::vector<KeyEntry> KeyEntries(const std::string& page)
{
    static const std::regex row(R"re(<tr class="answer" data-x="(\d+)" data-y="(\d+)" data-value="(-?\d+)">)re"
                                R"re(<td>[^<]*</td><td>[^<]*</td><td>([^<]*)</td>)re");
    std::vector<KeyEntry> entries;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), row); it != std::sregex_iterator(); ++it)
        entries.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]), (*it)[4]});
    return entries;
}

// The cells left blank on the sheet, as (x, y).
std::set<std::pair<int, int>> BlankCells(const std::string& page)
{
    static const std::regex box(R"re(<td class="ask" data-x="(\d+)" data-y="(\d+)"></td>)re");
    std::set<std::pair<int, int>> cells;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), box); it != std::sregex_iterator(); ++it)
        cells.insert({std::stoi((*it)[1]), std::stoi((*it)[2])});
    return cells;
}

// The cells of the key's finished map: (x, y) to the text written there.
std::map<std::pair<int, int>, std::string> FinishedMap(const std::string& page)
{
    static const std::regex cell(R"re(<td class="[a-z ]+" data-x="(\d+)" data-y="(\d+)">([^<]*)</td>)re");
    const size_t from = page.find("<h2>The finished map</h2>");
    std::map<std::pair<int, int>, std::string> cells;
    if (from == std::string::npos)
        return cells;
    for (auto it = std::sregex_iterator(page.begin() + static_cast<long>(from), page.end(), cell);
         it != std::sregex_iterator(); ++it)
        cells[{std::stoi((*it)[1]), std::stoi((*it)[2])}] = (*it)[3];
    return cells;
}

std::vector<std::string> Questions(const std::string& page)
{
    static const std::regex item(R"re(<li>([^<]*)<div class="line">)re");
    std::vector<std::string> questions;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), item); it != std::sregex_iterator(); ++it)
        questions.push_back((*it)[1]);
    return questions;
}

std::string CellText(int value)
{
    return value == 400000000 ? "max" : value == -400000000 ? "min" : std::to_string(value);
}

struct SheetCase
{
    const char* transform;
    int transformType;
    const char* level;
    WorksheetLevel levelValue;
    int seed;
    int side;
};

class WorksheetKeyTest : public ::testing::TestWithParam<SheetCase>
{
};

// Every asked value, and every cell of the finished map, is what the engine's
// complete transform of the seed's grid gives; each chain adds up to its value.
TEST_P(WorksheetKeyTest, KeyIsTheEnginesTransform)
{
    const SheetCase& c = GetParam();
    const std::string page = Sheet({"--transform", c.transform, "--level", c.level, "--seed", std::to_string(c.seed),
                                    "--size", std::to_string(c.side)});
    const std::vector<int> grey = SeededWorksheetGrid(c.seed, c.side, c.side, c.levelValue);
    const std::vector<int> finished =
        CompleteTransformOf(c.side, c.side, grey, WorksheetGridThreshold, c.transformType);

    const std::vector<KeyEntry> key = KeyEntries(page);
    ASSERT_GE(key.size(), 3u) << page;
    std::set<std::pair<int, int>> keyed;
    for (const KeyEntry& e : key)
    {
        SCOPED_TRACE(std::to_string(e.x) + "," + std::to_string(e.y));
        keyed.insert({e.x, e.y});
        EXPECT_EQ(e.value, finished[static_cast<size_t>(e.y) * c.side + e.x]);
        // "v = a + b - c ...": the sum of the chain's steps from its seed.
        std::istringstream sum(e.chain);
        long total = 0, term = 0, top = 0;
        std::string equals, sign;
        sum >> top >> equals >> total;
        ASSERT_EQ(equals, "=");
        while (sum >> sign >> term && (sign == "+" || sign == "-"))
            total += sign == "+" ? term : -term;
        EXPECT_EQ(total, top) << e.chain;
        if (c.transformType < 2)
        {
            EXPECT_EQ(top, e.value) << "a weighted chain sums to the value itself";
        }
    }
    EXPECT_EQ(keyed, BlankCells(page)) << "every blank cell is in the key";

    const auto map = FinishedMap(page);
    ASSERT_EQ(map.size(), static_cast<size_t>(c.side * c.side));
    for (const auto& [cell, text] : map)
        EXPECT_EQ(text, CellText(finished[static_cast<size_t>(cell.second) * c.side + cell.first]))
            << cell.first << "," << cell.second;
    EXPECT_EQ(Questions(page).size(), 3u) << "the winner, the order and the error";
}

INSTANTIATE_TEST_SUITE_P(Sheets, WorksheetKeyTest,
                         ::testing::Values(SheetCase{"cityblock", 0, "easy", WorksheetLevel::Easy, 3, 9},
                                           SheetCase{"chamfer", 1, "medium", WorksheetLevel::Medium, 1, 12},
                                           SheetCase{"euclidean4", 2, "medium", WorksheetLevel::Medium, 5, 11},
                                           SheetCase{"euclidean8", 3, "hard", WorksheetLevel::Hard, 8, 16}),
                         [](const ::testing::TestParamInfo<SheetCase>& run) {
                             return std::string(run.param.transform);
                         });

// The same seed gives the same sheet, byte for byte; another seed other
// questions. The page loads nothing from anywhere and its key starts a page.
TEST(WorksheetTest, SameSeedSameSheetOtherSeedOtherQuestions)
{
    const std::string a = Sheet({"--seed", "11"}, "a.html"), b = Sheet({"--seed", "11"}, "b.html");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    const std::string other = Sheet({"--seed", "12"}, "c.html");
    EXPECT_NE(Questions(a), Questions(other));
    EXPECT_NE(BlankCells(a), BlankCells(other));
    for (const char* outside : {"http", "src=", "<script", "url(", "@import", "<link"})
        EXPECT_EQ(a.find(outside), std::string::npos) << outside;
    EXPECT_NE(a.find("page-break-before: always"), std::string::npos);
    EXPECT_NE(a.find("<div class=\"key\">"), std::string::npos);
}

// The tool's usual inputs give the grid: a built-in input or a grey file.
TEST(WorksheetTest, TakesTheToolsInputs)
{
    const std::string pixel = Sheet({"--input", "circular", "--size", "13"});
    EXPECT_NE(pixel.find("Circular function"), std::string::npos);
    const std::string greyPath = TempPath("grey.txt");
    std::ofstream(greyPath) << "0 0 0 0 0 0 0\n0 0 0 0 0 0 0\n0 0 1 1 1 0 0\n0 0 1 1 1 0 0\n0 0 1 1 1 0 0\n"
                               "0 0 0 0 0 0 0\n0 0 0 0 0 0 0\n";
    const std::string fromFile = Sheet({"--grey", greyPath});
    std::remove(greyPath.c_str());
    EXPECT_NE(fromFile.find("Grid 7 x 7, threshold 0"), std::string::npos) << "half way up the file's levels";
    EXPECT_FALSE(KeyEntries(fromFile).empty());
}

// What cannot be made is refused with one line, and no file is left.
TEST(WorksheetTest, RefusalsLeaveNoFile)
{
    const std::string path = TempPath("refused.html");
    struct Case
    {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"--worksheet", path, "--size", "33"}, 2, "at most 32 cells a side"},
        {{"--worksheet", path, "--input", "blank"}, 2, "nothing to work out"},
        {{"--worksheet", path, "--render", TempPath("x.png")}, 2, "cannot be used with"},
        {{"--worksheet", path, "--level", "tricky"}, 2, "expected easy, medium or hard"},
        {{"--worksheet", "/nonexistent/sheet.html"}, 1, "cannot create the file"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.says);
        const ProcessResult run = RunProcess(Tool, c.args);
        EXPECT_EQ(run.exitStatus, c.status);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(std::ifstream(path).good());
    }
}

// A PDF is printed by Chromium when it is on PATH; without it the tool says
// so and writes nothing.
TEST(WorksheetTest, PdfNeedsChromium)
{
    const std::string pdf = TempPath("sheet.pdf");
    const ProcessResult without = RunProcess("/usr/bin/env", {"PATH=/nonexistent", Tool, "--worksheet", pdf});
    EXPECT_EQ(without.exitStatus, 1);
    EXPECT_NE(without.err.find("Chromium, which is not installed"), std::string::npos) << without.err;
    EXPECT_FALSE(std::ifstream(pdf).good());

    if (access("/usr/bin/chromium", X_OK) != 0)
        GTEST_SKIP() << "no chromium here";
    const ProcessResult with = RunProcess(Tool, {"--worksheet", pdf, "--seed", "3"});
    ASSERT_EQ(with.exitStatus, 0) << with.err;
    const std::string bytes = ReadFile(pdf);
    std::remove(pdf.c_str());
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    // The key is on pages of its own: at least two pages.
    size_t pages = 0;
    for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
        pages += bytes.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_GE(pages, 2u);
}
} // namespace
