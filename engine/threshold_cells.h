#pragma once

// The reset's split of the grey levels: 1 for a cell above the threshold
// (inside), -1 for the others.
inline void ThresholdCells(const int* grey, int threshold, int* out, long long count)
{
    for (long long i = 0; i < count; ++i)
        out[i] = grey[i] > threshold ? 1 : -1;
}
