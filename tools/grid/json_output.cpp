/*
 * Writes a grid report as one JSON object, and provides the string escaping that other JSON
 * writers use. The object is built by appending to a single string: number fields first, then the
 * status, then the arrays. The helpers differ in who writes the comma, which decides what may come
 * last.
 */
#include "grid_output.h"

#include "int_text.h"

#include <cstdio>

void AppendJsonString(std::string& out, const std::string& text)
{
    out += '"';
    for (char c : text)
    {
        switch (c)
        {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
            {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            }
            else
                out += c;
        }
    }
    out += '"';
}

namespace
{
// Ends with a comma, so another member must follow.
void AppendField(std::string& out, const char* name, int value)
{
    out += "  \"";
    out += name;
    out += "\": ";
    AppendInt(out, value);
    out += ",\n";
}

// An array of rows, one row a line; with two values per cell each cell is a
// [vx, vy] pair.
void AppendRows(std::string& out, const char* name, const int* cells, int width, int height, int valuesPerCell)
{
    out += "  \"";
    out += name;
    out += "\": ";
    // A missing array still gets its name, with null as the value. No comma is written in either
    // case; the caller adds it.
    if (!cells)
    {
        out += "null";
        return;
    }
    out += "[\n";
    for (int y = 0; y < height; ++y)
    {
        // With a width of 3 and two values per cell, row 1 starts at index 6. The size_t cast
        // keeps the product out of int range limits.
        const int* row = cells + static_cast<size_t>(y) * width * valuesPerCell;
        out += "    [";
        for (int x = 0; x < width; ++x)
        {
            if (x > 0)
                out += ',';
            if (valuesPerCell == 1)
                AppendInt(out, row[x]);
            else
            {
                out += '[';
                AppendInt(out, row[2 * x]);
                out += ',';
                AppendInt(out, row[2 * x + 1]);
                out += ']';
            }
        }
        out += y + 1 < height ? "],\n" : "]\n";
    }
    out += "  ]";
}
} // namespace

std::string FormatJson(const GridReport& report)
{
    const int W = report.width;
    const int H = report.height;
    std::string out;
    // A rough guess at the bytes per cell, to save regrowing the string; it does not limit the
    // output.
    out.reserve(static_cast<size_t>(W) * H * (report.offsetMap ? 32 : 16) + 1024);
    out += "{\n";
    AppendField(out, "width", W);
    AppendField(out, "height", H);
    AppendField(out, "stage", report.stage);
    AppendField(out, "scanX", report.scanX);
    AppendField(out, "scanY", report.scanY);
    AppendField(out, "threshold", report.threshold);
    AppendField(out, "greyMin", report.greyMin);
    AppendField(out, "greyMax", report.greyMax);
    out += "  \"status\": ";
    if (report.status)
        AppendJsonString(out, *report.status);
    else
        out += "null";
    out += ",\n";
    AppendRows(out, "greyImage", report.greyImage, W, H, 1);
    out += ",\n";
    AppendRows(out, "distanceMap", report.distanceMap, W, H, 1);
    out += ",\n";
    AppendRows(out, "offsetMap", report.offsetMap, W, H, 2);
    out += "\n}\n";
    return out;
}
