/*
 * Allocates the int arrays of the grid, with one size limit for all callers.
 */
#include "grid_arrays.h"

#include <cstdint>
#include <cstdlib>
#include <new>

int* TryAllocateGridArray(long long count)
{
    if (count < 0 || count > static_cast<long long>(UINT32_MAX / sizeof(int)))
        return nullptr;
    return new (std::nothrow) int[static_cast<size_t>(count)];
}

int* AllocateGridArray(long long count)
{
    int* array = TryAllocateGridArray(count);
    if (!array)
        std::exit(1);
    return array;
}

void ReplaceGridArray(int*& array, long long count)
{
    delete[] array;
    // std::exit still runs exit handlers, which must not find the released pointer here if the
    // allocation fails.
    array = nullptr;
    array = AllocateGridArray(count);
}
