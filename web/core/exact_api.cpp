#include "exact_api.h"

#include "cell_raster.h"
#include "demo.h"
#include "demo_handles.h"
#include "dervanel_core.h"
#include "engine.h"
#include "error_api.h"
#include "exact_steps.h"
#include "family_common.h"
#include "grid_limits.h"
#include "nearest_edge.h"
#include "nearest_raster.h"
#include "timeline.h"
#include "view_picture.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

static_assert(DervanelExactNotReached == ExactNotReached);
static_assert(DervanelExactNone == NoEdgePoint);

namespace
{
// The exact steps of the page's grid, the step they stand at, its map, and the
// grid's chamfer transform finished: the view of a step draws its map over that.
struct ExactTimeline
{
    std::unique_ptr<ExactSteps> steps;
    long position = 0;
    std::vector<int> map;
    std::unique_ptr<Demo> finished;
};
ExactTimeline exact;

std::optional<NearestEdgeMap> nearest;
std::vector<int> record;
std::vector<unsigned char> pixels;
CellRaster raster;

// The exact map and its work need about 8 ints a cell (the sides, the first
// pass's heights over the cells and gaps, the map, its squares and its step),
// the finished demo its view is drawn over and a copy of it 8 more; the room
// is made sure of first: an allocation failing part way would end the module.
bool RoomForExact(const DemoState& s)
{
    if (s.gridWidth > MaxGridSide || s.gridHeight > MaxGridSide)
        return false;
    int* probe = TryAllocateGridArray(static_cast<long long>(s.gridWidth) * s.gridHeight * 16);
    delete[] probe;
    return probe != nullptr;
}

bool ViewSizeDrawable(int width, int height)
{
    return width >= 1 && height >= 1 && width <= MaxViewSide && height <= MaxViewSide;
}

std::vector<unsigned char> InsideOfDemo(const DemoState& s)
{
    return InsideCells(s.gridWidth, s.gridHeight, s.greyImage, s.threshold);
}

int Tenths(std::int32_t square) { return square == NoColumnPoint ? DervanelExactNone : RoundedTenths(square); }

void RecordColumn(const ExactColumnStep& c)
{
    record = {1, c.x, static_cast<int>(c.cells.size()), static_cast<int>(c.gap.size())};
    for (std::int32_t g : c.cells)
        record.push_back(Tenths(g));
    for (std::int32_t g : c.gap)
        record.push_back(Tenths(g));
}

// The most parabola values a row's record holds: past it the row is too long
// to draw, and its record holds none.
constexpr long long MaxRowValues = 1 << 20;

void RecordRow(const ExactRowStep& r, int width)
{
    const bool drawable = static_cast<long long>(r.parabolas.size()) * (2 * width - 1) <= MaxRowValues;
    const int places = drawable ? 2 * width - 1 : 0;
    record = {2, r.y, static_cast<int>(r.parabolas.size()), static_cast<int>(r.envelope.size()), places};
    for (const Parabola& p : r.parabolas)
        record.insert(record.end(), {p.column, static_cast<int>(p.height)});
    for (const EnvelopePiece& e : r.envelope)
        record.insert(record.end(), {e.from, e.column});
    std::vector<int> lowest(static_cast<size_t>(places), -1);
    for (const Parabola& p : r.parabolas)
        for (int Q = 0; Q < places; ++Q)
        {
            const int value = (Q - p.column) * (Q - p.column) + static_cast<int>(p.height);
            record.push_back(value);
            int& low = lowest[static_cast<size_t>(Q)];
            low = low < 0 ? value : std::min(low, value);
        }
    record.insert(record.end(), lowest.begin(), lowest.end());
}

void MoveExactTo(long step)
{
    exact.position = step;
    exact.map = exact.steps->MapAt(step);
}
} // namespace

int dervanel_mended_set(int on)
{
    if (on != 0 && on != 1)
        return 0;
    theDemo.mendedDiagonals = on == 1;
    dervanel_reset();
    RestartPageDemo();
    return 1;
}

int dervanel_mended(void) { return theDemo.mendedDiagonals ? 1 : 0; }

int dervanel_demo_mended_set(int demo, int on)
{
    if (demo == 0)
        return dervanel_mended_set(on);
    DemoState* s = DemoOfHandle(demo);
    if (!s || (on != 0 && on != 1))
        return 0;
    s->mendedDiagonals = on == 1;
    s->statusText.clear(); // it told of the rule before
    ResetTransform(*s);
    return 1;
}

int dervanel_demo_mended(int demo)
{
    const DemoState* s = DemoOfHandle(demo);
    return s ? (s->mendedDiagonals ? 1 : 0) : -1;
}

