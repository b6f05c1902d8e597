#include "nearest_raster.h"

#include "error_raster.h"
#include "layer_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// A hue from 0 to 6 as a bright colour.
LayerColour Hue(double h)
{
    const double lo = 90, hi = 245;
    auto channel = [&](double offset) {
        double k = std::fmod(h + offset, 6.0);
        const double t = std::fmax(0.0, std::fmin(1.0, std::fmin(k, 4.0 - k)));
        return static_cast<unsigned char>(std::lround(lo + (hi - lo) * t));
    };
    return {channel(5.0), channel(3.0), channel(1.0)};
}

// A cross over the cell [x0, x1) x [y0, y1), two pixels thick.
void Cross(Canvas& canvas, int x0, int y0, int x1, int y1)
{
    const int n = std::min(x1 - x0, y1 - y0);
    for (int k = 2; k < n - 2; ++k)
        for (int w = 0; w < 2; ++w)
        {
            canvas.Set(x0 + k + w, y0 + k, Black);
            canvas.Set(x1 - 1 - k - w, y0 + k, Black);
        }
}
// The view pixel at half-pixel place (X, Y) of the grid: the centre of cell
// (x, y) is (2x, 2y), an edge point between two cells half way.
std::pair<double, double> PixelOfHalves(const LayerGrid& grid, int X, int Y)
{
    return {grid.left + (X + 1) * grid.side / 2, grid.top + (Y + 1) * grid.side / 2};
}

// A line two pixels thick from (x0, y0) to (x1, y1), its head a pair of short
// strokes back from the end.
void Arrow(Canvas& canvas, std::pair<double, double> from, std::pair<double, double> to, LayerColour c)
{
    auto line = [&](double x0, double y0, double x1, double y1) {
        const int n = static_cast<int>(std::ceil(std::fmax(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
        for (int k = 0; k <= n; ++k)
        {
            const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * k / n));
            const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * k / n));
            canvas.Fill(x - 1, y - 1, x + 1, y + 1, c);
        }
    };
    const double dx = to.first - from.first, dy = to.second - from.second;
    const double length = std::hypot(dx, dy);
    line(from.first, from.second, to.first, to.second);
    if (length < 1)
        return;
    const double head = std::fmin(8.0, length / 2), ux = dx / length, uy = dy / length;
    for (const double turn : {0.5, -0.5})
    {
        const double hx = -ux * std::cos(turn) + uy * std::sin(turn), hy = -uy * std::cos(turn) - ux * std::sin(turn);
        line(to.first, to.second, to.first + head * hx, to.second + head * hy);
    }
}
} // namespace

LayerColour NearestPointColour(HalfPixelPoint point)
{
    if (!point.Exists())
        return NoErrorColour;
    // The hue walks the plane in steps of 1 / rho and 1 / rho^2 of a turn
    // (rho the plastic number), so points a step or two apart, across or
    // down, are at least a seventh of a turn apart.
    const double across = 0.7548776662466927, down = 0.5698402909980532;
    const double turn = across * point.x + down * point.y;
    return Hue(6.0 * (turn - std::floor(turn)));
}

std::vector<unsigned char> NearestEdgePicture(const NearestEdgeMap& map, int viewWidth, int viewHeight,
                                              std::optional<std::pair<int, int>> arrowFrom)
{
    const int W = map.width, H = map.height;
    Canvas canvas(viewWidth, viewHeight + ErrorLegendHeight);
    const LayerGrid grid(W, H, viewWidth, viewHeight);
    grid.PaintCells(canvas, viewWidth, viewHeight, [&map](size_t i) { return NearestPointColour(map.exact[i]); });
    grid.DrawLines(canvas);
    if (grid.side >= 8)
    {
        // The edge points the cells refer to, on the lines between cells.
        const int dot = grid.side >= 24 ? 2 : 1;
        for (const HalfPixelPoint& p : map.exact)
            if (p.Exists())
            {
                const int cx = static_cast<int>(std::lround(grid.left + (p.x + 1) * grid.side / 2));
                const int cy = static_cast<int>(std::lround(grid.top + (p.y + 1) * grid.side / 2));
                canvas.Fill(cx - dot, cy - dot, cx + dot + 1, cy + dot + 1, Black);
            }
    }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (map.missed[static_cast<size_t>(y) * W + x])
                Cross(canvas, grid.CellLeft(x), grid.CellTop(y), grid.CellLeft(x + 1), grid.CellTop(y + 1));
    if (arrowFrom && arrowFrom->first >= 0 && arrowFrom->second >= 0 && arrowFrom->first < W && arrowFrom->second < H)
    {
        const auto [x, y] = *arrowFrom;
        const size_t i = static_cast<size_t>(y) * W + x;
        const auto centre = PixelOfHalves(grid, 2 * x, 2 * y);
        const HalfPixelPoint own = map.transform[i], nearest = map.exact[i];
        if (own.Exists() && !(own == nearest))
            Arrow(canvas, centre, PixelOfHalves(grid, own.x, own.y), White);
        if (nearest.Exists())
            Arrow(canvas, centre, PixelOfHalves(grid, nearest.x, nearest.y), Black);
    }

    const BitmapFont& font = *FindBitmapFont(5);
    const std::string first = "Cells coloured by their nearest edge point";
    const std::string second = "crossed: the transform's point is not the nearest (" +
                               std::to_string(map.missedCount) + (map.missedCount == 1 ? " cell)" : " cells)");
    canvas.Text(font, first, viewWidth / 2, viewHeight + 12, Black);
    canvas.Text(font, second, viewWidth / 2, viewHeight + 28, Black);
    return canvas.Take();
}
