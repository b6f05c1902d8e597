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

// A chamfer mask of the user's own, carried by a demo: the weights of the
// direct, diagonal and (5 x 5) knight's-move steps, `knight` 0 for a 3 x 3
// mask. A demo whose transform is the chamfer runs its mask, once set, in
// place of 10/14 (the window never sets one). The mask's values are kept in
// half steps of its own so that they stay integers: an edge cell holds
// `direct` (half a direct step from the edge), a direct step adds 2 * direct,
// a diagonal 2 * diagonal, a knight's move 2 * knight.
struct MaskWeights
{
    int direct = 0;
    int diagonal = 0;
    int knight = 0;

    constexpr bool IsSet() const { return direct > 0; }
    constexpr bool operator==(const MaskWeights& o) const
    {
        return direct == o.direct && diagonal == o.diagonal && knight == o.knight;
    }
};

// The weights a mask accepts: 1 <= direct <= diagonal <= knight (when there
// is one) <= MaxMaskWeight, which keeps the longest path on the largest grid
// far below LargeValue.
constexpr int MaxMaskWeight = 10000;
constexpr bool IsValidMask(const MaskWeights& m)
{
    return m.direct >= 1 && m.diagonal >= m.direct && m.diagonal <= MaxMaskWeight &&
           (m.knight == 0 || (m.knight >= m.diagonal && m.knight <= MaxMaskWeight));
}

// The step of a mask from neighbour n, in its half steps.
constexpr bool IsKnightMove(Neighbour n) { return (n.dx < 0 ? -n.dx : n.dx) + (n.dy < 0 ? -n.dy : n.dy) == 3; }
constexpr int MaskStepWeight(const MaskWeights& m, Neighbour n)
{
    return 2 * (IsKnightMove(n) ? m.knight : IsDiagonal(n) ? m.diagonal : m.direct);
}

// A border corner of a mask: a diagonal step, or two direct ones when cheaper.
constexpr int MaskBorderCornerWeight(const MaskWeights& m)
{
    return 2 * (m.diagonal < 2 * m.direct ? m.diagonal : 2 * m.direct);
}

// A mask's value as a length in tenths of a pixel (divided by its direct
// step), rounded half away from zero; the large values stay as they are.
constexpr int MaskValueInTenths(const MaskWeights& m, int value)
{
    if (value == LargeValue || value == -LargeValue)
        return value;
    const long long scaled = 5LL * (value < 0 ? -value : value);
    const int tenths = static_cast<int>((2 * scaled + m.direct) / (2LL * m.direct));
    return value < 0 ? -tenths : tenths;
}

// The cells a mask's scans compare the scan cell with: the 3 x 3 mask's, then
// the knight's moves on the same side.
inline constexpr Neighbour ForwardMaskCells[] = {{-1, 0}, {0, -1}, {-1, -1}, {1, -1},
                                                 {-2, -1}, {-1, -2}, {1, -2}, {2, -1}};
inline constexpr Neighbour BackwardMaskCells[] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}};
constexpr int MaskCellCount(const MaskWeights& m) { return m.knight > 0 ? 8 : 4; }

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

// A chamfer mask's seeding and one cell of its scans (forward or backward),
// the rule its single step and its complete run (fast/mask_complete.cpp)
// share; FinishMaskTransform is that complete run, which
// FinishWeightedTransform takes for a demo with a mask.
void SeedMaskTransform(DemoState& s);
void ScanMaskTransformCell(DemoState& s, int x, int y, bool forward);
void FinishMaskTransform(DemoState& s);

inline constexpr TransformFamily WeightedFamily{false,
                                                Weighted::Complete,
                                                Weighted::IsScanStage,
                                                Weighted::MaskOfStage,
                                                Weighted::StageName,
                                                static_cast<void (*)(DemoState&)>(StepWeightedTransform),
                                                FinishWeightedTransform};
