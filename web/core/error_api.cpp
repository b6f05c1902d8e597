/*
 * Measures a finished transform against the exact distance of its grid and hands the page maps,
 * figures and pictures of the result. A measure fills one of two stores, the page's or the
 * side-by-side demo's, and the cell, figure and error layer calls read from a store without
 * measuring again, so a measure has to come first. Difference maps and following work on a demo's
 * running state and need no measure. The lab calls parse layouts into a shared list, which is then
 * read or loaded into the page's demo by index. Returned arrays lie in buffers that later calls
 * overwrite.
 */
#include "error_api.h"

#include "demo_handles.h"
#include "engine.h"
#include "error_layer.h"
#include "error_raster.h"
#include "failure_lab.h"
#include "language.h"
#include "scan_place.h"
#include "transform_error.h"
#include "view_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// The sides the exact map handles (lesson/exact_distance.h): the largest grid's.
constexpr int MaxExactSide = MaxGridSide;

struct Measure
{
    // Set last, once the other fields belong to one grid. Readers test it first, since a refusal
    // may leave old maps and figures behind it.
    bool done = false;
    ExactDistanceMap exact;
    std::vector<int> errors;
    ErrorFigures figures; // the whole grid's
    RegionFigures regions;
};
Measure measure;
// A demo's by handle (a transform side by side), apart from the page's.
Measure demoMeasure;
// Outlives the call because the page reads it through a bare pointer; the page's demo and those
// with a handle share it.
std::vector<int> tenthsSoFar;
std::vector<unsigned char> layerPixels;
std::vector<LabLayout> layouts;
std::string labText;

// Bounds the cells' area alone; the legend band adds its height on top.
bool Drawable(int width, int height)
{
    return width >= 1 && height >= 1 && width <= MaxViewSide && height <= MaxViewSide;
}

// Both maps are row-major with the exact map's width: at width 5, cell (2, 3) is entry 3 * 5 + 2 =
// 17. Without the test on x, a cell just past a row's end would give the first cell of the next
// row.
int MeasuredCell(const std::vector<int>& cells, int x, int y)
{
    if (!measure.done || x < 0 || y < 0 || x >= measure.exact.width || y >= measure.exact.height)
        return NoEdgePoint;
    return cells[static_cast<size_t>(y) * measure.exact.width + x];
}

// RGB bytes as the RGBA the page's canvas takes, opaque.
unsigned char* AsRgba(const std::vector<unsigned char>& rgb)
{
    // Three bytes in, four out: pixel 2 is read from bytes 6 to 8 and written to 8 to 11. The
    // result stays in layerPixels, so the next error layer or difference map replaces it.
    const size_t pixels = rgb.size() / 3;
    layerPixels.resize(4 * pixels);
    for (size_t i = 0; i < pixels; ++i)
    {
        layerPixels[4 * i] = rgb[3 * i];
        layerPixels[4 * i + 1] = rgb[3 * i + 1];
        layerPixels[4 * i + 2] = rgb[3 * i + 2];
        layerPixels[4 * i + 3] = 255;
    }
    return layerPixels.data();
}

bool Finished(const DemoState& s) { return s.stage >= CompleteStage(s.transformType); }

// A measure needs about 7 ints a cell beside the grid (the exact map, its
// work rows, the sides and the errors). The room is made sure of first: an
// allocation failing part way would end the module.
constexpr long long MeasureIntsPerCell = 7;

bool RoomToMeasure(Measure& m, long long cells)
{
    // Dropping the old maps first returns their memory, so the probe is not refused for room that
    // this measure is about to free.
    m = Measure{};
    // A grid of 1000 by 1000 asks for 7,000,000 ints in one block. The block is released at once;
    // only whether it could be had matters.
    int* probe = TryAllocateGridArray(cells * MeasureIntsPerCell);
    delete[] probe;
    return probe != nullptr;
}
} // namespace

