#include "render_rules.h"

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{

const Colour Black{0.0f, 0.0f, 0.0f};
const Colour ObjectGrey{0.6f, 0.6f, 0.6f};     // +1 at stage 1, and the scan cell
const Colour BackgroundGrey{0.8f, 0.8f, 0.8f}; // -1 at stage 1, and compared neighbours

// There is no bounds check, so x and y must lie inside the grid.
int ValueAt(const DemoState& state, int x, int y)
{
    return state.distanceMap[y * state.gridWidth + x];
}

} // namespace

float ColourScale(int gridWidth, int gridHeight)
{
    // A 32 x 32 grid gives 640 x 0.25 = 160.
    return static_cast<float>((gridWidth + gridHeight) * 10) * 0.25f;
}

int CellSize(int canvasWidth, int canvasHeight, int gridWidth, int gridHeight)
{
    // Both grid sides must be nonzero. A 719 x 480 view of 32 x 32 cells gives min(22, 15) = 15.
    const int across = canvasWidth / gridWidth;
    const int down = canvasHeight / gridHeight;
    return across < down ? across : down;
}

bool ShowsOffsets(int transformType, int stage)
{
    return IsEuclidean(transformType) && Euclidean::HoldsSquaredLengths(stage);
}

int ChooseFont(int cellSize, bool showsOffsets)
{
    // Offset vectors are about twice as long as plain values, so they need
    // bigger cells before they fit.
    if (showsOffsets)
    {
        if (cellSize > 60)
            return 7;
        if (cellSize >= 41)
            return 6;
        if (cellSize >= 31)
            return 5;
        return 0;
    }
    if (cellSize > 40)
        return 7;
    if (cellSize >= 27)
        return 6;
    if (cellSize >= 21)
        return 5;
    return 0;
}

Colour DistanceColour(float v, float colourScale)
{
    // The ramp spans t from -2 to 2. With colourScale 160, v = 40 gives t = 0.5 and so {0, 1, 1};
    // neighbouring branches agree where they meet, which keeps the ramp free of jumps.
    const float t = 2.0f * v / colourScale;
    Colour c;
    if (t < -2.0f)
        c = {0.5f, 0.0f, 0.0f};
    else if (t < -1.5f)
        c = {t + 2.5f, 0.0f, 0.0f};
    else if (t < -0.5f)
        c = {1.0f, t + 1.5f, 0.0f};
    else if (t < 0.5f)
        c = {0.5f - t, 1.0f, t + 0.5f};
    else if (t < 1.5f)
        c = {0.0f, 1.5f - t, 1.0f};
    else if (t < 2.0f)
        c = {0.0f, 0.0f, 2.5f - t};
    else
        c = {0.0f, 0.0f, 0.5f};
    return {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f};
}

Colour CellColour(int d, int transformType, int stage, float colourScale)
{
    // Tested before the family, so a value of 1 or -1 is grey at any stage and never reaches the
    // ramp.
    if (d == 1)
        return ObjectGrey;
    if (d == -1)
        return BackgroundGrey;
    if (!IsEuclidean(transformType))
    {
        if (d == Weighted::EdgeValue)
            return Black;
        return DistanceColour(static_cast<float>(d), colourScale);
    }
    // Only the object's edge is black: its seed squared while the scans run,
    // the edge distance once the lengths are final.
    if (d == Euclidean::EdgeSquare && stage >= Euclidean::Reset && stage < Euclidean::Complete)
        return Black;
    if (d == EdgeDistance)
        return Black;
    if (stage >= Euclidean::Complete)
        return DistanceColour(static_cast<float>(d), colourScale);
    // Before the last stage the engine holds signed squared lengths.
    const float length = static_cast<float>(std::sqrt(static_cast<double>(std::abs(d))));
    // The root is taken of the magnitude and the sign put back, so -400 is coloured as -20, on the
    // background half of the ramp.
    return DistanceColour(d < 0 ? -length : length, colourScale);
}

ScanHighlight HighlightFor(const DemoState& state, int x, int y)
{
    // With nothing to compare at this stage, even the scan cell stays unhighlighted.
    const ScanNeighbours compared = ComparedNeighbours(state.transformType, state.stage);
    if (compared.count == 0)
        return {false, Black, 0};
    // The scan cell before its neighbours.
    if (x == state.scanX && y == state.scanY)
        return {true, ObjectGrey, 0};
    for (const Neighbour& n : compared)
    {
        if (x == state.scanX + n.dx && y == state.scanY + n.dy)
            return {true, BackgroundGrey, StepLength(n)};
    }
    return {false, Black, 0};
}

Colour ShownCellColour(const DemoState& state, int x, int y, float colourScale)
{
    const ScanHighlight highlight = HighlightFor(state, x, y);
    if (highlight.highlighted)
        return highlight.colour;
    return CellColour(ValueAt(state, x, y), state.transformType, state.stage, colourScale);
}

std::string CellText(const DemoState& state, int x, int y)
{
    const int d = ValueAt(state, x, y);
    // Tested before the offsets, so a cell still holding a limit value shows a word in either
    // family.
    if (d == -LargeValue)
        return "min";
    if (d == LargeValue)
        return "max";

    char text[64];
    if (!ShowsOffsets(state.transformType, state.stage))
    {
        std::snprintf(text, sizeof text, "%i", d);
        return text;
    }
    // The offsets are kept in tenths of a pixel; show whole pixels.
    const int index = 2 * (y * state.gridWidth + x);
    // Each cell has two neighbouring entries, x then y. The result truncates toward zero: -15
    // tenths shows as -1.
    const long dx = state.offsetMap[index] / PixelStep;
    const long dy = state.offsetMap[index + 1] / PixelStep;
    std::snprintf(text, sizeof text, d >= 0 ? "+(%li,%li)" : "-(%li,%li)", dx, dy);
    return text;
}

// Only the weighted family uses `weight`. In the Euclidean family, with a negative scan cell at
// (5,5), cell (4,5) is labelled "-(-1,0)".
std::string LabelText(const DemoState& state, int x, int y, int weight)
{
    // The sign is the one the current step applies: the scan cell's.
    const bool positive = ValueAt(state, state.scanX, state.scanY) >= 0;
    char text[64];
    if (!IsEuclidean(state.transformType))
        std::snprintf(text, sizeof text, positive ? "+%i" : "-%i", weight);
    else
        std::snprintf(text, sizeof text, positive ? "+(%i,%i)" : "-(%i,%i)", x - state.scanX, y - state.scanY);
    return text;
}

CellPosition CellUnderPointer(int px, int py, const DemoState& state)
{
    // In 64 bits: a pixel far outside the view must not overflow on its way
    // to a cell outside the grid.
    const auto along = [](int pixel, int cells, int pixels) {
        const long long cell = static_cast<long long>(pixel) * cells / pixels;
        return static_cast<int>(std::clamp<long long>(cell, -1, cells));
    };
    return {along(px, state.gridWidth, state.canvasWidth), along(py, state.gridHeight, state.canvasHeight)};
}

int FirstPixelOfCell(int cell, int cells, int pixels)
{
    // The least pixel p with p * cells / pixels >= cell, in 64 bits.
    const long long scaled = static_cast<long long>(cell) * pixels;
    return static_cast<int>((scaled + cells - 1) / cells);
}

bool IsEditableCell(CellPosition cell, const DemoState& state)
{
    // Leaving out row and column 0 also rejects a pointer just outside the left or top edge, which
    // truncation maps to 0.
    return cell.x > 0 && cell.x < state.gridWidth - 1 && cell.y > 0 && cell.y < state.gridHeight - 1;
}
