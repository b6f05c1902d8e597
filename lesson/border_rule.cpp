#include "border_rule.h"

#include "choices.h"
#include "euclidean.h"
#include "family_common.h"
#include "unit_texts.h"
#include "weighted.h"

#include <algorithm>
#include <cstdlib>

BorderRule BorderRuleOf(int transformType, int W, int H, int x, int y)
{
    BorderRule rule;
    rule.onRing = x == 0 || y == 0 || x == W - 1 || y == H - 1;
    if (!rule.onRing || W < 3 || H < 3)
        return rule;
    // As FillBorder: the sides from the cell one step in, each corner from
    // its diagonal neighbour.
    rule.fromX = std::clamp(x, 1, W - 2);
    rule.fromY = std::clamp(y, 1, H - 2);
    const bool corner = (x == 0 || x == W - 1) && (y == 0 || y == H - 1);
    const int cornerWeight = IsEuclidean(transformType) ? Euclidean::BorderCornerWeight
                                                        : Weighted::BorderCornerWeight(UsesDiagonals(transformType));
    rule.step = corner ? cornerWeight : PixelStep;
    return rule;
}

std::string BorderRuleText(const DemoState& state, int x, int y)
{
    const BorderRule rule = BorderRuleOf(state.transformType, state.gridWidth, state.gridHeight, x, y);
    if (!rule.onRing)
        return "";
    std::string text = "On the border ring, which the scans do not reach: ";
    if (rule.fromX < 0)
        return text + "the grid has no interior to fill it from.";
    const int from = state.distanceMap[rule.fromY * state.gridWidth + rule.fromX];
    const int value = state.distanceMap[y * state.gridWidth + x];
    text += "the border pass fills it last from its inner neighbour (" + std::to_string(rule.fromX) + ", " +
            std::to_string(rule.fromY) + "), one " +
            (rule.step == PixelStep ? std::string("step") : "corner step") + " (" + std::to_string(rule.step) +
            ") further out";
    if (state.stage < CompleteStage(state.transformType))
        return text + ".";
    return text + ": " + UnitText::Value(from) + " - " + std::to_string(rule.step) + " = " + UnitText::Value(value) + ".";
}
