/*
 * Puts reproducible input grids into the shared `theDemo` and times the engine on them. A builder
 * writes size, grey levels and threshold; a timed run then adds transform type and mode, and calls
 * ResetTransform in its loop. The inside counters read `theDemo` back, so they describe the grid
 * built last, while cell counts come from the BenchGrid passed in: both must be the same grid.
 */
#include "bench_grids.h"

#include "engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

namespace
{
// Both callers then write every cell, so the new array's contents do not matter.
void AllocateGrey(int width, int height)
{
    theDemo.gridWidth = width;
    theDemo.gridHeight = height;
    ReplaceGridArray(theDemo.greyImage, static_cast<long long>(width) * height);
}

bool IsBorder(int x, int y, int width, int height)
{
    return x == 0 || y == 0 || x == width - 1 || y == height - 1;
}

// A fixed integer hash rather than a library generator, so that numpy can
// reproduce the grid exactly.
int NoiseGrey(std::uint32_t index)
{
    // Unsigned products wrap modulo 2^32, and a reproduction must wrap the same way. Index 0
    // hashes to 0.
    std::uint32_t h = index * 2654435761u;
    h ^= h >> 16;
    h *= 2246822519u;
    h ^= h >> 13;
    // The remainder is 0 to 100; against threshold 50, the 50 values 51 to 100 are inside.
    return static_cast<int>(h % 101u);
}
} // namespace

void BuildCircularGrid(int width, int height)
{
    theDemo.gridWidth = width;
    theDemo.gridHeight = height;
    theDemo.inputPattern = CircularInput;
    theDemo.threshold = 70;
    MakeInputImage();
}

void BuildNoiseGrid(int width, int height)
{
    AllocateGrey(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::uint32_t i = static_cast<std::uint32_t>(x + width * y);
            theDemo.greyImage[i] = IsBorder(x, y, width, height) ? 0 : NoiseGrey(i);
        }
    theDemo.threshold = 50;
}

void BuildDiscGrid(int width, int height)
{
    AllocateGrey(width, height);
    const double radius = 0.35 * std::min(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Measured from the cell's centre: at 15 x 15 the radius is 5.25, so in the middle row
            // x = 12 (dx 5) is inside and x = 13 (dx 6) is not.
            const double dx = x + 0.5 - width / 2.0;
            const double dy = y + 0.5 - height / 2.0;
            const bool inside = dx * dx + dy * dy <= radius * radius;
            theDemo.greyImage[x + static_cast<long long>(width) * y] =
                inside && !IsBorder(x, y, width, height) ? 100 : 0;
        }
    theDemo.threshold = 70;
}

void BuildGrid(const BenchGrid& grid)
{
    // Any name other than the first two builds the disc.
    if (grid.name == "circular")
        BuildCircularGrid(grid.width, grid.height);
    else if (grid.name == "noise")
        BuildNoiseGrid(grid.width, grid.height);
    else
        BuildDiscGrid(grid.width, grid.height);
}

long long CountInsideCells()
{
    const long long cells = static_cast<long long>(theDemo.gridWidth) * theDemo.gridHeight;
    // A level equal to the threshold counts as outside.
    return std::count_if(theDemo.greyImage, theDemo.greyImage + cells,
                         [](int grey) { return grey > theDemo.threshold; });
}

long long SumInsideIndices()
{
    // Over 4000 x 3000 cells the indices can add up to about 7.2e13, hence 64 bits.
    const long long cells = static_cast<long long>(theDemo.gridWidth) * theDemo.gridHeight;
    long long sum = 0;
    for (long long i = 0; i < cells; ++i)
        if (theDemo.greyImage[i] > theDemo.threshold)
            sum += i;
    return sum;
}

void SetGridCounters(benchmark::State& state, const BenchGrid& grid)
{
    state.counters["cells"] = static_cast<double>(grid.width) * grid.height;
    state.counters["inside"] = static_cast<double>(CountInsideCells());
    state.counters["inside_index_sum"] = static_cast<double>(SumInsideIndices());
}

void SetTimePerCell(benchmark::State& state, const BenchGrid& grid)
{
    const double cells = static_cast<double>(grid.width) * grid.height;
    // The flags give CPU seconds / (cells x iterations): 1.2 s for 10 runs of 12,000,000 cells is
    // 10 ns.
    state.counters["time_per_cell"] =
        benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void TimeCompleteRun(benchmark::State& state, int type, const BenchGrid& grid)
{
    BuildGrid(grid);
    theDemo.transformType = type;
    theDemo.demoMode = CompleteTransform;
    for (auto _ : state)
    {
        ResetTransform();
        // Keeps the compiler from dropping the transform's writes as unused.
        benchmark::DoNotOptimize(theDemo.distanceMap);
        benchmark::ClobberMemory();
    }
    SetTimePerCell(state, grid);
}

std::string GridLabel(const BenchGrid& grid)
{
    return grid.name + "/" + std::to_string(grid.width) + "x" + std::to_string(grid.height);
}

int RunRegisteredBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the options it knows, so whatever is left is an error and nothing
    // runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
