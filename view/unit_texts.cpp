#include "unit_texts.h"

#include "family_common.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace UnitText
{
namespace
{
// Vectors point this far off when no edge point has reached them (the far
// component, 20000 tenths); the scans move them by a few steps at most.
constexpr int FarComponentFloor = 15000;

std::string Pixels(int tenths)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(tenths) / PixelStep);
    return text;
}
} // namespace

bool IsFar(long long value) { return std::llabs(value) >= 3LL * LargeValue / 4; }

std::string Value(long long value)
{
    if (!IsFar(value))
        return std::to_string(value);
    return value < 0 ? std::string("-") + Far : Far;
}

std::string Tenths(int tenths)
{
    if (IsFar(tenths))
        return Value(tenths);
    return std::to_string(tenths) + " (" + Pixels(tenths) + " px)";
}

std::string Squared(long long squared)
{
    if (IsFar(squared))
        return Value(squared);
    // Hundredths of a square pixel: the length is the root, in tenths.
    const double pixels = std::sqrt(static_cast<double>(std::llabs(squared))) / PixelStep;
    char text[64];
    std::snprintf(text, sizeof text, "%lld, that is %s(%.1f px)\u00b2", squared, squared < 0 ? "-" : "", pixels);
    return text;
}

std::string Vector(int vx, int vy)
{
    if (std::abs(vx) >= FarComponentFloor || std::abs(vy) >= FarComponentFloor)
        return Far;
    return "(" + Pixels(vx) + ", " + Pixels(vy) + ") px";
}

std::string Offset(int dx, int dy) { return "(" + Pixels(dx) + ", " + Pixels(dy) + ") px"; }
} // namespace UnitText
