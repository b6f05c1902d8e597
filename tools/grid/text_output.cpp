/*
 * Lays out a grid report as plain text with aligned columns. FormatText puts a header first, then
 * the grey levels, the distance map and, when the stage has them, the offset vectors; these tables
 * share AppendTable and differ only in the formatter that fills a CellText. Cells are read row by
 * row, at x + W * y. AppendGridLines and AppendStringTable serve callers that have ready-made
 * texts instead of a report, and follow the same layout.
 */
#include "grid_output.h"

#include "demo_state.h"
#include "int_text.h"

#include <algorithm>
#include <string_view>

namespace
{
// Room for the longest cell text, an offset pair of two ten-digit negatives.
struct CellText
{
    // No terminating null is relied on; `length` alone says where the text ends. A pair needs at
    // most 25 characters: two numbers of 11 with their signs, two brackets and a comma.
    char text[32];
    int length = 0;
};

// Appends a W x H table with right-aligned columns under their x index and
// the y index in front of each row. Every cell is formatted twice, once to
// find the column width and once to print, which costs less than keeping
// millions of strings for the largest grids.
template <typename FormatCell>
void AppendTable(std::string& out, int W, int H, FormatCell formatCell)
{
    char index[12];
    // Starts from the digits of the last column index, so that the indexes fit even over one-digit
    // cells: for W = 12 the width is at least 2.
    int cellWidth = FormatInt(index, W - 1);
    CellText cell;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            formatCell(x, y, cell);
            cellWidth = std::max(cellWidth, cell.length);
        }
    const int labelWidth = FormatInt(index, H - 1);

    auto appendPadded = [&out](const char* text, int length, int width) {
        out.append(static_cast<size_t>(width - length), ' ');
        out.append(text, static_cast<size_t>(length));
    };

    out.append(static_cast<size_t>(labelWidth), ' ');
    out += " |";
    for (int x = 0; x < W; ++x)
    {
        out += ' ';
        // FormatInt fills `index` while the arguments are evaluated, before appendPadded reads it,
        // so one buffer can serve for the labels.
        appendPadded(index, FormatInt(index, x), cellWidth);
    }
    out += '\n';
    out.append(static_cast<size_t>(labelWidth) + 1, '-');
    out += '+';
    // One dash for the space in front of a cell and cellWidth for the cell; 8 columns of width 3
    // take 32 dashes.
    out.append(static_cast<size_t>(W) * (cellWidth + 1), '-');
    out += '\n';

    for (int y = 0; y < H; ++y)
    {
        appendPadded(index, FormatInt(index, y), labelWidth);
        out += " |";
        for (int x = 0; x < W; ++x)
        {
            formatCell(x, y, cell);
            out += ' ';
            appendPadded(cell.text, cell.length, cellWidth);
        }
        out += '\n';
    }
}

void SetText(CellText& cell, std::string_view text)
{
    cell.length = static_cast<int>(text.copy(cell.text, sizeof cell.text));
}

// As the program's view labels its cells: the large value means that no
// distance has reached the cell yet.
void FormatDistance(int value, CellText& cell)
{
    if (value == -LargeValue)
        SetText(cell, "min");
    else if (value == LargeValue)
        SetText(cell, "max");
    else
        cell.length = FormatInt(cell.text, value);
}

void FormatOffset(const int* vector, CellText& cell)
{
    char* p = cell.text;
    *p++ = '(';
    // FormatInt returns how many characters it wrote, which moves p to the next free place; the
    // pair -10 and 0 ends as "(-10,0)" with length 7.
    p += FormatInt(p, vector[0]);
    *p++ = ',';
    p += FormatInt(p, vector[1]);
    *p++ = ')';
    cell.length = static_cast<int>(p - cell.text);
}

const char* StageMeaning(const GridReport& report)
{
    const char* name = StageName(report.transformType, report.stage);
    return name ? name : "unknown";
}

const char* DistanceCaption(const GridReport& report)
{
    // Tested first, since the map after a reset holds only signs, whichever transform is chosen.
    if (report.stage == ResetStage)
        return "Distance map: +1 inside (grey level above the threshold), -1 outside";
    if (IsEuclidean(report.transformType) && Euclidean::HoldsSquaredLengths(report.stage))
        return "Distance map: signed squared lengths in hundredths of a square pixel"
               " (min/max: no distance found yet)";
    return "Distance map: signed distances in tenths of a pixel (min/max: no distance found yet)";
}

