#pragma once

#include "demo_state.h"
#include "grid_limits.h" // the grid sides of --size and grey files, the view sides of --view
#include "language.h"
#include "timeline.h"

#include <optional>
#include <string>
#include <vector>

// A GIF frame's delay is kept in hundredths of a second, in 16 bits.
constexpr int MaxFrameDelayMs = 655350;

enum class OutputFormat { Text, Csv, Json };

// Which map the printed report shows: the transform's, the exact distance
// (--exact), the transform's error against it (--error) or the nearest edge
// point of every cell, exact and the transform's (--nearest).
enum class MapReport { Transform, Exact, Error, Nearest };

// What the command line asks for. The defaults are the program's start-up
// values, except the mode: an answer key wants the finished transform, so the
// tool starts in "Complete transform" where the program starts stepping.
struct GridOptions
{
    int gridWidth = 15;
    int gridHeight = 15;
    int inputPattern = CircularInput;
    int threshold = 70;
    int transformType = ChamferTransform;
    bool exactSteps = false; // --transform exact: the exact distance pass by pass instead of a transform
    // --mask A,B[,C]: a chamfer mask of the user's own for the chamfer
    // transform; left unset for 10,14, which is the chamfer itself.
    bool maskGiven = false;
    MaskWeights mask;
    // --transform euclidean8-mended: the 8-point transform with its diagonal
    // candidates from across the edge built from the neighbour's magnitude.
    bool mendedDiagonals = false;
    // --balance [M]: print the balanced real 3 x 3 weights on an M x M grid.
    std::optional<int> balanceSize;
    int demoMode = CompleteTransform;
    int steps = 0;
    bool allSteps = false;                // --steps all: step until complete
    bool thresholdGiven = false;          // else a picture's own threshold
    bool inputGiven = false;              // --input: else a worksheet makes its grid from the seed
    std::optional<std::string> greyFile;  // replaces the pattern and the size
    std::optional<std::string> pictureFile; // likewise, read as "Load data" reads it
    OutputFormat format = OutputFormat::Text;
    MapReport mapReport = MapReport::Transform;
    bool showHelp = false;
    bool showVersion = false;

    // Pictures of the view instead of the printed report.
    std::optional<std::string> renderFile;  // the view of the state reached
    std::optional<std::string> animateFile; // the demo from the reset to its end, as a GIF
    bool largeLabels = false;               // --labels large: the projector's view, for slides
    int viewWidth = 600;                    // of the view, in pixels, as in the program
    int viewHeight = 600;
    int every = 0;                          // step calls a frame; 0 keeps it to at most 300 frames
    int delayMs = 100;                      // between frames
    bool caption = false;                   // --caption: a band of text below each picture
    std::string captionTitle;               // a lesson entry's title and sentence, for its caption
    std::string captionSentence;

    // --worksheet FILE (HTML, or PDF for a name ending in .pdf): a sheet with
    // its key instead of the printed report, its questions chosen by --seed
    // at --level (0 easy, 1 medium, 2 hard).
    std::optional<std::string> worksheetFile;

    // --sequence FILE --render DIR: a captioned picture of each entry of a
    // lesson sequence, in the folder --render names.
    std::optional<std::string> sequenceFile;
    int seed = 1;
    int worksheetLevel = 1;

    // Lessons instead of the printed report, over the demo in step mode.
    bool explain = false; // --explain X,Y: every step that changed the cell, and where its value came from
    int explainX = 0;
    int explainY = 0;
    bool candidates = false; // --candidates: the neighbours the next step compares at the scan cell

    // --break-at X,Y, --break-on-change X,Y or --break-pass: from the step
    // --steps reaches, the demo runs on to the breakpoint, and everything
    // else tells of the step it stops at.
    std::optional<Breakpoint> breakpoint;
};

// The tool's name of the mended 8-point transform, beside the program's own.
constexpr const char* MendedKeyword = "euclidean8-mended";

// The grids --balance measures on: M x M from a corner.
constexpr int DefaultBalanceSize = 100;
constexpr int MaxBalanceSize = 1000;

// The option that set a breakpoint, with its value: "--break-at 3,4".
std::string BreakpointOption(const Breakpoint& breakpoint);

// Parses the arguments after the program name. Options take their value as the
// next argument or after '='; a repeated option keeps its last value; --help
// and --version end the parsing. On failure `error` names the option and the problem, in
// one line without the program name.
bool ParseGridOptions(const std::vector<std::string>& args, GridOptions& options, std::string& error);

// The command-line keywords of a table of choices, "a, b or c".
template <typename Choice>
std::string KeywordList(const Choice* choices, int count)
{
    std::string list;
    for (int i = 0; i < count; ++i)
    {
        list += choices[i].keyword;
        list += i + 2 < count ? ", " : i + 1 < count ? Translated(" or ") : "";
    }
    return list;
}

// The text that --help prints.
std::string UsageText();
