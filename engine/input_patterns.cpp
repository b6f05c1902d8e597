/*
 * Fills a state's grid with the grey levels of a built-in picture. MakeInputImage takes a new
 * array of the grid's size, picks a pattern function through the row of Inputs that `inputPattern`
 * selects, and calls it for each interior cell; the border it zeroes itself. A pattern's level
 * depends only on the cell's position and the grid's sides, so the same choice and size give the
 * same picture again. The sides and the pattern choice must be set in the state before the call,
 * and the previous levels are gone after it.
 */
#include "input_patterns.h"

#include "demo_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The parameters go unnamed because nothing reads them; they are there so that this function has
// the same signature as the other patterns and can be called through the same pointer.
int BlankValue(int, int, int, int) { return 0; }

// The mix of single and double precision is deliberate: it decides the
// rounding of the grey levels.
int CircularValue(int x, int y, int W, int H)
{
    // The added half puts the centre between the two middle columns of an even width and on the
    // middle column of an odd one: with W = 20, columns 9 and 10 give -0.5 and 0.5; with W = 21,
    // column 10 gives 0.
    const double dx = static_cast<float>(static_cast<float>(x) - static_cast<float>(W) * 0.5f) + 0.5;
    const double dy = static_cast<float>(static_cast<float>(y) - static_cast<float>(H) * 0.5f) + 0.5;
    const double r = std::sqrt(dx * dx + dy * dy);
    // The scaled distance is cut to a whole number before the division, which is part of the
    // rounding too. On a 20 x 20 grid cell (10, 10) has r = 0.707, so t = 141, v = 100 - 141 / 40
    // = 96.475 and the level is 96.
    const int t = static_cast<int>(200.0 * r);
    const float v = 100.0f - static_cast<float>(t) / static_cast<float>(W + H);
    // The cast drops the fraction. The level cannot fall below 0, as r stays under half of W + H
    // for a cell of the grid.
    return static_cast<int>(v);
}

// The larger of the column and row distances makes the level lines rectangles around the peak
// cell. The peak is a whole cell, so an even side is lopsided: on a 20 x 20 grid, in row 10,
// column 1 is 9 away and gets 100 - 1800 / 40 = 55, while column 18 is 8 away and gets 60.
int RectangularValue(int x, int y, int W, int H)
{
    const int d = std::max(std::abs(x - W / 2), std::abs(y - H / 2));
    // The multiplication comes before the integer division; the other way round d / (W + H) would
    // be 0 for each cell, and the pyramid flat. As d is at most half the longer side, the result
    // does not go below 0.
    return 100 - (200 * d) / (W + H);
}

// From 3 cells a side up, W / 2 and H / 2 lie between 1 and the side less 2, so the lit cell is an
// interior one and the zero border does not swallow it.
int SinglePixelValue(int x, int y, int W, int H) { return (x == W / 2 && y == H / 2) ? 100 : 0; }

void MakeInputImage() { MakeInputImage(theDemo); }

// `inputPattern` indexes Inputs directly, so it must already be a valid row. Only the grey levels,
// their range, the revision and perhaps the threshold are written here; the distances of an
// earlier transform are not recomputed.
void MakeInputImage(DemoState& s)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    // The old array is released even when the size is unchanged, so a pointer to the grey levels
    // taken before this call must not be used after it.
    ReplaceGridArray(s.greyImage, static_cast<long long>(W) * H);
    ++s.gridRevision;
    const auto value = Inputs[s.inputPattern].value;

    for (int y = 0; y < H; ++y)
    {
        // The row offset is widened to long long before the multiplication, so it is not computed
        // in int.
        int* row = s.greyImage + static_cast<long long>(W) * y;
        for (int x = 0; x < W; ++x)
        {
            // The outer ring is 0 whatever the pattern, and the pattern function is not called for
            // it.
            const bool border = x == 0 || y == 0 || x == W - 1 || y == H - 1;
            row[x] = border ? 0 : value(x, y, W, H);
        }
    }

    // These are the nominal ends of the pattern scale, not measured ones: a blank grid gets 0 to
    // 100 as well, though all its levels are 0.
    s.greyMin = 0;
    s.greyMax = 100;
    // A threshold from 0 to 99 is the user's and stays. 100 is replaced too, since no level of a
    // pattern lies above it.
    if (s.threshold < 0 || s.threshold >= 100)
        s.threshold = 70;
}
