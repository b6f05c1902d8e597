/*
 * Finds Euclidean cells whose stored value is not the length of their stored vector, and explains
 * in words how such a cell came by its value. The check runs on a VectorMaps view, which MapsOf
 * fills with pointers into a demo's own arrays, so the view copies nothing and holds only as long
 * as those arrays do. MismatchText repeats the check for one cell, then searches the cell's story
 * for the scan change responsible.
 */
#include "vector_mismatch.h"

#include "choices.h"
#include "euclidean.h"
#include "language.h"
#include "scan_candidates.h"
#include "unit_texts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
// Widened before multiplying, so that the squares and their sum are not computed in int.
long long SquaredLength(int vx, int vy) { return static_cast<long long>(vx) * vx + static_cast<long long>(vy) * vy; }

// The value a cell holding vector (vx, vy) would have at `stage`, as a magnitude.
long long LengthAt(int stage, int vx, int vy)
{
    const long long squared = SquaredLength(vx, vy);
    // The map holds squared lengths at some stages and plain lengths at others, so the vector's
    // squared length is brought to the form the value has at this stage before the two are
    // compared.
    return Euclidean::HoldsSquaredLengths(stage) ? squared : std::abs(SignedRoot(static_cast<int>(squared)));
}

// "0.9 px": a magnitude at `stage` in pixels.
std::string PixelsAt(int stage, long long magnitude)
{
    // A magnitude of 225 in a squared stage and one of 15 in a later stage both come out as 1.5
    // px.
    const double tenths = Euclidean::HoldsSquaredLengths(stage) ? std::sqrt(static_cast<double>(magnitude))
                                                                 : static_cast<double>(magnitude);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", tenths / PixelStep);
    return Filled("%s px", {LocalNumber(text)});
}
} // namespace

VectorMaps MapsOf(const DemoState& s)
{
    return {s.transformType, s.stage, s.gridWidth, s.gridHeight, s.distanceMap, s.offsetMap};
}

bool ValueDiffersFromVector(const VectorMaps& m, int x, int y)
{
    // Must come before the offsets are read: there may be none before the seeding.
    if (!IsEuclidean(m.transformType) || m.stage < SeededStage || !m.offsets || !m.values)
        return false;
    // Besides leaving out the border ring, this keeps the index below within the maps for
    // coordinates outside the grid.
    if (x <= 0 || y <= 0 || x >= m.width - 1 || y >= m.height - 1)
        return false;
    const long i = static_cast<long>(y) * m.width + x;
    const int value = m.values[i];
    if (UnitText::IsFar(value))
        return false;
    // Each cell has two ints in the offsets, x then y. In a squared stage, vector (10, 10) has
    // squared length 200, so a value of -200 agrees with it and 220 does not; the sign is ignored.
    return std::llabs(value) != LengthAt(m.stage, m.offsets[2 * i], m.offsets[2 * i + 1]);
}

bool ValueDiffersFromVector(const DemoState& s, int x, int y) { return ValueDiffersFromVector(MapsOf(s), x, y); }

long CountValueMismatches(const VectorMaps& m)
{
    long count = 0;
    for (int y = 1; y < m.height - 1; ++y)
        for (int x = 1; x < m.width - 1; ++x)
            count += ValueDiffersFromVector(m, x, y);
    return count;
}

std::string MismatchText(const DemoState& s, const CellStory& story, long reached)
{
    // Returning here also guarantees that the offsets exist and the cell is an interior one for
    // the reads that follow.
    if (!ValueDiffersFromVector(s, story.x, story.y))
        return "";
    const int i = story.y * s.gridWidth + story.x;
    const int vx = s.offsetMap[2 * i], vy = s.offsetMap[2 * i + 1];
    std::string text = Filled("Its value is not the length of its vector: %s against %s.",
                              {PixelsAt(s.stage, std::llabs(s.distanceMap[i])), PixelsAt(s.stage, LengthAt(s.stage, vx, vy))});
    // The last scan change that left the value apart from the vector's squared length.
    const CellChange* took = nullptr;
    // Each match replaces the one before it, so the latest in the story's order is kept; changes
    // after `reached` are ignored.
    for (const CellChange& c : story.changes)
        if (c.step <= reached && c.kind == ChangeKind::Scan && std::llabs(c.after) != SquaredLength(c.afterVx, c.afterVy))
            took = &c;
    if (!took)
        return text;
    const Candidate& w = took->winner;
    // Opposite signs mean that the neighbour lies on the other side of the edge from this cell.
    const bool across = (w.neighbourValue > 0) != (took->after > 0);
    const bool neighbourOff = std::llabs(w.neighbourValue) != SquaredLength(w.neighbourVx, w.neighbourVy);
    // Indexed by [across][neighbourOff]. All four sentences take the same five arguments in the
    // same order, so a single Filled call serves them.
    static const char* const tookIt[2][2] = {
        {"Step %s (%s) took it from the %s neighbour (%s, %s) by adding the increment to the value that cell held "
         "as it stood.",
         "Step %s (%s) took it from the %s neighbour (%s, %s) by adding the increment to the value that cell held "
         "as it stood, which was already not its vector's squared length."},
        {"Step %s (%s) took it from the %s neighbour (%s, %s), across the edge, by adding the increment to the value "
         "that cell held as it stood.",
         "Step %s (%s) took it from the %s neighbour (%s, %s), across the edge, by adding the increment to the value "
         "that cell held as it stood, which was already not its vector's squared length."}};
    text += " " + Filled(tookIt[across][neighbourOff],
                         {std::to_string(took->step), Translated(StageName(s.transformType, took->stage)),
                          Translated(NeighbourName(w.x - story.x, w.y - story.y)), std::to_string(w.x),
                          std::to_string(w.y)});
    text += " " + std::string(Translated("The transform is defined so; the window shows the same."));
    return text;
}
