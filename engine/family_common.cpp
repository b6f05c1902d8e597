#include "family_common.h"

#include "demo_state.h"
#include "status_line.h"

namespace
{
void ShowStageText(int stage, const char* const* scanTexts, int scanCount)
{
    if (stage == ResetStage)
        ShowStatus(StatusText::SeedingText());
    else if (stage == SeededStage)
        ShowStatus(StatusText::ScanStart);
    else if (stage >= FirstScanStage && stage < FirstScanStage + scanCount)
        ShowStatus(scanTexts[stage - FirstScanStage]);
    else if (stage == FirstScanStage + scanCount)
        ShowStatus(StatusText::Border);
}
} // namespace

bool StepBeforeScans(DemoState& s, void (*seed)(DemoState& s), const char* const* scanTexts, int scanCount)
{
    if (s.demoMode != CompleteTransform)
        ShowStageText(s.stage, scanTexts, scanCount);
    switch (s.stage)
    {
    case ResetStage:
        seed(s);
        s.scanX = 0;
        s.scanY = 0;
        s.stage = SeededStage;
        return true;
    case SeededStage:
        s.scanX = 1;
        s.scanY = 1;
        s.stage = FirstScanStage;
        return true;
    default:
        return false;
    }
}

void ShowSummaryOnceComplete(const DemoState& s, int completeStage)
{
    if (s.demoMode == CompleteTransform && s.stage == completeStage)
        ShowStatus(Transforms[s.transformType].summary);
}

bool MovedOffRowRight(DemoState& s)
{
    if (++s.scanX < s.gridWidth - 1)
        return false;
    s.scanX = s.gridWidth - 2;
    return true;
}

bool MovedOffRowLeft(DemoState& s)
{
    if (--s.scanX > 0)
        return false;
    s.scanX = 1;
    return true;
}

bool MovedOffGridDown(DemoState& s, int x)
{
    s.scanX = x;
    if (++s.scanY < s.gridHeight - 1)
        return false;
    s.scanX = s.gridWidth - 2;
    s.scanY = s.gridHeight - 2;
    return true;
}

bool MovedOffGridUp(DemoState& s)
{
    s.scanX = s.gridWidth - 2;
    return --s.scanY == 0;
}

namespace
{
// A large negative value less a step would run past -LargeValue.
inline int ClampToLarge(int n) { return n >= -LargeValue ? n : -LargeValue; }
} // namespace

void FillBorder(int* map, int W, int H, int cornerWeight)
{
    auto at = [map, W](int x, int y) -> int& { return map[x + static_cast<long long>(W) * y]; };
    for (int x = 1; x <= W - 2; ++x)
    {
        at(x, 0) = ClampToLarge(at(x, 1) - PixelStep);
        at(x, H - 1) = ClampToLarge(at(x, H - 2) - PixelStep);
    }
    at(0, 0) = ClampToLarge(at(1, 1) - cornerWeight);
    at(W - 1, 0) = ClampToLarge(at(W - 2, 1) - cornerWeight);
    for (int y = 1; y <= H - 2; ++y)
    {
        at(0, y) = ClampToLarge(at(1, y) - PixelStep);
        at(W - 1, y) = ClampToLarge(at(W - 2, y) - PixelStep);
    }
    at(0, H - 1) = ClampToLarge(at(1, H - 2) - cornerWeight);
    at(W - 1, H - 1) = ClampToLarge(at(W - 2, H - 2) - cornerWeight);
}

DERVANEL_VECTOR_CLONES void RestoreSigns(int* __restrict values, const int* __restrict masks, int low, int high)
{
    for (int x = low; x <= high; ++x)
        values[x] = ApplySign(values[x], masks[x]);
}
