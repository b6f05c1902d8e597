#include "dervanel_core.h"

#include "cell_raster.h"
#include "completion_rule.h"
#include "control_labels.h"
#include "demo_button_labels.h"
#include "engine.h"
#include "family_common.h"
#include "grid_fit.h"
#include "render_rules.h"
#include "view_picture.h"

#include <iterator>
#include <string>
#include <vector>

namespace
{
std::string statusText;
CellRaster raster;
std::vector<unsigned char> viewPixels;
std::vector<unsigned char> callerBuffer;

// A picture's largest side the view can draw, and the largest view.
constexpr int MaxViewSide = 8192;

bool InsideGrid(int x, int y)
{
    return x >= 0 && y >= 0 && x < theDemo.gridWidth && y < theDemo.gridHeight;
}

// A choice's entry or a slider's position that its control could give.
bool SettingAccepts(int field, int value)
{
    switch (field)
    {
    case DervanelTransform: return value >= 0 && value < TransformCount;
    case DervanelInput: return value >= 0 && value < InputCount;
    case DervanelMode: return value >= 0 && value < DemoModeCount;
    case DervanelSize: return value >= ControlRange::SizeMin && value <= ControlRange::SizeMax;
    case DervanelSpeed: return value >= ControlRange::SpeedMin && value <= ControlRange::SpeedMax;
    case DervanelThreshold: return true; // a picture's grey levels set its range
    default: return false;
    }
}

long long CellIndex(int x, int y) { return x + static_cast<long long>(theDemo.gridWidth) * y; }
} // namespace

void dervanel_start(void)
{
    SetStatusSink([](const std::string& text) { statusText = text; });
    statusText.clear();
    ApplyStartupValues();
    MakeInputImage();
    ResetTransform();
}

int dervanel_set(int field, int value)
{
    if (!SettingAccepts(field, value))
        return 0;
    DemoState& s = theDemo;
    switch (field)
    {
    case DervanelTransform: s.transformType = value; break;
    case DervanelInput:
        s.inputPattern = value;
        MakeInputImage();
        break;
    case DervanelSize:
        s.gridWidth = s.gridHeight = value;
        MakeInputImage();
        break;
    case DervanelThreshold: s.threshold = value; break;
    case DervanelMode: s.demoMode = value; break;
    case DervanelSpeed: s.demoSpeed = value; return 1;
    default: return 0;
    }
    ResetTransform();
    return 1;
}

int dervanel_get(int field)
{
    const DemoState& s = theDemo;
    switch (field)
    {
    case DervanelTransform: return s.transformType;
    case DervanelInput: return s.inputPattern;
    case DervanelSize:
    case DervanelGridWidth: return s.gridWidth;
    case DervanelThreshold: return s.threshold;
    case DervanelMode: return s.demoMode;
    case DervanelSpeed: return s.demoSpeed;
    case DervanelGridHeight: return s.gridHeight;
    case DervanelStage: return s.stage;
    case DervanelScanX: return s.scanX;
    case DervanelScanY: return s.scanY;
    case DervanelGreyMin: return s.greyMin;
    case DervanelGreyMax: return s.greyMax;
    case DervanelCompleteStage: return CompleteStage(s.transformType);
    case DervanelShownStage: return ShownStage;
    case DervanelGridRevision: return s.gridRevision;
    default: return 0;
    }
}

void dervanel_reset(void) { ResetTransform(); }
void dervanel_step(void) { StepTransform(); }
void dervanel_complete(void) { RunTransformToCompletion(); }
int dervanel_finish_paint(void) { return CompleteOrMarkShown() ? 1 : 0; }

unsigned char* dervanel_render(int width, int height)
{
    if (width < 1 || height < 1 || width > MaxViewSide || height > MaxViewSide)
        return nullptr;
    theDemo.canvasWidth = width;
    theDemo.canvasHeight = height;
    const std::vector<std::uint32_t>& pixels =
        raster.Render(theDemo, width, height, ViewFont(theDemo, width, height));
    viewPixels.resize(4 * static_cast<size_t>(width) * height);
    RasterToRgba(pixels, width, height, viewPixels.data());
    return viewPixels.data();
}

