#pragma once

// The error layer's rules, for any view that draws it: a diverging colour
// scale (zero neutral, over-estimates orange, under-estimates purple) and the
// distance a transform holds part way through.

struct LayerColour
{
    unsigned char r, g, b;
};

// The error, in tenths of a pixel, at which the colours reach their ends;
// larger errors keep the end colour.
constexpr int ErrorColourFullTenths = 10;

// Colour of a cell whose error is `errorTenths`: light grey at 0, deepening
// to orange (transform too far) or purple (too near) at a full pixel.
LayerColour ErrorColour(int errorTenths);

// Cells that have no error to show: no edge point, or not reached yet.
constexpr LayerColour NoErrorColour = {128, 128, 128};

// The distance in tenths of a pixel that a transform's map holds for a cell at
// `stage`, for comparing with the exact one; false while it holds none (before
// seeding, or the large value of a cell not reached yet). The Euclidean scans
// hold squared lengths; their root is taken here.
bool DistanceSoFar(int value, int transformType, int stage, int& tenths);
