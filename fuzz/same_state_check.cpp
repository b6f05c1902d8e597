/*
 * Compares two EngineSnapshot values with their own equality operator and, when they differ,
 * prints what it can locate to stderr before handing over to FuzzFailure. The array reports take
 * the grid width from theDemo, so it must still have the width of the snapshots.
 */
#include "same_state_check.h"

#include "demo_state.h"
#include "fuzz_check.h"

#include <cstdio>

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
        const int cell = static_cast<int>(i) / perCell;
        std::fprintf(stderr, "%s differs at cell (%d, %d)%s: %d, expected %d\n", name, cell % W, cell / W,
                     perCell == 2 ? (i % 2 ? " y" : " x") : "", actual[i], expected[i]);
        return;
    }
    // Reached only when the shared length matches throughout, so a size mismatch is not reported
    // on top of a differing value.
    if (expected.size() != actual.size())
        std::fprintf(stderr, "%s has %zu values, expected %zu\n", name, actual.size(), expected.size());
}
} // namespace

void CheckSameState(const EngineSnapshot& expected, const EngineSnapshot& actual, const char* what)
{
    if (expected == actual)
        return;
    ReportArray("distanceMap", expected.distances, actual.distances, 1);
    ReportArray("offsetMap", expected.offsets, actual.offsets, 2);
    // Printed whichever field differed, because ReportArray stays silent when only the scan
    // position or stage is different.
    std::fprintf(stderr, "scan (%d, %d) stage %d, expected (%d, %d) stage %d\n", actual.scanX, actual.scanY,
                 actual.stage, expected.scanX, expected.scanY, expected.stage);
    FuzzFailure(__FILE__, __LINE__, what);
}
