/*
 * Puts a C interface over the distance-transform demos: settings, steps, loads and painted cells
 * go in; RGBA pictures, numbers and texts come out. The helpers in the unnamed namespace take a
 * DemoState, so a function on theDemo and its handle twin can run the same code. On the page's
 * side a change goes through Restart and then an event to pageController, which must see the demo
 * mode as it is after the change. Pictures and colour keys of all demos share one pixel buffer, so
 * a caller has to use or copy one before asking for the next.
 */
#include "dervanel_core.h"

#include "cell_raster.h"
#include "chamfer_mask.h"
#include "completion_rule.h"
#include "control_labels.h"
#include "demo_controller.h"
#include "demo_handles.h"
#include "engine.h"
#include "family_common.h"
#include "grid_fit.h"
#include "grid_limits.h"
#include "language.h"
#include "projector_raster.h"
#include "render_rules.h"
#include "unit_texts.h"
#include "view_geometry.h"
#include "view_picture.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The status line of `s` as the page shows it: after a complete run of the
// mended rule its own summary, where the engine writes the 8-point
// transform's for both.
const char* StatusOf(const DemoState& s)
{
    if (RunsMendedRule(s.transformType, s.mendedDiagonals) &&
        s.statusText == Translated(Transforms[s.transformType].summary))
        return Shown(Translated("Signed 8-point Euclidean distance transform, mended: a diagonal neighbour across the "
                                "edge offers its magnitude with the cell's sign"));
    return Shown(s.statusText.c_str());
}

CellRaster raster;
// Holds the last picture or colour key made, for whichever demo. The pointers handed out point
// into it, and the next render or key resizes or replaces it.
std::vector<unsigned char> viewPixels;
std::vector<unsigned char> callerBuffer;

// The page's demo controller, over theDemo: the page paints on a press and
// keeps its cells square.
DemoController pageController({true, true}, CompleteTransform); // dervanel_start sets its phase

// The demos beside theDemo: handle h is demos[h - 1]; a freed demo leaves its
// slot empty for the next new one.
std::vector<std::unique_ptr<Demo>> demos;

// Takes ownership of the demo and gives its handle, the slot's index plus 1, since 0 stands for
// theDemo. The first empty slot is filled before the list grows: with handles 1 and 3 in use and 2
// freed, the next demo gets 2.
int Adopt(std::unique_ptr<Demo> demo)
{
    for (std::size_t i = 0; i < demos.size(); ++i)
        if (!demos[i])
        {
            demos[i] = std::move(demo);
            return static_cast<int>(i) + 1;
        }
    demos.push_back(std::move(demo));
    return static_cast<int>(demos.size());
}

// Has to hold before CellIndex is used to read or write a map, as CellIndex checks nothing itself.
bool InsideGrid(const DemoState& s, int x, int y) { return x >= 0 && y >= 0 && x < s.gridWidth && y < s.gridHeight; }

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

// Row-major index, widened before the multiplication so that the product is not formed in int. On
// a grid 10 wide, cell (3, 2) gives 3 + 10 * 2 = 23.
long long CellIndex(const DemoState& s, int x, int y) { return x + static_cast<long long>(s.gridWidth) * y; }

// A reset leaves nothing of the status line's last text: it told of a state
// that is gone. (The window keeps it; the page says only what is on screen.)
void Restart(DemoState& s)
{
    s.statusText.clear();
    ResetTransform(s);
}

// The start-up state of dervanel_start.
void Start(DemoState& s)
{
    s.statusText.clear();
    // The settings come first, then the grid made under them, then the reset that works on that
    // grid; Set keeps the same order.
    ApplyStartupValues(s);
    MakeInputImage(s);
    ResetTransform(s);
}

