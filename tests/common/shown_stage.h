#pragma once

#include "demo_state.h"

// The stage of a transform that has finished and been shown by the view. The
// tests use this name only, so the engine's is spelled once among them.
constexpr int ShownFinishedStage = ShownStage;
