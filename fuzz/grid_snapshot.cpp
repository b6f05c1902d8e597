/*
 * Copies the grid arrays, scan position and stage out of the global theDemo and compares two such
 * copies. Both runs being compared use that one global state, so each snapshot has to be taken
 * before the next run overwrites it. CheckSameState returns silently on a match; otherwise it
 * prints the differences before FuzzFailure. Cell coordinates are worked out from theDemo's width
 * at report time, so they fit only snapshots of a grid that wide.
 */
#include "grid_snapshot.h"

#include "demo_state.h"
#include "fuzz_check.h"

#include <cstdio>

GridSnapshot TakeSnapshot(bool withVectors)
{
    const DemoState& s = theDemo;
    const size_t cells = static_cast<size_t>(s.gridWidth) * s.gridHeight;
    GridSnapshot snapshot;
    snapshot.values.assign(s.distanceMap, s.distanceMap + cells);
    // Both sides of a comparison need the same choice here, since an empty array never equals a
    // filled one.
    if (withVectors)
        snapshot.vectors.assign(s.offsetMap, s.offsetMap + 2 * cells);
    snapshot.scanX = s.scanX;
    snapshot.scanY = s.scanY;
    snapshot.stage = s.stage;
    return snapshot;
}

namespace
{
// Reports the first index where two arrays differ, as a cell of the grid.
void ReportArray(const char* name, const std::vector<int>& expected, const std::vector<int>& actual, int perCell)
{
    const int W = theDemo.gridWidth;
    for (size_t i = 0; i < expected.size() && i < actual.size(); ++i)
    {
        if (expected[i] == actual[i])
            continue;
        // With perCell 2 and a width of 10, index 47 is cell 23, at (3, 2), and being odd it is
        // the y component.
        const int cell = static_cast<int>(i) / perCell;
        std::fprintf(stderr, "%s differs at cell (%d, %d)%s: %d, expected %d\n", name, cell % W, cell / W,
                     perCell == 2 ? (i % 2 ? " y" : " x") : "", actual[i], expected[i]);
        return;
    }
    if (expected.size() != actual.size())
        std::fprintf(stderr, "%s has %zu values, expected %zu\n", name, actual.size(), expected.size());
}
} // namespace

void CheckSameState(const GridSnapshot& expected, const GridSnapshot& actual, const char* what)
{
    if (expected.values == actual.values && expected.vectors == actual.vectors && expected.scanX == actual.scanX &&
        expected.scanY == actual.scanY && expected.stage == actual.stage)
        return;
    ReportArray("distanceMap", expected.values, actual.values, 1);
    ReportArray("offsetMap", expected.vectors, actual.vectors, 2);
    std::fprintf(stderr, "scan (%d, %d) stage %d, expected (%d, %d) stage %d\n", actual.scanX, actual.scanY,
                 actual.stage, expected.scanX, expected.scanY, expected.stage);
    FuzzFailure(__FILE__, __LINE__, what);
}
