#pragma once

#include "demo_state.h"
#include "exact_distance.h"

#include <string>
#include <vector>

// The error layer as a picture for a slide: every cell coloured by its error
// against the exact distance (error_layer.h's diverging scale: light grey 0,
// orange over, purple under, full at 1 pixel; mid grey for a cell with no
// error yet), labelled with the error in tenths where the label fits, the
// worst cell framed in black, and a legend band of ErrorLegendHeight pixels
// below the cells. RGB bytes, top row first, viewWidth x (viewHeight +
// ErrorLegendHeight).
constexpr int ErrorLegendHeight = 40;

std::vector<unsigned char> ErrorPicture(const DemoState& state, const ExactDistanceMap& exact, int viewWidth,
                                        int viewHeight);

struct GridOptions;
struct GreyMatrix;

// --render and --animate with --error: the error layer of the state reached,
// or of every frame of the demo (cells not reached yet are mid grey, cells
// still at their seeds or part way show the error so far).
bool RenderErrorFile(const GridOptions& options, std::string& error);
bool AnimateErrorFile(const GridOptions& options, const GreyMatrix* grey, std::string& error);
