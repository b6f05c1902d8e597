#pragma once

#include "weighted.h"

#include <vector>

// A model of a chamfer mask's transform that shares nothing with the engine's
// scans: the shortest signed path, in the mask's half steps, to every interior
// cell of a width x height grid of grey levels (`threshold` splits them, the
// border being outside), found by a Dijkstra. A path starts at an edge cell
// of its own side (a cell with a direct neighbour across the threshold) at
// half a direct step, or in one step from an edge cell across the edge at its
// signed value, then runs over cells of its own side by any of the mask's
// steps, in any direction. The border cells are left 0.
std::vector<int> ShortestPaths(const std::vector<int>& grey, int W, int H, int threshold, const MaskWeights& m);
