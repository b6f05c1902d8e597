#pragma once

#include <string>
#include <vector>

// What a PNM case should give: refused, or a picture of this size whose pixels
// have these red, green and blue levels (three values a pixel).
struct PnmOutcome
{
    bool loads = false;
    int width = 0, height = 0;
    std::vector<int> rgb;
};

inline PnmOutcome Refused() { return {}; }

// A grey picture: each level becomes red, green and blue.
inline PnmOutcome Grey(int width, int height, const std::vector<int>& levels)
{
    PnmOutcome outcome{true, width, height, {}};
    for (const int level : levels)
        outcome.rgb.insert(outcome.rgb.end(), {level, level, level});
    return outcome;
}

inline PnmOutcome Colour(int width, int height, const std::vector<int>& rgb) { return {true, width, height, rgb}; }

// Bytes from a string literal that may hold NUL bytes.
template <size_t N> std::string Bytes(const char (&text)[N]) { return std::string(text, N - 1); }
