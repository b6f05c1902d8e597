/*
 * Turns the text of a grey file into a checked GreyMatrix, reads such a file whole, and finds a
 * matrix's threshold. ParseGreyMatrix cuts the text into lines and lets ParseRow append the values
 * of each to one row-major list, then checks the size and, through CheckBorder, the outer ring. It
 * works on a matrix of its own that is moved to the caller at the very end, so helpers may leave
 * it half filled when they fail.
 */
#include "grey_matrix.h"

#include "demo_state.h"
#include "grid_options.h"
#include "counted_words.h"
#include "int_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace
{
// The carriage return is in the list so that files with CR LF line ends read the same. The line
// feed is not, as the lines are split on it beforehand.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string Line(int number) { return "line " + std::to_string(number); }

// Appends the values of one line to `cells`; returns false with `error` set.
bool ParseRow(std::string_view line, int lineNumber, std::vector<int>& cells, int& count, std::string& error)
{
    // A count of 0 on success tells the caller that the line is blank.
    count = 0;
    size_t pos = 0;
    while (true)
    {
        while (pos < line.size() && IsSpace(line[pos]))
            ++pos;
        if (pos == line.size())
            return true;
        const size_t start = pos;
        while (pos < line.size() && !IsSpace(line[pos]))
            ++pos;
        const std::string_view token = line.substr(start, pos - start);

        // Checked before the value is read, so an overlong line stops at value 4097 and the list
        // cannot grow much past a full row.
        if (++count > MaxGridSide)
        {
            error = Line(lineNumber) + " has more than " + std::to_string(MaxGridSide) + " values";
            return false;
        }
        int value = 0;
        const IntParse result = ParseWholeInt(token, value);
        if (result != IntParse::Ok)
        {
            error = Line(lineNumber) + ", value " + std::to_string(count) + ": " + QuoteForMessage(token) +
                    (result == IntParse::OutOfRange ? " is out of int range" : " is not an integer");
            return false;
        }
        cells.push_back(value);
    }
}

bool CheckBorder(const GreyMatrix& matrix, std::string& error)
{
    const int W = matrix.width;
    const int H = matrix.height;
    for (int y = 0; y < H; ++y)
    {
        const bool edgeRow = y == 0 || y == H - 1;
        // In inner rows x jumps from the first column straight to the last: with a width of 5 it
        // takes 0, then 4, then 5, which ends the loop. The first and last row are walked cell by
        // cell.
        for (int x = 0; x < W; x += (edgeRow || x == W - 1) ? 1 : W - 1)
        {
            if (matrix.At(x, y) != 0)
            {
                error = "border cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                        std::to_string(matrix.At(x, y)) + "; the border must be 0";
                return false;
            }
        }
    }
    return true;
}
} // namespace

bool ParseGreyMatrix(const std::string& text, GreyMatrix& out, std::string& error)
{
    GreyMatrix matrix;
    int lineNumber = 0;
    int firstBlankLine = 0; // 0 while every line so far held values
    size_t pos = 0;
    while (pos < text.size())
    {
        size_t end = text.find('\n', pos);
        // A last line without a line feed ends with the text; pos then passes the end and the loop
        // stops. A final line feed does not start another line.
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line = std::string_view(text).substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;

        int count = 0;
        if (!ParseRow(line, lineNumber, matrix.cells, count, error))
            return false;
        if (count == 0)
        {
            // The first blank line is remembered, not refused at once, because blank lines at the
            // end are allowed. Values after it are the error, and the message names the blank
            // line.
            if (firstBlankLine == 0)
                firstBlankLine = lineNumber;
            continue;
        }
        if (firstBlankLine != 0)
        {
            error = Line(firstBlankLine) + " is blank; blank lines may only follow the matrix";
            return false;
        }
        if (matrix.height == 0)
            matrix.width = count;
        else if (count != matrix.width)
        {
            error = Line(lineNumber) + " has " + Counted(count, "value", "values") + ", line 1 has " +
                    std::to_string(matrix.width);
            return false;
        }
        if (++matrix.height > MaxGridSide)
        {
            error = "more than " + std::to_string(MaxGridSide) + " rows";
            return false;
        }
    }

    if (matrix.height == 0)
    {
        error = "no grey levels found";
        return false;
    }
    if (matrix.width < MinGridSide || matrix.height < MinGridSide)
    {
        error = "the matrix is " + std::to_string(matrix.width) + "x" + std::to_string(matrix.height) +
                "; each side must be at least " + std::to_string(MinGridSide);
        return false;
    }
    if (!CheckBorder(matrix, error))
        return false;
    // Reached only when all checks have passed, which is what leaves the caller's matrix untouched
    // on failure.
    out = std::move(matrix);
    return true;
}

namespace
{
// 4096 x 4096 values of up to 11 characters each, with room to spare; it stops
// a device such as /dev/zero from being read without end.
constexpr size_t MaxFileBytes = size_t{256} << 20;

// Lets a unique_ptr close the file on every way out of ReadGreyFile; it is not called for a null
// pointer.
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
} // namespace

bool ReadGreyFile(const std::string& path, std::string& text, std::string& error)
{
    // Binary mode passes the bytes on as they are, with no change of line ends.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
    {
        error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    std::string contents;
    char buffer[1 << 16];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
    {
        // Tested before appending, so no more than the limit is held. A full matrix of
        // 11-character values with one separator each takes 4096 * 4096 * 12 bytes, 192 MiB, and
        // fits.
        if (contents.size() + got > MaxFileBytes)
        {
            error = "the file is larger than 256 MiB";
            return false;
        }
        contents.append(buffer, got);
    }
    // A read of 0 bytes means either the end or an error, and this tells them apart.
    if (std::ferror(file.get()))
    {
        error = std::string("cannot read: ") + std::strerror(errno);
        return false;
    }
    text = std::move(contents);
    return true;
}

int PictureThreshold(const GreyMatrix& grey)
{
    // One walk finds both ends of the range. The matrix must have cells, as the results are
    // dereferenced; one from ParseGreyMatrix has at least nine.
    const auto [lowest, highest] = std::minmax_element(grey.cells.begin(), grey.cells.end());
    return PictureThreshold(*lowest, *highest);
}
