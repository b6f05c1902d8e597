/*
 * Works out which interior cell a border cell's final value comes from and how much is taken away,
 * then puts that into a translated sentence. BorderRuleOf needs only the grid's size, the position
 * and the transform type; BorderRuleText calls it first and adds values read from the distance
 * map. A rule with onRing set but fromX still -1 means the grid has no interior.
 */
#include "border_rule.h"

#include "choices.h"
#include "euclidean.h"
#include "family_common.h"
#include "language.h"
#include "unit_texts.h"
#include "weighted.h"

#include <algorithm>
#include <cstdlib>

BorderRule BorderRuleOf(int transformType, int W, int H, int x, int y)
{
    BorderRule rule;
    rule.onRing = x == 0 || y == 0 || x == W - 1 || y == H - 1;
    // Below 3 cells a side, W - 2 or H - 2 drops under 1 and std::clamp's bounds would cross,
    // which is undefined.
    if (!rule.onRing || W < 3 || H < 3)
        return rule;
    // As FillBorder: the sides from the cell one step in, each corner from
    // its diagonal neighbour.
    rule.fromX = std::clamp(x, 1, W - 2);
    // On a 5 x 5 grid, side cell (0, 2) gets (1, 2) and corner (4, 0) gets (3, 1).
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
    // Must come before the map lookups, which would otherwise use -1 as a coordinate.
    if (rule.fromX < 0)
        return Translated("On the border ring, which the scans do not reach: the grid has no interior to fill it from.");
    const int from = state.distanceMap[rule.fromY * state.gridWidth + rule.fromX];
    const int value = state.distanceMap[y * state.gridWidth + x];
    // The wording follows the step's size, not the cell's position.
    const bool side = rule.step == PixelStep;
    const std::string fromX = std::to_string(rule.fromX), fromY = std::to_string(rule.fromY);
    const std::string step = std::to_string(rule.step);
    if (state.stage < CompleteStage(state.transformType))
        return Filled(side ? "On the border ring, which the scans do not reach: the border pass fills it last from its "
                             "inner neighbour (%s, %s), one step (%s) further out."
                           : "On the border ring, which the scans do not reach: the border pass fills it last from its "
                             "inner neighbour (%s, %s), one corner step (%s) further out.",
                      {fromX, fromY, step});
    // The last number is read from the map, not computed from the other two.
    return Filled(side ? "On the border ring, which the scans do not reach: the border pass fills it last from its "
                         "inner neighbour (%s, %s), one step (%s) further out: %s - %s = %s."
                       : "On the border ring, which the scans do not reach: the border pass fills it last from its "
                         "inner neighbour (%s, %s), one corner step (%s) further out: %s - %s = %s.",
                  {fromX, fromY, step, UnitText::Value(from), step, UnitText::Value(value)});
}
