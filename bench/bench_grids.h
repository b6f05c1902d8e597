#pragma once

#include <string>

namespace benchmark
{
class State;
}

// The inputs the benchmarks time the engine on. Each builder sets the grid
// size, `greyImage` and `threshold` of `theDemo`; bench/compare.py builds the
// same thresholded grids for the reference transforms.
struct BenchGrid
{
    std::string name; // "circular", "noise" or "disc"
    int width, height;
};

// The built-in circular function, threshold 70.
void BuildCircularGrid(int width, int height);

// Grey levels 0 to 100 from a hash of each interior cell's index, threshold 50,
// so about half the cells are inside and edges are everywhere.
void BuildNoiseGrid(int width, int height);

// Grey 100 inside the disc of radius 0.35 x the smaller side around the grid's
// centre, 0 elsewhere; threshold 70.
void BuildDiscGrid(int width, int height);

void BuildGrid(const BenchGrid& grid);

// How many cells have a grey level above the threshold, and the sum of their
// indices, for checking that another program built the same grid.
long long CountInsideCells();
long long SumInsideIndices();

// What compare.py checks against the grids it builds itself: the cells, and
// the count and index sum of the inside ones.
void SetGridCounters(benchmark::State& state, const BenchGrid& grid);

// The counter "time_per_cell": seconds of CPU time per cell of `grid` and
// iteration, shown as ns and read by compare.py. CPU time rather than wall
// time, so that other work on the machine counts less.
void SetTimePerCell(benchmark::State& state, const BenchGrid& grid);

// Times ResetTransform of transform `type` in "Complete transform" mode:
// thresholding, allocation and the whole transform, which is what a user
// waits for after a change. The grid is built once, outside the timed loop;
// sets time_per_cell.
void TimeCompleteRun(benchmark::State& state, int type, const BenchGrid& grid);

// "name/WxH" of `grid`, the tail of every benchmark's name on it.
std::string GridLabel(const BenchGrid& grid);

// Runs the benchmarks registered so far with the command line's options, as
// BENCHMARK_MAIN would; 1 for an option it does not know.
int RunRegisteredBenchmarks(int argc, char** argv);
