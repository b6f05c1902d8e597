#pragma once

#include "demo.h"

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// The grids the complete run is checked on: the engine's own tests
// (complete_run_test.cpp) and the table of expected states the browser
// edition's core replays (tests/web/complete_run_table.cpp) both take them
// from here.

enum class Grey
{
    Pattern,
    Noise, // random levels 0 to 100 inside a zero border
    // Random levels 0 to 255 everywhere: a bright border cell breaks the rule
    // that the border is outside, which the complete run must follow too.
    PictureNoise,
};

struct GridCase
{
    int width, height, pattern, threshold;
    Grey grey = Grey::Pattern;
    // Set as the slider does, after the pattern, so that 100 stays 100.
    bool thresholdAfterPattern = false;
};

std::vector<GridCase> CompleteRunGrids();

std::string Describe(const GridCase& c);
inline void PrintTo(const GridCase& c, std::ostream* os) { *os << Describe(c); }

// The case's grey levels, row-major: its pattern, or noise from a seed of its size.
std::vector<int> GreyLevels(const GridCase& c);

// A demo of the case's grid under `transformType`, reset in `mode`; `adjust`
// sets whatever else a test varies (a mask, a rule) before the input is made.
Demo CaseDemo(const GridCase& c, int transformType, int mode, const std::function<void(DemoState&)>& adjust = {});

// The threshold its transform splits at: the pattern brings one outside 0 to
// 99 back to 70 unless the slider sets it afterwards.
int EffectiveThreshold(const GridCase& c);

// Numbers of steps after which to switch to a complete run, given the stage
// before each step of a demo: the first, second, middle and last call of
// every stage, and the start of a stage's first rows.
std::set<int> SwitchPoints(const std::vector<int>& stages);
