/*
 * Sets and reads a demo's chamfer mask, lists the presets, and works out a mask's polygon, error
 * figures and balanced weights. A demo without a mask of its own stores an unset one, while
 * callers read and write it as 10, 14, 0; setting and getting translate between the two. The
 * polygon takes two calls in order: one computes it and returns its vertex count, the other reads
 * single points of that result.
 */
#include "mask_api.h"

#include "language.h"

#include "chamfer_mask.h"
#include "demo_handles.h"
#include "engine.h"
#include "language.h"
#include "grid_options.h" // the tool's grid sides for --balance

#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// Holds the polygon last computed, whichever mask it was for; asking for another mask's replaces
// it.
std::vector<PolygonPoint> polygon;

// The smallest grid the tool's --balance measures on (its largest and its
// default are grid_options.h's).
constexpr int MinBalanceSize = 2;

MaskWeights WeightsOf(int direct, int diagonal, int knight) { return {direct, diagonal, knight}; }

bool MeasurableM(int M) { return M >= MinBalanceSize && M <= MaxBalanceSize; }

int WeightOf(const MaskWeights& m, int which)
{
    switch (which)
    {
    case 0: return m.direct;
    case 1: return m.diagonal;
    case 2: return m.knight;
    default: return 0;
    }
}

// The chamfer transform as it is, in a mask's own terms.
constexpr MaskWeights PlainChamfer{10, 14, 0};

// The direct weight of the preset of balanced weights: the scale its integers have.
int BalancedScale()
{
    // Found by its keyword, so the presets can change order. Without such a preset the scale is 1,
    // and the balanced diagonal is then rounded to a whole number of direct steps.
    for (int i = 0; i < MaskPresetCount; ++i)
        if (std::strcmp(MaskPresets[i].keyword, "balanced") == 0)
            return MaskPresets[i].weights.direct;
    return 1;
}
} // namespace

int dervanel_mask_limit(int which)
{
    switch (which)
    {
    case DervanelMaskMaxWeight: return MaxMaskWeight;
    case DervanelMaskDefaultM: return DefaultBalanceSize;
    case DervanelMaskMinM: return MinBalanceSize;
    case DervanelMaskMaxM: return MaxBalanceSize;
    case DervanelMaskTransform: return ChamferTransform;
    default: return 0;
    }
}

int dervanel_mask_set(int demo, int direct, int diagonal, int knight)
{
    DemoState* s = DemoOfHandle(demo);
    MaskWeights mask = WeightsOf(direct, diagonal, knight);
    // Done before the validity check, so that 0, 0, 0 is judged as the plain weights it stands
    // for.
    if (mask == MaskWeights{})
        mask = PlainChamfer;
    if (!s || !IsValidMask(mask))
        return 0;
    // The plain weights are stored as no mask, which keeps IsSet() true only for a mask that
    // differs from them: 10, 14, 0 is stored unset, 5, 7, 11 as it is.
    s->mask = mask == PlainChamfer ? MaskWeights{} : mask;
    s->statusText.clear(); // it told of the mask before
    ResetTransform(*s);
    // Handle 0 is the page's demo, whose controller has to start over along with the transform.
    if (demo == 0)
        RestartPageDemo();
    return 1;
}

int dervanel_mask_get(int demo, int which)
{
    const DemoState* s = DemoOfHandle(demo);
    if (!s)
        return 0;
    // Answered before the weights, as WeightOf knows only 0 to 2 and would give 0 here.
    if (which == 3)
        return s->mask.IsSet() ? 1 : 0;
    return WeightOf(s->mask.IsSet() ? s->mask : PlainChamfer, which);
}

int dervanel_mask_preset_count(void) { return MaskPresetCount; }

const char* dervanel_mask_preset_name(int index)
{
    return index >= 0 && index < MaskPresetCount ? Shown(Translated(MaskPresets[index].name)) : nullptr;
}

const char* dervanel_mask_preset_keyword(int index)
{
    return index >= 0 && index < MaskPresetCount ? MaskPresets[index].keyword : nullptr;
}

int dervanel_mask_preset_weight(int index, int which)
{
    return index >= 0 && index < MaskPresetCount ? WeightOf(MaskPresets[index].weights, which) : 0;
}

int dervanel_mask_polygon(int direct, int diagonal, int knight)
{
    const MaskWeights mask = WeightsOf(direct, diagonal, knight);
    // Weights no mask takes empty the polygon, so points of an earlier mask cannot be read after a
    // count of 0.
    polygon = IsValidMask(mask) ? IsoDistancePolygon(ToReal(mask)) : std::vector<PolygonPoint>{};
    return static_cast<int>(polygon.size());
}

double dervanel_mask_polygon_point(int index, int coordinate)
{
    // The 0.0 given here is also a possible coordinate, so callers must keep to the vertex count
    // to tell them apart.
    if (index < 0 || index >= static_cast<int>(polygon.size()) || coordinate < 0 || coordinate > 1)
        return 0.0;
    const PolygonPoint& p = polygon[static_cast<size_t>(index)];
    return coordinate == 0 ? p.x : p.y;
}

double dervanel_mask_figure(int direct, int diagonal, int knight, int M, int figure)
{
    const MaskWeights mask = WeightsOf(direct, diagonal, knight);
    if (!IsValidMask(mask) || !MeasurableM(M))
        return -1.0;
    const MaskErrorFigures f = MaskErrors(ToReal(mask), M);
    switch (figure)
    {
    case DervanelMaskRelativeError: return f.relativeError;
    case DervanelMaskWorstDeviation: return f.worstDeviation;
    case DervanelMaskWorstOverM: return f.worstDeviationOverM;
    default: return -1.0;
    }
}

double dervanel_mask_balance(int M, int part)
{
    if (!MeasurableM(M))
        return -1.0;
    // The balance is worked out anew on every call, before the part is looked at: reading all
    // three parts does it three times.
    const BalancedMask b = BalanceMask(M);
    switch (part)
    {
    case 0: return b.direct;
    case 1: return b.diagonal;
    case 2: return b.deviationOverM;
    default: return -1.0;
    }
}

int dervanel_mask_balanced_weight(int M, int which)
{
    if (!MeasurableM(M) || which < 0 || which > 1)
        return 0;
    const int scale = BalancedScale();
    // The real direct weight is 1, so the scale itself is the integer one. At a scale of 100, a
    // diagonal of 1.357 would become 135.7, rounded to 136.
    return which == 0 ? scale : static_cast<int>(std::lround(scale * BalanceMask(M).diagonal));
}
