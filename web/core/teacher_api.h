#pragma once

// The teacher's desk for the browser page: the worksheet dervanel-grid
// --worksheet writes, as the same HTML, and lessons written as sequences of
// states (lesson/lesson_sequence.h), each entry's state read as the tool's
// options and drawn as the tool's --render draws it.
//
// These run the core's own demo (handle 0): a page gives them a core instance
// of their own.

#ifdef __cplusplus
extern "C" {
#endif

// The worksheet of transform `transform` with its questions chosen by `seed`
// at `level` (0 easy, 1 medium, 2 hard), on a width x height grid made from
// the seed (`input` -1) or of built-in input `input` at `threshold`: the text
// `dervanel-grid --worksheet FILE --seed N --size WxH --level L --transform T
// [--input I --threshold H]` writes, byte for byte (UTF-8, valid until the
// next call). Null, with the reason in dervanel_teacher_error, for settings
// the tool refuses.
const char* dervanel_worksheet_html(unsigned seed, int width, int height, int level, int transform, int input,
                                    int threshold);

// Reads a lesson sequence (UTF-8) and checks every entry's state; the number
// of entries, or -1 with the reason ("line 7: ...") in dervanel_teacher_error
// and the sequence read before kept.
int dervanel_sequence_read(const char* text);
int dervanel_sequence_count(void);
// An entry's texts: 0 its title, 1 its sentence, 2 its state as written;
// null past the end.
const char* dervanel_sequence_text(int entry, int field);
// Runs entry `entry`'s state and draws it at width x height as --render does
// (with the error layer, its legend below). The picture's height, or 0 for
// no such entry or a size that cannot be drawn.
int dervanel_sequence_show(int entry, int width, int height);
// The RGBA pixels of the last entry shown, top row first; the status line of
// its state. Valid until the next show.
const unsigned char* dervanel_sequence_pixels(void);
const char* dervanel_sequence_status(void);

// A state of the page's settings written as a sequence entry's options
// ("--size 15 --input circular --threshold 70 --transform chamfer --mode step
// --steps 12"), which dervanel_sequence_read reads back to the same state.
// Null for a setting out of range.
const char* dervanel_state_options(int transform, int input, int width, int height, int threshold, int mode,
                                   int steps);

// Why the last worksheet or sequence was refused.
const char* dervanel_teacher_error(void);

#ifdef __cplusplus
}
#endif
