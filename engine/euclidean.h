#pragma once

#include "family_common.h"

#include <cmath>

// The signed Euclidean distance transforms, 4-point and 8-point vector
// propagation: their stages, numbers and scan masks, the single step
// (euclidean.cpp, the rule), and the complete run that finishes a transform
// whole rows at a time (fast/). Vectors are in
// tenths of a pixel, and until the root stage values are signed squared
// lengths in hundredths of a square pixel.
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

// The signed, rounded length of a signed squared length. The precision of each
// step is deliberate: single-precision input and root, half added in double.
inline int SignedRoot(int d)
{
    const float magnitude = static_cast<float>(d >= 0 ? d : -d);
    const float root = static_cast<float>(std::sqrt(static_cast<double>(magnitude)));
    const int rounded = static_cast<int>(static_cast<double>(root) + 0.5);
    return d >= 0 ? rounded : -rounded;
}

// Advances the signed Euclidean distance transform (4-point or 8-point vector
// propagation, by `transformType`) by one step: seeding, scan start, one cell
// of a row pass, or the roots and border. At stage 8 or above it does nothing.
void StepEuclideanTransform(DemoState& s);
void StepEuclideanTransform(); // of theDemo

// Finishes the Euclidean transform of `s` from its current stage, scan position
// and arrays in "Complete transform" mode, leaving exactly the state, and the
// one summary on the status line, that calling StepEuclideanTransform until
// the complete stage would. The remaining cells of each pass run as whole rows.
// `s.stage` must be between Euclidean::Reset and Euclidean::ScansDone.
void FinishEuclideanTransform(DemoState& s);

inline constexpr TransformFamily EuclideanFamily{true,
                                                 Euclidean::Complete,
                                                 Euclidean::IsScanStage,
                                                 Euclidean::MaskOfStage,
                                                 Euclidean::StageName,
                                                 static_cast<void (*)(DemoState&)>(StepEuclideanTransform),
                                                 FinishEuclideanTransform};
