#include "transform_steps.h"

#include "demo_state.h"

namespace
{
// While the grid keeps its size, a map keeps its array: a fresh one costs a
// page fault and a cleared page per 4 KiB on the first pass, which on a
// picture-sized grid takes as long as the transform. Each reset writes every
// distance and the seeding every offset before they are read, so what the old
// contents were never shows.
void KeepOrReplace(int*& array, DemoState::KeptArray& kept, long long count)
{
    if (array != nullptr && array == kept.array && count == kept.count)
        return;
    ReplaceGridArray(array, count);
    kept = {array, count};
}
} // namespace

unsigned long ResetCount(const DemoState& s) { return s.resetCount; }
unsigned long ResetCount() { return ResetCount(theDemo); }

void ResetTransform(DemoState& s)
{
    ++s.resetCount;
    const long long cells = static_cast<long long>(s.gridWidth) * s.gridHeight;
    KeepOrReplace(s.distanceMap, s.keptDistances, cells);
    KeepOrReplace(s.offsetMap, s.keptOffsets, 2 * cells);

    const int threshold = s.threshold;
    for (long long i = 0; i < cells; ++i)
        s.distanceMap[i] = s.greyImage[i] > threshold ? 1 : -1;
    // The border ring is outside whatever the threshold, as the scans and the
    // border pass rely on. Its grey level is 0, so only a threshold below 0
    // (which a grey file of negative levels may want) would put it inside.
    if (threshold < 0)
    {
        const int W = s.gridWidth, H = s.gridHeight;
        for (int x = 0; x < W; ++x)
            s.distanceMap[x] = s.distanceMap[x + static_cast<long long>(W) * (H - 1)] = -1;
        for (int y = 0; y < H; ++y)
            s.distanceMap[static_cast<long long>(W) * y] = s.distanceMap[static_cast<long long>(W) * y + W - 1] = -1;
    }

    s.stage = ResetStage;
    if (s.demoMode == CompleteTransform)
        RunTransformToCompletion(s);
}

void ResetTransform() { ResetTransform(theDemo); }

void StepTransform(DemoState& s) { FamilyOf(s.transformType).step(s); }
void StepTransform() { StepTransform(theDemo); }

void RunTransformToCompletion(DemoState& s)
{
    const TransformFamily& family = FamilyOf(s.transformType);
    // Whole rows at a time leave exactly what the steps would. A demo mode's
    // steps also write their stage texts, and outside stages 1 to the last
    // working one a step does no work, so those keep the plain loop.
    if (s.demoMode == CompleteTransform && s.stage >= ResetStage && s.stage < family.completeStage)
    {
        family.finish(s);
        return;
    }
    do
        family.step(s);
    while (s.stage < family.completeStage);
}

void RunTransformToCompletion() { RunTransformToCompletion(theDemo); }
