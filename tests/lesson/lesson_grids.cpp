/*
 * Makes repeatable random grids and, apart from that, turns a grid of sides into edge points and
 * measures from a cell to the nearest of them. Coordinates are doubled, so the middle between two
 * cells stays a whole number.
 */
#include "lesson_grids.h"

#include <random>

std::vector<int> RandomGrey(int width, int height, int percent, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> hundred(0, 99);
    std::vector<int> grey(static_cast<size_t>(width) * height, 0);
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x)
            grey[static_cast<size_t>(y) * width + x] = hundred(random) < percent ? 100 : 0;
    return grey;
}

std::vector<HalfPoint> EdgePoints(int width, int height, const std::vector<unsigned char>& inside)
{
    std::vector<HalfPoint> points;
    auto side = [&](int x, int y) { return inside[static_cast<size_t>(y) * width + x]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Cells (1, 0) and (2, 0) on different sides give the point (3, 0), which is x = 1.5.
            if (x + 1 < width && side(x, y) != side(x + 1, y))
                points.push_back({2 * x + 1, 2 * y});
            if (y + 1 < height && side(x, y) != side(x, y + 1))
                points.push_back({2 * x, 2 * y + 1});
        }
    return points;
}

std::int64_t NearestBySearch(int x, int y, const std::vector<HalfPoint>& points)
{
    std::int64_t best = -1;
    for (const HalfPoint& p : points)
    {
        // The cell is doubled to match: (0, 0) against point (3, 0) gives 9 quarters, or 2.25.
        const std::int64_t dx = 2 * x - p.x, dy = 2 * y - p.y;
        const std::int64_t d = dx * dx + dy * dy;
        if (best < 0 || d < best)
            best = d;
    }
    return best;
}
