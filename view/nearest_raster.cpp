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

std::vector<unsigned char> NearestEdgePicture(const NearestEdgeMap& map, int viewWidth, int viewHeight)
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

    const BitmapFont& font = *FindBitmapFont(5);
    const std::string first = "Cells coloured by their nearest edge point";
    const std::string second = "crossed: the transform's point is not the nearest (" +
                               std::to_string(map.missedCount) + (map.missedCount == 1 ? " cell)" : " cells)");
    canvas.Text(font, first, viewWidth / 2, viewHeight + 12, Black);
    canvas.Text(font, second, viewWidth / 2, viewHeight + 28, Black);
    return canvas.Take();
}