int dervanel_cell_value(int x, int y) { return InsideGrid(x, y) ? theDemo.distanceMap[CellIndex(x, y)] : 0; }

int dervanel_cell_vector(int x, int y, int component)
{
    if (!InsideGrid(x, y) || !theDemo.offsetMap || component < 0 || component > 1)
        return 0;
    return theDemo.offsetMap[2 * CellIndex(x, y) + component];
}

int dervanel_cell_grey(int x, int y) { return InsideGrid(x, y) ? theDemo.greyImage[CellIndex(x, y)] : 0; }

const char* dervanel_status(void) { return statusText.c_str(); }

unsigned char* dervanel_buffer(int bytes)
{
    if (bytes < 0)
        return nullptr;
    callerBuffer.assign(static_cast<size_t>(bytes), 0);
    callerBuffer.shrink_to_fit();
    return callerBuffer.data();
}

int dervanel_load_pixels(const unsigned char* rgba, int width, int height)
{
    int* grey = AllocateGreyGridThatFits(width, height);
    if (!grey)
        return 0;
    GreyLevelsOfPixels(rgba, width, height, 4, grey);
    InstallGreyGrid(width, height, grey);
    theDemo.threshold = PictureThreshold(theDemo.greyMin, theDemo.greyMax);
    ResetTransform();
    return 1;
}

int dervanel_load_grey(const int* levels, int width, int height, int threshold)
{
    int* grey = AllocateGreyGridThatFits(width, height);
    if (!grey)
        return 0;
    std::copy(levels, levels + static_cast<long long>(width) * height, grey);
    InstallGreyGrid(width, height, grey);
    theDemo.threshold =
        threshold == DervanelPictureThreshold ? PictureThreshold(theDemo.greyMin, theDemo.greyMax) : threshold;
    ResetTransform();
    return 1;
}

int dervanel_paint(int x, int y, int viewWidth, int viewHeight, int set)
{
    DemoState& s = theDemo;
    if (viewWidth < 1 || viewHeight < 1)
        return 0;
    s.canvasWidth = viewWidth;
    s.canvasHeight = viewHeight;
    const CellPosition cell = CellUnderPointer(x, y, s);
    if (!IsEditableCell(cell, s))
        return 0;
    // A drag paints the same cells again and again; only a new level is a new grid.
    int& level = s.greyImage[CellIndex(cell.x, cell.y)];
    const int painted = set ? s.greyMax : s.greyMin;
    if (level != painted)
    {
        level = painted;
        ++s.gridRevision;
    }
    ResetTransform();
    return 1;
}

int dervanel_range(int field, int end)
{
    switch (field)
    {
    case DervanelSize: return end ? ControlRange::SizeMax : ControlRange::SizeMin;
    case DervanelThreshold: return end ? ControlRange::ThresholdMax : ControlRange::ThresholdMin;
    case DervanelSpeed: return end ? ControlRange::SpeedMax : ControlRange::SpeedMin;
    default: return 0;
    }
}

const char* dervanel_label(int list, int index)
{
    static const char* const demoButton[] = {DemoButtonLabel::Start, DemoButtonLabel::NextStep,
                                             DemoButtonLabel::Pause, DemoButtonLabel::Continue,
                                             DemoButtonLabel::Reset};
    static const char* const captions[] = {ControlLabel::TransformGroup, ControlLabel::DemoGroup,
                                           ControlLabel::Size, ControlLabel::Threshold, ControlLabel::Speed};
    auto entry = [index](const auto& texts) -> const char* {
        return index >= 0 && index < static_cast<int>(std::size(texts)) ? texts[index] : nullptr;
    };
    auto label = [index](const auto& choices) -> const char* {
        return index >= 0 && index < static_cast<int>(std::size(choices)) ? choices[index].label : nullptr;
    };
    switch (list)
    {
    case 0: return label(Transforms);
    case 1: return label(Inputs);
    case 2: return label(DemoModes);
    case 3: return entry(demoButton);
    case 4: return entry(captions);
    default: return nullptr;
    }
}
