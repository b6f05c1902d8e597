#include "unit_texts.h"

#include "family_common.h"
#include "language.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace UnitText
{
namespace
{
std::string Pixels(int tenths)
{
    if (tenths == 0)
        return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(tenths) / PixelStep);
    return LocalNumber(text);
}
} // namespace

bool IsFar(long long value) { return std::llabs(value) >= 3LL * LargeValue / 4; }

std::string Value(long long value)
{
    if (!IsFar(value))
        return std::to_string(value);
    return value < 0 ? std::string("-") + Translated(Far) : Translated(Far);
}

std::string Tenths(int tenths)
{
    if (IsFar(tenths))
        return Value(tenths);
    return Filled("%s (%s px)", {std::to_string(tenths), Pixels(tenths)});
}

// "(1.5 px)²", with the value's sign before it: the length whose square it is.
std::string SquareOf(long long squared)
{
    // Hundredths of a square pixel: the root is in tenths.
    const double pixels = std::sqrt(static_cast<double>(std::llabs(squared))) / PixelStep;
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", pixels);
    return Filled("%s(%s px)\u00b2", {squared < 0 ? "-" : "", LocalNumber(text)});
}

std::string Squared(long long squared)
{
    if (IsFar(squared))
        return Value(squared);
    return Filled("%s, that is %s, in hundredths of a square pixel", {std::to_string(squared), SquareOf(squared)});
}

std::string SquaredShort(long long squared)
{
    if (IsFar(squared))
        return Value(squared);
    return std::to_string(squared) + " = " + SquareOf(squared);
}

std::string Vector(int vx, int vy)
{
    // A vector no edge point has reached points at the far component's corner;
    // as long as its squared length is far, so is it.
    if (IsFar(static_cast<long long>(vx) * vx + static_cast<long long>(vy) * vy))
        return Translated(Far);
    return Filled("(%s, %s) px", {Pixels(vx), Pixels(vy)});
}

std::string Offset(int dx, int dy) { return Filled("(%s, %s) px", {Pixels(dx), Pixels(dy)}); }
} // namespace UnitText
