/*
 * Compares, cell by cell, the exact nearest edge point with the one the transform arrived at, and
 * prints both. RunNearestReport starts the demo, fills the settings and maps the points if the
 * options let the transform finish. FormatNearest then works from the report alone and writes it
 * as CSV, JSON or text. Points are held in half pixels throughout and become pixel texts only on
 * output, through PixelsOfHalves.
 */
#include "nearest_output.h"

#include "engine.h"
#include "grid_output.h"
#include "timeline.h"

#include <algorithm>
#include <utility>

namespace
{
std::string PointText(HalfPixelPoint p)
{
    return p.Exists() ? PixelsOfHalves(p.x) + "," + PixelsOfHalves(p.y) : "none";
}

void AppendJsonPoints(std::string& out, const char* name, int W, int H, const std::vector<HalfPixelPoint>& points)
{
    // The caller has already opened the object and adds the comma and line break after this array,
    // so the text ends at the bare bracket.
    out += std::string("  \"") + name + "\": [\n";
    for (int y = 0; y < H; ++y)
    {
        out += "    [";
        for (int x = 0; x < W; ++x)
        {
            // Cells lie row by row: on a grid 8 wide, x 3 and y 2 is index 2 * 8 + 3 = 19. The
            // cast comes first so that the product is formed in size_t.
            const HalfPixelPoint p = points[static_cast<size_t>(y) * W + x];
            out += x > 0 ? "," : "";
            out += p.Exists() ? "[" + PixelsOfHalves(p.x) + "," + PixelsOfHalves(p.y) + "]" : "null";
        }
        // JSON allows no comma after the last element, so the last row closes without one.
        out += y + 1 < H ? "],\n" : "]\n";
    }
    out += "  ]";
}

// What the transform's point is, in words, by family.
const char* TransformPointWords(int transformType)
{
    return IsEuclidean(transformType) ? "the point its vector comes from"
                                      : "the edge point its chain of steps starts from";
}
} // namespace

std::string PixelsOfHalves(int halves)
{
    // Integer halving drops the half and the remainder puts it back: 7 gives 3 and ".5", 6 gives
    // just "3".
    return std::to_string(halves / 2) + (halves % 2 ? ".5" : "");
}

bool RunNearestReport(const GridOptions& options, const GreyMatrix* grey, NearestReport& report, std::string& error)
{
    std::string shown;
    std::string title = StartTimeline(options, grey, shown);
    Timeline timeline(shown);
    // The settings are filled in even when the run is then refused; only the map depends on the
    // transform being finished.
    report.settings = DemoSettings(std::move(title), timeline.End());
    LessonSettings& settings = report.settings;
    settings.step = settings.end;
    // This looks at the caller's own options, since StartTimeline switches only its copy to step
    // mode. A step count equal to the end counts as finished.
    const bool finished = options.demoMode == CompleteTransform || options.allSteps || options.steps >= settings.end;
    if (finished)
        report.map = MapNearestEdges(timeline);
    else
        error = "--nearest: the transform has not finished (use --mode complete or --steps all)";
    SetStatusSink(nullptr);
    return finished;
}

std::string FormatNearest(const NearestReport& report, OutputFormat format)
{
    const NearestEdgeMap& map = report.map;
    const LessonSettings& s = report.settings;
    const int W = map.width, H = map.height;
    std::string out;
    switch (format)
    {
    case OutputFormat::Csv:
        out += "x,y,exactX,exactY,transformX,transformY,notNearest\n";
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
            {
                const size_t i = static_cast<size_t>(y) * W + x;
                // A missing point still yields its comma, so that the columns stay aligned.
                auto fields = [](HalfPixelPoint p) {
                    return p.Exists() ? PixelsOfHalves(p.x) + "," + PixelsOfHalves(p.y) : std::string(",");
                };
                // Without a transform point the last field is empty rather than 0. A cell at 3,0
                // with neither point reads "3,0,,,,,", which is still seven fields.
                out += std::to_string(x) + "," + std::to_string(y) + "," + fields(map.exact[i]) + "," +
                       fields(map.transform[i]) + "," + (map.transform[i].Exists() ? std::to_string(map.missed[i]) : "") +
                       "\n";
            }
        break;
    case OutputFormat::Json:
        out += "{\n  \"width\": " + std::to_string(W) + ",\n  \"height\": " + std::to_string(H) +
               ",\n  \"threshold\": " + std::to_string(s.threshold) + ",\n  \"transform\": \"" +
               Transforms[s.transformType].keyword + "\",\n  \"notNearestCount\": " +
               std::to_string(map.missedCount) + ",\n";
        AppendJsonPoints(out, "exactNearest", W, H, map.exact);
        out += ",\n";
        AppendJsonPoints(out, "transformNearest", W, H, map.transform);
        out += ",\n  \"notNearest\": [\n";
        for (int y = 0; y < H; ++y)
        {
            out += "    [";
            // Unlike the CSV, this writes 0 or 1 for each cell, even one without a transform
            // point.
            for (int x = 0; x < W; ++x)
                out += std::string(x > 0 ? "," : "") + (map.missed[static_cast<size_t>(y) * W + x] ? "1" : "0");
            out += y + 1 < H ? "],\n" : "]\n";
        }
        out += "  ]\n}\n";
        break;
    case OutputFormat::Text:
    {
        AppendGridLines(out, W, H, s.inputTitle, s.threshold);
        out += std::string("Transform:  ") + Transforms[s.transformType].label + '\n';
        // One vector serves both tables: it is printed with the exact points, then overwritten
        // with the transform's.
        std::vector<std::string> cells(map.exact.size());
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i] = PointText(map.exact[i]);
        out += "\nNearest edge point of every cell, x,y in pixels (none: the grid has no edge)\n";
        AppendStringTable(out, W, H, cells);
        // The star follows the point directly, as in "3.5,2*".
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i] = PointText(map.transform[i]) + (map.missed[i] ? "*" : "");
        out += std::string("\nThe transform's own edge point, ") + TransformPointWords(s.transformType) +
               " (none: it has none; *: not the nearest)\n";
        AppendStringTable(out, W, H, cells);
        out += "\nCells whose transform point is not the nearest: " + std::to_string(map.missedCount) + '\n';
        break;
    }
    }
    return out;
}
