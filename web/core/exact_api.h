#pragma once

// The page's own transforms beside the window's four, and the nearest-edge
// layer, as plain C functions for the browser page: the 8-point transform
// with its diagonal rule mended, the exact signed distance stepped pass by
// pass (a column a step, then a row a step) on a timeline of its own, and the
// edge point every finished cell's distance refers to. Like dervanel_core.h,
// they work on the page's demo.

#ifdef __cplusplus
extern "C" {
#endif

// Turns the mended diagonal rule of the 8-point transform on (1) or off (0)
// and restarts the transform, as a change of transform does; 0, with nothing
// changed, for another value. The rule matters to the 8-point transform alone.
int dervanel_mended_set(int on);
int dervanel_mended(void);
// The same for the demo of a handle (a transform shown side by side; 0 the
// page's): 0, with nothing changed, for a handle that names none; -1 asked
// of one that names none.
int dervanel_demo_mended_set(int demo, int on);
int dervanel_demo_mended(int demo);

// Records the exact distance of the demo's grid, at its threshold, as steps
// (lesson/exact_steps.h) and goes to `steps` (clamped to the end); returns the
// end, the grid's width plus its height, or -1 when the grid is too big for
// its exact map. The demo itself is not moved.
int dervanel_exact_open(int steps);
void dervanel_exact_close(void);
// -1 while none is open.
int dervanel_exact_position(void);
int dervanel_exact_end(void);
// 0, with nothing changed, for a step outside 0 to the end or none open.
int dervanel_exact_go(int step);

// The step after the position: component 0 gives its pass (0 the columns,
// 1 the rows, 2 none: the map is complete), 1 the column or row it works (-1
// at the end); -1 with none open.
int dervanel_exact_next(int component);

// What cell (x, y) holds at the position, in tenths: its distance down its
// column after the first pass reached it, its exact distance once its row is
// done; DervanelExactNotReached before, DervanelExactNone where its column
// has no edge point, and DervanelExactNone outside the grid or none open.
#define DervanelExactNotReached 2147483647
#define DervanelExactNone (-2147483647 - 1)
int dervanel_exact_value(int x, int y);

// The work of the step that led to the position, as ints (valid until the
// next call), null at step 0 or with none open:
//   [0] kind (1 a column of the first pass, 2 a row of the second), [1] its
//   column or row, then
//   a column: [2] n, the grid's height, [3] g, the gaps (n, or 0 for the last
//     column), then n distances down the cells' column and g down the gap to
//     its right, in tenths (DervanelExactNone: no edge point on it);
//   a row: [2] p parabolas, [3] e envelope pieces, [4] q, the half-pixel
//     places along the row (2 W - 1; 0 for a row too long to draw, whose
//     p x q values would pass a million), then per parabola its half-pixel column
//     and height (a squared half-pixel length), per piece the first cell it
//     covers and its parabola's column, per parabola its q values
//     (Q - column)^2 + height at Q = 0 to q - 1, and the lower envelope's q
//     values (-1 for a row without edge points). Squared half-pixel lengths:
//     four times a squared length in pixels.
const int* dervanel_exact_step(void);

// The view at the position as dervanel_render draws it, RGBA, top row first
// (valid until the next call): the grid's chamfer transform finished, each
// cell with a value so far showing it, those not reached yet at the far end of
// their side's colours. Null for a size the view cannot draw or none open.
unsigned char* dervanel_exact_render(int width, int height);

// Maps the nearest edge point of every cell of the finished transform, exact
// and its own (lesson/nearest_edge.h), and keeps them for the functions below.
// The results of error_api.h's measure: DervanelMeasured, DervanelUnfinished
// while the transform runs, DervanelTooBig for a grid whose exact map does
// not fit. A refusal drops the last map. The demo is left as it was.
int dervanel_nearest_measure(void);
// The number of cells whose own point is not the nearest; -1 without a map.
int dervanel_nearest_missed(void);
// Cell (x, y)'s points in half pixels (the centre of cell (x, y) is (2x, 2y)):
// [0..1] the exact nearest, [2..3] the transform's own (-1: none), [4] 1 when
// the own one is not the nearest. Null outside the grid or without a map.
const int* dervanel_nearest_cell(int x, int y);
// The layer as view/nearest_raster.h draws it, width x (height + legend) RGBA,
// with an arrow from cell (arrowX, arrowY) to its points (none for a cell
// outside the grid). Null without a map or for a size the view cannot draw.
unsigned char* dervanel_nearest_render(int width, int height, int arrowX, int arrowY);

#ifdef __cplusplus
}
#endif
