/*
 * Assembles the help text from raw string literals and from words looked up in the choice tables.
 * The keywords of the inputs, transforms and modes come from Inputs, Transforms and DemoModes, and
 * their defaults from a fresh GridOptions, so a change there reaches the help without an edit
 * here. The rest is typed by hand, including the limits, the other defaults and the exit statuses,
 * and has to be changed together with the code it describes.
 */
#include "usage_text.h"

#include "grid_options.h"

namespace
{
// "a, b or c, or 0 to 2": what an option that picks a row of `choices` takes.
template <typename Choice>
std::string ChoiceWords(const Choice* choices, int count)
{
    // Rows are numbered from 0, so the last number offered is one less than the count: a table of
    // three rows ends in ", or 0 to 2". `count` must be the table's real length and at least 1,
    // because 0 would print "0 to -1". Being a template, it takes tables with different row types,
    // as long as KeywordList accepts them.
    return KeywordList(choices, count) + ", or 0 to " + std::to_string(count - 1);
}
} // namespace

// The string is built anew at each call and returned, and printing it is left to the caller. No
// engine state is read, so it can be called before a grid is prepared. Some figures in the text
// repeat constants used elsewhere: the 300 frames are MaxAnimationFrames, the 2 s hold is
// LastFrameHoldMs, and the limit on a picture's side is checked against MaxGridSide. Changing one
// of those constants leaves the help as it was.
std::string UsageText()
{
    // Its inputPattern, transformType and demoMode serve directly as row numbers in the tables
    // below, with no range check, so each default must be a valid row. The defaults for size,
    // threshold, view and delay are plain text and do not follow this object.
    const GridOptions defaults;
    // The sum runs from left to right with a std::string always on its left, so each keyword or
    // literal is appended as text; two bare character pointers could not be added. Line breaks and
    // spaces inside the raw literals are printed as they stand, which is why continuation lines
    // are indented to the description column. A literal that resumes after a default keyword
    // begins with the bracket that closes "(default". A closing bracket followed directly by a
    // double quote ends a literal, so the help wording cannot contain that pair.
    return std::string(R"(Usage: dervanel-grid [options]

Runs Dervanel's distance-transform engine without a window and prints the
state it reaches: the grey levels, the signed distance map and, for the
Euclidean transforms, the offset vectors. Distances are in tenths of a pixel;
"min" and "max" (-/+400000000) mark cells that no distance has reached.

Options (--name VALUE or --name=VALUE; a repeated option keeps its last value):
  --size N|WxH       grid size, 3 to 4096 cells a side (default 15)
  --input NAME       )") +
           ChoiceWords(Inputs, InputCount) + R"(
                     (default )" + Inputs[defaults.inputPattern].keyword + R"()
  --threshold T      cells with a grey level above T are inside the object
                     (default 70; with a built-in input a value outside 0 to 99
                     becomes 70, as in the program; with --grey any integer)
  --transform NAME   )" + ChoiceWords(Transforms, TransformCount) + R"(
                     (default )" + Transforms[defaults.transformType].keyword + R"()
  --mode NAME        )" + ChoiceWords(DemoModes, DemoModeCount) + " (default " +
           DemoModes[defaults.demoMode].keyword + R"().
                     The program itself starts in step mode; the tool starts
                     in complete mode so that it prints finished answer keys.
                     In step and animated mode the transform waits after the
                     reset, --steps moves it on, and each step writes the text
                     of its stage (shown as the status); the two behave alike.
  --steps N|all      step calls after the reset (default 0); 'all' steps until
                     the transform is complete; steps past the end change
                     nothing. In complete mode the reset already finishes.
  --grey FILE        take the grey levels from FILE instead of a built-in
                     input: whitespace-separated integers, one row a line,
                     rows of equal length, 3 to 4096 a side, border cells 0.
                     The grid takes the file's size (--size and --input are
                     then ignored) and its lowest and highest value as the
                     grey range.
  --picture FILE     take the grey levels from a BMP, PNG, JPEG, TIFF or PNM
                     picture (format from its contents), read exactly as the
                     program's "Load data" reads it: one cell per pixel, the
                     mean of red, green and blue, a border of 0, at most 4096
                     a side. The threshold is half way up its grey levels
                     unless --threshold is given.
  --format NAME      text: a table to print, with the settings, stage and
                           status text (default)
                     csv:  the distance map alone, one row a line, values as
                           stored (so -/+400000000 rather than min/max)
                     json: an object with width, height, stage, scanX, scanY,
                           threshold, greyMin, greyMax, status, greyImage,
                           distanceMap and offsetMap ([vx, vy] pairs, or null
                           before the Euclidean seeding and for the weighted
                           transforms)
  --exact            print the exact signed distance instead: for every cell,
                     the distance from its centre to the nearest edge point
                     (the midpoints between direct neighbours on opposite
                     sides of the threshold), tenths of a pixel, rounded
  --error            print the transform's error instead: its distance minus
                     the exact one, both as lengths (positive where it
                     over-estimates), with the largest over- and
                     under-estimate, mean, RMS, the share of cells off by 0.1
                     pixel or more and the worst cell; the transform must
                     have finished. CSV lists the figures, a blank line, then
                     the map; cells without an edge point are "none", empty
                     or null. With --render or --animate it draws the error
                     layer instead of the view: purple too near, light grey
                     exact, orange too far, full at one pixel, mid grey for a
                     cell with no error yet, the worst cell framed, and a
                     legend 40 pixels high below the cells
  --render FILE      write the view of the state reached as a picture instead
                     of printing it, exactly as the program's "Save view"
                     would: png, bmp, jpg/jpeg (quality 95), tif/tiff or
                     pnm/ppm, from the name's ending
  --animate FILE.gif write the demo from the reset to its end as an animated
                     GIF (in step mode, whatever --mode says), the last
                     frame held for 2 s
  --view N|WxH       size of the view in pixels, 16 to 4096 a side
                     (default 600, as in the program)
  --every N          with --animate: a frame every N step calls (default: as
                     few as keep the animation to 300 frames)
  --delay MS         with --animate: milliseconds between frames, 0 to 655350
                     (default 100)
  --explain X,Y      instead of the grid, the story of cell (X, Y) (column,
                     row from 0) in step mode: every step that changed it,
                     with the neighbour and arithmetic, and the chain of cells
                     its final value came through back to an edge cell (for
                     the weighted transforms, how many direct and diagonal
                     steps); in text, csv or json
  --candidates       instead of the grid, what the next step does at the scan
                     cell after --steps N step calls in step mode: each
                     neighbour it compares, in order, with its value, weight
                     or increment (and vectors) and sum, and which one wins;
                     a count past the end is refused
  --help, -h         print this help
  --version          print the version

Pictures need no display. The view shows cells coloured by their signed
distance: blue inside the object, red outside, black on its edge; grey cells
are the scan cell (darker) and the neighbours it is compared with.

Exit status: 0 on success, 2 for a bad argument or grey file (nothing is
printed on standard output then), 1 if the output or picture cannot be
written.
)";
}
