/*
 * Converts grid cells to world units and world units to window pixels. ViewWorld's widened
 * interval feeds ProjectAxis, whose terms SnappedEdge and WindowCoordinate each apply with their
 * own rounding, while FitViewToBox stands apart and sizes the view in whole numbers.
 */
#include "view_geometry.h"

#include "grid_limits.h"

#include <algorithm>
#include <cmath>

ViewInterval ViewWorld(int cells) { return {-ViewMargin, cells + ViewMargin}; }

namespace
{
// GL's window rows count from the bottom, the grid's rows from the top.
float CellBottom(int y, int gridHeight) { return static_cast<float>(gridHeight - y - 1); }
} // namespace

WorldPoint CellTextOrigin(int x, int y, int gridHeight)
{
    // In a grid of 8 rows, row 0 has its bottom at world height 7, so its text starts at 7.1.
    return {static_cast<float>(x) + TextInset, CellBottom(y, gridHeight) + TextBaseline};
}

WorldPoint LabelTextOrigin(int x, int y, int gridHeight)
{
    return {static_cast<float>(x) + TextInset, CellBottom(y, gridHeight) + LabelBaseline};
}

AxisProjection ProjectAxis(int cells, int pixels)
{
    // glOrtho's terms as Mesa computes them: from the ends in single precision.
    const ViewInterval world = ViewWorld(cells);
    const float low = static_cast<float>(world.low);
    const float high = static_cast<float>(world.high);
    const float half = static_cast<float>(pixels) * 0.5f;
    return {2.0f / (high - low), -(high + low) / (high - low), half};
}

long SnappedEdge(int k, int cells, int pixels)
{
    const AxisProjection p = ProjectAxis(cells, pixels);
    const float ndc = p.scale * static_cast<float>(k) + p.offset;
    const float window = std::fma(ndc, p.half, p.half);
    // Subtracting half a pixel moves zero from the window's edge to the first pixel centre: window
    // 10.5 gives 2688 - 128 = 2560, ten whole pixels.
    return std::lround(static_cast<double>(window) * 256.0) - 128;
}

float WindowCoordinate(float world, int cells, int pixels)
{
    const AxisProjection p = ProjectAxis(cells, pixels);
    const float ndc = p.scale * world + p.offset;
    return ndc * p.half + p.half;
}

ViewSize FitViewToBox(int gridWidth, int gridHeight, int box)
{
    const int side = std::clamp(box, MinViewSide, MaxViewSide);
    // The 1 keeps the divisor positive for an empty grid.
    const long long longer = std::max({gridWidth, gridHeight, 1});
    // Rounded half up, as the page always did.
    const auto fit = [&](int cells) {
        // For 20 cells beside a longer side of 32 in a box of 100, (4000 + 32) / 64 gives 63,
        // where the exact value is 62.5.
        const long long pixels = (2LL * side * std::max(cells, 1) + longer) / (2 * longer);
        return static_cast<int>(std::clamp<long long>(pixels, MinViewSide, side));
    };
    return {fit(gridWidth), fit(gridHeight)};
}
