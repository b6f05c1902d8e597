#pragma once

// The one record of everything the demonstration knows: drawing-area size,
// grid size, the three grid arrays, the scan position and stage of the
// transform in progress, and the user's settings. Every part of the program
// reads and writes the fields of `theDemo` directly, on the GUI thread.

// Magnitude of a cell that no distance has reached yet. 20000 tenths of a
// pixel squared, so the Euclidean far vector (20000, 0) and its value agree.
constexpr int LargeValue = 400000000;

struct DemoState
{
    int canvasWidth;
    int canvasHeight;
    int gridWidth;
    int gridHeight;
    int* greyImage;   // gridWidth x gridHeight grey levels, row-major
    int* distanceMap; // gridWidth x gridHeight signed values
    int* offsetMap;   // 2 x gridWidth x gridHeight vector components (Euclidean only)
    int scanX;
    int scanY;
    int stage;
    int threshold;
    int greyMax;
    int greyMin;
    int demoSpeed;
    int demoMode;
    int inputPattern;
    int transformType;
};

extern DemoState theDemo;

// Values of `demoMode`, in the order of the demo-mode choice.
enum DemoModeValue { CompleteTransform = 0, SingleStepDemo = 1, AnimatedDemo = 2 };

// Values of `inputPattern`, in the order of the input choice.
enum InputPatternValue { BlankInput = 0, CircularInput = 1, RectangularInput = 2, SinglePixelInput = 3 };

// Values of `transformType`, in the order of the transform choice. Types 0 and 1
// form the weighted family, 2 and 3 the Euclidean family.
enum TransformTypeValue { CityBlockTransform = 0, ChamferTransform = 1, EuclideanCityBlock = 2, EuclideanChamfer = 3 };

constexpr int WeightedCompleteStage = 6;
constexpr int EuclideanCompleteStage = 8;
// Stored by the view once it has shown a finished demo.
constexpr int ShownStage = 10;

inline bool IsEuclidean(int transformType) { return transformType >= EuclideanCityBlock; }

inline int CompleteStage(int transformType)
{
    return IsEuclidean(transformType) ? EuclideanCompleteStage : WeightedCompleteStage;
}

// Writes the start-up values of the settings and sizes; the arrays stay as they
// are (null at start-up). `stage`, `greyMin` and `greyMax` are left for
// MakeInputImage and ResetTransform.
void ApplyStartupValues();
