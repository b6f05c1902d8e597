#pragma once

#include "family_common.h"
#include "weighted_completion.h"
#include "weighted_transform.h"

// The signed weighted distance transforms, city block and chamfer: their
// stages, numbers and scan masks. Distances are in tenths of a pixel.
namespace Weighted
{
enum Stage : int
{
    Reset = ResetStage,
    Seeded = SeededStage,
    ForwardScan = FirstScanStage, // left to right, top to bottom
    BackwardScan,                 // right to left, bottom to top
    ScansDone,                    // next: the border pass
    Complete,
};

// Seeds: an edge cell is half a pixel from the edge.
constexpr int EdgeValue = EdgeDistance;
constexpr int DirectWeight = PixelStep;
constexpr int DiagonalWeight = DiagonalStep;

// The weight a scan adds for the step from neighbour n.
constexpr int StepWeight(Neighbour n) { return IsDiagonal(n) ? DiagonalWeight : DirectWeight; }

// A border corner is a diagonal step from the interior: one step for the
// chamfer metric, two direct ones for the city block.
constexpr int BorderCornerWeight(bool chamfer) { return chamfer ? DiagonalWeight : 2 * DirectWeight; }

constexpr bool IsScanStage(int stage) { return stage >= ForwardScan && stage <= BackwardScan; }

// The cells each scan stage compares the scan cell with.
constexpr ScanMask MaskOfStage(int stage)
{
    switch (stage)
    {
    case ForwardScan: return ForwardMask;
    case BackwardScan: return BackwardMask;
    default: return NoMask;
    }
}

// What the transform has done at `stage`, or null for a stage it never has.
constexpr const char* StageName(int stage)
{
    switch (stage)
    {
    case ForwardScan: return "forward raster scan";
    case BackwardScan: return "backward raster scan";
    case ScansDone: return "scans done; next: border pass";
    case Complete: return "complete";
    default: return SharedStageName(stage);
    }
}
} // namespace Weighted

inline constexpr TransformFamily WeightedFamily{false,
                                                Weighted::Complete,
                                                Weighted::IsScanStage,
                                                Weighted::MaskOfStage,
                                                Weighted::StageName,
                                                StepWeightedTransform,
                                                FinishWeightedTransform};
