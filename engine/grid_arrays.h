#pragma once

// Allocation of the grid arrays. The byte count must fit in 32 bits; that also
// keeps every index of the arrays within a signed 32-bit int.

// Returns a new array of `count` ints, or null when the byte count does not fit
// in 32 bits or the memory is not there.
int* TryAllocateGridArray(long long count);

// As above, but a failure ends the process with exit status 1: the engine has
// no partial state worth keeping.
int* AllocateGridArray(long long count);

// Replaces `*array` by a new array of `count` ints: the old one is released
// first, as the state owns one array per field.
void ReplaceGridArray(int*& array, long long count);
