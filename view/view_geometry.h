#pragma once

#include "view_size.h"

// Where the view puts things: the world the projection shows, where cell
// texts start, and where GL's single-precision arithmetic lands a world
// coordinate in the window. One cell is one world unit; the GL paint and the
// cell raster both take their positions from here. No GL, no toolkit.

// The world shown beyond the grid on every side: it keeps the grid's outer
// lines just inside the viewport.
constexpr double ViewMargin = 0.01;

// The world interval [low, high] one axis of the view shows for `cells` cells.
struct ViewInterval
{
    double low, high;
};
ViewInterval ViewWorld(int cells);

// Where a cell's own text and the label of a highlighted cell start, from
// the cell's lower left corner, in world units.
constexpr float TextInset = 0.05f;
constexpr float TextBaseline = 0.1f;
constexpr float LabelBaseline = 0.7f;

struct WorldPoint
{
    float x, y;
};
// The raster position of the text, and of the label, of cell (x, y) on a grid
// of gridHeight rows (row 0 at the top).
WorldPoint CellTextOrigin(int x, int y, int gridHeight);
WorldPoint LabelTextOrigin(int x, int y, int gridHeight);

// The projection of one axis as GL holds it, in single precision:
// ndc = scale * world + offset, window = ndc * half + half.
//
// Mesa builds glOrtho's matrix in single precision from the interval's ends
// rounded to single precision, so the terms are computed that way here too.
// GL then takes two roads through the sums, and the two ways of rounding them
// can put a position on either side of a pixel centre or edge. Vertices (the
// squares and lines): llvmpipe multiplies and adds the projection separately,
// then maps to the window with one fused multiply-add, as SnappedEdge does (32
// cells over 719 pixels: edge 27 falls 1/256 pixel right of the centre of
// pixel 606, which GL gives to cell 26; double-precision terms would put it on
// the centre, and so in cell 27). Raster positions (where bitmap text starts)
// take separate multiplies and adds all the way, as WindowCoordinate does. Both
// agree with GL on every case tried; changing either moves pixels of the view.
struct AxisProjection
{
    float scale, offset, half;
};
AxisProjection ProjectAxis(int cells, int pixels);

// Where GL puts the vertex at world coordinate k: in 1/256 pixel (the
// rasteriser's precision), relative to the first pixel centre.
long SnappedEdge(int k, int cells, int pixels);

// The window coordinate of a raster position at `world`, unsnapped.
float WindowCoordinate(float world, int cells, int pixels);

// The view's size for a grid shown in a square box of `box` pixels, as the
// browser page sizes its canvas: square cells, the grid's longer side filling
// the box. Neither side goes below MinViewSide (grid_limits.h), so a long thin
// grid, whose short side would round to no pixel, still draws, its rows or
// columns a few pixels each; the box is clamped to MinViewSide..MaxViewSide.
ViewSize FitViewToBox(int gridWidth, int gridHeight, int box);
