#pragma once

struct DemoState;

// Finishes the weighted transform of `s` from its current stage, scan position
// and arrays in "Complete transform" mode, leaving exactly the state, and the
// one summary on the status line, that calling StepWeightedTransform until the
// complete stage would. The remaining cells of each scan run as whole rows.
// `s.stage` must be between Weighted::Reset and Weighted::ScansDone.
void FinishWeightedTransform(DemoState& s);
