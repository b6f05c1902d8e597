#pragma once

#include "euclidean_completion.h"
#include "euclidean_transform.h"
#include "family_common.h"

// The signed Euclidean distance transforms, 4-point and 8-point vector
// propagation: their stages, numbers and scan masks. Vectors are in tenths of
// a pixel, and until the root stage values are signed squared lengths in
// hundredths of a square pixel.
namespace Euclidean
{
enum Stage : int
{
    Reset = ResetStage,
    Seeded = SeededStage,
    ForwardRowScan = FirstScanStage, // a row left to right, working down
    ForwardRowReturn,                // the same row right to left
    BackwardRowScan,                 // a row right to left, working up
    BackwardRowReturn,               // the same row left to right
    ScansDone,                       // next: square roots and the border pass
    Complete,
};

// An edge cell's seed, squared.
constexpr int EdgeSquare = EdgeDistance * EdgeDistance;
// A cell with no edge near points at one 2000 pixels off; 20000 squared is
// the large value, so the far vector and its value agree.
constexpr int FarComponent = 20000;
static_assert(static_cast<long long>(FarComponent) * FarComponent == LargeValue);
// The border corners take a diagonal step, for both variants.
constexpr int BorderCornerWeight = DiagonalStep;

// A neighbour at offset (dx, dy) holding the vector (vx, vy) offers the cell
// the vector (vx - 10 dx, vy - 10 dy), whose squared length is the
// neighbour's plus this increment.
constexpr int Increment(int dx, int dy, int vx, int vy)
{
    return PixelStep * PixelStep * (dx * dx + dy * dy) - 2 * PixelStep * (dx * vx + dy * vy);
}

// Along a row pass the chained candidate moves one step further from its edge
// point each cell, so its increment grows by twice the squared step: the
// difference of Increment for vx and vx + 10 Dir.
constexpr int ChainIncrementGrowth = 2 * PixelStep * PixelStep;

constexpr bool IsScanStage(int stage) { return stage >= ForwardRowScan && stage <= BackwardRowReturn; }

// From seeding to the root stage the values are signed squared lengths and
// the cells carry their offset vectors.
constexpr bool HoldsSquaredLengths(int stage) { return stage >= Seeded && stage < Complete; }

// The cells each scan stage compares the scan cell with.
constexpr ScanMask MaskOfStage(int stage)
{
    switch (stage)
    {
    case ForwardRowScan: return ForwardMask;
    case ForwardRowReturn: return RightNeighbourMask;
    case BackwardRowScan: return BackwardMask;
    case BackwardRowReturn: return LeftNeighbourMask;
    default: return NoMask;
    }
}

// What the transform has done at `stage`, or null for a stage it never has.
constexpr const char* StageName(int stage)
{
    switch (stage)
    {
    case ForwardRowScan: return "forward scan of a row, left to right";
    case ForwardRowReturn: return "return over the row, right to left";
    case BackwardRowScan: return "backward scan of a row, right to left";
    case BackwardRowReturn: return "return over the row, left to right";
    case ScansDone: return "scans done; next: square roots and border pass";
    case Complete: return "complete";
    default: return SharedStageName(stage);
    }
}
} // namespace Euclidean

inline constexpr TransformFamily EuclideanFamily{true,
                                                 Euclidean::Complete,
                                                 Euclidean::IsScanStage,
                                                 Euclidean::MaskOfStage,
                                                 Euclidean::StageName,
                                                 StepEuclideanTransform,
                                                 FinishEuclideanTransform};
