#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One fuzzed engine run: a grid and settings wider than the controls allow
// (sides from 3, thresholds and grey levels up to 255), within what the state
// promises the engine: a zero border and a non-negative threshold.
struct EngineCase
{
    int width = 3;
    int height = 3;
    int threshold = 0;
    int transformType = 0;
    int demoMode = 1;          // the demo mode that steps the transform
    int stepsBeforeSwitch = 0; // demo steps before switching to "Complete transform"
    int pattern = -1;          // a built-in pattern, or -1 for `interior`
    std::vector<int> interior; // (width - 2) x (height - 2) grey levels, row-major
};

// Byte layout: width, height, grey range (even 0..100, odd 0..255), threshold,
// transform type, demo mode, two bytes of the switch step, input source
// (0 to 3 a built-in pattern, else the grey levels that follow, one per byte).
EngineCase ReadEngineCase(const uint8_t* data, size_t size);

// Step calls from a reset to the complete stage.
int CallsToComplete(const EngineCase& c);

// Writes the case into theDemo (settings, sizes, a greyImage of the new size
// with a zero border) and resets the transform in `demoMode`.
void StartEngineCase(const EngineCase& c, int demoMode);
