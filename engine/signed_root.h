#pragma once

#include <cmath>

// The signed, rounded length of a signed squared length. The precision of each
// step is deliberate: single-precision input and root, half added in double.
inline int SignedRoot(int d)
{
    const float magnitude = static_cast<float>(d >= 0 ? d : -d);
    const float root = static_cast<float>(std::sqrt(static_cast<double>(magnitude)));
    const int rounded = static_cast<int>(static_cast<double>(root) + 0.5);
    return d >= 0 ? rounded : -rounded;
}
