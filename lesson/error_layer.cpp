/*
 * Turns a signed error in tenths into a colour, and a value from a transform's map into a distance
 * in tenths.
 */
#include "error_layer.h"

#include "engine.h"

#include <cmath>
#include <cstdlib>

namespace
{
constexpr LayerColour Neutral = {240, 240, 240};
constexpr LayerColour Over = {215, 96, 0};    // orange
constexpr LayerColour Under = {94, 60, 153};  // purple

// Rounds to the nearest level: halfway from 240 to 215 is 227.5, stored as 228. `t` must lie in 0
// to 1 for the result to stay between the ends.
unsigned char Mix(unsigned char from, unsigned char to, double t)
{
    return static_cast<unsigned char>(std::lround(from + (to - from) * t));
}
} // namespace

LayerColour ErrorColour(int errorTenths)
{
    const LayerColour& end = errorTenths > 0 ? Over : Under;
    const double t = std::abs(errorTenths) >= ErrorColourFullTenths
                         ? 1.0
                         : static_cast<double>(std::abs(errorTenths)) / ErrorColourFullTenths;
    return {Mix(Neutral.r, end.r, t), Mix(Neutral.g, end.g, t), Mix(Neutral.b, end.b, t)};
}

bool DistanceSoFar(int value, int transformType, int stage, int& tenths)
{
    if (stage <= ResetStage || value == LargeValue || value == -LargeValue)
        return false;
    if (IsEuclidean(transformType) && Euclidean::HoldsSquaredLengths(stage))
    {
        // The root is taken of the magnitude and the sign put back after it, so -2500 becomes -50.
        const int root = static_cast<int>(std::lround(std::sqrt(std::fabs(static_cast<double>(value)))));
        tenths = value < 0 ? -root : root;
        return true;
    }
    tenths = value;
    return true;
}
