#include "transform_reset.h"

#include "demo_state.h"
#include "euclidean_transform.h"
#include "grid_arrays.h"
#include "transform_completion.h"
#include "weighted_transform.h"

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

void ResetTransform()
{
    DemoState& s = theDemo;
    const long long cells = static_cast<long long>(s.gridWidth) * s.gridHeight;
    ReplaceGridArray(s.distanceMap, cells);
    ReplaceGridArray(s.offsetMap, 2 * cells);

    const int threshold = s.threshold;
    for (long long i = 0; i < cells; ++i)
        s.distanceMap[i] = s.greyImage[i] > threshold ? 1 : -1;

    s.stage = 1;
    if (s.demoMode == CompleteTransform)
        RunTransformToCompletion();
}
