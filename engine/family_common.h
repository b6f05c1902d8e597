#pragma once

// What the two transform families share: the steps between cells, the stages
// around their scans, the neighbour masks of the raster scans, the scan
// position's moves and the border pass. Each family's own header builds on
// these; the complete runs' sign handling is the engine's own (fast/row_signs.h).

// Distances are integers in tenths of a pixel.
constexpr int PixelStep = 10;    // between direct neighbours' centres
constexpr int DiagonalStep = 14; // between diagonal neighbours' centres, sqrt(2) rounded
constexpr int EdgeDistance = 5;  // from an edge cell's centre to the edge: half a pixel

// Magnitude of a cell that no distance has reached yet.
constexpr int LargeValue = 400000000;

// Stages both families pass through in the same way. 0 is the state's value
// before the first reset.
constexpr int NoTransformStage = 0;
constexpr int ResetStage = 1;  // thresholded to +1 and -1; next: seeding
constexpr int SeededStage = 2; // next: the start of the raster scan
constexpr int FirstScanStage = 3;
// Stored by the view once it has shown a finished demo.
constexpr int ShownStage = 10;

// What a transform of either family has done at one of the stages above, or
// null for any other stage.
constexpr const char* SharedStageName(int stage)
{
    switch (stage)
    {
    case NoTransformStage: return "no transform yet";
    case ResetStage: return "reset; next: seeding";
    case SeededStage: return "seeded; next: start of the raster scan";
    case ShownStage: return "complete and shown";
    default: return nullptr;
    }
}

// A neighbour of the scan cell, as its offset in columns and rows.
struct Neighbour
{
    int dx, dy;
};

constexpr bool IsDiagonal(Neighbour n) { return n.dx != 0 && n.dy != 0; }

// The length of the step from a neighbour to the scan cell.
constexpr int StepLength(Neighbour n) { return IsDiagonal(n) ? DiagonalStep : PixelStep; }

// The neighbours one raster pass compares the scan cell with, in the order it
// tries them. The direct ones come first, so a transform without diagonal steps
// reads only those.
struct ScanMask
{
    const Neighbour* cells;
    int count;
    int directCount;

    constexpr int CountFor(bool diagonals) const { return diagonals ? count : directCount; }
};

inline constexpr Neighbour ForwardCells[] = {{-1, 0}, {0, -1}, {-1, -1}, {1, -1}};
inline constexpr Neighbour BackwardCells[] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
inline constexpr Neighbour RightCell[] = {{1, 0}};
inline constexpr Neighbour LeftCell[] = {{-1, 0}};

// Left to right down the grid: left, upper, upper-left, upper-right.
inline constexpr ScanMask ForwardMask{ForwardCells, 4, 2};
// Right to left up the grid: right, lower, lower-right, lower-left.
inline constexpr ScanMask BackwardMask{BackwardCells, 4, 2};
// A return over a row reads only the cell it has just passed: the right one
// going right to left, the left one going left to right.
inline constexpr ScanMask RightNeighbourMask{RightCell, 1, 1};
inline constexpr ScanMask LeftNeighbourMask{LeftCell, 1, 1};
// Stages that compare nothing.
inline constexpr ScanMask NoMask{nullptr, 0, 0};

struct DemoState;

// How the transforms of one family work, whichever of them `transformType`
// selects.
struct TransformFamily
{
    bool carriesVectors; // the cells hold offset vectors in `offsetMap`
    int completeStage;
    bool (*isScanStage)(int stage);
    ScanMask (*maskOfStage)(int stage);
    const char* (*stageName)(int stage); // null for a stage the family never has
    void (*step)(DemoState& s);          // one step of the demo's transform
    // The rest of a run in "Complete transform" from any stage from the reset
    // to the last before complete, whole rows at a time, leaving exactly what
    // the steps would.
    void (*finish)(DemoState& s);
};

// How a single step moves the scan position, the same in both families: the
// two stages before the scans, and the walk along the rows of the interior
// (columns 1 to W - 2, rows 1 to H - 2).

// They are templates over the state only so that they can be written here,
// beside the stages they move through, ahead of DemoState's definition.

// In a demo mode, the text of what a step at `stage` does: the seeding, the
// scan's start, one of the family's `scanCount` scan stages (their texts in
// stage order), or the border pass after them.
void ShowStageText(DemoState& s, const char* const* scanTexts, int scanCount);

// The start of every step: the stage's text in a demo mode, then, at the two
// stages before the scans, the step itself: seeding, or the scan put on the
// first interior cell. True when it was one of those.
template <typename State>
bool StepBeforeScans(State& s, void (*seed)(State& s), const char* const* scanTexts, int scanCount)
{
    ShowStageText(s, scanTexts, scanCount);
    switch (s.stage)
    {
    case ResetStage:
        seed(s);
        s.scanX = 0;
        s.scanY = 0;
        s.stage = SeededStage;
        return true;
    case SeededStage:
        s.scanX = 1;
        s.scanY = 1;
        s.stage = FirstScanStage;
        return true;
    default:
        return false;
    }
}

// The end of every step: in "Complete transform", once the transform has
// reached `completeStage`, its summary on the status line.
void ShowSummaryOnceComplete(DemoState& s, int completeStage);

// One cell right or left; true when that leaves the row's interior, the scan
// then standing on the row's last interior cell in that direction.
template <typename State>
bool MovedOffRowRight(State& s)
{
    if (++s.scanX < s.gridWidth - 1)
        return false;
    s.scanX = s.gridWidth - 2;
    return true;
}

template <typename State>
bool MovedOffRowLeft(State& s)
{
    if (--s.scanX > 0)
        return false;
    s.scanX = 1;
    return true;
}

// On to the next row down, at its first cell from `x`; true when there is
// none, the scan then standing on the last interior cell of the grid.
template <typename State>
bool MovedOffGridDown(State& s, int x)
{
    s.scanX = x;
    if (++s.scanY < s.gridHeight - 1)
        return false;
    s.scanX = s.gridWidth - 2;
    s.scanY = s.gridHeight - 2;
    return true;
}

// On to the next row up, at its right end; true when there is none (the scan
// then stands on the top border row).
template <typename State>
bool MovedOffGridUp(State& s)
{
    s.scanX = s.gridWidth - 2;
    return --s.scanY == 0;
}

// Fills the border ring of a W x H grid from its interior neighbours: one more
// step outwards (-PixelStep) along the sides, -cornerWeight at the corners,
// never below -LargeValue. The border is always outside the object.
void FillBorder(int* map, int W, int H, int cornerWeight);
// The same with a side step of `sideStep` (a chamfer mask's direct step).
void FillBorder(int* map, int W, int H, int sideStep, int cornerWeight);
