#include "transform_steps.h"

#include "demo_state.h"
#include "euclidean_completion.h"
#include "euclidean_transform.h"
#include "weighted_completion.h"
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
    const int complete = CompleteStage(s.transformType);
    // Whole rows at a time leave exactly what the steps would. A demo mode's
    // steps also write their stage texts, and outside stages 1 to the last
    // working one a step does no work, so those keep the plain loop.
    if (s.demoMode == CompleteTransform && s.stage >= ResetStage && s.stage < complete)
    {
        if (euclidean)
            FinishEuclideanTransform(s);
        else
            FinishWeightedTransform(s);
        return;
    }
    do
        StepTransform();
    while (s.stage < complete);
}
