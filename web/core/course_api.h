#pragma once

// The course's figures and exercises as plain C functions for the browser
// page: a figure's timeline with the pseudocode line of every step, the cells
// a line changed, the step that last set a cell, a step in words, and
// questions made from a seed and marked by the engine.
//
// The course keeps a timeline of its own: a core instance runs either these
// or the lessons of lesson_api.h, not both.

#ifdef __cplusplus
extern "C" {
#endif

// The pseudocode of transform `transform`: its number of lines, and line `line`
// (UTF-8; null past the end).
int dervanel_pseudocode_count(int transform);
const char* dervanel_pseudocode_text(int transform, int line);
// The line a step beginning at `stage` runs, for any demo (no timeline of the
// course needed), or -1.
int dervanel_pseudocode_line(int transform, int stage);
// The page's demo's own lines, line for line as its transform's: a chamfer
// mask of the learner's own names its weights, the mended 8-point rule says
// what it mends (null past the end).
int dervanel_demo_pseudocode_count(void);
const char* dervanel_demo_pseudocode_text(int line);

// Resets the demo in "Single step demo", records its timeline with every
// step's line and cells, and goes to `steps` (clamped); returns the end.
int dervanel_course_open(int steps);
// Goes to step `steps` of the open timeline (clamped); returns where it is, or
// -1 with no timeline.
int dervanel_course_go(int steps);
int dervanel_course_position(void);
int dervanel_course_end(void);
// The line step `step` ran (1 to the end), or -1.
int dervanel_step_line(int step);
// What step `step` did, in words; empty for none.
const char* dervanel_step_sentence(int step);
// The cells line `line` changed in its latest run up to the position, as ints
// (valid until the next call): [0] the count, then x, y of each.
const int* dervanel_line_cells(int line);
// The last step that changed cell (x, y), 0 for none, -1 outside the grid or
// with no timeline.
int dervanel_cell_last_step(int x, int y);
void dervanel_course_close(void);
// A number of cell (x, y) as the demo stands: kind 0 its value, 1 and 2 its
// vector's components, 3 the vector's length in tenths (0 without vectors).
int dervanel_course_number(int kind, int x, int y);
// The chain of steps cell (x, y)'s final value came through, as a sum ("43 =
// −5 + 14 + 14 + 10 + 10", true minus signs); empty outside the grid or with
// no timeline.
const char* dervanel_cell_sum(int x, int y);
// A number as a sentence of the course writes it: a value ("−5", "max"; form
// 0), or tenths of a pixel as pixels ("1.1"; form 1).
const char* dervanel_course_format(int value, int form);

// Makes question `kind` (lesson/exercises.h: 0 next value, 1 neighbour, 2
// final value, 3 sign, 4 exact, 5 next change) for `transform` from `seed` on a
// size x size grid, and leaves the demo showing it. Returns 1, or 0 for a kind
// or transform out of range.
int dervanel_exercise_make(int kind, int transform, unsigned seed, int size);
// The question's texts: 0 the question, 1 the working, then 2 + i choice i
// (null past the last); null with no question.
const char* dervanel_exercise_text(int field);
// The question's numbers: 0 the cell's x, 1 its y, 2 the steps shown (-1: the
// finished map), 3 the number of right answers.
int dervanel_exercise_number(int field);
// 1 when `answer` (UTF-8) is right.
int dervanel_exercise_mark(const char* answer);

#ifdef __cplusplus
}
#endif
