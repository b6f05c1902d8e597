#include "worksheet_output.h"

#include "choices.h"
#include "demo_state.h"
#include "grid_run.h"
#include "int_text.h"
#include "status_line.h"
#include "text_file.h"
#include "transform_steps.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
std::string Escape(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string N(long value) { return std::to_string(value); }

// As the tables and the view write a cell: "min" and "max" where no
// distance has reached it.
std::string ValueText(int value)
{
    if (value == -LargeValue)
        return "min";
    if (value == LargeValue)
        return "max";
    return N(value);
}

const char* const Style = R"(
  body { font-family: "DejaVu Sans", Arial, Helvetica, sans-serif; color: #000; background: #fff;
         margin: 1.5cm; font-size: 11pt; line-height: 1.35;
         -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  h1 { font-size: 16pt; margin: 0 0 0.3em; }
  h2 { font-size: 13pt; margin: 1.2em 0 0.4em; }
  p.about { margin: 0 0 0.8em; }
  table.grid { border-collapse: collapse; margin: 0.6em 0; }
  table.grid td, table.grid th { width: 2.3em; height: 1.9em; padding: 0; text-align: center; font-size: 9pt; }
  table.grid.small td, table.grid.small th { width: 1.75em; height: 1.5em; font-size: 7pt; }
  table.grid td { border: 1px solid #000; }
  table.grid th { font-weight: normal; color: #000; }
  table.grid td.inside { background: #ddd; font-weight: bold; }
  table.grid td.ask { border: 3px solid #000; background: #fff; }
  table.grid td.asked { border: 3px solid #000; }
  ol.questions li { margin-bottom: 0.8em; }
  .line { border-bottom: 1px solid #000; height: 1.7em; }
  table.chains { border-collapse: collapse; }
  table.chains td, table.chains th { border: 1px solid #000; padding: 0.2em 0.5em; text-align: left; }
  .key { break-before: page; page-break-before: always; }
  @page { size: A4; margin: 1.2cm; }
  @media print { body { margin: 0; } }
)";

// A grid of values under its column numbers with the row numbers in front;
// `box` is called for each cell: 1 leaves it blank to fill, 2 frames it.
template <typename Box>
void AppendGrid(std::string& out, const Worksheet& sheet, const std::vector<int>& values, Box box)
{
    out += std::string("<table class=\"grid") + (sheet.width > 20 ? " small" : "") + "\">\n<tr><th></th>";
    for (int x = 0; x < sheet.width; ++x)
        out += "<th>" + N(x) + "</th>";
    out += "</tr>\n";
    for (int y = 0; y < sheet.height; ++y)
    {
        out += "<tr><th>" + N(y) + "</th>";
        for (int x = 0; x < sheet.width; ++x)
        {
            const int value = values[static_cast<size_t>(y) * sheet.width + x];
            const int kind = box(x, y);
            const std::string at = " data-x=\"" + N(x) + "\" data-y=\"" + N(y) + "\"";
            if (kind == 1)
                out += "<td class=\"ask\"" + at + "></td>";
            else
                out += std::string("<td class=\"") + (value > 0 ? "inside" : "outside") + (kind == 2 ? " asked" : "") +
                       "\"" + at + ">" + ValueText(value) + "</td>";
        }
        out += "</tr>\n";
    }
    out += "</table>\n";
}

bool IsAsked(const Worksheet& sheet, int x, int y)
{
    for (const AskedCell& a : sheet.asked)
        if (a.x == x && a.y == y)
            return true;
    return false;
}
} // namespace

bool IsPdfName(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string ending = path.substr(path.size() - 4);
    for (char& c : ending)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".pdf";
}

std::string WorksheetHtml(const Worksheet& sheet, const std::string& input, const std::string& settings)
{
    const bool euclidean = IsEuclidean(sheet.transformType);
    const std::string transform = Transforms[sheet.transformType].label;
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Worksheet: " +
                      Escape(transform) + "</title>\n<style>" + Style + "</style>\n</head>\n<body>\n";
    out += "<h1>Worksheet: " + Escape(transform) + "</h1>\n";
    out += "<p class=\"about\">Grid " + N(sheet.width) + " x " + N(sheet.height) + ", threshold " +
           N(sheet.threshold) + "; " + Escape(input) + ". Name: ______________________</p>\n";
    out += "<p>The grid shows the map as the transform starts, just after the seeding: each edge cell holds its "
           "distance to the edge, half a pixel (5 tenths), positive inside the object (shaded) and negative "
           "outside; every other cell holds <b>max</b> inside or <b>min</b> outside, no distance yet. "
           "Distances are in tenths of a pixel.</p>\n";
    AppendGrid(out, sheet, sheet.seeded, [&sheet](int x, int y) { return IsAsked(sheet, x, y) ? 1 : 0; });

    out += "<h2>Questions</h2>\n<ol class=\"questions\">\n";
    out += "<li>Work the scans and write in each boxed cell the value it holds when the transform is complete.</li>\n";
    for (const WorksheetQuestion& q : sheet.questions)
        out += "<li>" + Escape(q.text) + "<div class=\"line\"></div><div class=\"line\"></div></li>\n";
    out += "</ol>\n";

    out += "<div class=\"key\">\n<h1>Key: " + Escape(transform) + "</h1>\n";
    out += "<p class=\"about\">" + Escape(settings) + "</p>\n";
    out += std::string("<h2>The boxed cells</h2>\n<p>Each value with the chain of cells it came through, as a sum "
                       "from the edge cell it started at") +
           (euclidean ? " (squared lengths in hundredths of a square pixel, before the square root)" : "") +
           ".</p>\n<table class=\"chains\">\n<tr><th>Cell</th><th>Value</th><th>Chain</th></tr>\n";
    for (const AskedCell& a : sheet.asked)
        out += "<tr class=\"answer\" data-x=\"" + N(a.x) + "\" data-y=\"" + N(a.y) + "\" data-value=\"" + N(a.value) +
               "\"><td>(" + N(a.x) + ", " + N(a.y) + ")</td><td>" + ValueText(a.value) + "</td><td>" +
               Escape(a.chainSum) + (a.stepCounts.empty() ? "" : " (" + Escape(a.stepCounts) + ")") + "</td></tr>\n";
    out += "</table>\n<h2>Answers</h2>\n<ol class=\"questions\">\n<li>The boxed cells: above, and framed in the "
           "finished map below.</li>\n";
    for (const WorksheetQuestion& q : sheet.questions)
        out += "<li>" + Escape(q.text) + "<br><b>" + Escape(q.answer) + "</b></li>\n";
    out += "</ol>\n<h2>The finished map</h2>\n";
    AppendGrid(out, sheet, sheet.finished, [&sheet](int x, int y) { return IsAsked(sheet, x, y) ? 2 : 0; });
    out += "</div>\n</body>\n</html>\n";
    return out;
}

namespace
{
// The first file called `name` in a folder of PATH that may be run.
std::string FindOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
    {
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

// Prints the page at `html` to `pdf` with headless Chromium, in a profile of
// its own that is removed afterwards.
bool PrintToPdf(const std::string& chromium, const std::string& html, const std::string& pdf, std::string& error)
{
    char profileTemplate[] = "/tmp/dervanel-grid-chromium-XXXXXX";
    const char* profile = mkdtemp(profileTemplate);
    if (!profile)
    {
        error = std::string("cannot make a folder for Chromium: ") + std::strerror(errno);
        return false;
    }
    const std::string absoluteHtml = std::filesystem::absolute(html).string();
    std::vector<std::string> args = {chromium,
                                     "--headless",
                                     "--disable-gpu",
                                     "--no-sandbox",
                                     "--no-first-run",
                                     "--disable-extensions",
                                     "--user-data-dir=" + std::string(profile),
                                     "--no-pdf-header-footer",
                                     "--print-to-pdf=" + pdf,
                                     "file://" + absoluteHtml};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, chromium.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    bool ok = spawned == 0;
    if (!ok)
        error = std::string("cannot start Chromium: ") + std::strerror(spawned);
    else
    {
        // A minute is far more than a page takes; a Chromium that hangs is ended.
        int status = 0;
        bool ended = false;
        for (int waited = 0; waited < 600 && !ended; ++waited)
        {
            const pid_t done = waitpid(pid, &status, WNOHANG);
            ended = done == pid;
            if (!ended)
                usleep(100000);
        }
        if (!ended)
        {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            error = "Chromium did not finish printing within a minute";
            ok = false;
        }
        else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        {
            error = "Chromium could not print the page";
            ok = false;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(profile, ignored);
    if (ok)
    {
        std::ifstream made(pdf, std::ios::binary);
        char head[5] = {};
        made.read(head, 5);
        if (!made || std::string(head, 5) != "%PDF-")
        {
            error = "Chromium wrote no PDF";
            ok = false;
        }
    }
    return ok;
}
} // namespace

bool WriteWorksheetFile(const GridOptions& options, const GreyMatrix* grey, bool& badUsage, std::string& error)
{
    badUsage = false;
    const std::string& path = *options.worksheetFile;
    const bool pdf = IsPdfName(path);
    std::string chromium;
    if (pdf)
    {
        chromium = FindOnPath("chromium");
        if (chromium.empty())
            chromium = FindOnPath("chromium-browser");
        if (chromium.empty())
        {
            error = "a PDF is printed by Chromium, which is not installed (no chromium on PATH); write the "
                    "worksheet as .html and print it from a browser, or install the chromium package";
            return false;
        }
    }

    // The grid the options give, or one made from the seed.
    GridOptions demo = options;
    demo.demoMode = SingleStepDemo;
    GreyMatrix made;
    const bool seeded = !grey && !options.inputGiven;
    const WorksheetLevel level = static_cast<WorksheetLevel>(options.worksheetLevel);
    if (seeded)
    {
        made.width = options.gridWidth;
        made.height = options.gridHeight;
        made.cells = SeededWorksheetGrid(options.seed, made.width, made.height, level);
        if (!options.thresholdGiven)
            demo.threshold = WorksheetGridThreshold;
        grey = &made;
    }
    const int width = grey ? grey->width : options.gridWidth, height = grey ? grey->height : options.gridHeight;
    if (width > MaxWorksheetSide || height > MaxWorksheetSide)
    {
        badUsage = true;
        error = "the grid is " + N(width) + " x " + N(height) + "; a worksheet prints grids of at most " +
                N(MaxWorksheetSide) + " cells a side";
        return false;
    }
    std::string input = PrepareGridEngine(demo, grey);
    if (seeded)
        input = "a grid made from seed " + N(options.seed) + " (" + WorksheetLevelWords[options.worksheetLevel] + ")";
    std::string shown;
    SetStatusSink([&shown](const std::string& text) { shown = text; });
    ResetTransform();
    const Worksheet sheet = MakeWorksheet(shown, options.seed, level);
    SetStatusSink(nullptr);
    if (sheet.asked.empty())
    {
        badUsage = true;
        error = "the grid has no cell whose value comes from an edge, so there is nothing to work out (give it an "
                "object, or another --seed or --level)";
        return false;
    }

    const std::string settings = "Seed " + N(options.seed) + ", level " + WorksheetLevelWords[options.worksheetLevel] +
                                 (seeded ? "" : "; " + input) + ". The transform takes " + N(sheet.end) + " steps.";
    const std::string html = WorksheetHtml(sheet, input, settings);
    if (!pdf)
        return WriteTextFile(path, html, error);

    // The page goes beside the PDF, and the PDF is printed beside it too,
    // then renamed over the target once it is whole.
    const std::string page = PathBeside(path, "page") + ".html";
    const std::string printed = PathBeside(path, "print") + ".pdf";
    if (!WriteTextFile(page, html, error))
        return false;
    const bool ok = PrintToPdf(chromium, page, printed, error);
    std::remove(page.c_str());
    if (ok && std::rename(printed.c_str(), path.c_str()) != 0)
    {
        error = std::string("cannot replace the file: ") + std::strerror(errno);
        std::remove(printed.c_str());
        return false;
    }
    if (!ok)
        std::remove(printed.c_str());
    return ok;
}
