#pragma once

// Everything a caller of the engine needs.
#include "choices.h"
#include "demo.h"
#include "demo_state.h"
#include "grid_limits.h"
#include "input_patterns.h"
#include "status_line.h"
#include "transform_steps.h"
