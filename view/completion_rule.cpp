/*
 * Settles a demo's stage before it is drawn, taking one of two paths by its mode.
 */
#include "completion_rule.h"

#include "demo_state.h"
#include "choices.h"
#include "transform_steps.h"

bool CompleteOrMarkShown() { return CompleteOrMarkShown(theDemo); }

bool CompleteOrMarkShown(DemoState& s)
{
    const int complete = CompleteStage(s.transformType);
    if (s.demoMode == CompleteTransform)
    {
        if (s.stage < complete)
            RunTransformToCompletion(s);
        return false;
    }
    if (s.stage != complete)
        return false;
    // Leaving the complete stage keeps the next paint from reporting it again.
    s.stage = ShownStage;
    return true;
}
