/*
 * Draws exact distances, nearest edge points and transform errors as picture files, from the grid
 * tool's options. The two render functions each build one RGB buffer and hand it to
 * WriteViewPicture; the exact map is shown by writing it into the shared demo state, so the
 * ordinary view drawing can be reused. The animation function leaves the frame loop to
 * AnimateFrames and supplies a callback that turns a demo state into an error picture.
 */
#include "error_picture.h"

#include "cell_raster.h"
#include "engine.h"
#include "grid_options.h"
#include "picture_output.h"
#include "gif_animation.h"
#include "view_picture.h"

bool RenderExactMapFile(const GridOptions& options, const std::vector<int>& map,
                        const std::optional<CaptionFacts>& caption, std::string& error)
{
    DemoState& s = theDemo;
    // The run has to come before the overwrite: cells that are NoEdgePoint in `map` keep the value
    // this run leaves, and a later run would replace the copied values.
    RunTransformToCompletion();
    // A finished map holds tenths of a pixel, as the exact one does.
    for (size_t i = 0; i < map.size(); ++i)
        if (map[i] != NoEdgePoint)
            s.distanceMap[i] = map[i];
    CellRaster raster;
    std::vector<unsigned char> rgb = ViewPicture(raster, s, options.viewWidth, options.viewHeight);
    int height = options.viewHeight;
    AddCaption(caption, rgb, options.viewWidth, height);
    return WriteViewPicture(*options.renderFile, options.viewWidth, height, rgb, error);
}

bool RenderNearestFile(const GridOptions& options, const NearestEdgeMap& map, std::string& error)
{
    std::vector<unsigned char> rgb = NearestEdgePicture(map, options.viewWidth, options.viewHeight);
    return WriteViewPicture(*options.renderFile, options.viewWidth, options.viewHeight + ErrorLegendHeight, rgb,
                            error);
}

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
            // The null start value makes the first frame build the map. Later frames compare only
            // the image's address and the grid size, not grey levels or threshold, so this relies
            // on both staying unchanged during a run.
            if (state.greyImage != greyOfExact || exact.width != state.gridWidth || exact.height != state.gridHeight)
            {
                exact = ExactSignedDistance(
                    state.gridWidth, state.gridHeight,
                    InsideCells(state.gridWidth, state.gridHeight, state.greyImage, state.threshold));
                greyOfExact = state.greyImage;
            }
            // The figures are measured only when the caller passes somewhere to put them.
            if (figures)
                *figures = MeasureErrors(ErrorsSoFar(state, exact), exact);
            return ErrorPicture(state, exact, width, height);
        },
        error);
}
