#pragma once

#include "demo_state.h"

#include <vector>

// How one candidate for the scan cell fared against the best value so far.
enum class CandidateVerdict
{
    Better, // strictly nearer zero on the cell's side: it becomes the best so far
    Tie,    // equal to the best so far, which came earlier and stays
    Worse,
};

// A neighbour's offer to the scan cell: the neighbour's stored value plus the
// step (for a cell above zero; minus it for a cell at zero or below). The step
// is the weight (10 or 14, or a chamfer mask's step in its half steps) in the
// weighted family and the increment of the squared length in the Euclidean,
// whose candidates also carry vectors.
struct Candidate
{
    int x = 0, y = 0; // the neighbour
    bool diagonal = false;
    int neighbourValue = 0;
    int step = 0;      // weight or increment, always added for a cell above zero
    int value = 0;     // neighbourValue + step, or neighbourValue - step
    // The mended 8-point rule took the magnitude of a neighbour from across
    // the edge, with the cell's sign: -neighbourValue + step (or - step).
    bool fromMagnitude = false;
    int neighbourVx = 0, neighbourVy = 0; // Euclidean only
    int deltaX = 0, deltaY = 0;           // the step from the neighbour to the cell, tenths
    int vx = 0, vy = 0;                   // the neighbour's vector plus that step
    int bestBefore = 0;                   // the best so far when it was tried
    CandidateVerdict verdict = CandidateVerdict::Worse;
};

// What the next step does at the scan cell: the neighbours of the stage's mask
// in the order tried, each with its arithmetic, and which value the cell ends
// with. Steps that are not one cell of a scan (seeding, the scan's start, the
// border or the roots) have no candidates: `scanStep` is false.
struct ScanCandidates
{
    bool scanStep = false;
    bool euclidean = false;
    int stage = 0;
    int x = 0, y = 0;
    int cellValue = 0;
    int cellVx = 0, cellVy = 0;
    bool edgeCell = false; // an edge cell keeps its seed; nothing is tried
    bool addsStep = true;  // a cell above zero adds the step and takes smaller values
    std::vector<Candidate> candidates;
    int winner = -1; // the candidate the cell takes, or -1 when it keeps its own value
    int result = 0;
    int resultVx = 0, resultVy = 0;
};

// The name of the neighbour at (dx, dy) from the scan cell: "left", "upper-right"...,
// a knight's move by its legs ("two-left-one-up"), "distant" beyond.
const char* NeighbourName(int dx, int dy);

// The candidates of the step the engine makes next from `s`, written into
// `out` (whose storage is reused).
void FindScanCandidates(const DemoState& s, ScanCandidates& out);
ScanCandidates FindScanCandidates(const DemoState& s);

// The same for a step at `stage` on cell (x, y) holding `value` and the vector
// (vx, vy), the neighbours read from `s`: a step changes only its scan cell,
// so this tells, after the step, what the step compared.
void FindCandidatesOfCell(const DemoState& s, int stage, int x, int y, int value, int vx, int vy, ScanCandidates& out);
