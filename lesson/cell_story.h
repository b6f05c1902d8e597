#pragma once

#include "scan_candidates.h"

#include <string>
#include <vector>

class Timeline;

// The kinds of step that change a cell.
enum class ChangeKind
{
    Seeding, // the whole grid seeded from the signs
    Scan,    // the cell took a neighbour's candidate
    Roots,   // Euclidean: the squared length became a length
    Border,  // the border ring filled from its inner neighbours
};

// One step that changed the cell.
struct CellChange
{
    long step = 0; // the step count it reached: the change is that step's work
    int stage = 0; // `stage` when the step began
    ChangeKind kind = ChangeKind::Seeding;
    int before = 0, after = 0;
    int beforeVx = 0, beforeVy = 0, afterVx = 0, afterVy = 0; // Euclidean only
    Candidate winner; // a scan change: the candidate it took
    int fromX = -1, fromY = -1; // where the value came from; -1 for the seeding
};

// One link of the chain that a finished cell's value came through: the cell,
// the value it held when it handed the value on (for the first link, its final
// value), and how it got it from the next link's cell. The last link is where
// the value started: an edge cell's seed, or a far seed when no edge reached it.
struct ChainLink
{
    int x = 0, y = 0;
    int value = 0;
    int vx = 0, vy = 0; // Euclidean only
    ChangeKind kind = ChangeKind::Seeding;
    int added = 0; // value minus the next link's value (weight or increment, signed), 0 for the seed
    int deltaX = 0, deltaY = 0; // the step from the next link's cell, tenths
    // The mended 8-point rule built it from the next link's magnitude, the
    // next link lying across the edge: `added` is then value minus that
    // magnitude with the cell's sign.
    bool fromMagnitude = false;
};

struct CellStory
{
    int x = 0, y = 0;
    bool euclidean = false;
    std::vector<CellChange> changes;
    std::vector<ChainLink> chain; // from the cell's final value back to its seed
    bool reachesEdge = false;     // the chain starts at an edge cell
    int directSteps = 0;   // weighted family: the chain's weights as direct steps
    int diagonalSteps = 0; // ... and as diagonal ones
    int knightMoves = 0;   // ... and as knight's moves (a 5 x 5 chamfer mask)
    bool knightMask = false; // the chain ran over a 5 x 5 mask, which has knight's moves
};

// Replays the timeline's transform from the reset to the end (coming back to
// where it was) and tells what happened to cell (x, y), which must be in the
// grid, and where its final value came from.
CellStory TellCellStory(Timeline& timeline, int x, int y);

// For every cell, row-major, the edge cell whose seed the cell's final value
// came through by the chain TellCellStory tells (as its index), or -1 when
// the chain starts at a far seed or the seeding has not happened. One replay
// of the timeline for the whole grid.
std::vector<int> ChainEdgeCells(Timeline& timeline);

// What did the work of a change, in words: "seeding", the stage's name,
// "square roots" or "border pass".
std::string ChangeLabel(const CellChange& change, int transformType);

// The chain's arithmetic in one line, the sum of its steps from the seed up
// to the value it reaches (for the Euclidean transforms, the squared length
// before the square roots): "43 = -5 + 14 + 14 + 10 + 10"; a chamfer mask's
// in its half steps. Where the mended rule took a neighbour's magnitude from
// across the edge, the sum starts from that magnitude: "55 = |-25| + 30".
// The story must have a chain.
std::string ChainSum(const CellStory& story);

// The weighted chain's steps in words, each count with its noun in the right
// number: "2 direct and 1 diagonal step" reads wrong, so the nouns are
// given apart when the numbers differ: "2 direct steps and 1 diagonal step".
// A 5 x 5 mask's chain counts its knight's moves too: "2 direct steps,
// 1 diagonal step and 1 knight's move".
std::string ChainStepCounts(const CellStory& story);

// True for a value no edge has reached: the large value, or, while the
// Euclidean cells hold squared lengths (`squared`), a far seed's vector moved
// on, longer than any distance within a width x height grid.
bool IsFarValue(int value, bool squared, int width, int height);
