#pragma once

#include "choices.h"

// The one record of everything the demonstration knows: drawing-area size,
// grid size, the three grid arrays, the scan position and stage of the
// transform in progress, and the user's settings. Every part of the program
// reads and writes the fields of `theDemo` directly, on the GUI thread.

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
    int stage; // the transform's progress: Weighted::Stage or Euclidean::Stage
    int threshold;
    int greyMax;
    int greyMin;
    int demoSpeed;
    int demoMode;      // a DemoModeValue
    int inputPattern;  // an InputPatternValue
    int transformType; // a TransformTypeValue
};

extern DemoState theDemo;

// Writes the start-up values of the settings and sizes; the arrays stay as they
// are (null at start-up). `stage`, `greyMin` and `greyMax` are left for
// MakeInputImage and ResetTransform.
void ApplyStartupValues();
