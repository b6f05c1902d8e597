#pragma once

#include "family_common.h"

// The signed weighted distance transforms, city block and chamfer: their
// stages, numbers and scan masks, the single step (weighted.cpp, the rule),
// and the complete run that finishes a transform whole rows at a time
// (fast/). Distances are in tenths of a pixel.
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

// Advances the signed weighted distance transform (city block or chamfer, by
// `transformType`) by one step: seeding, scan start, one cell of the forward or
// backward raster scan, or the border pass. At stage 6 or above it does nothing.
void StepWeightedTransform(DemoState& s);
void StepWeightedTransform(); // of theDemo

// Finishes the weighted transform of `s` from its current stage, scan position
// and arrays in "Complete transform" mode, leaving exactly the state, and the
// one summary on the status line, that calling StepWeightedTransform until the
// complete stage would. The remaining cells of each scan run as whole rows.
// `s.stage` must be between Weighted::Reset and Weighted::ScansDone.
void FinishWeightedTransform(DemoState& s);

inline constexpr TransformFamily WeightedFamily{false,
                                                Weighted::Complete,
                                                Weighted::IsScanStage,
                                                Weighted::MaskOfStage,
                                                Weighted::StageName,
                                                static_cast<void (*)(DemoState&)>(StepWeightedTransform),
                                                FinishWeightedTransform};
