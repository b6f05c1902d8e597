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
// GL does this sum two ways, and the two answers can differ in the last bit,
// which moves a pixel when a position falls on a pixel edge. Mesa transforms
// vertices (the squares and lines) with fused multiply-adds and raster
// positions (the start of bitmap text) with a separate multiply and add, so
// SnappedEdge fuses and WindowCoordinate does not; each matches the GL path it
// stands in for pixel for pixel.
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
