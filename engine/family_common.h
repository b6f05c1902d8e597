#pragma once

// What the two transform families share: the steps between cells, the stages
// around their scans, and the neighbour masks of the raster scans. Each
// family's own header builds on these.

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
    void (*step)();                      // one step of the demo's transform
    // The rest of a run in "Complete transform" from any stage from the reset
    // to the last before complete, whole rows at a time, leaving exactly what
    // the steps would.
    void (*finish)(DemoState& s);
};
