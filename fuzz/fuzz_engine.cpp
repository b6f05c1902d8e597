// Fuzzes the distance-transform engine: a grid, settings and a demo stepped
// to its end with every call checked, then the same transform run in
// "Complete transform" mode, from the reset and from part-way through the
// demo, which must leave exactly the state the demo left.
#include "engine.h"
#include "engine_case.h"
#include "fuzz_check.h"
#include "same_state_check.h"
#include "step_watch.h"

#include <cstddef>
#include <cstdint>

namespace
{
void StepFamily()
{
    if (IsEuclidean(theDemo.transformType))
        StepEuclideanTransform();
    else
        StepWeightedTransform();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const EngineCase c = ReadEngineCase(data, size);
    const bool euclidean = IsEuclidean(c.transformType);
    const int calls = CallsToComplete(c);

    StartEngineCase(c, c.demoMode);
    StepWatch watch;
    while (theDemo.stage < CompleteStage(c.transformType))
    {
        FUZZ_CHECK(watch.Calls() < calls, "a transform takes no more calls than its passes have cells, plus 3");
        watch.Step();
    }
    FUZZ_CHECK(watch.Calls() == calls, "a transform takes exactly its passes' cells plus 3 calls");
    watch.CheckComplete();
    const EngineSnapshot stepped = TakeSnapshot(euclidean);

    StepFamily();
    CheckSameState(stepped, TakeSnapshot(euclidean), "a step at the complete stage changes nothing");

    StartEngineCase(c, CompleteTransform);
    CheckSameState(stepped, TakeSnapshot(euclidean), "the complete run leaves what the stepped demo leaves");

    StartEngineCase(c, c.demoMode);
    for (int i = 0; i < c.stepsBeforeSwitch; ++i)
        StepFamily();
    theDemo.demoMode = CompleteTransform;
    RunTransformToCompletion();
    CheckSameState(stepped, TakeSnapshot(euclidean), "finishing a part-stepped demo leaves what the demo leaves");
    return 0;
}
