#pragma once

// The Euclidean transforms keep a vector to the nearest edge point and a
// value beside it. The scans add an increment to the value a neighbour holds
// as it stands; where that value was not its own vector's squared length (a
// diagonal neighbour across the edge, whose sign the 8-point rule does not
// take apart, or one that took such a value), the cell's value is not the
// length of its vector either. That is the transform as it is defined; the
// lessons name such cells and the step that made them.

#include "cell_story.h"
#include "demo_state.h"

#include <string>

// True when Euclidean cell (x, y) holds a value other than its vector's length
// (its squared length while the scans run). False for the weighted family,
// before the seeding, on the border ring (the border pass fills it by a rule
// of its own) and for a cell no distance has reached.
bool ValueDiffersFromVector(const DemoState& state, int x, int y);

// The maps it reads, wherever they are kept.
struct VectorMaps
{
    int transformType = 0, stage = 0, width = 0, height = 0;
    const int* values = nullptr;
    const int* offsets = nullptr; // null before the seeding
};
VectorMaps MapsOf(const DemoState& state);
bool ValueDiffersFromVector(const VectorMaps& maps, int x, int y);

// How many interior cells do.
long CountValueMismatches(const VectorMaps& maps);

// Why cell (x, y) holds such a value, naming the step that took it (the last
// change of its story up to step `reached`); empty when it holds its
// vector's length.
std::string MismatchText(const DemoState& state, const CellStory& story, long reached);
