#pragma once

// Thresholds `greyImage` into +1 (strictly above `threshold`) and -1 in a new
// `distanceMap`, allocates a new `offsetMap` and puts the transform back to
// stage 1. In "Complete transform" mode it then runs the selected transform to
// its end through the same single-step operations as the demo.
void ResetTransform();

// One step of the transform family that `transformType` selects.
void StepTransform();

// Steps the current transform until it reaches its complete stage. The result
// is exactly that of calling the family's step operation repeatedly.
void RunTransformToCompletion();
