#pragma once

#include <vector>

// What a finished or interrupted transform leaves in theDemo, for comparing
// two ways of running it.
struct GridSnapshot
{
    std::vector<int> values;
    std::vector<int> vectors; // empty for the weighted family, which never writes them
    int scanX = 0;
    int scanY = 0;
    int stage = 0;
};

GridSnapshot TakeSnapshot(bool withVectors);

// Stops the fuzzer, naming `what` and the first difference, unless the two
// snapshots are the same.
void CheckSameState(const GridSnapshot& expected, const GridSnapshot& actual, const char* what);
