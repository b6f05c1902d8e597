#include "transform_reset.h"

#include "demo_state.h"
#include "euclidean_transform.h"
#include "grid_arrays.h"
#include "threshold_cells.h"
#include "transform_completion.h"
#include "weighted_transform.h"

namespace
{
// An array the maps were last given, and its length.
struct KeptArray
{
    const int* array = nullptr;
    long long count = 0;
};

// While the grid keeps its size, a map keeps its array: a fresh one costs a
// page fault and a cleared page per 4 KiB on the first pass, which on a
// picture-sized grid takes as long as the transform. Each reset writes every
// distance and the seeding every offset before they are read, so what the old
// contents were never shows.
void KeepOrReplace(int*& array, KeptArray& kept, long long count)
{
    if (array != nullptr && array == kept.array && count == kept.count)
        return;
    ReplaceGridArray(array, count);
    kept = {array, count};
}

KeptArray keptDistances;
KeptArray keptOffsets;
unsigned long resetCount = 0;
} // namespace

void StepTransform()
{
    if (IsEuclidean(theDemo.transformType))
        StepEuclideanTransform();
    else
        StepWeightedTransform();
}

void RunTransformToCompletion()
{
    DemoState& s = theDemo;
    const bool euclidean = IsEuclidean(s.transformType);
    const int complete = euclidean ? EuclideanCompleteStage : WeightedCompleteStage;
    // Whole rows at a time leave exactly what the steps would. A demo mode's
    // steps also write their stage texts, and outside stages 1 to the last
    // working one a step does no work, so those keep the plain loop.
    if (s.demoMode == CompleteTransform && s.stage >= 1 && s.stage < complete)
    {
        if (euclidean)
            FinishEuclideanTransform(s);
        else
            FinishWeightedTransform(s);
        return;
    }
    if (euclidean)
    {
        do
            StepEuclideanTransform();
        while (s.stage < EuclideanCompleteStage);
    }
    else
    {
        do
            StepWeightedTransform();
        while (s.stage < WeightedCompleteStage);
    }
}

unsigned long ResetCount() { return resetCount; }

void ResetTransform()
{
    ++resetCount;
    DemoState& s = theDemo;
    const long long cells = static_cast<long long>(s.gridWidth) * s.gridHeight;
    KeepOrReplace(s.distanceMap, keptDistances, cells);
    KeepOrReplace(s.offsetMap, keptOffsets, 2 * cells);

    // A complete Euclidean run thresholds each row as its seeding reaches it,
    // rather than the whole grid first: one pass over the arrays fewer.
    if (s.demoMode == CompleteTransform && IsEuclidean(s.transformType))
    {
        FinishEuclideanTransformFromGrey(s);
        return;
    }
    ThresholdCells(s.greyImage, s.threshold, s.distanceMap, cells);
    s.stage = 1;
    if (s.demoMode == CompleteTransform)
        RunTransformToCompletion();
}
