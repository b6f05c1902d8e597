/*
 * Turns a grid report into text, CSV or JSON showing either the exact distance map or a
 * transform's error against it. Both formatters recompute the exact map from the report's grey
 * image and threshold, then append to one string, sharing the row writers for CSV and JSON and the
 * table writer for text. Distances stay integer tenths of a pixel in the maps and become decimal
 * pixels only in the figures. FormatError does not test whether the transform has finished;
 * CanFormatError answers that and belongs before it.
 */
#include "exact_output.h"

#include "int_text.h"
#include "choices.h"
#include "counted_words.h"
#include "transform_error.h"
#include "vector_mismatch.h"

#include <algorithm>
#include <cstdio>

namespace
{
ExactDistanceMap ExactOf(const GridReport& report)
{
    return ExactSignedDistance(report.width, report.height,
                               InsideCells(report.width, report.height, report.greyImage, report.threshold));
}

std::string Fixed(double value, int decimals)
{
    // snprintf cuts longer text to fit, so a result holds at most 63 characters.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Pixels(int tenths)
{
    // Dividing by 10.0 keeps the tenth that integer division would drop: 19 gives "1.9", and -3
    // gives "-0.3".
    return Fixed(tenths / 10.0, 1);
}

// A table under its column indexes with the row index in front, as the
// distance map prints; `NoEdgePoint` cells read "none".
void AppendCells(std::string& out, int W, int H, const std::vector<int>& cells)
{
    // Cells become strings first because a column can mix numbers with the word "none".
    std::vector<std::string> texts;
    texts.reserve(cells.size());
    for (int value : cells)
        texts.push_back(value == NoEdgePoint ? std::string("none") : std::to_string(value));
    AppendStringTable(out, W, H, texts);
}

// The heading's word on "none", only where a cell shows it: a grid with no
// edge at all has no edge point for any cell.
std::string NoEdgeNote(const std::vector<int>& cells)
{
    const bool none = std::find(cells.begin(), cells.end(), NoEdgePoint) != cells.end();
    return none ? " (none: the grid has no edge)" : "";
}

void AppendHeader(std::string& out, const GridReport& report, bool withTransform)
{
    // The transform line is left out for the exact map, which does not depend on a transform, and
    // also when the type lies outside the Transforms table.
    AppendGridLines(out, report.width, report.height, report.inputTitle, report.threshold);
    if (withTransform && report.transformType >= 0 && report.transformType < TransformCount)
        out += std::string("Transform:  ") + Transforms[report.transformType].label + report.variant + '\n';
}

// Name, value pairs of the figures, in the order every format lists them.
struct Figure
{
    const char* name;
    std::string value;
};

// Values are formatted here once, so CSV and JSON print identical digits, and JSON can write them
// unquoted because each is a plain number. Relative figures stay fractions: 0.414 appears as
// 0.4140 here, while the text report shows it as 41.4 %.
std::vector<Figure> FiguresOf(const ErrorFigures& f)
{
    return {
        {"cells", std::to_string(f.cells)},
        {"maxOverPixels", Pixels(f.maxOver)},
        {"maxOverRelative", Fixed(f.maxOverRelative, 4)},
        {"maxUnderPixels", Pixels(f.maxUnder)},
        {"maxUnderRelative", Fixed(f.maxUnderRelative, 4)},
        {"meanPixels", Fixed(f.meanPixels, 4)},
        {"rmsPixels", Fixed(f.rmsPixels, 4)},
        {"shareOff", Fixed(f.shareOff, 4)},
        {"worstX", std::to_string(f.worstX)},
        {"worstY", std::to_string(f.worstY)},
        {"worstPixels", Pixels(f.worstError)},
    };
}

std::string Percent(double fraction)
{
    return Fixed(100.0 * fraction, 1) + " %";
}

// One region's figures, taken over its cells (`one` and `many` name them) and
// what `over` adds.
void AppendFiguresText(std::string& out, const ErrorFigures& f, const char* one, const char* many,
                       const std::string& over)
{
    out += "Error: the transform's distance minus the exact distance, both as lengths, over the " +
           Counted(f.cells, one, many) + over + "\n";
    // With no cells there is no worst cell and nothing to average, so the heading with its zero
    // count stands alone.
    if (f.cells == 0)
        return;
    out += "  Largest over-estimate:     " + Pixels(f.maxOver) + " pixels; relative " + Percent(f.maxOverRelative) + '\n';
    out += "  Largest under-estimate:    " + Pixels(f.maxUnder) + " pixels; relative " +
           Percent(f.maxUnderRelative) + '\n';
    out += "  Mean error:                " + Fixed(f.meanPixels, 3) + " pixels\n";
    out += "  RMS error:                 " + Fixed(f.rmsPixels, 3) + " pixels\n";
    out += "  Off by 0.1 pixel or more:  " + Percent(f.shareOff) + " of the cells\n";
    // Only a positive error needs a sign added, since a negative one brings its own minus: 3
    // prints as +0.3, -3 as -0.3, and 0 as 0.0.
    out += "  Worst cell:                (" + std::to_string(f.worstX) + ", " + std::to_string(f.worstY) + "), " +
           (f.worstError > 0 ? "+" : "") + Pixels(f.worstError) + " pixels\n";
}
} // namespace

void AppendMapCsvRows(std::string& out, int W, int H, const std::vector<int>& cells)
{
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            if (x > 0)
                out += ',';
            const int value = cells[static_cast<size_t>(y) * W + x];
            // The comma is written before this test, so a cell without an edge point still holds
            // its column. A row of none, 5, none becomes ",5,", and each row has W - 1 commas.
            if (value != NoEdgePoint)
                AppendInt(out, value);
        }
        out += '\n';
    }
}