namespace
{
// Measures demo `s`'s finished transform into `m`; on a refusal `m` is dropped.
int MeasureInto(Measure& m, const DemoState& s)
{
    if (!Finished(s))
    {
        m.done = false;
        return DervanelUnfinished;
    }
    // The side test comes first, so a grid too wide or too high is refused without a probe. The
    // product is formed in 64 bits.
    if (s.gridWidth > MaxExactSide || s.gridHeight > MaxExactSide ||
        !RoomToMeasure(m, static_cast<long long>(s.gridWidth) * s.gridHeight))
    {
        m.done = false;
        return DervanelTooBig;
    }
    // The exact map comes before the errors and regions, which are both worked out from it.
    ExactSignedDistance(s.gridWidth, s.gridHeight, InsideCells(s.gridWidth, s.gridHeight, s.greyImage, s.threshold),
                        m.exact);
    m.errors = ErrorsSoFar(ShownAsLengths(s), m.exact);
    m.regions = MeasureRegions(m.errors, m.exact);
    m.figures = m.regions.whole;
    m.done = true;
    return DervanelMeasured;
}
} // namespace

int dervanel_error_measure(void) { return MeasureInto(measure, theDemo); }

int dervanel_demo_error_measure(int demo)
{
    const DemoState* s = DemoOfHandle(demo);
    if (!s)
    {
        // Dropped here too, or the figures of the demo measured before would pass for those of
        // this handle.
        demoMeasure.done = false;
        return DervanelUnfinished;
    }
    return MeasureInto(demoMeasure, *s);
}

namespace
{
double FigureOf(const ErrorFigures& f, int figure)
{
    switch (figure)
    {
    case DervanelFigureCells: return static_cast<double>(f.cells);
    case DervanelFigureMaxOverTenths: return f.maxOver;
    case DervanelFigureMaxOverRelative: return f.maxOverRelative;
    case DervanelFigureMaxUnderTenths: return f.maxUnder;
    case DervanelFigureMaxUnderRelative: return f.maxUnderRelative;
    case DervanelFigureMeanPixels: return f.meanPixels;
    case DervanelFigureRmsPixels: return f.rmsPixels;
    case DervanelFigureShareOff: return f.shareOff;
    case DervanelFigureWorstX: return f.worstX;
    case DervanelFigureWorstY: return f.worstY;
    case DervanelFigureWorstTenths: return f.worstError;
    default: return 0.0;
    }
}
} // namespace

double dervanel_error_figure(int figure) { return measure.done ? FigureOf(measure.figures, figure) : 0.0; }

namespace
{
double RegionFigureOf(const Measure& m, int region, int figure)
{
    if (!m.done)
        return 0.0;
    switch (region)
    {
    case 0: return FigureOf(m.regions.whole, figure);
    case 1: return FigureOf(m.regions.interior, figure);
    case 2: return FigureOf(m.regions.ring, figure);
    default: return 0.0;
    }
}
} // namespace

double dervanel_error_region_figure(int region, int figure) { return RegionFigureOf(measure, region, figure); }

// Takes no handle: the figures are those of the demo measured last, so read them before measuring
// another.
double dervanel_demo_error_figure(int region, int figure) { return RegionFigureOf(demoMeasure, region, figure); }

const char* dervanel_ring_error_why(void) { return Shown(Translated(RingErrorWhy)); }

int dervanel_exact_cell(int x, int y) { return MeasuredCell(measure.exact.tenths, x, y); }
int dervanel_error_cell(int x, int y) { return MeasuredCell(measure.errors, x, y); }
int dervanel_error_legend_height(void) { return ErrorLegendHeight; }

unsigned char* dervanel_error_render(int width, int height)
{
    if (!measure.done || !Drawable(width, height))
        return nullptr;
    // The framed cell is chosen from the regions, not read from the whole grid's worst figures.
    const WorstCell worst = FramedWorst(measure.regions);
    return AsRgba(LayerPicture(measure.errors, measure.exact.width, measure.exact.height, width, height, worst.x,
                               worst.y, ErrorLegendWords));
}

const int* dervanel_distance_tenths(void) { return dervanel_demo_distance_tenths(0); }

unsigned char* dervanel_difference_render(const int* firstTenths, int width, int height)
{
    return dervanel_demo_difference_render(0, firstTenths, width, height);
}

const int* dervanel_demo_distance_tenths(int demo)
{
    const DemoState* own = DemoOfHandle(demo);
    if (!own)
        return nullptr;
    const DemoState* s = &ShownAsLengths(*own);
    tenthsSoFar.assign(static_cast<size_t>(s->gridWidth) * s->gridHeight, NoEdgePoint);
    for (size_t i = 0; i < tenthsSoFar.size(); ++i)
    {
        int tenths = 0;
        // Written through a local, so a cell without a distance yet keeps NoEdgePoint.
        if (DistanceSoFar(s->distanceMap[i], s->transformType, s->stage, tenths))
            tenthsSoFar[i] = tenths;
    }
    return tenthsSoFar.data();
}

