#pragma once

#include "demo_state.h"

// Stops the fuzzer, naming `what` and the first difference, unless the two
// snapshots are the same.
void CheckSameState(const EngineSnapshot& expected, const EngineSnapshot& actual, const char* what);
