#pragma once

// The lessons over the engine as plain C functions for the browser page: the
// demo as a timeline to move along, the candidates at the scan cell, a cell's
// story and the next change a student may predict.
//
// The timeline records the transform from a reset in a demo mode. While it is
// open, the demo moves only through it; whoever changes the settings, the
// grid or resets the demo closes it first.

#ifdef __cplusplus
extern "C" {
#endif

// Resets the demo, records the transform as a timeline and goes to `steps`
// (clamped to its end), the state `steps` single steps after the reset leave.
// Returns the timeline's end, or -1 in "Complete transform" mode, which has
// no steps to move along: the demo stays as it is, and a timeline open before
// is closed.
int dervanel_timeline_open(int steps);
void dervanel_timeline_close(void);
// -1 while no timeline is open.
int dervanel_timeline_position(void);
int dervanel_timeline_end(void);
// The end the timeline would have, known without recording it; -1 in
// "Complete transform" mode.
int dervanel_steps_to_end(void);

// Each returns 0, with nothing changed, when it cannot: no timeline, a step
// outside 0 to the end, a stop that never comes before the end.
int dervanel_timeline_go(int step);
// Forward to the end of the row (0), pass (1) or stage (2).
int dervanel_timeline_run(int span);
// Forward to the step that works on cell (x, y) (kind 0), that changes it
// (kind 1), or to the end of the scan pass it is in (kind 2, the cell unused;
// from the reset or the seeding, the end of the first pass).
int dervanel_timeline_break(int kind, int x, int y);

// The cell under pixel (x, y) of a view of viewWidth x viewHeight pixels, as
// the pointer finds it: component 0 gives the column, 1 the row.
int dervanel_cell_under(int x, int y, int viewWidth, int viewHeight, int component);
// Where cell `cell` starts along an axis of `cells` cells drawn over `pixels`
// pixels of the view: the pixels dervanel_cell_under finds in the cell run
// from here to the next cell's start, and `cells` itself gives the axis's end,
// so a frame over a cell covers what the pointer finds there. -1 for an axis
// of no cell or no pixel, or a cell beyond it.
int dervanel_cell_edge(int cell, int cells, int pixels);

// The candidates of the step the demo makes next, as ints (valid until the
// next call):
//   [0] 1 for a scan step (else nothing below matters), [1] Euclidean,
//   [2] stage, [3] x, [4] y, [5] the cell's value, [6..7] its vector,
//   [8] edge cell, [9] adds the step (a cell above zero), [10] the winner
//   (-1: the cell keeps its value), [11] result, [12..13] its vector,
//   [14] the number of candidates, then per candidate 15 ints:
//   x, y, diagonal, neighbour value, step (signed as applied), value,
//   neighbour vx, vy, delta x, y, vx, vy, best before, verdict (0 better,
//   1 tie, 2 worse), from magnitude (the mended rule took the neighbour's
//   magnitude from across the edge, with the cell's sign: the value is then
//   -neighbour value + step).
// They need no timeline: they are read from the demo as it stands. Null in
// "Complete transform" mode.
const int* dervanel_candidates(void);

// The story of cell (x, y) over the whole timeline, as ints (valid until the
// next call):
//   [0] x, [1] y, [2] Euclidean, [3] the chain reaches an edge cell,
//   [4] direct steps, [5] diagonal steps (weighted family), [6] the number of
//   changes, [7] the number of chain links, then per change 14 ints:
//   step, stage, kind (0 seeding, 1 scan, 2 roots, 3 border), before, after,
//   vector before x, y, after x, y, from x, y (-1: none), the winning
//   neighbour's value, the step it added (scan changes), from magnitude (the
//   mended rule: the step was added to the neighbour's magnitude with the
//   cell's sign);
//   then per link 9 ints: x, y, value, vx, vy, kind, added, delta x, y.
// Null, with nothing changed, for a cell outside the grid or no timeline.
const int* dervanel_cell_story(int x, int y);
// What the story last told says in words: its change `index`'s label
// ("seeding", the stage's name...), with index -1 its chain's sum ("43 =
// -5 + 14 + 14 + 10 + 10"), with -2 the weighted chain's steps counted ("2
// direct steps, 1 diagonal step and 1 knight's move"); empty when there is none.
const char* dervanel_story_text(int index);

// The next step from here that changes a cell by a scan, found without moving
// the demo: [0] the step count it reaches, [1] x, [2] y, [3] the value the
// cell will hold, [4] the stage of the step that makes it. Null when no scan
// changes a cell before the end, or no timeline is open.
const int* dervanel_next_change(void);

// The lessons' numbers in words, each in its one unit (valid until the next
// call): form 0 a value as a number or "far"; 1 a distance in tenths with its
// pixels ("15 (1.5 px)"); 2 a Euclidean squared length named as such ("225,
// that is (1.5 px)², in hundredths of a square pixel"); 3 the same in a table
// ("225 = (1.5 px)²"); 4 the vector (a, b), kept in tenths, in pixels, or
// "far"; 5 the offset (a, b) in pixels; 6 a value of the page's chamfer mask
// in its half steps with the length it makes ("56 half steps, that is 28
// (2.8 px)"), as form 0 without a mask. `b` matters for forms 4 and 5 only.
const char* dervanel_quantity_text(int form, int a, int b);
// The unit the selected transform's cells hold their values in at `stage`:
// 0 signs (+1 and -1, before the seeding), 1 tenths of a pixel, 2 squared
// lengths in hundredths of a square pixel (the Euclidean transforms from the
// seeding to the square roots), 3 a chamfer mask's half steps (the chamfer
// transform with a mask of the learner's own, once seeded).
int dervanel_value_unit(int stage);
// That mask's unit said once ("Values are in the 5,7,11 mask's half steps:
// ..."), empty without one (valid until the next call).
const char* dervanel_value_unit_sentence(void);

// The rule that fills border-ring cell (x, y), in words with its arithmetic
// once the transform has finished; empty for an interior cell or one outside
// the grid (valid until the next call).
const char* dervanel_border_rule_text(int x, int y);

// For a Euclidean cell whose value is not the length of its vector: why, naming
// the step that took it, from its story (the timeline must be open); empty
// otherwise (valid until the next call).
const char* dervanel_mismatch_text(int x, int y);
// Every interior cell whose value is not the length of its vector, as the
// demo stands: [0] their number, then x, y of each (valid until the next call).
const int* dervanel_mismatch_cells(void);

// The open timeline beside its transform's pseudocode (course_api.h): the line
// step `step` (1 to the end) ran, or -1; the cells line `line` changed in its
// latest run up to the position, [0] their number then x, y of each (valid
// until the next call); the last step that changed cell (x, y), 0 for none, -1
// outside the grid or with no timeline. The cells and steps walk the timeline
// once, on the first question after it opened.
int dervanel_timeline_step_line(int step);
const int* dervanel_timeline_line_cells(int line);
int dervanel_timeline_cell_last_step(int x, int y);

// The names the lessons use: the transform's stage `stage`, and the neighbour
// at (dx, dy) from the scan cell ("left", "upper-right"...).
const char* dervanel_stage_name(int stage);
const char* dervanel_neighbour_name(int dx, int dy);

#ifdef __cplusplus
}
#endif
