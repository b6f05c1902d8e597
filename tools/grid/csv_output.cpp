/*
 * Writes the distance map as bare comma-separated rows, top row first, with no header or index;
 * each row ends in a newline, including the last.
 */
#include "grid_output.h"

#include "int_text.h"

std::string FormatCsv(const GridReport& report)
{
    std::string out;
    out.reserve(static_cast<size_t>(report.width) * report.height * 6);
    for (int y = 0; y < report.height; ++y)
    {
        const int* row = report.distanceMap + static_cast<size_t>(y) * report.width;
        for (int x = 0; x < report.width; ++x)
        {
            if (x > 0)
                out += ',';
            AppendInt(out, row[x]);
        }
        out += '\n';
    }
    return out;
}
