#pragma once

struct DemoState;

// Moving the transform that `transformType` selects on, whichever its family:
// the reset, one step, and the run to the complete stage. Each works on the
// demo it is given; the forms without one work on theDemo.

// Thresholds `greyImage` into +1 (strictly above `threshold`) and -1 in
// `distanceMap`, gives `offsetMap` the grid's size and puts the transform back
// to stage 1. The two maps get new arrays only when the grid's size has
// changed. In "Complete transform" mode it then runs the selected transform to
// its end through the same single-step operations as the demo.
void ResetTransform(DemoState& s);
void ResetTransform();

// How many resets of the demo have run. While it and `stage` stay the same,
// the maps hold what the last reset left in them.
unsigned long ResetCount(const DemoState& s);
unsigned long ResetCount();

// One step of the selected transform.
void StepTransform(DemoState& s);
void StepTransform();

// Steps the current transform until it reaches its complete stage. The result
// is exactly that of calling the family's step operation repeatedly.
void RunTransformToCompletion(DemoState& s);
void RunTransformToCompletion();
