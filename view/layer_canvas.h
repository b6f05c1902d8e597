#pragma once

#include "bitmap_fonts.h"
#include "error_layer.h"
#include "rgb_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

// What the layers' rasters (error_raster, nearest_raster) share: their
// colours and where their cells fall on the canvas.

constexpr LayerColour Black = {0, 0, 0};
constexpr LayerColour White = {255, 255, 255};
constexpr LayerColour LineGrey = {200, 200, 200};

using Canvas = RgbCanvas;


// Black or white, whichever reads better on `c`.
inline LayerColour TextColourOn(LayerColour c)
{
    return 299 * c.r + 587 * c.g + 114 * c.b > 128000 ? Black : White;
}

// Where a layer's W x H cells fall in a view of viewWidth x viewHeight
// pixels: square cells, as large as fit, centred.
struct LayerGrid
{
    int W, H;
    double side, left, top;

    LayerGrid(int width, int height, int viewWidth, int viewHeight)
        : W(width), H(height),
          side(std::min(static_cast<double>(viewWidth) / width, static_cast<double>(viewHeight) / height)),
          left((viewWidth - side * width) / 2), top((viewHeight - side * height) / 2)
    {
    }

    int ColumnAt(int px) const { return static_cast<int>(std::floor((px + 0.5 - left) / side)); }
    int RowAt(int py) const { return static_cast<int>(std::floor((py + 0.5 - top) / side)); }
    int CellLeft(int x) const { return static_cast<int>(std::lround(left + x * side)); }
    int CellTop(int y) const { return static_cast<int>(std::lround(top + y * side)); }

    // Paints each view pixel over a cell in `colourOf(cellIndex)`, the cells
    // row-major; pixels of the margin stay as they are.
    template <class ColourOf> void PaintCells(Canvas& canvas, int viewWidth, int viewHeight, ColourOf colourOf) const
    {
        for (int py = 0; py < viewHeight; ++py)
        {
            const int y = RowAt(py);
            for (int px = 0; px < viewWidth; ++px)
            {
                const int x = ColumnAt(px);
                if (x >= 0 && y >= 0 && x < W && y < H)
                    canvas.Set(px, py, colourOf(static_cast<size_t>(y) * W + x));
            }
        }
    }

    // Light grey lines between cells of 6 pixels or more.
    void DrawLines(Canvas& canvas) const
    {
        if (side < 6)
            return;
        for (int x = 0; x <= W; ++x)
            canvas.Fill(CellLeft(x), CellTop(0), CellLeft(x) + 1, CellTop(H), LineGrey);
        for (int y = 0; y <= H; ++y)
            canvas.Fill(CellLeft(0), CellTop(y), CellLeft(W), CellTop(y) + 1, LineGrey);
    }
};
