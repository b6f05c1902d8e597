// The exact signed distance of a picture-sized grid against one complete
// transform of the same grid, each as a user would wait for it: the exact map
// from the grey levels (thresholding included), the transform from
// ResetTransform in "Complete transform" mode. bench/compare.py runs the
// exact maps against OpenCV's exact mode.
#include "bench_grids.h"

#include "engine.h"
#include "exact_distance.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
const BenchGrid Grids[] = {{"disc", 4000, 3000}, {"noise", 4000, 3000}, {"circular", 400, 400}};

void TimeExact(benchmark::State& state, const BenchGrid& grid)
{
    BuildGrid(grid);
    // The map keeps its arrays from one run to the next, as the engine keeps
    // its maps while the grid's size stays.
    ExactDistanceMap map;
    for (auto _ : state)
    {
        ExactSignedDistance(grid.width, grid.height,
                            InsideCells(grid.width, grid.height, theDemo.greyImage, theDemo.threshold), map);
        benchmark::DoNotOptimize(map.tenths.data());
    }
    SetTimePerCell(state, grid);
    SetGridCounters(state, grid);
}

} // namespace

int main(int argc, char** argv)
{
    ApplyStartupValues();
    for (const BenchGrid& grid : Grids)
    {
        const std::string size = "/" + GridLabel(grid);
        benchmark::RegisterBenchmark(("exact" + size).c_str(), [grid](benchmark::State& state) {
            TimeExact(state, grid);
        })->Unit(benchmark::kMillisecond);
        for (const auto& [type, name] : {std::pair{ChamferTransform, "chamfer"}, {EuclideanChamfer, "euclidean8"}})
            benchmark::RegisterBenchmark(("complete/" + std::string(name) + size).c_str(),
                                         [grid, t = type](benchmark::State& state) { TimeCompleteRun(state, t, grid); })
                ->Unit(benchmark::kMillisecond);
    }
    return RunRegisteredBenchmarks(argc, argv);
}
