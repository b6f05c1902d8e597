#pragma once

#include "caption_band.h"
#include "error_raster.h"

#include <optional>
#include <string>
#include <vector>

struct GridOptions;
struct GreyMatrix;

// --animate with --error: the error layer of every frame of the demo (cells
// not reached yet are mid grey, cells still at their seeds or part way show
// the error so far). --render draws it through StatePicture.
bool AnimateErrorFile(const GridOptions& options, const GreyMatrix* grey, std::string& error);
