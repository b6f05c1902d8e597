#pragma once

#include "error_raster.h"

#include <string>
#include <vector>

struct GridOptions;
struct GreyMatrix;

// --render and --animate with --error: the error layer of the state reached,
// or of every frame of the demo (cells not reached yet are mid grey, cells
// still at their seeds or part way show the error so far).
bool RenderErrorFile(const GridOptions& options, std::string& error);
bool AnimateErrorFile(const GridOptions& options, const GreyMatrix* grey, std::string& error);
