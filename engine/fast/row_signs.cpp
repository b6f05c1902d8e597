/*
 * Negates keys in place where the mask is -1.
 */
#include "row_signs.h"

DERVANEL_VECTOR_CLONES void RestoreSigns(int* __restrict values, const int* __restrict masks, int low, int high)
{
    // Mask -1 turns 5 into -6 + 1 = -5.
    for (int x = low; x <= high; ++x)
        values[x] = ApplySign(values[x], masks[x]);
}