// Changes one setting and restarts the transform. The value is checked before anything is
// assigned, so a return of 0 means the demo is untouched.
int Set(DemoState& s, int field, int value)
{
    if (!SettingAccepts(field, value))
        return 0;
    switch (field)
    {
    case DervanelTransform: s.transformType = value; break;
    case DervanelInput:
        s.inputPattern = value;
        MakeInputImage(s);
        break;
    case DervanelSize:
        // The slider has one number for both sides, so a grid that was not square after a load
        // becomes square here.
        s.gridWidth = s.gridHeight = value;
        MakeInputImage(s);
        break;
    case DervanelThreshold: s.threshold = value; break;
    case DervanelMode: s.demoMode = value; break;
    // Speed has no part in the transform's result, so it returns early and the run goes on from
    // where it stands.
    case DervanelSpeed: s.demoSpeed = value; return 1;
    default: return 0;
    }
    Restart(s);
    return 1;
}

// Reads a setting or another number of the state. An unknown field gives 0, which a caller cannot
// tell from a field whose value is 0.
int Get(const DemoState& s, int field)
{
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
    // Adding 0.5 before the cut rounds the positive scale to the nearest whole number: 70.6
    // becomes 71, 70.4 becomes 70.
    case DervanelColourScale: return static_cast<int>(ColourScale(s.gridWidth, s.gridHeight) + 0.5f);
    // The page's controller belongs to its own demo alone.
    case DervanelPhase: return &s == &theDemo ? static_cast<int>(pageController.Phase()) : 0;
    case DervanelButton: return &s == &theDemo ? static_cast<int>(pageController.Button()) : 0;
    default: return 0;
    }
}

unsigned char* Render(DemoState& s, int width, int height)
{
    if (width < 1 || height < 1 || width > MaxViewSide || height > MaxViewSide)
        return nullptr;
    // The canvas size is stored before ShownAsLengths is called, because for a demo with a mask
    // that makes a copy of the record, and the copy must carry the new size.
    s.canvasWidth = width;
    s.canvasHeight = height;
    const std::vector<std::uint32_t>& pixels = raster.Render(ShownAsLengths(s), width, height, ViewFont(s, width, height));
    // Four bytes a pixel, multiplied as size_t: 600 x 400 pixels take 960000 bytes.
    viewPixels.resize(4 * static_cast<size_t>(width) * height);
    RasterToRgba(pixels, width, height, viewPixels.data());
    return viewPixels.data();
}

// Reads the map as the engine keeps it, so with a chamfer mask the number is in the mask's own
// units, not the lengths the picture shows. Outside the grid it gives 0, which is also a possible
// distance.
int CellValue(const DemoState& s, int x, int y) { return InsideGrid(s, x, y) ? s.distanceMap[CellIndex(s, x, y)] : 0; }

// Loads grey levels as the new input. The sides are checked and the memory obtained before `s` is
// touched, so either failure leaves the old grid in place. `levels` must hold width * height ints.
int LoadGrey(DemoState& s, const int* levels, int width, int height, int threshold)
{
    if (!GridSidesAllowed(width, height))
        return 0;
    int* grey = AllocateGreyGridThatFits(width, height);
    if (!grey)
        return 0;
    std::copy(levels, levels + static_cast<long long>(width) * height, grey);
    InstallGreyGrid(s, width, height, grey);
    // Has to follow the install, since the picture's threshold is worked out from the grey range
    // of the new grid.
    s.threshold = threshold == DervanelPictureThreshold ? PictureThreshold(s.greyMin, s.greyMax) : threshold;
    Restart(s);
    return 1;
}
} // namespace

DemoState* DemoOfHandle(int handle)
{
    if (handle == 0)
        return &theDemo;
    // Handle h lives in slot h - 1, and a freed slot is still within the list, so the empty
    // pointer has to be tested too.
    if (handle < 1 || handle > static_cast<int>(demos.size()) || !demos[static_cast<std::size_t>(handle) - 1])
        return nullptr;
    // The list holds pointers to the demos, so this address stays good when the list grows; it
    // ends when the demo is freed.
    return &demos[static_cast<std::size_t>(handle) - 1]->State();
}

