#include "transform_steps.h"

#include "demo_state.h"

void StepTransform() { FamilyOf(theDemo.transformType).step(); }

void RunTransformToCompletion()
{
    DemoState& s = theDemo;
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
        family.step();
    while (s.stage < family.completeStage);
}
