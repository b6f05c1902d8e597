#pragma once

#include "demo.h"

#include "exact_distance.h"

#include <vector>

// How far a transform's map is from the exact one. The error of a cell is the
// transform's distance minus the exact distance, both as lengths (without
// their sign), in tenths of a pixel: an over-estimate is positive on both
// sides of the edge. Cells without an edge point have no error (NoEdgePoint).
std::vector<int> ErrorMap(const int* transformMap, const ExactDistanceMap& exact);

// The figures of an error map. Pixels are tenths / 10; relative errors are
// the error over the exact distance, as fractions.
struct ErrorFigures
{
    long long cells = 0;            // cells with an edge point, the ones measured
    int maxOver = 0;                // largest over-estimate, tenths (0 if none)
    double maxOverRelative = 0.0;   // largest over-estimate relative to its cell's distance
    int maxUnder = 0;               // largest under-estimate, tenths, as a length (0 if none)
    double maxUnderRelative = 0.0;
    double meanPixels = 0.0;        // mean error
    double rmsPixels = 0.0;         // root mean square error
    double shareOff = 0.0;          // share of cells off by 0.1 pixel or more
    int worstX = -1, worstY = -1;   // the first cell, in row-major order, of the largest |error|
    int worstError = 0;             // its error, tenths
};

// Which cells the figures take: all of them, the interior only, where the
// scans work, or the border ring alone, which a pass of its own fills in last
// from the interior.
enum class ErrorRegion { WholeGrid, Interior, Ring };

ErrorFigures MeasureErrors(const std::vector<int>& errors, const ExactDistanceMap& exact,
                           ErrorRegion region = ErrorRegion::WholeGrid);

// A demo of its own on a grid of grey levels with its zero border, run to the
// end of `transformType` as "Complete transform" runs it: its values and, for
// the Euclidean transforms, its vectors. theDemo stays as it is.
Demo CompleteDemoOf(int width, int height, const std::vector<int>& grey, int threshold, int transformType);

// The figures the lessons show first, the interior's, and the ring's beside them.
struct RegionFigures
{
    ErrorFigures interior, ring, whole;
};
RegionFigures MeasureRegions(const std::vector<int>& errors, const ExactDistanceMap& exact);

// The worst cell the error layer frames and "Go to worst cell" goes to: the
// interior's, or the whole grid's when no interior cell has an edge point.
struct WorstCell
{
    int x = -1, y = -1;
};
WorstCell FramedWorst(const RegionFigures& figures);

// Why the ring's figures differ, in one sentence.
inline constexpr const char* RingErrorWhy =
    "The border ring is not scanned: a pass of its own fills it last from its inner neighbour, one step (10) "
    "further out along the sides and a corner step (14, or 20 for city block) at the corners, so its errors "
    "are the border rule's, not the transform's.";

// The complete transform `transformType` of a grid of grey levels with its
// zero border, run by the engine as "Complete transform" runs it; returns the
// distance map. It runs on a demo of its own: theDemo stays as it is.
std::vector<int> CompleteTransformOf(int width, int height, const std::vector<int>& grey, int threshold,
                                     int transformType);