DemoController& PageController() { return pageController; }

const DemoState& ShownAsLengths(const DemoState& s)
{
    // Without a mask the caller gets `s` itself, which follows later changes; with one it gets a
    // snapshot in static storage that the next masked call overwrites.
    if (!s.mask.IsSet())
        return s;
    // A copy of the record shares its arrays; only the distances are its own.
    static std::vector<int> lengths;
    static DemoState shown;
    lengths = MapInTenths(s);
    shown = s;
    shown.statusSink = nullptr;
    // Must come after the record is copied, which would otherwise put the original's map back. It
    // is set on each call because filling `lengths` may have moved its storage.
    shown.distanceMap = lengths.data();
    return shown;
}

void RestartPageDemo() { pageController.Handle(DemoEvent::Restart, theDemo.demoMode); }

void dervanel_start(void)
{
    Start(theDemo);
    // The controller was built for "Complete transform"; this event brings its phase in line with
    // the mode the start-up values chose.
    pageController.Handle(DemoEvent::ModeChanged, theDemo.demoMode);
}

int dervanel_set(int field, int value)
{
    if (!Set(theDemo, field, value))
        return 0;
    // Sent only after Set has succeeded, so the mode passed along is already the new one. Mode and
    // speed have events of their own; any other setting has restarted the transform and counts as
    // a restart.
    pageController.Handle(field == DervanelMode    ? DemoEvent::ModeChanged
                          : field == DervanelSpeed ? DemoEvent::SpeedChanged
                                                   : DemoEvent::Restart,
                          theDemo.demoMode);
    return 1;
}
int dervanel_get(int field) { return Get(theDemo, field); }
void dervanel_reset(void) { Restart(theDemo); }
void dervanel_step(void) { StepTransform(); }
void dervanel_complete(void) { RunTransformToCompletion(); }
int dervanel_finish_paint(void)
{
    if (!CompleteOrMarkShown())
        return 0;
    // Reached only when CompleteOrMarkShown reports a finish, so a repaint that finishes nothing
    // leaves the controller's phase alone.
    pageController.Handle(DemoEvent::Finished, theDemo.demoMode);
    return 1;
}

int dervanel_control(int event)
{
    // The number comes from outside, so it is checked before it becomes a DemoEvent; one out of
    // range has no effect and leaves the phase as it was.
    if (event < 0 || event > static_cast<int>(DemoEvent::Finished))
        return static_cast<int>(DemoEffect::None);
    return static_cast<int>(pageController.Handle(static_cast<DemoEvent>(event), theDemo.demoMode));
}

void dervanel_control_moved(int position, int end) { pageController.Moved(position, end, theDemo.demoMode); }

namespace
{
// Turns a caller's number into a phase; one outside the enum's range is taken as Complete.
DemoPhase PhaseOf(int phase)
{
    return phase >= 0 && phase <= static_cast<int>(DemoPhase::Finished) ? static_cast<DemoPhase>(phase)
                                                                          : DemoPhase::Complete;
}

// Applies the controller's rule to the phase given and leaves pageController as it is. An unknown
// event keeps the phase and asks for no effect.
DemoTransition Next(int phase, int event, int mode)
{
    if (event < 0 || event > static_cast<int>(DemoEvent::Finished))
        return {PhaseOf(phase), DemoEffect::None};
    return NextDemoPhase(PhaseOf(phase), static_cast<DemoEvent>(event), mode);
}
} // namespace

int dervanel_control_next(int phase, int event, int mode) { return static_cast<int>(Next(phase, event, mode).phase); }
int dervanel_control_effect(int phase, int event, int mode) { return static_cast<int>(Next(phase, event, mode).effect); }
int dervanel_control_after_move(int position, int end, int mode)
{
    return static_cast<int>(DemoPhaseAfterMove(position, end, mode));
}
int dervanel_control_button(int phase) { return static_cast<int>(DemoButtonOf(PhaseOf(phase))); }
int dervanel_control_enabled(int phase) { return DemoButtonEnabled(PhaseOf(phase)) ? 1 : 0; }
unsigned char* dervanel_render(int width, int height) { return Render(theDemo, width, height); }

