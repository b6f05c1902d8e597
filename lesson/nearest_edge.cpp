/*
 * Finds for each cell the exact nearest edge point and the one its transform's value goes back to,
 * and marks the cells where the second is farther. Points are counted in half pixels: cell (x, y)
 * has its centre at (2x, 2y), so the midpoint between two neighbours is a whole number.
 * MapNearestEdges takes the transform's points from the vectors or from the chains, then compares
 * squared lengths as integers, so no rounding enters.
 */
#include "nearest_edge.h"

#include "cell_story.h"
#include "demo_state.h"
#include "timeline.h"

namespace
{
// The engine's split of the grid, as the exact distance takes it.
std::vector<unsigned char> InsideOf(const DemoState& s)
{
    return InsideCells(s.gridWidth, s.gridHeight, s.greyImage, s.threshold);
}

// An edge cell's edge point nearest cell (x, y): the midpoint towards one of
// its direct neighbours on the other side, tried left, right, up, down.
HalfPixelPoint NearestPointOfEdgeCell(int width, int height, const std::vector<unsigned char>& inside, int edgeCell,
                                      int x, int y)
{
    const int ex = edgeCell % width, ey = edgeCell / width;
    const int steps[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    HalfPixelPoint best;
    int bestSquare = 0;
    for (const auto& step : steps)
    {
        const int nx = ex + step[0], ny = ey + step[1];
        // The bounds are tested before the lookup; a neighbour on the same side has no edge in
        // between.
        if (nx < 0 || ny < 0 || nx >= width || ny >= height ||
            inside[static_cast<size_t>(ny) * width + nx] == inside[edgeCell])
            continue;
        // The sum of two cell positions is their midpoint in half pixels: columns 3 and 4 give 7,
        // which is 3.5 pixels.
        const HalfPixelPoint point{ex + nx, ey + ny};
        const int square = QuarterSquareTo(x, y, point);
        // Strictly less, so of two equally near points the one tried first stays.
        if (!best.Exists() || square < bestSquare)
        {
            best = point;
            bestSquare = square;
        }
    }
    return best;
}
} // namespace

// In quarters of a squared pixel: from cell (3, 2) to point (7, 4) the differences are -1 and 0,
// so the result is 1, half a pixel squared.
int QuarterSquareTo(int x, int y, HalfPixelPoint point)
{
    const int dx = 2 * x - point.x, dy = 2 * y - point.y;
    return dx * dx + dy * dy;
}

bool IsEdgePoint(int width, int height, const std::vector<unsigned char>& inside, HalfPixelPoint p)
{
    // An even sum means a cell's centre (both even) or a corner where four cells meet (both odd),
    // and neither lies between two direct neighbours. The bounds keep the lookups below on the
    // grid.
    if (p.x < 0 || p.y < 0 || p.x > 2 * width - 2 || p.y > 2 * height - 2 || (p.x + p.y) % 2 == 0)
        return false;
    // One coordinate is odd: the point lies between the two cells it splits.
    const int ax = p.x / 2, ay = p.y / 2;
    // For point (7, 4) the two cells are (3, 2) and (4, 2): the odd coordinate rounds down for one
    // and up for the other, and the even one is the same for both.
    const int bx = (p.x + 1) / 2, by = (p.y + 1) / 2;
    return inside[static_cast<size_t>(ay) * width + ax] != inside[static_cast<size_t>(by) * width + bx];
}

std::vector<HalfPixelPoint> VectorEdgePoints(const DemoState& s, const std::vector<unsigned char>& inside)
{
    const int W = s.gridWidth, H = s.gridHeight;
    std::vector<HalfPixelPoint> points(static_cast<size_t>(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const size_t i = static_cast<size_t>(y) * W + x;
            const int vx = s.offsetMap[2 * i], vy = s.offsetMap[2 * i + 1];
            // Vectors are whole half pixels: seeds of 5 tenths, steps of 10.
            if (vx % 5 != 0 || vy % 5 != 0)
                continue;
            // Five tenths are one half pixel, and the vector runs towards the cell, so it is
            // subtracted: at column 4 a vx of 15 gives 8 - 3 = 5, between columns 2 and 3.
            const HalfPixelPoint point{2 * x - vx / 5, 2 * y - vy / 5};
            if (IsEdgePoint(W, H, inside, point))
                points[i] = point;
        }
    return points;
}

std::vector<HalfPixelPoint> ChainEdgePoints(Timeline& timeline, const std::vector<unsigned char>& inside)
{
    const int W = theDemo.gridWidth, H = theDemo.gridHeight;
    const std::vector<int> edgeCells = ChainEdgeCells(timeline);
    std::vector<HalfPixelPoint> points(edgeCells.size());
    // A negative edge cell means the chain has none, and the point stays absent.
    for (size_t i = 0; i < edgeCells.size(); ++i)
        if (edgeCells[i] >= 0)
            points[i] = NearestPointOfEdgeCell(W, H, inside, edgeCells[i], static_cast<int>(i % W),
                                               static_cast<int>(i / W));
    return points;
}

NearestEdgeMap MapNearestEdges(Timeline& timeline)
{
    NearestEdgeMap map;
    const DemoState& s = theDemo;
    map.width = s.gridWidth;
    map.height = s.gridHeight;
    const std::vector<unsigned char> inside = InsideOf(s);
    ExactDistanceMap exact;
    ExactSignedDistance(map.width, map.height, inside, exact, map.exact);
    if (IsEuclidean(s.transformType))
    {
        const long at = timeline.Position();
        // The vectors are final only at the end of the run. s refers to theDemo itself, so it
        // shows the state after the move; the old position is restored once the points are taken.
        timeline.GoTo(timeline.End());
        map.transform = VectorEdgePoints(s, inside);
        timeline.GoTo(at);
    }
    else
        map.transform = ChainEdgePoints(timeline, inside);

    map.missed.assign(map.exact.size(), 0);
    for (size_t i = 0; i < map.exact.size(); ++i)
    {
        const HalfPixelPoint own = map.transform[i];
        // A cell without a point of its own, or without an exact distance, can't be compared and
        // doesn't count as missed.
        if (!own.Exists() || exact.quarterSquares[i] < 0)
            continue;
        const int x = static_cast<int>(i % map.width), y = static_cast<int>(i / map.width);
        if (QuarterSquareTo(x, y, own) > exact.quarterSquares[i])
        {
            map.missed[i] = 1;
            ++map.missedCount;
        }
    }
    return map;
}
