#pragma once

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
// GL takes two roads through these sums, and the two ways of rounding them
// can put a position on either side of a pixel centre or edge. Vertices (the
// squares and lines): Mesa's llvmpipe fills pixels as the fused multiply-adds
// of SnappedEdge say (26 cells over 992 pixels: edge 9 falls on the centre of
// pixel 343, which GL gives to cell 9; the unfused sums would give it to cell
// 8). Raster positions (where bitmap text starts) come by another road, which
// the separate multiplies and adds of WindowCoordinate match more often than
// the fused ones, though not always. Changing either moves pixels of the view.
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
