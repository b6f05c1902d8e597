/*
 * Measures how far a finished transform map lies from the exact distance map and condenses the
 * differences into figures. ErrorMap makes one error per cell; MeasureErrors takes those errors
 * together with the same exact map, whose size and lengths it needs, and MeasureRegions runs it
 * once per region. CompleteDemoOf runs a transform on a demo of its own, and CompleteTransformOf
 * copies the map out of such a demo.
 */
#include "transform_error.h"

#include "engine.h"

#include <cmath>
#include <cstdlib>

std::vector<int> ErrorMap(const int* transformMap, const ExactDistanceMap& exact)
{
    // Cells the exact map has no edge point for keep this mark, which MeasureErrors skips.
    std::vector<int> errors(exact.tenths.size(), NoEdgePoint);
    for (std::size_t i = 0; i < errors.size(); ++i)
        if (exact.tenths[i] != NoEdgePoint)
            errors[i] = std::abs(transformMap[i]) - std::abs(exact.tenths[i]);
    return errors;
}

ErrorFigures MeasureErrors(const std::vector<int>& errors, const ExactDistanceMap& exact, ErrorRegion region)
{
    ErrorFigures figures;
    double sum = 0.0, squares = 0.0;
    long long off = 0;
    // Below any magnitude, so the first measured cell becomes the worst even when its error is 0.
    int worst = -1;
    for (int y = 0; y < exact.height; ++y)
        for (int x = 0; x < exact.width; ++x)
        {
            const bool border = x == 0 || y == 0 || x == exact.width - 1 || y == exact.height - 1;
            const std::size_t i = static_cast<std::size_t>(y) * exact.width + x;
            if (errors[i] == NoEdgePoint || (border && region == ErrorRegion::Interior) ||
                (!border && region == ErrorRegion::Ring))
                continue;
            const int e = errors[i];
            const double relative = static_cast<double>(e) / std::abs(exact.tenths[i]);
            ++figures.cells;
            sum += e;
            squares += static_cast<double>(e) * e;
            off += e != 0;
            if (e > figures.maxOver)
                figures.maxOver = e;
            if (relative > figures.maxOverRelative)
                figures.maxOverRelative = relative;
            if (-e > figures.maxUnder)
                figures.maxUnder = -e;
            if (-relative > figures.maxUnderRelative)
                figures.maxUnderRelative = -relative;
            if (std::abs(e) > worst)
            {
                worst = std::abs(e);
                figures.worstX = x;
                figures.worstY = y;
                figures.worstError = e;
            }
        }
    // With no cell measured this avoids a division by zero: the averages stay 0 and the worst cell
    // stays (-1, -1).
    if (figures.cells > 0)
    {
        // Errors are whole tenths, so "off by 0.1 pixel or more" is any error.
        figures.meanPixels = sum / figures.cells / 10.0;
        figures.rmsPixels = std::sqrt(squares / figures.cells) / 10.0;
        figures.shareOff = static_cast<double>(off) / figures.cells;
    }
    return figures;
}

Demo CompleteDemoOf(int width, int height, const std::vector<int>& grey, int threshold, int transformType)
{
    Demo demo;
    DemoState& s = demo.State();
    InstallGreyGrid(s, width, height, grey);
    s.threshold = threshold;
    s.transformType = transformType;
    s.demoMode = CompleteTransform;
    // Reset comes after the grid, threshold, transform and mode are in place, because no later
    // step follows it here.
    demo.Reset();
    return demo;
}

std::vector<int> CompleteTransformOf(int width, int height, const std::vector<int>& grey, int threshold,
                                     int transformType)
{
    const Demo demo = CompleteDemoOf(width, height, grey, threshold, transformType);
    const DemoState& s = demo.State();
    // The map belongs to the local demo, so its values are copied out before that demo is
    // destroyed.
    return std::vector<int>(s.distanceMap, s.distanceMap + static_cast<std::size_t>(width) * height);
}

RegionFigures MeasureRegions(const std::vector<int>& errors, const ExactDistanceMap& exact)
{
    return {MeasureErrors(errors, exact, ErrorRegion::Interior), MeasureErrors(errors, exact, ErrorRegion::Ring),
            MeasureErrors(errors, exact, ErrorRegion::WholeGrid)};
}

WorstCell FramedWorst(const RegionFigures& figures)
{
    const ErrorFigures& f = figures.interior.cells > 0 ? figures.interior : figures.whole;
    return {f.worstX, f.worstY};
}
