#pragma once

struct DemoState;

// Finishes the Euclidean transform of `s` from its current stage, scan position
// and arrays in "Complete transform" mode, leaving exactly the state, and the
// one summary on the status line, that calling StepEuclideanTransform until
// the complete stage would. The remaining cells of each pass run as whole rows.
// `s.stage` must be between Euclidean::Reset and Euclidean::ScansDone.
void FinishEuclideanTransform(DemoState& s);