unsigned char* dervanel_render_projector(int width, int height)
{
    if (width < 1 || height < 1 || width > MaxViewSide || height > MaxViewSide)
        return nullptr;
    theDemo.canvasWidth = width;
    theDemo.canvasHeight = height;
    viewPixels = RenderProjector(ShownAsLengths(theDemo), width, height);
    return viewPixels.data();
}

namespace
{
// A colour key of `width` RGBA pixels, left to right, for the grid as it is:
// `colourOf(i, scale)` gives pixel i's red, green and blue.
template <typename ColourOf> unsigned char* KeyPixels(int width, ColourOf colourOf)
{
    // Checked before the buffer is resized, so a refused width leaves the last picture in place.
    if (width < 1 || width > MaxViewSide)
        return nullptr;
    const float scale = ColourScale(theDemo.gridWidth, theDemo.gridHeight);
    viewPixels.resize(4 * static_cast<size_t>(width));
    for (int i = 0; i < width; ++i)
    {
        const Rgb c = colourOf(i, scale);
        unsigned char* out = &viewPixels[4 * static_cast<size_t>(i)];
        out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = 255;
    }
    return viewPixels.data();
}
} // namespace

unsigned char* dervanel_distance_key(int width)
{
    // Sampling at pixel middles keeps the key symmetric, with its ends half a pixel inside the
    // scale. With width 4 and scale 100 the pixels stand for -75, -25, 25 and 75; with an odd
    // width the middle pixel is exactly 0.
    return KeyPixels(width, [width](int i, float scale) {
        // The middle of pixel i, on a line from -scale to +scale.
        const float v = scale * (2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(width) - 1.0f);
        const Colour c = DistanceColour(v, scale);
        return Rgb{raster.ColourByte(c.r), raster.ColourByte(c.g), raster.ColourByte(c.b)};
    });
}

unsigned char* dervanel_projector_key(int width)
{
    return KeyPixels(width, [width](int i, float scale) {
        return ProjectorDistanceColour(scale * (2.0 * (i + 0.5) / width - 1.0), scale);
    });
}

int dervanel_cell_value(int x, int y) { return CellValue(theDemo, x, y); }

int dervanel_cell_vector(int x, int y, int component)
{
    // A weighted transform, or a reset before the seeding, keeps no vectors:
    // the array holds what the last Euclidean run left in it.
    const bool keepsVectors = IsEuclidean(theDemo.transformType) && theDemo.stage >= SeededStage;
    if (!InsideGrid(theDemo, x, y) || !theDemo.offsetMap || !keepsVectors || component < 0 || component > 1)
        return 0;
    // The two components of a cell lie side by side, x first: on a grid 10 wide, y of cell (3, 2)
    // is entry 2 * 23 + 1 = 47.
    return theDemo.offsetMap[2 * CellIndex(theDemo, x, y) + component];
}

int dervanel_cell_grey(int x, int y)
{
    return InsideGrid(theDemo, x, y) ? theDemo.greyImage[CellIndex(theDemo, x, y)] : 0;
}

int dervanel_set_cell_value(int x, int y, int value)
{
    if (!InsideGrid(theDemo, x, y))
        return 0;
    // Only the distance changes: there is no restart, which would wipe the state the caller wants
    // to set up.
    theDemo.distanceMap[CellIndex(theDemo, x, y)] = value;
    return 1;
}

void dervanel_switch_to_complete(void)
{
    // Assigned directly, because Set would restart the transform and lose the point the demo had
    // reached.
    theDemo.demoMode = CompleteTransform;
    RunTransformToCompletion(theDemo);
    pageController.Handle(DemoEvent::ModeChanged, theDemo.demoMode);
}

