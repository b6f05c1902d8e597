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
    int* array = new (std::nothrow) int[static_cast<size_t>(count)];
    if (array)
        PreferHugePages(array, static_cast<size_t>(count) * sizeof(int));
    return array;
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
    array = nullptr;
    array = AllocateGridArray(count);
}

void InstallGreyGrid(DemoState& s, int width, int height, int* levels)
{
    const long long cells = static_cast<long long>(width) * height;
    const auto [lowest, highest] = std::minmax_element(levels, levels + cells);
    s.greyMin = *lowest;
    s.greyMax = *highest;
    s.gridWidth = width;
    s.gridHeight = height;
    s.inputPattern = BlankInput;
    delete[] s.greyImage;
    s.greyImage = levels;
    ++s.gridRevision;
}

void InstallGreyGrid(DemoState& s, int width, int height, const std::vector<int>& levels)
{
    int* copy = AllocateGridArray(static_cast<long long>(levels.size()));
    std::copy(levels.begin(), levels.end(), copy);
    InstallGreyGrid(s, width, height, copy);
}

void InstallGreyGrid(int width, int height, int* levels) { InstallGreyGrid(theDemo, width, height, levels); }

void InstallGreyGrid(int width, int height, const std::vector<int>& levels)
{
    InstallGreyGrid(theDemo, width, height, levels);
}

EngineSnapshot TakeSnapshot(const DemoState& s, bool withOffsets)
{
    const std::size_t cells = static_cast<size_t>(s.gridWidth) * s.gridHeight;
    EngineSnapshot snapshot;
    snapshot.distances.assign(s.distanceMap, s.distanceMap + cells);
    if (withOffsets)
        snapshot.offsets.assign(s.offsetMap, s.offsetMap + 2 * cells);
    snapshot.scanX = s.scanX;
    snapshot.scanY = s.scanY;
    snapshot.stage = s.stage;
    return snapshot;
}

EngineSnapshot TakeSnapshot(bool withOffsets) { return TakeSnapshot(theDemo, withOffsets); }

void RestoreSnapshot(DemoState& s, const EngineSnapshot& snapshot)
{
    std::copy(snapshot.distances.begin(), snapshot.distances.end(), s.distanceMap);
    std::copy(snapshot.offsets.begin(), snapshot.offsets.end(), s.offsetMap);
    s.scanX = snapshot.scanX;
    s.scanY = snapshot.scanY;
    s.stage = snapshot.stage;
}

void GreyLevelsOfPixels(const unsigned char* pixels, int width, int height, int bytesPerPixel, int* grey)
{
    for (int y = 0; y < height; ++y)
    {
        const unsigned char* pixel = pixels + static_cast<long long>(bytesPerPixel) * width * y;
        int* row = grey + static_cast<long long>(width) * y;
        for (int x = 0; x < width; ++x, pixel += bytesPerPixel)
        {
            const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            row[x] = border ? 0 : (pixel[0] + pixel[1] + pixel[2]) / 3;
        }
    }
}

int PictureThreshold(int greyMin, int greyMax) { return (greyMin + greyMax) / 2; }
