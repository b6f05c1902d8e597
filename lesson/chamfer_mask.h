#pragma once

#include "demo_state.h"
#include "weighted.h"

#include <string>
#include <vector>

// A chamfer mask as a learner compares masks: its presets, its iso-distance
// polygon, its values normalised to pixels and its error on the measures the
// literature uses. The transform itself is the engine's (weighted.h); this is
// the arithmetic around it, with no grid.

struct MaskPreset
{
    const char* name;    // as a learner looks it up
    const char* keyword; // on the tool's command line
    MaskWeights weights;
};

// City block, chessboard, 3-4, 10/14, 5-7-11 and the balanced real 3 x 3
// weights (1, 1.351) as the integers 1000, 1351.
extern const MaskPreset MaskPresets[];
extern const int MaskPresetCount;

// The mask distance of the offset (dx, dy), in the mask's own units: the
// cheapest sum of the mask's steps that reaches it. Real weights, so that the
// balanced real masks can be measured too; `knight` 0 for a 3 x 3 mask.
struct RealMask
{
    double direct = 1;
    double diagonal = 1;
    double knight = 0;
};
RealMask ToReal(const MaskWeights& mask);
double MaskDistance(const RealMask& mask, int dx, int dy);

// The mask distances of every offset (dx, dy) of an N x N quadrant,
// 0 <= dx, dy < N, row-major.
std::vector<double> MaskDistancesFromCorner(const RealMask& mask, int N);

// The same normalised: divided by the direct weight, in pixels.
double NormalisedDistance(const RealMask& mask, int dx, int dy);

// The vertices of the mask's iso-distance polygon of radius 1 (the points
// whose normalised mask distance is 1), counter-clockwise from the first at
// or above the +x axis:
// 4 (a diamond or a square), 8 (an octagon) or 16 with knight's moves.
struct PolygonPoint
{
    double x, y;
};
std::vector<PolygonPoint> IsoDistancePolygon(const RealMask& mask);

// Error figures. `relativeError` is the largest |d / e - 1| over all
// directions, d the normalised mask distance and e the Euclidean one (found on
// the polygon's edges, where it peaks); `worstDeviation` the largest
// |d - e| over the offsets of an M x M grid from its corner (0 <= dx, dy < M),
// in pixels, and `worstDeviationOverM` that divided by M.
struct MaskErrorFigures
{
    double relativeError = 0;
    double worstDeviation = 0;
    double worstDeviationOverM = 0;
};
MaskErrorFigures MaskErrors(const RealMask& mask, int M);

// The real 3 x 3 weights (direct 1, diagonal b) whose worst deviation on the
// M x M grid is least, with that deviation as a multiple of M.
struct BalancedMask
{
    double direct = 1;
    double diagonal = 1;
    double deviationOverM = 0;
};
BalancedMask BalanceMask(int M);

// Whether a demo of `transformType` runs `mask` in place of 10/14: the
// chamfer's alone does, once a mask is set.
bool RunsOwnMask(int transformType, const MaskWeights& mask);

// Whether a demo of `transformType` runs the mended 8-point rule when
// `mended` asks for it: the 8-point transform's alone does.
bool RunsMendedRule(int transformType, bool mended);

// A demo's distance map as lengths in tenths of a pixel, as the error layer
// (transform_error.h) and every picture read it: a chamfer mask's half steps
// divided by its direct step, once seeded; any other map as it is (the
// reset's signs, another transform's values while a mask is kept aside).
std::vector<int> MapInTenths(const DemoState& s);

// "3,4" or "5,7,11".
std::string MaskText(const MaskWeights& mask);

// The unit a mask's lessons count in, said once: "Values are in the 3,4
// mask's half steps: an edge cell holds 3, a direct step adds 6 and a
// diagonal one 8; 6 make a pixel."
std::string MaskUnitSentence(const MaskWeights& mask);
