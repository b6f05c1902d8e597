#pragma once

// The row kernels of both families work on values in key form (see
// sign_mask.h) and give each cell its sign back when a row is done.

// values[x] = its own magnitude with the sign `masks[x]` stands for, for x in
// low..high.
void RestoreSigns(int* __restrict values, const int* __restrict masks, int low, int high);
