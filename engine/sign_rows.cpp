/*
 * Turns a scanned row's keys back into signed values in place: key 5 under mask -1 becomes -5.
 */
#include "sign_rows.h"

#include "sign_mask.h"
#include "vector_clones.h"

DERVANEL_VECTOR_CLONES void RestoreSigns(int* __restrict values, const int* __restrict masks, int low, int high)
{
    for (int x = low; x <= high; ++x)
        values[x] = ApplySign(values[x], masks[x]);
}
