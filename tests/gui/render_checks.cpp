/*
 * Works out from the demo's state which pixels and colours the view should show, and reports where
 * a picture disagrees. Grid line positions give a cell's interior, and the cell check samples the
 * centre of that interior against the rule colour. The state is read at the time of the call, so
 * the pixels must come from the same state and canvas size.
 */
#include "render_checks.h"

#include "view_geometry.h"

#include <algorithm>
#include <cmath>
#include <sstream>

// The position is tested before each press, so a demo already at the target is left untouched. The
// limit, 920 presses for a 15 x 15 grid, ends the loop even if the stage stops advancing.
bool StepDemoTo(int stage, int scanX, int scanY)
{
    // Enough for any stage: no transform visits a cell more than four times.
    const int limit = 4 * theDemo.gridWidth * theDemo.gridHeight + 20;
    for (int i = 0; i < limit; ++i)
    {
        if (theDemo.stage == stage && theDemo.scanX == scanX && theDemo.scanY == scanY)
            return true;
        if (theDemo.stage >= CompleteStage(theDemo.transformType))
            return false;
        PressDemoButton();
    }
    return false;
}

namespace
{
// The projection maps the view's world onto [0, pixels]; a line lies in the
// pixel its position falls in, and on a pixel edge either pixel may get it.
PixelSpan LinePixels(int world, int cells, int pixels)
{
    const double position = (world + ViewMargin) * pixels / (cells + 2 * ViewMargin);
    const double edge = std::round(position);
    PixelSpan span{static_cast<int>(std::floor(position)), static_cast<int>(std::floor(position))};
    // Position 40.3 gives pixel 40 alone, while 40.0 gives 39 and 40. The tolerance is needed
    // because rounding in the division can put the floor on either side of the edge.
    if (std::abs(position - edge) < 1e-3)
        span = {static_cast<int>(edge) - 1, static_cast<int>(edge)};
    // A line on the view's border, at 0 or at 600 of 600 pixels, would otherwise include pixel -1
    // or 600.
    span.first = std::max(span.first, 0);
    span.last = std::min(span.last, pixels - 1);
    return span;
}
} // namespace

PixelSpan GridLineColumns(int j) { return LinePixels(j, theDemo.gridWidth, theDemo.canvasWidth); }

PixelSpan GridLineRows(int i)
{
    // GL counts rows from the bottom, the image from the top.
    const PixelSpan up = LinePixels(i, theDemo.gridHeight, theDemo.canvasHeight);
    // The flip reverses the order, so last becomes first: of 600 rows, 39 to 40 from the bottom
    // are 559 to 560 from the top.
    return {theDemo.canvasHeight - 1 - up.last, theDemo.canvasHeight - 1 - up.first};
}

PixelRect CellInterior(int x, int y)
{
    const int H = theDemo.gridHeight;
    return {GridLineColumns(x).last + 1, GridLineRows(H - y).last + 1, GridLineColumns(x + 1).first - 1,
            GridLineRows(H - y - 1).first - 1};
}

Colour RuleColour(int x, int y)
{
    return ShownCellColour(theDemo, x, y, ColourScale(theDemo.gridWidth, theDemo.gridHeight));
}

bool IsWhite(Rgb pixel) { return pixel.r >= 250 && pixel.g >= 250 && pixel.b >= 250; }

int CountWhite(const Pixels& pixels, PixelRect area)
{
    const int width = theDemo.canvasWidth;
    int count = 0;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
        {
            const size_t i = 3 * (static_cast<size_t>(y) * width + x);
            count += IsWhite({pixels[i], pixels[i + 1], pixels[i + 2]});
        }
    return count;
}

namespace
{
// GL stores a float colour within rounding.
bool ShowsColour(Rgb shown, Colour rule)
{
    // A wanted 0.6 becomes level 153, so 151 to 155 pass.
    auto near = [](int actual, float wanted) {
        return std::abs(actual - static_cast<int>(std::lround(wanted * 255.0f))) <= 2;
    };
    return near(shown.r, rule.r) && near(shown.g, rule.g) && near(shown.b, rule.b);
}
} // namespace

std::string CellsOffTheRules(const Pixels& pixels)
{
    std::ostringstream off;
    for (int y = 0; y < theDemo.gridHeight; ++y)
        for (int x = 0; x < theDemo.gridWidth; ++x)
        {
            const PixelRect cell = CellInterior(x, y);
            const int cx = (cell.left + cell.right) / 2;
            const int cy = (cell.top + cell.bottom) / 2;
            const size_t i = 3 * (static_cast<size_t>(cy) * theDemo.canvasWidth + cx);
            const Rgb shown{pixels[i], pixels[i + 1], pixels[i + 2]};
            const Colour rule = RuleColour(x, y);
            if (!ShowsColour(shown, rule))
                off << "cell (" << x << "," << y << ") value " << theDemo.distanceMap[y * theDemo.gridWidth + x]
                    << ": shown " << shown.r << "," << shown.g << "," << shown.b << " rule " << rule.r << ","
                    << rule.g << "," << rule.b << "\n";
        }
    return off.str();
}

std::string CornersOffTheRules(int width, int height, int inset, const std::function<Rgb(int x, int y)>& pixelAt)
{
    // One index serves as both last column and last row, so the grid must be square.
    const int last = theDemo.gridWidth - 1;
    const int right = width - 1 - inset;
    const int bottom = height - 1 - inset;
    const struct
    {
        int px, py, cx, cy;
    } corners[] = {
        {inset, inset, 0, 0}, {right, inset, last, 0}, {inset, bottom, 0, last}, {right, bottom, last, last}};
    std::ostringstream off;
    for (const auto& k : corners)
    {
        const Rgb shown = pixelAt(k.px, k.py);
        if (!ShowsColour(shown, RuleColour(k.cx, k.cy)))
            off << "pixel " << k.px << "," << k.py << " shows " << shown.r << "," << shown.g << "," << shown.b << "\n";
    }
    return off.str();
}
