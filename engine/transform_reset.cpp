#include "transform_reset.h"

#include "demo_state.h"
#include "euclidean_transform.h"
#include "grid_arrays.h"
#include "weighted_transform.h"

void RunTransformToCompletion()
{
    if (IsEuclidean(theDemo.transformType))
    {
        do
            StepEuclideanTransform();
        while (theDemo.stage < EuclideanCompleteStage);
    }
    else
    {
        do
            StepWeightedTransform();
        while (theDemo.stage < WeightedCompleteStage);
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