unsigned char* dervanel_demo_difference_render(int demo, const int* firstTenths, int width, int height)
{
    const DemoState* s = DemoOfHandle(demo);
    if (!s || !firstTenths || !Drawable(width, height))
        return nullptr;
    // Has to run before the next line, which takes its size from the buffer filled here.
    // firstTenths must hold a value for each cell of this grid and lie outside that buffer, which
    // is overwritten now.
    const int* own = dervanel_demo_distance_tenths(demo);
    std::vector<int> differences(tenthsSoFar.size(), NoEdgePoint);
    // Distances are signed, so their sizes are compared: -25 against 20 gives 5, the first
    // farther. Cells empty on either side are skipped, as std::abs of INT_MIN overflows.
    for (size_t i = 0; i < differences.size(); ++i)
        if (firstTenths[i] != NoEdgePoint && own[i] != NoEdgePoint)
            differences[i] = std::abs(firstTenths[i]) - std::abs(own[i]);
    static constexpr LegendWords words = {"A nearer", "A farther"};
    return AsRgba(LayerPicture(differences, s->gridWidth, s->gridHeight, width, height, -1, -1, words));
}

const int* dervanel_grey_levels(void) { return theDemo.greyImage; }

int dervanel_follow(int transform, int stage, int scanX, int scanY, int steps)
{
    return dervanel_demo_follow(0, transform, stage, scanX, scanY, steps);
}

int dervanel_demo_follow(int demo, int transform, int stage, int scanX, int scanY, int steps)
{
    DemoState* s = DemoOfHandle(demo);
    if (!s || transform < 0 || transform >= TransformCount)
        return steps;
    // A leader's scan cell lies on the grid or next to it; anything else is no
    // place to be in step with, and must not overflow on its way there.
    scanX = std::clamp(scanX, -1, s->gridWidth);
    scanY = std::clamp(scanY, -1, s->gridHeight);
    // The leader's place is worked out with this demo's grid size, which is why both grids must
    // match. It is then turned into a place of this demo's own transform before any step is taken.
    const ScanPlace leader = PlaceOf(transform, stage, scanX, scanY, s->gridWidth, s->gridHeight);
    return static_cast<int>(StepInStepWith(*s, PlaceInStepWith(s->transformType, leader, s->gridWidth), steps));
}

int dervanel_lab_read(const char* text)
{
    std::string error;
    if (!text || !ParseLabLayouts(text, layouts, error))
    {
        // An empty list makes the index tests below refuse each index after a failed read.
        layouts.clear();
        return 0;
    }
    return static_cast<int>(layouts.size());
}

const char* dervanel_lab_text(int index, int field)
{
    if (index < 0 || index >= static_cast<int>(layouts.size()))
        return nullptr;
    // The name points into the list and lasts until the next read; the other texts are kept in
    // labText, so they do not end with this call.
    const LabLayout& layout = layouts[static_cast<size_t>(index)];
    switch (field)
    {
    case 0: return layout.name.c_str(); // a name the page looks the layout up by, not a text it shows
    case 1: labText = Translated(layout.why); break;
    case 2: labText = ClaimSaid(layout); break;
    case 3: labText = LabTitle(layout); break;
    default: return nullptr;
    }
    return Shown(labText.c_str());
}

int dervanel_lab_load(int index)
{
    if (index < 0 || index >= static_cast<int>(layouts.size()))
        return 0;
    const LabLayout& layout = layouts[static_cast<size_t>(index)];
    const long long cells = static_cast<long long>(layout.width) * layout.height;
    // Allocated before anything is touched, so a refusal leaves the demo as it was.
    int* grey = TryAllocateGridArray(cells);
    if (!grey)
        return 0;
    std::copy(layout.grey.begin(), layout.grey.end(), grey);
    InstallGreyGrid(layout.width, layout.height, grey);
    // Threshold and transform are set before the reset and the run, so that both work with the
    // layout's values.
    theDemo.threshold = LabThreshold;
    theDemo.transformType = layout.transformType;
    ShowStatus(theDemo, ""); // the last text told of another grid
    ResetTransform();
    RunTransformToCompletion();
    RestartPageDemo();
    return 1;
}