void AppendMapJsonRows(std::string& out, const char* name, int W, int H, const std::vector<int>& cells)
{
    out += "  \"";
    out += name;
    out += "\": [\n";
    for (int y = 0; y < H; ++y)
    {
        out += "    [";
        for (int x = 0; x < W; ++x)
        {
            if (x > 0)
                out += ',';
            const int value = cells[static_cast<size_t>(y) * W + x];
            // JSON arrays cannot have empty elements, so the missing value is written out as null.
            if (value == NoEdgePoint)
                out += "null";
            else
                AppendInt(out, value);
        }
        // JSON allows no comma after the last element: with H = 3, rows 0 and 1 end in "]," and
        // row 2 in "]".
        out += y + 1 < H ? "],\n" : "]\n";
    }
    out += "  ]";
}

std::string FormatExact(const GridReport& report, OutputFormat format)
{
    const ExactDistanceMap exact = ExactOf(report);
    std::string out;
    switch (format)
    {
    case OutputFormat::Csv: AppendMapCsvRows(out, exact.width, exact.height, exact.tenths); break;
    case OutputFormat::Json:
        out += "{\n  \"width\": " + std::to_string(exact.width) + ",\n  \"height\": " + std::to_string(exact.height) +
               ",\n  \"threshold\": " + std::to_string(report.threshold) + ",\n";
        // The map is the last member, so only the closing brace follows it.
        AppendMapJsonRows(out, "exactMap", exact.width, exact.height, exact.tenths);
        out += "\n}\n";
        break;
    case OutputFormat::Text:
        AppendHeader(out, report, false);
        out += "\nExact signed distance to the nearest edge point, in tenths of a pixel" + NoEdgeNote(exact.tenths) +
               "\n";
        AppendCells(out, exact.width, exact.height, exact.tenths);
        break;
    }
    return out;
}

bool CanFormatError(const GridReport& report, std::string& error)
{
    // Stages are compared by order, so any stage at or past the transform's complete one is
    // accepted.
    if (report.stage >= CompleteStage(report.transformType))
        return true;
    error = "--error: the transform has not finished (use --mode complete or --steps all)";
    return false;
}

