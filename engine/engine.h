#pragma once

// Everything a caller of the engine needs.
#include "choices.h"
#include "demo_state.h"
#include "euclidean_transform.h"
#include "grey_grid.h"
#include "grid_arrays.h"
#include "input_patterns.h"
#include "status_line.h"
#include "transform_reset.h"
#include "transform_steps.h"
#include "weighted_transform.h"