const char* dervanel_status(void) { return StatusOf(theDemo); }

unsigned char* dervanel_buffer(int bytes)
{
    if (bytes < 0)
        return nullptr;
    callerBuffer.assign(static_cast<size_t>(bytes), 0);
    // Gives back the memory of an earlier, larger picture; assign alone keeps the old capacity.
    callerBuffer.shrink_to_fit();
    return callerBuffer.data();
}

int dervanel_load_pixels(const unsigned char* rgba, int width, int height)
{
    if (!GridSidesAllowed(width, height))
        return 0;
    int* grey = GreyGridForNewInput(width, height);
    if (!grey)
        return 0;
    // The inner call runs first: it fills `grey` from the four-byte pixels, and its result goes to
    // the install along with the array.
    InstallGreyGrid(width, height, grey, GreyLevelsOfPixels(rgba, width, height, 4, grey));
    theDemo.threshold = PictureThreshold(theDemo.greyMin, theDemo.greyMax);
    Restart(theDemo);
    RestartPageDemo();
    return 1;
}

int dervanel_load_grey(const int* levels, int width, int height, int threshold)
{
    if (!LoadGrey(theDemo, levels, width, height, threshold))
        return 0;
    RestartPageDemo();
    return 1;
}

int dervanel_paint(int x, int y, int viewWidth, int viewHeight, int set)
{
    DemoState& s = theDemo;
    if (viewWidth < 1 || viewHeight < 1)
        return 0;
    // CellUnderPointer is given only the pixel and the state, so the view's size has to be in the
    // state before it is asked.
    s.canvasWidth = viewWidth;
    s.canvasHeight = viewHeight;
    const CellPosition cell = CellUnderPointer(x, y, s);
    if (!IsEditableCell(cell, s))
        return 0;
    // A drag paints the same cells again and again; only a new level is a new grid.
    int& level = s.greyImage[CellIndex(s, cell.x, cell.y)];
    const int painted = set ? s.greyMax : s.greyMin;
    if (level != painted)
    {
        level = painted;
        ++s.gridRevision;
    }
    // Runs even when the level was already right, so painting a cell again still starts the
    // transform afresh.
    Restart(s);
    RestartPageDemo();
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

int dervanel_fit_view(int box, int side)
{
    // Both sides are worked out on each call and one is returned, so width and height agree as
    // long as box and grid stay the same between the two calls.
    const ViewSize size = FitViewToBox(theDemo.gridWidth, theDemo.gridHeight, box);
    return side == 0 ? size.width : side == 1 ? size.height : 0;
}

int dervanel_limit(int which)
{
    switch (which)
    {
    case DervanelMinGridSide: return MinGridSide;
    case DervanelMaxGridSide: return MaxGridSide;
    case DervanelMaxGridCells: return static_cast<int>(MaxGridCells);
    case DervanelMinViewSide: return MinViewSide;
    case DervanelMaxViewSide: return MaxViewSide;
    default: return 0;
    }
}

void dervanel_set_language(int language)
{
    if (language >= 0 && language <= static_cast<int>(Language::Doubled))
        SetLanguage(static_cast<Language>(language));
}

const char* dervanel_table_text(int index, int french)
{
    std::size_t count = 0;
    // FrenchTable sets `count` through its reference, so the index can be checked only after this
    // call.
    const TextPair* table = FrenchTable(count);
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        return nullptr;
    return french ? table[index].translated : table[index].english;
}

const char* dervanel_label(int list, int index)
{
    // The order is part of the interface: dervanel_get(DervanelButton) gives an index into this
    // list, so it has to match DemoButton.
    static const char* const demoButton[] = {DemoButtonLabel::Start, DemoButtonLabel::NextStep,
                                             DemoButtonLabel::Pause, DemoButtonLabel::Continue,
                                             DemoButtonLabel::Reset};
    static const char* const captions[] = {ControlLabel::TransformGroup, ControlLabel::DemoGroup,
                                           ControlLabel::Size, ControlLabel::Threshold, ControlLabel::Speed};
    // Takes the array by reference, which lets std::size see its real length and turn an index
    // past the end into null. The lambda `label` does the same for records that carry their text
    // in a member.
    auto entry = [index](const auto& texts) -> const char* {
        return index >= 0 && index < static_cast<int>(std::size(texts)) ? Shown(Translated(texts[index])) : nullptr;
    };
    auto label = [index](const auto& choices) -> const char* {
        return index >= 0 && index < static_cast<int>(std::size(choices)) ? Shown(Translated(choices[index].label)) : nullptr;
    };
    switch (list)
    {
    case 0: return label(Transforms);
    case 1: return label(Inputs);
    case 2: return label(DemoModes);
    case 3: return entry(demoButton);
    case 4: return entry(captions);
    case 5: return entry(UnitText::Key);
    default: return nullptr;
    }
}

int dervanel_demo_new(void)
{
    auto demo = std::make_unique<Demo>();
    // Started before it is adopted, so a handle never names a demo without a grid. pageController
    // belongs to theDemo and is not told.
    Start(demo->State());
    return Adopt(std::move(demo));
}

int dervanel_demo_copy(int handle)
{
    const DemoState* s = DemoOfHandle(handle);
    // The copy is complete before Adopt changes the list. Failure is -1 because 0 is a valid
    // handle, that of the page's demo, which can be copied too.
    return s ? Adopt(std::make_unique<Demo>(*s)) : -1;
}

void dervanel_demo_free(int handle)
{
    // Handle 0 is refused, as theDemo is not in the list. The slot stays, so the other handles
    // keep their meaning, and freeing an empty slot does nothing.
    if (handle >= 1 && handle <= static_cast<int>(demos.size()))
        demos[static_cast<std::size_t>(handle) - 1].reset();
}

int dervanel_demo_set(int handle, int field, int value)
{
    DemoState* s = DemoOfHandle(handle);
    return s ? Set(*s, field, value) : 0;
}

int dervanel_demo_get(int handle, int field)
{
    const DemoState* s = DemoOfHandle(handle);
    return s ? Get(*s, field) : 0;
}

void dervanel_demo_reset(int handle)
{
    if (DemoState* s = DemoOfHandle(handle))
        Restart(*s);
}

void dervanel_demo_step(int handle)
{
    if (DemoState* s = DemoOfHandle(handle))
        StepTransform(*s);
}

void dervanel_demo_complete(int handle)
{
    if (DemoState* s = DemoOfHandle(handle))
        RunTransformToCompletion(*s);
}

int dervanel_demo_finish_paint(int handle)
{
    DemoState* s = DemoOfHandle(handle);
    return s && CompleteOrMarkShown(*s) ? 1 : 0;
}

unsigned char* dervanel_demo_render(int handle, int width, int height)
{
    DemoState* s = DemoOfHandle(handle);
    // Draws into the same buffer as the page's own view, so for demos side by side the caller
    // copies one picture out before rendering the next.
    return s ? Render(*s, width, height) : nullptr;
}

int dervanel_demo_cell_value(int handle, int x, int y)
{
    const DemoState* s = DemoOfHandle(handle);
    return s ? CellValue(*s, x, y) : 0;
}

const char* dervanel_demo_status(int handle)
{
    const DemoState* s = DemoOfHandle(handle);
    // An unknown handle gives an empty text, not null, so the caller can read the result without a
    // test.
    return s ? StatusOf(*s) : "";
}

int dervanel_demo_load_grey(int handle, const int* levels, int width, int height, int threshold)
{
    DemoState* s = DemoOfHandle(handle);
    return s ? LoadGrey(*s, levels, width, height, threshold) : 0;
}
