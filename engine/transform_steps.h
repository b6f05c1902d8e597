#pragma once

// Moving the transform that `transformType` selects on, whichever its family.

// One step of the selected transform.
void StepTransform();

// Steps the current transform until it reaches its complete stage. The result
// is exactly that of calling the family's step operation repeatedly.
void RunTransformToCompletion();
