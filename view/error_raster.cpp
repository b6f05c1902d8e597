/*
 * Works out each cell's error in tenths of a pixel and paints the errors as a coloured grid with
 * labels, a frame and a legend. ErrorPicture chains the steps: ErrorsSoFar gives the numbers,
 * MeasureRegions and FramedWorst pick the cell to frame, and LayerPicture draws. LayerPicture
 * works on any grid of tenths, and its order matters: labels go over the colours and grid lines,
 * and the frame goes over the labels.
 */
#include "error_raster.h"

#include "bitmap_fonts.h"
#include "error_layer.h"
#include "language.h"
#include "layer_canvas.h"
#include "transform_error.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{

std::string Signed(int tenths)
{
    return (tenths > 0 ? "+" : "") + std::to_string(tenths);
}

// The largest of the view's readable fonts whose widest label fits a cell.
const BitmapFont* LabelFont(int cellSide, const std::string& widest)
{
    // From the largest font down, so the first that fits is the answer.
    for (int selector : {7, 6, 5})
    {
        const BitmapFont* font = FindBitmapFont(selector);
        // Keeps 4 pixels of width free: a label 20 pixels wide needs a cell of at least 24.
        if (TextWidth(*font, widest.c_str()) + 4 <= cellSide && font->height <= cellSide)
            return font;
    }
    return nullptr;
}

void DrawLegend(Canvas& canvas, int width, int top, LegendWords words)
{
    const BitmapFont& font = *FindBitmapFont(5);
    const int left = 60, right = width - 60, barTop = top + 6, barBottom = top + 20;
    for (int x = left; x < right; ++x)
    {
        // Taken at the middle of each pixel column: in a view 320 wide the bar runs from 60 to
        // 260, and its first column has t = 0.5 / 200 * 2 - 1 = -0.995. At a width of 120 or less
        // the loop never runs, so nothing is divided by zero.
        const double t = (x - left + 0.5) / (right - left) * 2.0 - 1.0; // -1 to +1 pixel
        canvas.Fill(x, barTop, x + 1, barBottom, ErrorColour(static_cast<int>(std::lround(t * ErrorColourFullTenths))));
    }
    const int labelY = barBottom + 10;
    // In the page's language, as the fonts can write it.
    const auto said = [](const std::string& text) { return InFontCharacters(text); };
    canvas.Text(font, said(LocalNumber("-1.0")), left, labelY, Black);
    canvas.Text(font, "0", (left + right) / 2, labelY, Black);
    canvas.Text(font, said(Filled("%s pixel", {LocalNumber("+1.0")})), right, labelY, Black);
    // The two words go in the 60 pixel margins on either side of the bar.
    canvas.Text(font, said(Translated(words.negative)), left / 2 + 2, (barTop + barBottom) / 2, Black);
    canvas.Text(font, said(Translated(words.positive)), (width + right) / 2, (barTop + barBottom) / 2, Black);
}
} // namespace

std::vector<int> ErrorsSoFar(const DemoState& state, const ExactDistanceMap& exact)
{
    std::vector<int> errors(static_cast<size_t>(state.gridWidth) * state.gridHeight, NoEdgePoint);
    for (size_t i = 0; i < errors.size(); ++i)
    {
        int tenths = 0;
        // Signs are dropped before subtracting, so only lengths are compared: -12 held against an
        // exact 10 gives an error of 2. A cell that fails either test keeps NoEdgePoint.
        if (exact.tenths[i] != NoEdgePoint &&
            DistanceSoFar(state.distanceMap[i], state.transformType, state.stage, tenths))
            errors[i] = std::abs(tenths) - std::abs(exact.tenths[i]);
    }
    return errors;
}

std::vector<unsigned char> ErrorPicture(const DemoState& state, const ExactDistanceMap& exact, int viewWidth,
                                        int viewHeight)
{
    const std::vector<int> errors = ErrorsSoFar(state, exact);
    const WorstCell worst = FramedWorst(MeasureRegions(errors, exact));
    return LayerPicture(errors, state.gridWidth, state.gridHeight, viewWidth, viewHeight, worst.x, worst.y,
                        ErrorLegendWords);
}

std::vector<unsigned char> LayerPicture(const std::vector<int>& cells, int W, int H, int viewWidth,
                                        int viewHeight, int frameX, int frameY, LegendWords words)
{
    // The grid is laid out for viewHeight alone, which leaves the extra rows at the bottom to the
    // legend.
    Canvas canvas(viewWidth, viewHeight + ErrorLegendHeight);
    const LayerGrid grid(W, H, viewWidth, viewHeight);
    grid.PaintCells(canvas, viewWidth, viewHeight, [&cells](size_t i) {
        return cells[i] == NoEdgePoint ? NoErrorColour : ErrorColour(cells[i]);
    });

    const double side = grid.side;
    auto cellLeft = [&](int x) { return grid.CellLeft(x); };
    auto cellTop = [&](int y) { return grid.CellTop(y); };
    grid.DrawLines(canvas);
    int widest = 0;
    for (int e : cells)
        if (e != NoEdgePoint)
            widest = std::max(widest, std::abs(e));
    // One font serves the whole grid, chosen by the largest magnitude with a sign: errors of -3
    // and 12 are tested as "-12". When no font fits, the cells stay unlabelled.
    if (const BitmapFont* font = LabelFont(static_cast<int>(side), "-" + std::to_string(widest)))
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
            {
                const int e = cells[static_cast<size_t>(y) * W + x];
                if (e == NoEdgePoint)
                    continue;
                canvas.Text(*font, Signed(e).c_str(), (cellLeft(x) + cellLeft(x + 1)) / 2,
                            (cellTop(y) + cellTop(y + 1)) / 2, TextColourOn(ErrorColour(e)));
            }
    // The range tests come before the lookup, so a frame position of -1 never indexes `cells`.
    if (frameX >= 0 && frameY >= 0 && frameX < W && frameY < H &&
        cells[static_cast<size_t>(frameY) * W + frameX] != 0 && side >= 8)
    {
        const int x0 = cellLeft(frameX), x1 = cellLeft(frameX + 1);
        const int y0 = cellTop(frameY), y1 = cellTop(frameY + 1);
        // The four bars, 2 pixels thick, lie inside the cell's own edges and leave its neighbours'
        // colours alone.
        canvas.Fill(x0, y0, x1, y0 + 2, Black);
        canvas.Fill(x0, y1 - 2, x1, y1, Black);
        canvas.Fill(x0, y0, x0 + 2, y1, Black);
        canvas.Fill(x1 - 2, y0, x1, y1, Black);
    }
    DrawLegend(canvas, viewWidth, viewHeight, words);
    return canvas.Take();
}

