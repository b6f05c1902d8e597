#pragma once

// Chamfer masks of the learner's own for the browser page, as plain C
// functions: a demo's mask (the page's, or one by handle, for side by side),
// the presets, and the arithmetic a learner compares masks by (the
// iso-distance polygon, the error figures on an M x M grid, the balanced real
// 3 x 3 weights), all from lesson/chamfer_mask.h. Weights are the direct,
// diagonal and knight's-move steps, knight 0 for a 3 x 3 mask.

#ifdef __cplusplus
extern "C" {
#endif

// The numbers dervanel_mask_limit gives: the largest weight a mask takes, and
// the grid side M its figures and balance are measured on by default, at
// least and at most (the tool's --balance), and the transform a mask is for.
enum DervanelMaskLimit
{
    DervanelMaskMaxWeight = 0,
    DervanelMaskDefaultM = 1,
    DervanelMaskMinM = 2,
    DervanelMaskMaxM = 3,
    DervanelMaskTransform = 4
};
int dervanel_mask_limit(int which);

// Gives demo `demo` the mask, as the tool's --mask does: 10, 14, 0 is the
// chamfer transform as it is, and so is 0, 0, 0. The transform restarts
// (the page's controller with it, for the page's demo). 0, with nothing
// changed, for weights the tool refuses or a handle that names no demo.
int dervanel_mask_set(int demo, int direct, int diagonal, int knight);
// Its weight `which` (0 direct, 1 diagonal, 2 knight): 10, 14, 0 without a
// mask of its own; `which` 3: 1 when it has one. 0 for a handle that names none.
int dervanel_mask_get(int demo, int which);

// The presets: how many, each one's name and the tool's keyword, its weights.
int dervanel_mask_preset_count(void);
const char* dervanel_mask_preset_name(int index);
const char* dervanel_mask_preset_keyword(int index);
int dervanel_mask_preset_weight(int index, int which);

// The iso-distance polygon of radius 1 of a mask: its vertex count (0 for
// weights no mask takes); vertex `index`'s x (coordinate 0) or y (1) after.
int dervanel_mask_polygon(int direct, int diagonal, int knight);
double dervanel_mask_polygon_point(int index, int coordinate);

// A mask's error figures on an M x M grid from its corner; -1 for weights no
// mask takes, an M outside the limits or an unknown figure.
enum DervanelMaskFigure
{
    DervanelMaskRelativeError = 0,  // largest |d / e - 1| over all directions
    DervanelMaskWorstDeviation = 1, // largest |d - e| on the grid, in pixels
    DervanelMaskWorstOverM = 2      // the same divided by M
};
double dervanel_mask_figure(int direct, int diagonal, int knight, int M, int figure);

// The real 3 x 3 weights with the least worst deviation on the M x M grid:
// 0 the direct weight (1), 1 the diagonal, 2 that deviation over M; -1 for an
// M outside the limits or an unknown part.
double dervanel_mask_balance(int M, int part);
// Those weights as a mask runs them: integers at the balanced preset's scale
// (its direct weight), weight `which` 0 (direct) or 1 (diagonal, rounded);
// 0 for an M outside the limits or another weight.
int dervanel_mask_balanced_weight(int M, int which);

#ifdef __cplusplus
}
#endif
