#pragma once

#include <vector>

// A copy of what a transform leaves in theDemo: its maps, scan position and
// stage, for comparing two ways of running it.
struct EngineSnapshot
{
    std::vector<int> distances;
    std::vector<int> offsets; // left empty unless asked for: the weighted family never writes them
    int scanX = 0;
    int scanY = 0;
    int stage = 0;

    bool operator==(const EngineSnapshot& other) const
    {
        return distances == other.distances && offsets == other.offsets && scanX == other.scanX &&
               scanY == other.scanY && stage == other.stage;
    }
};

EngineSnapshot TakeSnapshot(bool withOffsets);
