#pragma once

#include "euclidean.h"
#include "input_patterns.h"
#include "weighted.h"

// The settings' choices: one row per transform, input pattern and demo mode,
// in the order of the window's choices, which is also the value the demo
// state stores. The window, the grid tool, the tests and the browser edition
// read labels, command-line names and summaries here and nowhere else.

// Values of `transformType`: rows of Transforms.
enum TransformTypeValue { CityBlockTransform = 0, ChamferTransform = 1, EuclideanCityBlock = 2, EuclideanChamfer = 3 };

struct TransformChoice
{
    const char* label;   // in the transform choice
    const char* keyword; // on the grid tool's command line
    const char* summary; // the status line after a run in "Complete transform"
    const TransformFamily* family;
    bool diagonals; // reads the diagonal neighbours of each mask as well
};

inline constexpr TransformChoice Transforms[] = {
    {"City block transform", "cityblock", "Signed weighted distance transform using the city-block metric",
     &WeightedFamily, false},
    {"Chamfer transform", "chamfer", "Signed weighted distance transform using the chamfer metric", &WeightedFamily,
     true},
    {"Euclidean city block", "euclidean4", "Signed 4-point (city-block) Euclidean distance transform",
     &EuclideanFamily, false},
    {"Euclidean chamfer", "euclidean8", "Signed 8-point (chamfer) Euclidean distance transform", &EuclideanFamily,
     true},
};
inline constexpr int TransformCount = sizeof Transforms / sizeof Transforms[0];

// Values of `inputPattern`: rows of Inputs.
enum InputPatternValue { BlankInput = 0, CircularInput = 1, RectangularInput = 2, SinglePixelInput = 3 };

struct InputChoice
{
    const char* label;
    const char* keyword;
    // Grey level of interior cell (x, y) of a W x H grid.
    int (*value)(int x, int y, int W, int H);
};

inline constexpr InputChoice Inputs[] = {
    {"Blank (use mouse to draw)", "blank", BlankValue},
    {"Circular function", "circular", CircularValue},
    {"Rectangular function", "rectangular", RectangularValue},
    {"Single pixel", "pixel", SinglePixelValue},
};
inline constexpr int InputCount = sizeof Inputs / sizeof Inputs[0];

// Values of `demoMode`: rows of DemoModes.
enum DemoModeValue { CompleteTransform = 0, SingleStepDemo = 1, AnimatedDemo = 2 };

struct DemoModeChoice
{
    const char* label;
    const char* keyword;
};

inline constexpr DemoModeChoice DemoModes[] = {
    {"Complete transform", "complete"},
    {"Single step demo", "step"},
    {"Animated demo", "animated"},
};
inline constexpr int DemoModeCount = sizeof DemoModes / sizeof DemoModes[0];

// The questions about a `stage` whose answer depends on the family.

constexpr const TransformFamily& FamilyOf(int transformType) { return *Transforms[transformType].family; }

constexpr bool IsEuclidean(int transformType) { return FamilyOf(transformType).carriesVectors; }

constexpr bool UsesDiagonals(int transformType) { return Transforms[transformType].diagonals; }

constexpr int CompleteStage(int transformType) { return FamilyOf(transformType).completeStage; }

// A stage that works one cell per step, at (scanX, scanY).
constexpr bool IsScanStage(int transformType, int stage) { return FamilyOf(transformType).isScanStage(stage); }

// The cells the step at `stage` compares the scan cell with, in the order it
// tries them, as many as the transform reads.
struct ScanNeighbours
{
    const Neighbour* cells;
    int count;

    const Neighbour* begin() const { return cells; }
    const Neighbour* end() const { return cells + count; }
};

constexpr ScanNeighbours ComparedNeighbours(int transformType, int stage)
{
    const ScanMask mask = FamilyOf(transformType).maskOfStage(stage);
    return {mask.cells, mask.CountFor(UsesDiagonals(transformType))};
}

// What the transform has done at `stage`, or null for a stage it never has.
constexpr const char* StageName(int transformType, int stage) { return FamilyOf(transformType).stageName(stage); }
