#pragma once

#include "grid_options.h"
#include "transform_error.h"

#include <optional>
#include <vector>

// The picture --render makes of theDemo's state for the map the options ask
// for, as RGB bytes, top row first, options.viewWidth wide: the view, the
// exact map drawn as a finished transform's (which first runs the transform
// to its end), or the error layer with its legend below. `height` is set to
// the picture's; `figures`, when given, gets the error layer's figures. No
// toolkit: the tool writes it to a file, the browser page draws it.
std::vector<unsigned char> StatePicture(const GridOptions& options, int& height,
                                        std::optional<ErrorFigures>* figures = nullptr);
