#pragma once

#include "demo_state.h"
#include "exact_distance.h"

#include <vector>

// The error layer as a picture, drawn the same by the companion tool and the
// browser edition: every cell coloured on error_layer.h's diverging scale
// (light grey 0, orange over, purple under, full at 1 pixel; mid grey for a
// cell with nothing to show), labelled in tenths where the label fits, one
// cell framed in black, and a legend band of ErrorLegendHeight pixels below
// the cells. RGB bytes, top row first, viewWidth x (viewHeight +
// ErrorLegendHeight).
constexpr int ErrorLegendHeight = 40;

// What the two ends of the legend's scale say.
struct LegendWords
{
    const char* negative;
    const char* positive;
};
constexpr LegendWords ErrorLegendWords = {"too near", "too far"};

// A width x height grid of values in tenths (NoEdgePoint: nothing to show)
// on the scale; cell (frameX, frameY) is framed when its value is not 0 and
// cells are at least 8 pixels (-1: no frame).
std::vector<unsigned char> LayerPicture(const std::vector<int>& cells, int width, int height, int viewWidth,
                                        int viewHeight, int frameX, int frameY, LegendWords words);

// The error of every cell of the state's map against the exact one: the
// distance it holds so far (DistanceSoFar) minus the exact one, as lengths;
// NoEdgePoint where either has none.
std::vector<int> ErrorsSoFar(const DemoState& state, const ExactDistanceMap& exact);

// The state's error layer, its worst cell framed.
std::vector<unsigned char> ErrorPicture(const DemoState& state, const ExactDistanceMap& exact, int viewWidth,
                                        int viewHeight);
