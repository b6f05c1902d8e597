/*
 * Advances `theDemo` before a paint; replacing the complete stage with ShownStage keeps later
 * paints from reporting the finish again.
 */
#include "completion_rule.h"

#include "demo_state.h"
#include "choices.h"
#include "transform_steps.h"

bool CompleteOrMarkShown()
{
    DemoState& s = theDemo;
    const int complete = CompleteStage(s.transformType);
    if (s.demoMode == CompleteTransform)
    {
        if (s.stage < complete)
            RunTransformToCompletion();
        return false;
    }
    if (s.stage != complete)
        return false;
    s.stage = ShownStage;
    return true;
}