// The label of row `value` of `choices`.
template <typename Choice>
const char* Label(const Choice* choices, int count, int value)
{
    return value >= 0 && value < count ? choices[value].label : "unknown";
}

void AppendHeader(std::string& out, const GridReport& report)
{
    auto line = [&out](const char* label, const std::string& value) {
        out += label;
        out += value;
        out += '\n';
    };
    line("Grid:       ", std::to_string(report.width) + " x " + std::to_string(report.height));
    line("Input:      ", report.inputTitle);
    line("Threshold:  ", std::to_string(report.threshold) + " (grey levels " + std::to_string(report.greyMin) +
                             " to " + std::to_string(report.greyMax) + ")");
    line("Transform:  ", Label(Transforms, TransformCount, report.transformType) + report.variant);
    line("Mode:       ", Label(DemoModes, DemoModeCount, report.demoMode));
    std::string stage = std::to_string(report.stage) + ", " + StageMeaning(report);
    if (IsScanStage(report.transformType, report.stage))
        stage += "; next cell (" + std::to_string(report.scanX) + ", " + std::to_string(report.scanY) + ")";
    line("Stage:      ", stage);
    line("Status:     ", report.status.value_or("(none)"));
}
} // namespace

std::string FormatText(const GridReport& report)
{
    const int W = report.width;
    const int H = report.height;
    // The offset table needs both a map, as the pointer may be null, and a stage that holds
    // squared lengths.
    const bool showOffsets = report.offsetMap && Euclidean::HoldsSquaredLengths(report.stage);
    std::string out;
    // An estimate that saves regrowing the string: 100 x 100 cells without offsets reserve 164096
    // bytes. The cast comes first, so the product is not computed in int.
    out.reserve(static_cast<size_t>(W) * H * (showOffsets ? 28 : 16) + 4096);

    AppendHeader(out, report);
    out += "\nGrey levels\n";
    AppendTable(out, W, H, [&report, W](int x, int y, CellText& cell) {
        cell.length = FormatInt(cell.text, report.greyImage[x + static_cast<size_t>(W) * y]);
    });
    out += '\n';
    out += DistanceCaption(report);
    out += '\n';
    AppendTable(out, W, H, [&report, W](int x, int y, CellText& cell) {
        FormatDistance(report.distanceMap[x + static_cast<size_t>(W) * y], cell);
    });
    if (showOffsets)
    {
        out += "\nOffset vectors (vx,vy) from the nearest edge point found so far, in tenths of a pixel\n";
        AppendTable(out, W, H, [&report, W](int x, int y, CellText& cell) {
            // Two ints per cell: for W = 10, cell (3, 2) is number 23 and its pair starts at
            // element 46.
            FormatOffset(report.offsetMap + 2 * (x + static_cast<size_t>(W) * y), cell);
        });
    }
    return out;
}

void AppendGridLines(std::string& out, int W, int H, const std::string& inputTitle, int threshold)
{
    out += "Grid:       " + std::to_string(W) + " x " + std::to_string(H) + '\n';
    out += "Input:      " + inputTitle + '\n';
    out += "Threshold:  " + std::to_string(threshold) + '\n';
}

// A table of one text per cell under its column indexes, the row index in front.
void AppendStringTable(std::string& out, int W, int H, const std::vector<std::string>& cells)
{
    // `cells` must hold W * H texts in row order. The column is as wide as the longest of them or
    // the last column index, whichever is longer.
    size_t width = std::to_string(W - 1).size();
    for (const std::string& cell : cells)
        width = std::max(width, cell.size());
    const size_t label = std::to_string(H - 1).size();
    auto padded = [](const std::string& s, size_t to) {
        // The sizes are unsigned, so a text longer than `to` would make the difference wrap round
        // to a huge count; it gets no padding instead.
        return std::string(to > s.size() ? to - s.size() : 0, ' ') + s;
    };
    out += std::string(label, ' ') + " |";
    for (int x = 0; x < W; ++x)
        out += ' ' + padded(std::to_string(x), width);
    out += '\n' + std::string(label + 1, '-') + '+' + std::string(static_cast<size_t>(W) * (width + 1), '-') + '\n';
    for (int y = 0; y < H; ++y)
    {
        out += padded(std::to_string(y), label) + " |";
        for (int x = 0; x < W; ++x)
            out += ' ' + padded(cells[static_cast<size_t>(y) * W + x], width);
        out += '\n';
    }
}
