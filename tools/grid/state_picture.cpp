/*
 * Chooses how the engine's shared state, theDemo, becomes RGB bytes: as the error layer, the
 * projector's view or the ordinary view. The exact map has no drawing code of its own here; its
 * values are written into the state's distance map, which the view then draws. Asking for it
 * therefore changes theDemo for whatever reads it afterwards.
 */
#include "state_picture.h"

#include "cell_raster.h"
#include "engine.h"
#include "error_raster.h"
#include "exact_distance.h"
#include "projector_raster.h"
#include "view_picture.h"

namespace
{
ExactDistanceMap ExactOf(const DemoState& s)
{
    return ExactSignedDistance(s.gridWidth, s.gridHeight,
                               InsideCells(s.gridWidth, s.gridHeight, s.greyImage, s.threshold));
}
} // namespace

std::vector<unsigned char> StatePicture(const GridOptions& options, int& height, std::optional<ErrorFigures>* figures)
{
    DemoState& s = theDemo;
    height = options.viewHeight;
    if (options.mapReport == MapReport::Error)
    {
        const ExactDistanceMap exact = ExactOf(s);
        height += ErrorLegendHeight;
        if (figures)
            *figures = MeasureErrors(ErrorsSoFar(s, exact), exact);
        return ErrorPicture(s, exact, options.viewWidth, options.viewHeight);
    }
    if (options.mapReport == MapReport::Exact)
    {
        // Has to come before the copy, since cells without an exact value (NoEdgePoint) keep what
        // the transform left there.
        RunTransformToCompletion();
        const ExactDistanceMap exact = ExactOf(s);
        // A finished map holds tenths of a pixel, as the exact one does.
        for (size_t i = 0; i < exact.tenths.size(); ++i)
            if (exact.tenths[i] != NoEdgePoint)
                s.distanceMap[i] = exact.tenths[i];
    }
    if (options.largeLabels)
    {
        // The projector's view: RGBA from its raster, RGB here.
        s.canvasWidth = options.viewWidth;
        s.canvasHeight = options.viewHeight;
        const std::vector<std::uint8_t> rgba = RenderProjector(s, options.viewWidth, options.viewHeight);
        std::vector<unsigned char> rgb;
        rgb.reserve(rgba.size() / 4 * 3);
        // Drops each fourth byte, the alpha; 400 x 300 pixels shrink from 480000 bytes to 360000.
        for (size_t i = 0; i < rgba.size(); i += 4)
            rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
        return rgb;
    }
    CellRaster raster;
    return ViewPicture(raster, s, options.viewWidth, options.viewHeight);
}