int dervanel_exact_open(int steps)
{
    dervanel_exact_close();
    const DemoState& s = theDemo;
    if (!RoomForExact(s))
        return -1;
    exact.steps = std::make_unique<ExactSteps>(s.gridWidth, s.gridHeight, InsideOfDemo(s));
    // The view draws the steps' map over the default transform's finished
    // state, as the companion tool does.
    exact.finished = std::make_unique<Demo>(s);
    DemoState& f = exact.finished->State();
    f.transformType = ChamferTransform;
    f.mendedDiagonals = false;
    exact.finished->Reset();
    exact.finished->Finish();
    MoveExactTo(std::clamp<long>(steps, 0, exact.steps->End()));
    return static_cast<int>(exact.steps->End());
}

void dervanel_exact_close(void) { exact = ExactTimeline{}; }

int dervanel_exact_position(void) { return exact.steps ? static_cast<int>(exact.position) : -1; }
int dervanel_exact_end(void) { return exact.steps ? static_cast<int>(exact.steps->End()) : -1; }

int dervanel_exact_go(int step)
{
    if (!exact.steps || step < 0 || step > exact.steps->End())
        return 0;
    MoveExactTo(step);
    return 1;
}

int dervanel_exact_next(int component)
{
    if (!exact.steps || component < 0 || component > 1)
        return -1;
    return component == 0 ? static_cast<int>(exact.steps->PassAt(exact.position)) : exact.steps->LineAt(exact.position);
}

int dervanel_exact_value(int x, int y)
{
    if (!exact.steps || x < 0 || y < 0 || x >= exact.steps->Width() || y >= exact.steps->Height())
        return DervanelExactNone;
    return exact.map[static_cast<size_t>(y) * exact.steps->Width() + x];
}

const int* dervanel_exact_step(void)
{
    if (!exact.steps || exact.position == 0)
        return nullptr;
    if (exact.steps->IsColumnStep(exact.position))
        RecordColumn(exact.steps->ColumnStep(exact.position));
    else
        RecordRow(exact.steps->RowStep(exact.position), exact.steps->Width());
    return record.data();
}

unsigned char* dervanel_exact_render(int width, int height)
{
    if (!exact.steps || !ViewSizeDrawable(width, height))
        return nullptr;
    Demo view(*exact.finished);
    DemoState& s = view.State();
    const std::vector<unsigned char> inside = InsideOfDemo(s);
    for (size_t i = 0; i < exact.map.size(); ++i)
    {
        // Cells not reached yet sit at their side's far end; a column without
        // an edge point leaves the transform's value.
        const int v = exact.map[i] == ExactNotReached ? (inside[i] ? LargeValue : -LargeValue) : exact.map[i];
        if (v != NoEdgePoint)
            s.distanceMap[i] = v;
    }
    const std::vector<std::uint32_t>& raw = raster.Render(s, width, height, ViewFont(s, width, height));
    pixels.resize(4 * static_cast<size_t>(width) * height);
    RasterToRgba(raw, width, height, pixels.data());
    return pixels.data();
}

int dervanel_nearest_measure(void)
{
    nearest.reset();
    DemoState& s = theDemo;
    if (s.stage < CompleteStage(s.transformType))
        return DervanelUnfinished;
    if (!RoomForExact(s))
        return DervanelTooBig;
    // The transform's own points come from its steps: it is recorded again
    // from its reset, and the demo put back as it was.
    const bool euclidean = IsEuclidean(s.transformType);
    const EngineSnapshot before = TakeSnapshot(s, euclidean);
    const std::string status = s.statusText;
    const int mode = s.demoMode;
    s.demoMode = SingleStepDemo;
    ResetTransform(s);
    {
        Timeline timeline(s);
        nearest = MapNearestEdges(timeline);
    }
    s.demoMode = mode;
    RestoreSnapshot(s, before);
    s.statusText = status;
    return DervanelMeasured;
}

int dervanel_nearest_missed(void) { return nearest ? nearest->missedCount : -1; }

const int* dervanel_nearest_cell(int x, int y)
{
    if (!nearest || x < 0 || y < 0 || x >= nearest->width || y >= nearest->height)
        return nullptr;
    const size_t i = static_cast<size_t>(y) * nearest->width + x;
    const HalfPixelPoint e = nearest->exact[i], t = nearest->transform[i];
    record = {e.x, e.y, t.x, t.y, nearest->missed[i]};
    return record.data();
}

unsigned char* dervanel_nearest_render(int width, int height, int arrowX, int arrowY)
{
    if (!nearest || !ViewSizeDrawable(width, height))
        return nullptr;
    const std::vector<unsigned char> rgb = NearestEdgePicture(*nearest, width, height, std::make_pair(arrowX, arrowY));
    pixels.resize(rgb.size() / 3 * 4);
    for (size_t i = 0, j = 0; i < rgb.size(); i += 3, j += 4)
    {
        pixels[j] = rgb[i];
        pixels[j + 1] = rgb[i + 1];
        pixels[j + 2] = rgb[i + 2];
        pixels[j + 3] = 255;
    }
    return pixels.data();
}
