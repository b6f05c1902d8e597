// Times ResetTransform in "Complete transform" mode: thresholding, allocation
// and the whole transform, which is what a user waits for after a change. The
// grey input is built once per benchmark, outside the timed loop.
#include "bench_grids.h"

#include "engine.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
const BenchGrid Grids[] = {
    {"circular", 15, 15}, {"circular", 100, 100}, {"circular", 400, 400},
    {"noise", 400, 400},  {"disc", 4000, 3000},
};

// The machine's copy bandwidth over as many bytes as a picture-sized
// Euclidean transform keeps (grey levels, distances and two offsets per cell),
// the floor against which its time per cell is read.
void TimeCopy(benchmark::State& state, const BenchGrid& grid)
{
    const size_t bytes = static_cast<size_t>(grid.width) * grid.height * 4 * sizeof(int);
    std::vector<char> from(bytes, 1), to(bytes, 0);
    for (auto _ : state)
    {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
} // namespace

int main(int argc, char** argv)
{
    ApplyStartupValues();
    for (const BenchGrid& grid : Grids)
        for (int type = 0; type < TransformCount; ++type)
        {
            const std::string name = std::string("complete/") + Transforms[type].keyword + "/" + GridLabel(grid);
            benchmark::RegisterBenchmark(name.c_str(), [type, grid](benchmark::State& state) {
                TimeCompleteRun(state, type, grid);
                SetGridCounters(state, grid);
            })
                ->Unit(grid.width * grid.height > 1000000 ? benchmark::kMillisecond : benchmark::kMicrosecond);
        }
    // Chamfer masks of the user's own beside the 10/14 chamfer above (the
    // goal: a 5 x 5 mask within twice its time), and the mended 8-point rule
    // beside the defined one; not among the figures compare.py reads.
    const MaskWeights masks[] = {{3, 4, 0}, {10, 14, 0}, {5, 7, 11}};
    for (const BenchGrid& grid : {Grids[3], Grids[4]})
    {
        for (const MaskWeights& mask : masks)
        {
            const std::string name = "mask/" + std::to_string(mask.direct) + "-" + std::to_string(mask.diagonal) +
                                     (mask.knight ? "-" + std::to_string(mask.knight) : "") + "/" + grid.name +
                                     "/" + std::to_string(grid.width) + "x" + std::to_string(grid.height);
            benchmark::RegisterBenchmark(name.c_str(), [mask, grid](benchmark::State& state) {
                theDemo.mask = mask;
                TimeCompleteRun(state, ChamferTransform, grid);
                theDemo.mask = {};
            })->Unit(grid.width * grid.height > 1000000 ? benchmark::kMillisecond : benchmark::kMicrosecond);
        }
        const std::string name = "mended/euclidean8-mended/" + grid.name + "/" + std::to_string(grid.width) + "x" +
                                 std::to_string(grid.height);
        benchmark::RegisterBenchmark(name.c_str(), [grid](benchmark::State& state) {
            theDemo.mendedDiagonals = true;
            TimeCompleteRun(state, EuclideanChamfer, grid);
            theDemo.mendedDiagonals = false;
        })->Unit(grid.width * grid.height > 1000000 ? benchmark::kMillisecond : benchmark::kMicrosecond);
    }
    const BenchGrid picture = Grids[std::size(Grids) - 1];
    benchmark::RegisterBenchmark("copy/16_bytes_per_cell/4000x3000", [picture](benchmark::State& state) {
        TimeCopy(state, picture);
    })->Unit(benchmark::kMillisecond);
    return RunRegisteredBenchmarks(argc, argv);
}
