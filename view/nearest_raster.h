#pragma once

#include "error_layer.h"
#include "error_raster.h" // ErrorLegendHeight
#include "nearest_edge.h"

#include <vector>

// The nearest-edge layer as a picture: every cell coloured by its exact
// nearest edge point (cells sharing a point share a colour; mid grey for a
// cell without one), the edge points drawn as black dots where the cells are
// large enough, the cells whose transform point is not the nearest crossed
// in black, and a legend band of ErrorLegendHeight pixels below the cells.
// RGB bytes, top row first, viewWidth x (viewHeight + ErrorLegendHeight).
std::vector<unsigned char> NearestEdgePicture(const NearestEdgeMap& map, int viewWidth, int viewHeight);

// The colour the layer gives the cells whose nearest edge point is `point`:
// bright, and far apart in hue for points side by side.
LayerColour NearestPointColour(HalfPixelPoint point);
