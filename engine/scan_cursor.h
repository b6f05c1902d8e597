#pragma once

#include "demo_state.h"

// How a single step moves the scan position, the same in both families: the
// two stages before the scans, and the walk along the rows of the interior
// (columns 1 to W - 2, rows 1 to H - 2).

// Seeding, then the scan put on the first interior cell. Returns false, doing
// nothing, for any other stage.
template <typename Seed>
bool StepBeforeScans(DemoState& s, Seed seed)
{
    switch (s.stage)
    {
    case ResetStage:
        seed(s);
        s.scanX = 0;
        s.scanY = 0;
        s.stage = SeededStage;
        return true;
    case SeededStage:
        s.scanX = 1;
        s.scanY = 1;
        s.stage = FirstScanStage;
        return true;
    default:
        return false;
    }
}

// One cell right or left; true when that leaves the row's interior, the scan
// then standing on the row's last interior cell in that direction.
inline bool MovedOffRowRight(DemoState& s)
{
    if (++s.scanX < s.gridWidth - 1)
        return false;
    s.scanX = s.gridWidth - 2;
    return true;
}

inline bool MovedOffRowLeft(DemoState& s)
{
    if (--s.scanX > 0)
        return false;
    s.scanX = 1;
    return true;
}

// On to the next row down, at its first cell from `x`; true when there is
// none, the scan then standing on the last interior cell of the grid.
inline bool MovedOffGridDown(DemoState& s, int x)
{
    s.scanX = x;
    if (++s.scanY < s.gridHeight - 1)
        return false;
    s.scanX = s.gridWidth - 2;
    s.scanY = s.gridHeight - 2;
    return true;
}

// On to the next row up, at its right end; true when there is none (the scan
// then stands on the top border row).
inline bool MovedOffGridUp(DemoState& s)
{
    s.scanX = s.gridWidth - 2;
    return --s.scanY == 0;
}
