#include "input_patterns.h"

#include "demo_state.h"
#include "grid_arrays.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// A cone around the grid's geometric centre. The mix of single and double
// precision is deliberate: it decides the rounding of the grey levels.
int CircularValue(int x, int y, int W, int H)
{
    const double dx = static_cast<float>(static_cast<float>(x) - static_cast<float>(W) * 0.5f) + 0.5;
    const double dy = static_cast<float>(static_cast<float>(y) - static_cast<float>(H) * 0.5f) + 0.5;
    const double r = std::sqrt(dx * dx + dy * dy);
    const int t = static_cast<int>(200.0 * r);
    const float v = 100.0f - static_cast<float>(t) / static_cast<float>(W + H);
    return static_cast<int>(v);
}

// A pyramid with its peak at the cell (W div 2, H div 2).
int RectangularValue(int x, int y, int W, int H)
{
    const int d = std::max(std::abs(x - W / 2), std::abs(y - H / 2));
    return 100 - (200 * d) / (W + H);
}
} // namespace

int PatternValue(int inputPattern, int x, int y, int W, int H)
{
    switch (inputPattern)
    {
    case CircularInput:
        return CircularValue(x, y, W, H);
    case RectangularInput:
        return RectangularValue(x, y, W, H);
    case SinglePixelInput:
        return (x == W / 2 && y == H / 2) ? 100 : 0;
    default:
        return 0;
    }
}

void MakeInputImage()
{
    DemoState& s = theDemo;
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    ReplaceGridArray(s.greyImage, static_cast<long long>(W) * H);

    for (int y = 0; y < H; ++y)
    {
        int* row = s.greyImage + static_cast<long long>(W) * y;
        for (int x = 0; x < W; ++x)
        {
            const bool border = x == 0 || y == 0 || x == W - 1 || y == H - 1;
            row[x] = border ? 0 : PatternValue(s.inputPattern, x, y, W, H);
        }
    }

    s.greyMin = 0;
    s.greyMax = 100;
    if (s.threshold < 0 || s.threshold >= 100)
        s.threshold = 70;
}
