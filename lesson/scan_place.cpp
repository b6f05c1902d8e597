/*
 * Maps a transform's stage and scan position to a place comparable across transforms, and steps a
 * demo to such a place. PlaceOf makes rows and columns grow as a sweep advances, whichever way it
 * runs, so that ScanPlace's ordering means earlier or later. StepInStepWith relies on that order
 * to decide whether to reset and when to stop.
 */
#include "scan_place.h"

#include "engine.h"
#include "family_common.h"

namespace
{
// Phases in order; a finished demo, shown or not, is complete.
enum Phase { NoPhase, ResetPhase, SeededPhase, SweepDown, SweepUp, ScansDonePhase, CompletePhase };
} // namespace

ScanPlace PlaceOf(int transformType, int stage, int scanX, int scanY, int width, int height)
{
    if (stage < FirstScanStage)
        return {stage == ResetStage ? ResetPhase : stage == SeededStage ? SeededPhase : NoPhase, 0, 0};
    if (IsEuclidean(transformType))
        switch (stage)
        {
        case Euclidean::ForwardRowScan: return {SweepDown, scanY, scanX};
        // The return continues the row's count: in a grid 8 wide, scanX 6 is column 6 on the way
        // out and 8 + (7 - 6) = 9 on the way back.
        case Euclidean::ForwardRowReturn: return {SweepDown, scanY, width + (width - 1 - scanX)};
        case Euclidean::BackwardRowScan: return {SweepUp, height - 1 - scanY, width - 1 - scanX};
        case Euclidean::BackwardRowReturn: return {SweepUp, height - 1 - scanY, width + scanX};
        case Euclidean::ScansDone: return {ScansDonePhase, 0, 0};
        default: return {CompletePhase, 0, 0};
        }
    switch (stage)
    {
    case Weighted::ForwardScan: return {SweepDown, scanY, scanX};
    case Weighted::BackwardScan: return {SweepUp, height - 1 - scanY, width - 1 - scanX};
    case Weighted::ScansDone: return {ScansDonePhase, 0, 0};
    default: return {CompletePhase, 0, 0};
    }
}

ScanPlace PlaceInStepWith(int transformType, const ScanPlace& leader, int width)
{
    ScanPlace place = leader;
    // With a width of 8, a leader's column 9 becomes 7.
    if (!IsEuclidean(transformType) && place.column > width - 1)
        place.column = width - 1;
    return place;
}

long StepInStepWith(const ScanPlace& target, long stepsSoFar)
{
    return StepInStepWith(theDemo, target, stepsSoFar);
}

long StepInStepWith(DemoState& s, const ScanPlace& target, long stepsSoFar)
{
    auto here = [&] { return PlaceOf(s.transformType, s.stage, s.scanX, s.scanY, s.gridWidth, s.gridHeight); };
    // Steps only go forward, so an earlier place has to be reached from a reset, and the count
    // restarts with it.
    if (target < here())
    {
        ResetTransform(s);
        stepsSoFar = 0;
    }
    const int complete = CompleteStage(s.transformType);
    while (here() < target && s.stage < complete)
    {
        StepTransform(s);
        ++stepsSoFar;
    }
    return stepsSoFar;
}
