#pragma once

// The engine and the view's rules as plain C functions, for the browser page
// (built to WebAssembly) and its tests. Every function works on the page's
// demo, or with a handle on another demo of the same module; the page's
// controller decides when to call which.

#ifdef __cplusplus
extern "C" {
#endif

// The settings a control changes, and the other numbers of the state a caller reads.
enum DervanelField
{
    DervanelTransform = 0,
    DervanelInput = 1,
    DervanelSize = 2, // the grid's width and height together; reading it gives the width
    DervanelThreshold = 3,
    DervanelMode = 4,
    DervanelSpeed = 5,
    DervanelGridWidth = 6,
    DervanelGridHeight = 7,
    DervanelStage = 8,
    DervanelScanX = 9,
    DervanelScanY = 10,
    DervanelGreyMin = 11,
    DervanelGreyMax = 12,
    DervanelCompleteStage = 13, // the stage at which the selected transform is complete
    DervanelShownStage = 14,    // the stage of a finished demo once it has been painted
    DervanelGridRevision = 15,  // changes whenever the grey levels or the grid's size do
    DervanelPhase = 16,         // the page's demo controller: DemoPhase (demo_controller.h)
    DervanelButton = 17,        // what its demo button says: DemoButton, an index of label list 3
    DervanelColourScale = 18    // the distance, in tenths of a pixel, at which the colour ramp saturates
};

// The start-up state: start-up settings, the input pattern's grid, the reset.
// The status line is empty again.
void dervanel_start(void);

// Changes a setting as its control in the window does: the input, size and
// threshold remake or rethreshold the grid, and every setting but the speed
// restarts the transform. Returns 0, with nothing changed, for a field that is
// not a setting or a value its control could not give.
int dervanel_set(int field, int value);
int dervanel_get(int field);

void dervanel_reset(void);
void dervanel_step(void);
void dervanel_complete(void);

// What a paint does first: completes the transform in "Complete transform"
// mode, or marks a finished demo shown; 1 when the demo has just finished.
int dervanel_finish_paint(void);

// The page's demo controller (engine/demo_controller.h), the window's rule:
// every setting, load, painted cell and shown end above moves it as it moves
// the window's. A press of the demo button or a tick of the animation
// (`event`, a DemoEvent) moves it too and gives the DemoEffect for the caller
// to carry out: a step (along the timeline when one is open) or the reset.
int dervanel_control(int event);
// A move along the timeline to single step `position` of `end`.
void dervanel_control_moved(int position, int end);
// The controller's rule itself, for any phase: where `event` leaves a demo at
// `phase` in demo mode `mode`, what the caller does, where a move along the
// timeline leaves it, and what the button says
// and whether it can be pressed in a phase.
int dervanel_control_next(int phase, int event, int mode);
int dervanel_control_effect(int phase, int event, int mode);
int dervanel_control_after_move(int position, int end, int mode);
int dervanel_control_button(int phase);
int dervanel_control_enabled(int phase);

// Draws the view at width x height pixels into RGBA bytes, top row first, and
// returns them (valid until the next call). Null when the size is not drawable.
unsigned char* dervanel_render(int width, int height);

// The view for a projector (view/projector_raster.h): the same cells on a
// high-contrast scale, each cell's text as large as the cell allows; RGBA,
// top row first, valid until the next call. Null when the size is not drawable.
unsigned char* dervanel_render_projector(int width, int height);

// The colour key of the distances: `width` RGBA pixels of the view's ramp,
// from -scale (left) through 0 to +scale (right), scale being
// dervanel_get(DervanelColourScale) for the grid as it is (valid until the
// next call). Null for a width under 1 or over the view's largest side.
unsigned char* dervanel_distance_key(int width);
// The same for the projector's scale.
unsigned char* dervanel_projector_key(int width);

// The signed distance of cell (x, y), its vector component (0: x, 1: y; 0 while
// the transform keeps no vectors) and its grey level.
int dervanel_cell_value(int x, int y);
int dervanel_cell_vector(int x, int y, int component);
int dervanel_cell_grey(int x, int y);

// Puts `value` into cell (x, y)'s signed distance, a state no transform
// leaves, so that the tests can check that a complete run finishes any state
// as single steps do. 0, with nothing changed, for a cell outside the grid.
int dervanel_set_cell_value(int x, int y, int value);
// Switches to "Complete transform" without the reset a mode change makes, and
// completes the transform from where the demo stands, in whole rows, as a
// paint in that mode does: for the same tests, from any point of a demo.
void dervanel_switch_to_complete(void);

// The text last written to the status line (UTF-8) since the transform was
// last reset: every reset, whatever asks for it, empties it.
const char* dervanel_status(void);

// A buffer of `bytes` bytes for the caller to fill with pixels or levels
// before one of the loads below; valid until the next call.
unsigned char* dervanel_buffer(int bytes);

// Makes width x height RGBA pixels the input as "Load data" does: grey levels,
// grey range and threshold of the picture, then the reset. 0, with nothing
// changed, when the grid is beyond the limits (dervanel_limit) or would not fit
// in memory.
int dervanel_load_pixels(const unsigned char* rgba, int width, int height);

// Makes width x height grey levels (ints, row-major, zero border) the input,
// with the given threshold (DervanelPictureThreshold: the one "Load data"
// gives a picture of these levels), then the reset. 0, with nothing changed,
// when it is beyond the limits or would not fit in memory.
#define DervanelPictureThreshold (-2147483647 - 1)
int dervanel_load_grey(const int* levels, int width, int height, int threshold);

// Paints the cell under pixel (x, y) of a view of viewWidth x viewHeight pixels
// with the object's grey level (set) or the background's, and restarts the
// transform. 0 when the pixel is over the border ring or outside the grid.
int dervanel_paint(int x, int y, int viewWidth, int viewHeight, int set);

// The lowest (end 0) or highest (end 1) value of the size, threshold or speed
// slider in the window; 0 for other fields.
int dervanel_range(int field, int end);

// The view's size for the current grid in a square box of `box` pixels
// (side 0: its width, 1: its height): square cells, the longer side filling
// the box, neither side below the smallest view (FitViewToBox).
int dervanel_fit_view(int box, int side);

// The sizes every part takes (grid_limits.h).
enum DervanelLimit
{
    DervanelMinGridSide = 0,
    DervanelMaxGridSide = 1,
    DervanelMaxGridCells = 2,
    DervanelMinViewSide = 3,
    DervanelMaxViewSide = 4
};
int dervanel_limit(int which);

// The labels of the window's controls: entry `index` of a choice (0:
// transform, 1: input, 2: mode), of the demo button (3: start, next step,
// pause, continue, reset) or a caption (4: the two groups, then the size,
// threshold and speed sliders; 5: the units the distance key explains), or
// null past the end.
const char* dervanel_label(int list, int index);

// The language of every text made after the call (0: English, the default;
// 1: French; 2: Doubled, each text twice, for the page's tests of long
// texts); any other number changes nothing.
void dervanel_set_language(int language);

// Entry `index` of the core's table of texts, its English (the source) or,
// with `french` 1, its French; null past the end: what the page's tests look
// for to find a text left in English.
const char* dervanel_table_text(int index, int french);

// Demos of their own beside the page's, by handle, so that one module runs
// any number (transforms side by side, a figure and its exercise). Handle 0
// is the page's demo, the one the functions above work on; each function
// below does what its namesake above does, on the demo of its handle, and
// does nothing (0, null or an empty text) for a handle that names no demo.

// A new demo at the start-up state that dervanel_start gives; its handle.
int dervanel_demo_new(void);
// A copy of a demo, its grid, maps, settings and status text; its handle, or
// -1 for a handle that names none.
int dervanel_demo_copy(int demo);
// Frees a demo given by the two above; its handle may be given out again.
void dervanel_demo_free(int demo);
int dervanel_demo_set(int demo, int field, int value);
int dervanel_demo_get(int demo, int field);
void dervanel_demo_reset(int demo);
void dervanel_demo_step(int demo);
void dervanel_demo_complete(int demo);
int dervanel_demo_finish_paint(int demo);
unsigned char* dervanel_demo_render(int demo, int width, int height);
int dervanel_demo_cell_value(int demo, int x, int y);
const char* dervanel_demo_status(int demo);
int dervanel_demo_load_grey(int demo, const int* levels, int width, int height, int threshold);

#ifdef __cplusplus
}
#endif
