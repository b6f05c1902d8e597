#pragma once

#include "exact_distance.h"

#include <vector>

class Timeline;
struct DemoState;

// The edge point each cell's distance refers to: the exact nearest one, and
// the transform's own. For the Euclidean transforms that is the point the
// cell's vector comes from; for the weighted ones, which carry no vector, the
// edge point at the end of the chain the cell's value came through (the
// chain's edge cell's own edge point nearest the cell: the chain starts half
// a direct step from the edge cell, towards its neighbour on the other side).
struct NearestEdgeMap
{
    int width = 0;
    int height = 0;
    std::vector<HalfPixelPoint> exact;     // per cell, row-major; none on a grid without an edge
    std::vector<HalfPixelPoint> transform; // per cell; none where the transform has no point
    // 1 where the transform's point is farther from the cell than the exact
    // nearest one (a point as near as it, where there are several, counts
    // as nearest).
    std::vector<unsigned char> missed;
    int missedCount = 0;
};

// The squared half-pixel length from cell (x, y)'s centre to `point`.
int QuarterSquareTo(int x, int y, HalfPixelPoint point);

// True when `point` lies between two direct neighbours on opposite sides.
bool IsEdgePoint(int width, int height, const std::vector<unsigned char>& inside, HalfPixelPoint point);

// The Euclidean transform's points in the state `s` holds: each cell's vector
// (tenths, from its edge point to the cell) taken back from the cell, where
// that lands on an edge point of the grid (a far seed's vector points off it,
// and the border keeps far vectors).
std::vector<HalfPixelPoint> VectorEdgePoints(const DemoState& s, const std::vector<unsigned char>& inside);

// The edge points at the ends of the finished cells' chains (ChainEdgeCells).
std::vector<HalfPixelPoint> ChainEdgePoints(Timeline& timeline, const std::vector<unsigned char>& inside);

// Both for the timeline's transform, finished; the timeline stays where it was.
NearestEdgeMap MapNearestEdges(Timeline& timeline);
