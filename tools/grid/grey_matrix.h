#pragma once

#include <string>
#include <vector>

// A grid of grey levels read from text, row-major like the engine's arrays.
struct GreyMatrix
{
    int width = 0;
    int height = 0;
    std::vector<int> cells;

    int At(int x, int y) const { return cells[static_cast<size_t>(y) * width + x]; }
};

// Reads whitespace-separated integers, one row of the grid a line. Rows must
// have equal length, each side 3 to 4096, values within int range, and the
// border ring 0 (the engine relies on an outside border). Blank lines may only
// follow the matrix. Safe on any bytes. On failure `out` is left as it was and
// `error` says what is wrong and where, in one line.
bool ParseGreyMatrix(const std::string& text, GreyMatrix& out, std::string& error);

// Reads a whole file into `text`. Fails with a one-line `error` when the file
// cannot be opened or read, or is larger than any grey matrix can be.
bool ReadGreyFile(const std::string& path, std::string& text, std::string& error);

// The threshold "Load data" sets for a picture, and the tool for a grey file
// or picture without --threshold: half way up its grey levels.
int PictureThreshold(const GreyMatrix& grey);
