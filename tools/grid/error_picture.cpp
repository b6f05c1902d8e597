#include "error_picture.h"

#include "cell_raster.h"
#include "engine.h"
#include "grid_options.h"
#include "picture_output.h"
#include "gif_animation.h"
#include "view_picture.h"

bool AnimateErrorFile(const GridOptions& options, const GreyMatrix* grey, std::string& error)
{
    // Every frame of one run shares the input, so the exact map is made once,
    // on the run's first frame, after the input is in place.
    ExactDistanceMap exact;
    const int* greyOfExact = nullptr;
    const int width = options.viewWidth, height = options.viewHeight;
    return AnimateFrames(
        options, grey, width, height + ErrorLegendHeight,
        [&](const DemoState& state, std::optional<ErrorFigures>* figures) {
            if (state.greyImage != greyOfExact || exact.width != state.gridWidth || exact.height != state.gridHeight)
            {
                exact = ExactSignedDistance(
                    state.gridWidth, state.gridHeight,
                    InsideCells(state.gridWidth, state.gridHeight, state.greyImage, state.threshold));
                greyOfExact = state.greyImage;
            }
            if (figures)
                *figures = MeasureErrors(ErrorsSoFar(state, exact), exact);
            return ErrorPicture(state, exact, width, height);
        },
        error);
}
