#pragma once

struct DemoState;

// Finish the transform of `s` from its current stage, scan position and arrays
// in "Complete transform" mode, leaving exactly the state, and the one summary
// on the status line, that calling the family's step operation until the
// complete stage would. Each stage's remaining cells run as whole rows.
// `s.stage` must be between 1 and the family's last working stage.
void FinishWeightedTransform(DemoState& s);
void FinishEuclideanTransform(DemoState& s);

// A reset of `s` in "Complete transform" mode followed by
// FinishEuclideanTransform, without writing the thresholded grid first: the
// same state and summary.
void FinishEuclideanTransformFromGrey(DemoState& s);
