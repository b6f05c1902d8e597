#pragma once

#include "error_layer.h"
#include "error_raster.h" // ErrorLegendHeight
#include "nearest_edge.h"

#include <optional>
#include <utility>
#include <vector>

// The nearest-edge layer as a picture: every cell coloured by its exact
// nearest edge point (cells sharing a point share a colour; mid grey for a
// cell without one), the edge points drawn as black dots where the cells are
// large enough, the cells whose transform point is not the nearest crossed
// in black, and a legend band of ErrorLegendHeight pixels below the cells.
// RGB bytes, top row first, viewWidth x (viewHeight + ErrorLegendHeight).
// With `arrowFrom`, a cell of the grid, an arrow from its centre to its
// nearest edge point, in black, and one to the transform's own point, in
// white, where that is another.
std::vector<unsigned char> NearestEdgePicture(const NearestEdgeMap& map, int viewWidth, int viewHeight,
                                              std::optional<std::pair<int, int>> arrowFrom = std::nullopt);

// The colour the layer gives the cells whose nearest edge point is `point`:
// bright, and far apart in hue for points side by side.
LayerColour NearestPointColour(HalfPixelPoint point);
