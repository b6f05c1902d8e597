#pragma once

// How exact the demo's transform is, as plain C functions for the browser
// page: the exact distance, the error map and its figures, the error layer's
// picture, a difference map between two transforms, keeping a transform in
// step with another, and the failure lab's layouts. Like dervanel_core.h,
// every function works on the page's demo, those with a handle on the demo
// it names.

#ifdef __cplusplus
extern "C" {
#endif

// The figures of the last measure (dervanel_error_figure).
enum DervanelFigure
{
    DervanelFigureCells = 0,            // cells with an edge point
    DervanelFigureMaxOverTenths = 1,    // largest over-estimate
    DervanelFigureMaxOverRelative = 2,  // as a fraction of its cell's distance
    DervanelFigureMaxUnderTenths = 3,   // largest under-estimate, as a length
    DervanelFigureMaxUnderRelative = 4,
    DervanelFigureMeanPixels = 5,
    DervanelFigureRmsPixels = 6,
    DervanelFigureShareOff = 7,         // share of cells off by 0.1 pixel or more
    DervanelFigureWorstX = 8,
    DervanelFigureWorstY = 9,
    DervanelFigureWorstTenths = 10
};

// Why a measure was refused (dervanel_error_measure).
enum DervanelMeasureResult
{
    DervanelMeasured = 1,
    DervanelUnfinished = 0,  // the transform has not finished: its map is no distance yet
    DervanelTooBig = -1      // the exact map of a grid this big does not fit in memory
};

// Measures the finished transform against the exact distance of its grid and
// keeps the maps and figures for the functions below. On a refusal the last
// measure is dropped and nothing else changes.
int dervanel_error_measure(void);

// A figure of the last measure, over the whole grid; 0 for an unknown figure
// or without a measure.
double dervanel_error_figure(int figure);
// The same over region 0 (the whole grid), 1 (the interior, where the scans
// work: the figures the lessons show first) or 2 (the border ring alone).
double dervanel_error_region_figure(int region, int figure);
// The same measure of the demo of a handle (a transform shown side by side),
// kept apart from the page's: DervanelUnfinished also for a handle that names
// no demo. Its figures by region as dervanel_error_region_figure gives them.
int dervanel_demo_error_measure(int demo);
double dervanel_demo_error_figure(int region, int figure);
// Why the ring's figures differ from the interior's, in one sentence.
const char* dervanel_ring_error_why(void);

// The exact distance and the error of cell (x, y) in tenths of a pixel, from
// the last measure; INT_MIN for a cell without an edge point, outside the
// grid, or without a measure.
int dervanel_exact_cell(int x, int y);
int dervanel_error_cell(int x, int y);

// The height of the legend band below the cells of the pictures below.
int dervanel_error_legend_height(void);

// The error layer of the last measure as the companion tool draws it:
// width x (height + legend) RGBA bytes, top row first, the worst cell framed.
// Null without a measure or for a size the view cannot draw.
unsigned char* dervanel_error_render(int width, int height);

// The distance each cell holds so far in tenths of a pixel, row-major
// (INT_MIN: none yet); valid until the next call.
const int* dervanel_distance_tenths(void);

// The difference map of another transform of the same grid against this
// one: per cell |first| - |this| in tenths, drawn on the error layer's scale
// (orange where the first is farther) with its legend. `firstTenths` as
// dervanel_distance_tenths gives them. Null for a size the view cannot draw.
unsigned char* dervanel_difference_render(const int* firstTenths, int width, int height);

// The grid's grey levels, row-major, for another instance to load the same
// grid (dervanel_load_grey); valid until the grid changes.
const int* dervanel_grey_levels(void);

// Keeps the demo in step with a leader's transform at `stage`, scan at
// (scanX, scanY), on a grid of the same size: steps forward (after a reset
// when it is already past) to the same phase, sweep row and place in the row,
// or to the row's end when the demo works a row only once. `steps` is the
// count of steps the demo has taken since its reset; returns the new count.
int dervanel_follow(int transform, int stage, int scanX, int scanY, int steps);

// dervanel_distance_tenths, dervanel_difference_render and dervanel_follow
// for the demo of a handle (dervanel_demo_new; 0: the page's): null, or
// `steps` unchanged, for a handle that names no demo.
const int* dervanel_demo_distance_tenths(int demo);
unsigned char* dervanel_demo_difference_render(int demo, const int* firstTenths, int width, int height);
int dervanel_demo_follow(int demo, int transform, int stage, int scanX, int scanY, int steps);

// Reads the failure lab's layouts (text of lesson/failure_lab_layouts.txt,
// UTF-8, null-terminated); returns how many, 0 when the text is not
// readable.
int dervanel_lab_read(const char* text);

// Entry `field` of layout `index` (0: name, 1: the one sentence why, 2: the
// claim, as "over 41 %", 3: the layout named in words); null past the end.
const char* dervanel_lab_text(int index, int field);

// Makes layout `index` the input with its transform and threshold, resets
// and completes it. 0, with nothing changed, for an index past the end or a
// grid that does not fit in memory.
int dervanel_lab_load(int index);

#ifdef __cplusplus
}
#endif
