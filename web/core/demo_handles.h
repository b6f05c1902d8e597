#pragma once

#include "demo_state.h"

// The demos one module holds: handle 0 is the page's own (theDemo), which
// every function without a handle works on; dervanel_demo_new and
// dervanel_demo_copy give others, each a Demo of its own, so that any number
// (transforms side by side, a lesson's figure and its exercise) share one
// instance.

// The demo of `handle`, or null for a handle that names none.
DemoState* DemoOfHandle(int handle);

class DemoController;
// The page's controller over theDemo, and its restart after a new grid.
DemoController& PageController();
void RestartPageDemo();

// A demo as every picture and measure reads it: a chamfer mask's values
// (kept in half steps of its own) as lengths in tenths of a pixel, as the
// tool shows them; any other demo as it is. Valid until the next call.
const DemoState& ShownAsLengths(const DemoState& s);