std::string FormatError(const GridReport& report, OutputFormat format)
{
    const ExactDistanceMap exact = ExactOf(report);
    // The error map has the same layout as the exact map and marks cells without an edge point
    // with NoEdgePoint too, so the same writers serve both.
    const std::vector<int> errors = ErrorMap(report.distanceMap, exact);
    const RegionFigures regions = MeasureRegions(errors, exact);
    const bool euclidean = IsEuclidean(report.transformType);
    // Counted for whichever transform ran, but printed only for the Euclidean ones, whose cells
    // carry vectors to compare with their values.
    const long mismatches = CountValueMismatches(
        {report.transformType, report.stage, report.width, report.height, report.distanceMap, report.offsetMap});
    const ErrorFigures& figures = regions.whole;
    // The whole grid's figures as ever, then the interior's, where the scans
    // work, and the ring's, which its own pass fills.
    const std::pair<const char*, const ErrorFigures*> parts[] = {
        {"", &figures}, {"interior", &regions.interior}, {"ring", &regions.ring}};
    std::string out;
    switch (format)
    {
    case OutputFormat::Csv:
        out += "figure,value\n";
        // An empty prefix marks the whole grid, whose figures keep their bare names. The same
        // figure therefore appears as "cells", "interior.cells" and "ring.cells".
        for (const auto& [prefix, f] : parts)
            for (const Figure& figure : FiguresOf(*f))
                out += (*prefix ? std::string(prefix) + '.' : std::string()) + figure.name + ',' + figure.value + '\n';
        if (euclidean)
            out += "valueNotVectorLength," + std::to_string(mismatches) + '\n';
        // The blank line separates the figure,value table from the map rows, which have W columns
        // instead of two.
        out += '\n';
        AppendMapCsvRows(out, exact.width, exact.height, errors);
        break;
    case OutputFormat::Json:
        // The keyword is looked up without the range test the text header makes, so the report
        // must hold a valid transform type.
        out += "{\n  \"width\": " + std::to_string(exact.width) + ",\n  \"height\": " + std::to_string(exact.height) +
               ",\n  \"threshold\": " + std::to_string(report.threshold) + ",\n  \"transform\": \"" +
               Transforms[report.transformType].keyword + "\",\n  \"figures\": {";
        for (const auto& [prefix, f] : parts)
        {
            // The "figures" object is already open when the loop starts. Each named part first
            // closes the object before it and then opens its own, "interiorFigures" and then
            // "ringFigures", which leaves the last one open for the line after the loop.
            if (*prefix)
                out += std::string("\n  },\n  \"") + prefix + "Figures\": {";
            const std::vector<Figure> list = FiguresOf(*f);
            // The comma goes in front of every pair but the first, so no object ends with one.
            for (size_t i = 0; i < list.size(); ++i)
                out += std::string(i ? "," : "") + "\n    \"" + list[i].name + "\": " + list[i].value;
        }
        // Closes "ringFigures". The comma is always right because the error map follows, with or
        // without the mismatch count between them.
        out += "\n  },\n";
        if (euclidean)
            out += "  \"valueNotVectorLength\": " + std::to_string(mismatches) + ",\n";
        AppendMapJsonRows(out, "errorMap", exact.width, exact.height, errors);
        out += "\n}\n";
        break;
    case OutputFormat::Text:
        AppendHeader(out, report, true);
        out += '\n';
        // Text puts the interior first and the whole grid last, unlike CSV and JSON, which start
        // with the whole grid.
        AppendFiguresText(out, regions.interior, "interior cell", "interior cells", " with an edge point, where the scans work");
        out += '\n';
        AppendFiguresText(out, regions.ring, "cell", "cells", " of the border ring");
        out += std::string("  ") + RingErrorWhy + "\n\n";
        AppendFiguresText(out, figures, "cell", "cells", " with an edge point (the whole grid)");
        if (euclidean)
            out += "\nInterior cells whose value is not the length of their vector: " + std::to_string(mismatches) +
                   " of the " + std::to_string(regions.interior.cells) +
                   " (a scan added its increment to a neighbour's value as it stood)\n";
        out += "\nError map in tenths of a pixel: positive where the transform over-estimates" + NoEdgeNote(errors) +
               "\n";
        AppendCells(out, exact.width, exact.height, errors);
        break;
    }
    return out;
}
