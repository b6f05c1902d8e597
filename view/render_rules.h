#pragma once

// The rules by which the view draws the grid, as plain functions over the demo
// state: no GL, no toolkit. The paint handler walks the cells and turns these
// answers into GL calls.

#include "demo_state.h"

#include <string>

struct Colour
{
    float r, g, b;
};

// The distance at which the colour ramp saturates, in tenths of a pixel:
// 2.5 x (W + H), computed as float((W + H) x 10) x 0.25.
float ColourScale(int gridWidth, int gridHeight);

// The side of a cell on screen in pixels: min(canvasWidth / W,
// canvasHeight / H), integer divisions.
int CellSize(int canvasWidth, int canvasHeight, int gridWidth, int gridHeight);

// True while the cells show Euclidean offset vectors (longer texts): a
// Euclidean transform at stages 2 to 7.
bool ShowsOffsets(int transformType, int stage);

// Font selector for cell text (7, 6, 5), or 0 for no text and no grid lines.
int ChooseFont(int cellSize, bool showsOffsets);

// The colour ramp: background (negative) from dark red through red and yellow
// to green near the edge, object (positive) from green through cyan and blue
// to dark blue; saturates at |v| = colourScale.
Colour DistanceColour(float v, float colourScale);

// Base colour of a cell holding d, by the family and stage of the transform.
Colour CellColour(int d, int transformType, int stage, float colourScale);

// What the scan highlight does to cell (x, y) in the current state.
struct ScanHighlight
{
    bool highlighted; // recoloured and labelled
    Colour colour;    // grey 0.6 for the scan cell, 0.8 for a compared neighbour
    int weight;       // 0 for the scan cell, the neighbour's StepLength otherwise
};
ScanHighlight HighlightFor(const DemoState& state, int x, int y);

// The colour cell (x, y) is finally painted with: the highlight grey when the
// scan picks it out, else its base colour. The one place both paint paths ask.
Colour ShownCellColour(const DemoState& state, int x, int y, float colourScale);

// The text written in cell (x, y): "min", "max", the value, or the Euclidean
// offset vector in whole pixels while the offsets are shown.
std::string CellText(const DemoState& state, int x, int y);

// The label written above the text of a highlighted cell: the signed weight
// (weighted family) or the signed position relative to the scan cell
// (Euclidean family).
std::string LabelText(const DemoState& state, int x, int y, int weight);

// The cell under a pointer at pixel (px, py) of the view, by 32-bit integer
// arithmetic truncating toward zero (so positions left of or above the view
// give 0 or a negative value).
struct CellPosition
{
    int x, y;
};
CellPosition CellUnderPointer(int px, int py, const DemoState& state);

// The first pixel of cell `cell` along an axis of `cells` cells drawn over
// `pixels` pixels: the pixels CellUnderPointer finds in the cell run from
// here to the next cell's first, and cell `cells` gives the axis's end. For
// cells 0 to `cells` of an axis with at least one cell and one pixel.
int FirstPixelOfCell(int cell, int cells, int pixels);

// True when a cell may be painted with the mouse: not in the outermost ring
// and inside the grid.
bool IsEditableCell(CellPosition cell, const DemoState& state);
