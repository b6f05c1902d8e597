/*
 * Holds the shared theDemo and manages the memory and contents of a demo's grid: start-up values,
 * array allocation, installing grey levels, snapshots of a run, and turning pixels into grey
 * levels. The installing overloads all end in the one that takes a GreyRange, which takes over the
 * array and frees the previous one. The length of theDemo's grey array is recorded beside its
 * pointer in givenGrey, so code that replaces that array must go through the functions here for
 * GreyArrayCells to know its size.
 */
#include "demo_state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

DemoState theDemo;

// Sets sizes and settings only; the arrays and the stage stay as they were, so the sizes may not
// match the arrays until a new grid is made.
void ApplyStartupValues(DemoState& s)
{
    s.canvasWidth = 600;
    s.canvasHeight = 600;
    s.gridWidth = 15;
    s.gridHeight = 15;
    s.scanX = 0;
    s.scanY = 0;
    s.threshold = 70;
    s.demoSpeed = 1;
    s.demoMode = SingleStepDemo;
    s.transformType = ChamferTransform;
    s.inputPattern = CircularInput;
    s.mask = {};
    s.mendedDiagonals = false;
}

void ApplyStartupValues() { ApplyStartupValues(theDemo); }

namespace
{
// A large grid is touched page by page as soon as the transform runs; huge
// pages take one page fault per 2 MiB instead of one per 4 KiB, which on a
// picture-sized grid saves a third to a half of a complete run. Only a hint:
// without it nothing changes but the time.
void PreferHugePages([[maybe_unused]] int* array, [[maybe_unused]] size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr size_t HugePage = size_t{2} << 20;
    if (bytes < 2 * HugePage)
        return;
    // The start rounds up and the end down, so the hint covers only whole huge pages inside the
    // array: one at address 3 MiB, 5 MiB long, is advised from 4 to 8 MiB.
    const uintptr_t start = (reinterpret_cast<uintptr_t>(array) + HugePage - 1) & ~(HugePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(array) + bytes) & ~(HugePage - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}
} // namespace

int* TryAllocateGridArray(long long count)
{
    if (count < 0 || count > MaxGridArrayCount)
        return nullptr;
    // Running out of memory gives null instead of an exception, and the cells are left
    // uninitialised.
    int* array = new (std::nothrow) int[static_cast<size_t>(count)];
    if (array)
        PreferHugePages(array, static_cast<size_t>(count) * sizeof(int));
    return array;
}

int* AllocateGridArray(long long count)
{
    int* array = TryAllocateGridArray(count);
    // Callers need no null check: a count out of range or a failed allocation ends the process.
    if (!array)
        std::exit(1);
    return array;
}

namespace
{
// The grey array the engine last gave the state, and its length: the state's
// sizes can change before its arrays follow (a new size setting, the start-up
// values), so the length is kept with the array.
struct GivenArray
{
    const int* array = nullptr;
    long long count = 0;
} givenGrey;
} // namespace

void ReplaceGridArray(int*& array, long long count)
{
    // Freeing first avoids holding the old and new grids at once, so the old contents are lost.
    // The pointer is null while the allocation may still exit.
    delete[] array;
    array = nullptr;
    array = AllocateGridArray(count);
    // Comparing addresses tells theDemo's grey array from its maps and from other demos' arrays,
    // whose lengths are not recorded here.
    if (&array == &theDemo.greyImage)
        givenGrey = {array, count};
}

long long GreyArrayCells()
{
    // An array that did not come through these functions has no known length and counts as 0
    // cells.
    return theDemo.greyImage && theDemo.greyImage == givenGrey.array ? givenGrey.count : 0;
}

void InstallGreyGrid(DemoState& s, int width, int height, int* levels)
{
    const long long cells = static_cast<long long>(width) * height;
    // The grid needs at least one cell, because both iterators are dereferenced.
    const auto [lowest, highest] = std::minmax_element(levels, levels + cells);
    InstallGreyGrid(s, width, height, levels, {*lowest, *highest});
}

// Takes ownership of levels, which must come from new[]. The range is stored as given, and the
// distance and offset maps keep their old lengths.
void InstallGreyGrid(DemoState& s, int width, int height, int* levels, GreyRange range)
{
    s.greyMin = range.lowest;
    s.greyMax = range.highest;
    s.gridWidth = width;
    s.gridHeight = height;
    s.inputPattern = BlankInput;
    // An array edited in place can be installed again, and must not be freed then.
    if (s.greyImage != levels)
        delete[] s.greyImage;
    s.greyImage = levels;
    ++s.gridRevision;
    if (&s == &theDemo)
        givenGrey = {levels, static_cast<long long>(width) * height};
}

void InstallGreyGrid(DemoState& s, int width, int height, const std::vector<int>& levels)
{
    // The vector must hold width * height values: the copy is sized by the vector, but read by the
    // grid's sizes.
    int* copy = AllocateGridArray(static_cast<long long>(levels.size()));
    std::copy(levels.begin(), levels.end(), copy);
    InstallGreyGrid(s, width, height, copy);
}

void InstallGreyGrid(int width, int height, int* levels) { InstallGreyGrid(theDemo, width, height, levels); }

void InstallGreyGrid(int width, int height, int* levels, GreyRange range)
{
    InstallGreyGrid(theDemo, width, height, levels, range);
}

void InstallGreyGrid(int width, int height, const std::vector<int>& levels)
{
    InstallGreyGrid(theDemo, width, height, levels);
}

EngineSnapshot TakeSnapshot(const DemoState& s, bool withOffsets)
{
    const std::size_t cells = static_cast<size_t>(s.gridWidth) * s.gridHeight;
    EngineSnapshot snapshot;
    snapshot.distances.assign(s.distanceMap, s.distanceMap + cells);
    // Without offsets the vector stays empty, and restoring such a snapshot leaves the offset map
    // untouched.
    if (withOffsets)
        snapshot.offsets.assign(s.offsetMap, s.offsetMap + 2 * cells);
    snapshot.scanX = s.scanX;
    snapshot.scanY = s.scanY;
    snapshot.stage = s.stage;
    return snapshot;
}

EngineSnapshot TakeSnapshot(bool withOffsets) { return TakeSnapshot(theDemo, withOffsets); }

// A snapshot carries no grid size, so the maps must already be allocated and at least as long as
// its vectors.
void RestoreSnapshot(DemoState& s, const EngineSnapshot& snapshot)
{
    std::copy(snapshot.distances.begin(), snapshot.distances.end(), s.distanceMap);
    std::copy(snapshot.offsets.begin(), snapshot.offsets.end(), s.offsetMap);
    s.scanX = snapshot.scanX;
    s.scanY = snapshot.scanY;
    s.stage = snapshot.stage;
}

namespace
{
// The pixel's size a constant, so the row's loop vectorises.
template <int BytesPerPixel>
GreyRange GreyLevelsOf(const unsigned char* pixels, int width, int height, int* grey)
{
    // The border's zeros are levels too.
    int highest = 0;
    // A row without cells has no first or last cell to set to zero.
    if (width < 1)
        return {0, 0};
    for (int y = 0; y < height; ++y)
    {
        int* row = grey + static_cast<long long>(width) * y;
        if (y == 0 || y == height - 1)
        {
            std::fill(row, row + width, 0);
            continue;
        }
        const unsigned char* pixel = pixels + static_cast<long long>(BytesPerPixel) * width * y;
        row[0] = 0;
        for (int x = 1; x < width - 1; ++x)
        {
            const unsigned char* p = pixel + BytesPerPixel * x;
            // The mean truncates, so 10, 20 and 31 give 61 / 3 = 20. A fourth byte is skipped.
            const int level = (p[0] + p[1] + p[2]) / 3;
            row[x] = level;
            highest = std::max(highest, level);
        }
        row[width - 1] = 0;
    }
    return {0, highest};
}
} // namespace

GreyRange GreyLevelsOfPixels(const unsigned char* pixels, int width, int height, int bytesPerPixel, int* grey)
{
    // A pixel size other than 4 is read as 3 bytes.
    return bytesPerPixel == 4 ? GreyLevelsOf<4>(pixels, width, height, grey)
                              : GreyLevelsOf<3>(pixels, width, height, grey);
}

// Halfway between the extremes, rounded towards zero: 0 and 255 give 127.
int PictureThreshold(int greyMin, int greyMax) { return (greyMin + greyMax) / 2; }
