#pragma once

#include <array>

// Asks the current GL context how it stores float colour components in an
// 8-bit channel: returns, for each level n, the smallest float that the
// driver stores as n or more. Draws into the lower left corner of the back
// buffer (16 x 16 pixels) and leaves the GL state as it found it.
std::array<float, 256> MeasureColourLevels();
