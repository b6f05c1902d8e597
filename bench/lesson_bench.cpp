// The lesson timeline on a 400 x 400 circular grid, the largest the size
// slider gives: going back one step and jumping, each at its worst (the
// step before a checkpoint, replayed from the checkpoint before), and
// building the timeline. The goal is under 50 ms for a step back or a jump.
#include "bench_grids.h"

#include "engine.h"
#include "timeline.h"

#include <benchmark/benchmark.h>

namespace
{
struct TransformName
{
    int type;
    const char* name;
};

constexpr TransformName Transforms[] = {
    {CityBlockTransform, "city_block"},
    {ChamferTransform, "chamfer"},
    {EuclideanCityBlock, "euclidean4"},
    {EuclideanChamfer, "euclidean8"},
};

constexpr int Side = 400;

void StartDemo(int type)
{
    BuildCircularGrid(Side, Side);
    theDemo.transformType = type;
    theDemo.demoMode = SingleStepDemo;
    ResetTransform();
}

void Report(benchmark::State& state, const Timeline& timeline)
{
    state.counters["steps"] = static_cast<double>(timeline.End());
    state.counters["checkpoint_MiB"] = static_cast<double>(timeline.CheckpointBytes()) / (1024.0 * 1024.0);
    // The three grid arrays: grey levels, distances and two offsets per cell.
    state.counters["grid_arrays_MiB"] = Side * Side * 4.0 * sizeof(int) / (1024.0 * 1024.0);
}

// Back from the half-way checkpoint: the step before it is replayed from the
// quarter-way one. The step forward again continues from the state reached.
void TimeStepBack(benchmark::State& state, int type)
{
    StartDemo(type);
    Timeline timeline;
    const long checkpoint = timeline.End() / 2;
    timeline.GoTo(checkpoint);
    for (auto _ : state)
    {
        timeline.StepBack();
        state.PauseTiming();
        timeline.StepForward();
        state.ResumeTiming();
    }
    Report(state, timeline);
}

// Two jumps in turn, each to the step before a checkpoint, so each restores
// the checkpoint before and replays all but one step of the stretch.
void TimeJump(benchmark::State& state, int type)
{
    StartDemo(type);
    Timeline timeline;
    const long targets[] = {timeline.End() / 2 - 1, timeline.End() * 3 / 4 - 1};
    int turn = 0;
    for (auto _ : state)
    {
        timeline.GoTo(targets[turn]);
        turn ^= 1;
    }
    Report(state, timeline);
}

void TimeBuild(benchmark::State& state, int type)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        StartDemo(type);
        state.ResumeTiming();
        Timeline timeline;
        benchmark::DoNotOptimize(timeline.End());
    }
}

const bool registered = [] {
    for (const TransformName& t : Transforms)
    {
        const std::string size = "/" + std::to_string(Side) + "x" + std::to_string(Side);
        benchmark::RegisterBenchmark(("step_back/" + std::string(t.name) + size).c_str(), TimeStepBack, t.type)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("jump/" + std::string(t.name) + size).c_str(), TimeJump, t.type)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("build/" + std::string(t.name) + size).c_str(), TimeBuild, t.type)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();
} // namespace

BENCHMARK_MAIN();
