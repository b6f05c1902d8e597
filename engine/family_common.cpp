/*
 * Writes a transform's progress and summary to the status line and fills the border ring of a
 * distance map. The two text functions split the modes between them: stage texts appear outside
 * CompleteTransform, the summary only in it.
 */
#include "family_common.h"

#include "demo_state.h"
#include "status_line.h"

void ShowStageText(DemoState& s, const char* const* scanTexts, int scanCount)
{
    // With a scanCount of 4, stages 3 to 6 take scanTexts[0] to scanTexts[3] and stage 7 is the
    // border pass.
    const int stage = s.stage;
    if (s.demoMode == CompleteTransform)
        return;
    if (stage == ResetStage)
        ShowStatus(s, StatusText::SeedingText());
    else if (stage == SeededStage)
        ShowStatus(s, StatusText::ScanStart);
    else if (stage >= FirstScanStage && stage < FirstScanStage + scanCount)
        ShowStatus(s, scanTexts[stage - FirstScanStage]);
    else if (stage == FirstScanStage + scanCount)
        ShowStatus(s, StatusText::Border);
}

void ShowSummaryOnceComplete(DemoState& s, int completeStage)
{
    if (s.demoMode == CompleteTransform && s.stage == completeStage)
        ShowStatus(s, Transforms[s.transformType].summary);
}

namespace
{
// A large negative value less a step would run past -LargeValue.
inline int ClampToLarge(int n) { return n >= -LargeValue ? n : -LargeValue; }
} // namespace

void FillBorder(int* map, int W, int H, int cornerWeight) { FillBorder(map, W, H, PixelStep, cornerWeight); }

// Border cells are computed from interior cells alone, so the interior must be final first. With
// steps 10 and 14, an interior -15 gives -25 at a side and -29 at a corner.
void FillBorder(int* map, int W, int H, int sideStep, int cornerWeight)
{
    auto at = [map, W](int x, int y) -> int& { return map[x + static_cast<long long>(W) * y]; };
    for (int x = 1; x <= W - 2; ++x)
    {
        at(x, 0) = ClampToLarge(at(x, 1) - sideStep);
        at(x, H - 1) = ClampToLarge(at(x, H - 2) - sideStep);
    }
    at(0, 0) = ClampToLarge(at(1, 1) - cornerWeight);
    at(W - 1, 0) = ClampToLarge(at(W - 2, 1) - cornerWeight);
    for (int y = 1; y <= H - 2; ++y)
    {
        at(0, y) = ClampToLarge(at(1, y) - sideStep);
        at(W - 1, y) = ClampToLarge(at(W - 2, y) - sideStep);
    }
    at(0, H - 1) = ClampToLarge(at(1, H - 2) - cornerWeight);
    at(W - 1, H - 1) = ClampToLarge(at(W - 2, H - 2) - cornerWeight);
}
