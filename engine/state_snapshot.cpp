/*
 * Copies the global engine state into vectors the snapshot owns, so a later run that overwrites
 * the maps leaves it unchanged.
 */
#include "state_snapshot.h"

#include "demo_state.h"

#include <cstddef>

EngineSnapshot TakeSnapshot(bool withOffsets)
{
    const std::size_t cells = static_cast<size_t>(theDemo.gridWidth) * theDemo.gridHeight;
    EngineSnapshot snapshot;
    snapshot.distances.assign(theDemo.distanceMap, theDemo.distanceMap + cells);
    // Offsets take two ints per cell, hence the doubled length.
    if (withOffsets)
        snapshot.offsets.assign(theDemo.offsetMap, theDemo.offsetMap + 2 * cells);
    snapshot.scanX = theDemo.scanX;
    snapshot.scanY = theDemo.scanY;
    snapshot.stage = theDemo.stage;
    return snapshot;
}
