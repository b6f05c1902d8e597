#pragma once

// The engine and the view's rules as plain C functions, for the browser page
// (built to WebAssembly) and its tests. Every function works on the one demo
// state; the page's controller decides when to call which.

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
    DervanelGridRevision = 15   // changes whenever the grey levels or the grid's size do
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

// Draws the view at width x height pixels into RGBA bytes, top row first, and
// returns them (valid until the next call). Null when the size is not drawable.
unsigned char* dervanel_render(int width, int height);

// The signed distance of cell (x, y), its vector component (0: x, 1: y; 0 while
// the transform keeps no vectors) and its grey level.
int dervanel_cell_value(int x, int y);
int dervanel_cell_vector(int x, int y, int component);
int dervanel_cell_grey(int x, int y);

// The text last written to the status line (UTF-8).
const char* dervanel_status(void);

// A buffer of `bytes` bytes for the caller to fill with pixels or levels
// before one of the loads below; valid until the next call.
unsigned char* dervanel_buffer(int bytes);

// Makes width x height RGBA pixels the input as "Load data" does: grey levels,
// grey range and threshold of the picture, then the reset. 0, with nothing
// changed, when the grid would not fit in memory.
int dervanel_load_pixels(const unsigned char* rgba, int width, int height);

// Makes width x height grey levels (ints, row-major) the input, with the
// given threshold (DervanelPictureThreshold: the one "Load data" gives a
// picture of these levels), then the reset. 0, with nothing changed, when it
// would not fit in memory.
#define DervanelPictureThreshold (-2147483647 - 1)
int dervanel_load_grey(const int* levels, int width, int height, int threshold);

// Paints the cell under pixel (x, y) of a view of viewWidth x viewHeight pixels
// with the object's grey level (set) or the background's, and restarts the
// transform. 0 when the pixel is over the border ring or outside the grid.
int dervanel_paint(int x, int y, int viewWidth, int viewHeight, int set);

// The lowest (end 0) or highest (end 1) value of the size, threshold or speed
// slider in the window; 0 for other fields.
int dervanel_range(int field, int end);

// The labels of the window's controls: entry `index` of a choice (0:
// transform, 1: input, 2: mode), of the demo button (3: start, next step,
// pause, continue, reset) or a caption (4: the two groups, then the size,
// threshold and speed sliders), or null past the end.
const char* dervanel_label(int list, int index);

#ifdef __cplusplus
}
#endif
