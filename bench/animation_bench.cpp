// Times dervanel-grid's pictures: one --render of the view, and --animate of a
// whole demo (counting, palette pass and writing), into a scratch file. Needs
// no display. Peak memory is reported by the system, e.g.
//   /usr/bin/time -f '%M KB' build/bench/animation_bench
#include "grid_options.h"
#include "grid_run.h"
#include "gif_animation.h"
#include "picture_output.h"

#include <benchmark/benchmark.h>

#include <wx/init.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
std::string ScratchFile(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("dervanel-bench-") + name)).string();
}

// A 15 x 15 chamfer demo at 400 x 400 pixels, the case the guide animates.
void BM_AnimateChamferDemo(benchmark::State& state)
{
    GridOptions options;
    options.animateFile = ScratchFile("demo.gif");
    options.viewWidth = options.viewHeight = static_cast<int>(state.range(0));
    std::string error;
    for (auto _ : state)
        if (!AnimateDemoFile(options, nullptr, error))
            state.SkipWithError(error.c_str());
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(*options.animateFile)) / 1e6;
    std::remove(options.animateFile->c_str());
}
BENCHMARK(BM_AnimateChamferDemo)->Arg(400)->Unit(benchmark::kMillisecond);

// The finished transform of a grid of the given side, rendered at 600 x 600.
void BM_RenderView(benchmark::State& state)
{
    GridOptions options;
    options.gridWidth = options.gridHeight = static_cast<int>(state.range(0));
    options.renderFile = ScratchFile("view.png");
    RunGridEngine(options, nullptr);
    std::string error;
    for (auto _ : state)
        if (!RenderViewFile(options, std::nullopt, error))
            state.SkipWithError(error.c_str());
    std::remove(options.renderFile->c_str());
}
BENCHMARK(BM_RenderView)->Arg(15)->Arg(400)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    const wxInitializer toolkit;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
