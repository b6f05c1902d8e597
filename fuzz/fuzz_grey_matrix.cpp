// Fuzzes the companion tool's grey-matrix reader with any bytes. A failed read
// leaves the matrix alone and says why in one printable line; a successful one
// gives a matrix the engine can take, which reads back the same when written
// out again, one row a line.
#include "fuzz_check.h"
#include "grey_matrix.h"
#include "grid_options.h"
#include "int_text.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
bool IsOneLine(const std::string& text)
{
    for (char c : text)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            return false;
    }
    return true;
}

std::string WriteBack(const GreyMatrix& matrix)
{
    std::string text;
    for (int y = 0; y < matrix.height; ++y)
    {
        for (int x = 0; x < matrix.width; ++x)
        {
            if (x > 0)
                text += ' ';
            AppendInt(text, matrix.At(x, y));
        }
        text += '\n';
    }
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    GreyMatrix matrix;
    matrix.width = -1;
    matrix.height = -1;
    matrix.cells = {7};
    std::string error;
    if (!ParseGreyMatrix(text, matrix, error))
    {
        FUZZ_CHECK(matrix.width == -1 && matrix.height == -1 && matrix.cells.size() == 1 && matrix.cells[0] == 7,
                   "a failed read leaves the matrix as it was");
        FUZZ_CHECK(!error.empty() && IsOneLine(error), "a failed read says why in one printable line");
        return 0;
    }

    const int W = matrix.width;
    const int H = matrix.height;
    FUZZ_CHECK(W >= MinGridSide && W <= MaxGridSide && H >= MinGridSide && H <= MaxGridSide,
               "a matrix has 3 to 4096 cells a side");
    FUZZ_CHECK(matrix.cells.size() == static_cast<size_t>(W) * H, "a matrix holds width x height cells");
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x == 0 || y == 0 || x == W - 1 || y == H - 1)
                FUZZ_CHECK(matrix.At(x, y) == 0, "a matrix's border is 0");

    GreyMatrix again;
    std::string againError;
    FUZZ_CHECK(ParseGreyMatrix(WriteBack(matrix), again, againError), "a matrix written back reads again");
    FUZZ_CHECK(again.width == W && again.height == H && again.cells == matrix.cells,
               "a matrix written back reads the same");
    return 0;
}
