/*
 * Builds a signed distance map in theDemo, one small step per call. A call does the work of the
 * current stage and then sets scanX, scanY and stage, which carry the position over to the next
 * call. Seeding gives each interior cell a first value with the right sign, and the two scans then
 * pull it towards zero through its neighbours. The border pass comes last, since the scans expect
 * the border to hold -LargeValue.
 */
#include "weighted_transform.h"

#include "border_pass.h"
#include "demo_state.h"
#include "status_line.h"

#include <algorithm>

namespace
{
// These three weights must equal the Weighted constants used by the row kernels, or finishing in
// one go would give other distances than stepping.
constexpr int EdgeValue = 5;
constexpr int DirectWeight = 10;
constexpr int DiagonalWeight = 14;

void ShowStageText(int stage)
{
    switch (stage)
    {
    case 1: ShowStatus(StatusText::SeedingText()); break;
    case 2: ShowStatus(StatusText::ScanStart); break;
    case 3: ShowStatus(StatusText::WeightedForward); break;
    case 4: ShowStatus(StatusText::WeightedBackward); break;
    case 5: ShowStatus(StatusText::Border); break;
    default: break;
    }
}

// Seeding classifies each interior cell on the signs of its direct neighbours.
// Signs never change in the pass, so reading already seeded neighbours is safe.
void Seed(DemoState& s)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    int* map = s.distanceMap;
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            int* cell = map + x + static_cast<long long>(W) * y;
            if (x == 0 || y == 0 || x == W - 1 || y == H - 1)
            {
                *cell = -LargeValue;
                continue;
            }
            // The left and upper neighbours are already seeded, the right and lower ones are not;
            // only signs are compared, and 0 counts as positive.
            const int L = cell[-1], R = cell[1], U = cell[-W], D = cell[W];
            if (*cell >= 0)
                *cell = (L < 0 || R < 0 || U < 0 || D < 0) ? EdgeValue : LargeValue;
            else
                *cell = (L >= 0 || R >= 0 || U >= 0 || D >= 0) ? -EdgeValue : -LargeValue;
        }
    }
}

// One scan cell: the neighbours are given as offsets from the cell, the two
// direct ones first, then the two diagonal ones (chamfer only).
inline void ScanCell(int* cell, int direct1, int direct2, int diagonal1, int diagonal2, bool chamfer)
{
    const int v = *cell;
    // Without this return, a positive edge cell beside the border would take -LargeValue + 10 and
    // lose its sign.
    if (v == EdgeValue || v == -EdgeValue)
        return;
    if (v > 0)
    {
        // A cell at LargeValue with direct neighbours 5 and 15 becomes min(15, 25) = 15; with
        // chamfer, a diagonal neighbour at -5 lowers it further to -5 + 14 = 9.
        int best = std::min({v, cell[direct1] + DirectWeight, cell[direct2] + DirectWeight});
        if (chamfer)
            best = std::min({best, cell[diagonal1] + DiagonalWeight, cell[diagonal2] + DiagonalWeight});
        *cell = best;
    }
    else
    {
        int best = std::max({v, cell[direct1] - DirectWeight, cell[direct2] - DirectWeight});
        if (chamfer)
            best = std::max({best, cell[diagonal1] - DiagonalWeight, cell[diagonal2] - DiagonalWeight});
        *cell = best;
    }
}
} // namespace

void StepWeightedTransform()
{
    DemoState& s = theDemo;
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    const bool chamfer = s.transformType == ChamferTransform;

    if (s.demoMode != CompleteTransform)
        ShowStageText(s.stage);

    switch (s.stage)
    {
    case 1:
        Seed(s);
        s.scanX = 0;
        s.scanY = 0;
        s.stage = 2;
        break;
    case 2:
        s.scanX = 1;
        s.scanY = 1;
        s.stage = 3;
        break;
    case 3:
        ScanCell(s.distanceMap + s.scanX + static_cast<long long>(W) * s.scanY, -1, -W, -W - 1, -W + 1, chamfer);
        // Columns run from 1 to W - 2, so the grid must be at least 3 x 3. The last cell of the
        // last row hands over to the backward scan at its starting corner.
        if (++s.scanX == W - 1)
        {
            s.scanX = 1;
            if (++s.scanY == H - 1)
            {
                s.scanX = W - 2;
                s.scanY = H - 2;
                s.stage = 4;
            }
        }
        break;
    case 4:
        ScanCell(s.distanceMap + s.scanX + static_cast<long long>(W) * s.scanY, 1, W, W - 1, W + 1, chamfer);
        if (--s.scanX == 0)
        {
            --s.scanY;
            s.scanX = W - 2;
            if (s.scanY == 0)
                s.stage = 5;
        }
        break;
    case 5:
        FillBorder(s.distanceMap, W, H, chamfer ? DiagonalWeight : 2 * DirectWeight);
        s.stage = WeightedCompleteStage;
        break;
    default:
        break;
    }

    // Tested after the switch, so the summary appears on the same call that runs the border pass.
    if (s.demoMode == CompleteTransform && s.stage == WeightedCompleteStage)
        ShowStatus(s.transformType == CityBlockTransform ? StatusText::CityBlockSummary : StatusText::ChamferSummary);
}
