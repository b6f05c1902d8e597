#pragma once

#include <cstdlib>
#include <vector>

// The shapes the exercises and worksheets draw their grids from: a disc (an
// ellipse of radii rx and ry) or a rectangle of half sides rx and ry around
// cell (cx, cy).
struct DrawnShape
{
    int cx, cy, rx, ry;
    bool disc;

    bool Holds(int x, int y) const
    {
        const int dx = x - cx, dy = y - cy;
        return disc ? dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry
                    : std::abs(dx) <= rx && std::abs(dy) <= ry;
    }
};

// Sets the interior cells of the row-major width x height `levels` that
// `shape` holds to `level`; the border ring stays as it was.
inline void DrawShape(std::vector<int>& levels, int width, int height, const DrawnShape& shape, int level)
{
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x)
            if (shape.Holds(x, y))
                levels[static_cast<std::size_t>(y) * width + x] = level;
}
