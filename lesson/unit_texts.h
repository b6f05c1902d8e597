#pragma once

// How the lessons say their quantities in words, the one place for each unit:
// distances in tenths of a pixel, Euclidean squared lengths in hundredths of
// a square pixel, vectors in pixels, and "far" for a cell that no distance
// has reached yet.

#include <string>

namespace UnitText
{
// What a cell no distance has reached is called, in place of its number.
inline constexpr const char* Far = "far";

// The distance key's sentences, under the view: the colours, then the units.
inline constexpr const char* Key[] = {
    "outside",
    "edge",
    "inside",
    "Cells show distances in tenths of a pixel (15 is 1.5 pixels): negative outside the object, positive "
    "inside. \"min\" and \"max\" mark cells no distance has reached yet (far). While the Euclidean scans run, "
    "a cell shows its vector to the nearest edge point in whole pixels, with the cell's sign.",
};

// True for a value (a distance, or a Euclidean squared length) that stands
// for "not reached yet": within a quarter of the large value. The squared
// lengths below it reach past 1700 pixels; the engine holds none beyond 2000.
bool IsFar(long long value);

// A value as the lessons print it: the number, or "far" (with its sign).
std::string Value(long long value);

// A distance in tenths of a pixel, with the pixels it makes: "15 (1.5 px)".
std::string Tenths(int tenths);

// A Euclidean squared length in hundredths of a square pixel, named as such:
// "225, that is (1.5 px)²"; "far" for one not reached.
std::string Squared(long long squared);

// The same in a table whose heading names the unit: "225 = (1.5 px)²".
std::string SquaredShort(long long squared);

// A vector kept in tenths of a pixel, in pixels: "(2.0, -0.5) px", or "far"
// when its squared length is.
std::string Vector(int vx, int vy);

// The difference of two vectors (an increment along the scan), in pixels.
std::string Offset(int dx, int dy);
} // namespace UnitText
