#pragma once

#include "caption_band.h"
#include "error_raster.h"
#include "nearest_raster.h"

#include <optional>
#include <string>
#include <vector>

struct GridOptions;
struct GreyMatrix;

// --render with --transform exact: the map the steps reached, drawn as
// RenderExactFile draws the exact map (`map` in tenths, NoEdgePoint keeping
// the transform's own value, -/+LargeValue for cells not reached).
bool RenderExactMapFile(const GridOptions& options, const std::vector<int>& map,
                        const std::optional<CaptionFacts>& caption, std::string& error);
// --render with --nearest: the nearest-edge layer of `map`.
bool RenderNearestFile(const GridOptions& options, const NearestEdgeMap& map, std::string& error);

// --animate with --error: the error layer of every frame of the demo (cells
// not reached yet are mid grey, cells still at their seeds or part way show
// the error so far). --render draws it through StatePicture.
bool AnimateErrorFile(const GridOptions& options, const GreyMatrix* grey, std::string& error);
