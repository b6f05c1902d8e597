#pragma once

// The border ring's own rule: the scans never work on it; a pass of its own
// fills it last from the interior, one step further out. The lessons tell a
// ring cell's value by this rule, in place of a chain through the scans.

#include "demo_state.h"

#include <string>

struct BorderRule
{
    bool onRing = false;
    int fromX = -1, fromY = -1; // the inner neighbour the pass takes the value from
    int step = 0;               // what it takes away: a direct step, or the corner weight
};

// The rule of cell (x, y) of a W x H grid under `transformType`.
BorderRule BorderRuleOf(int transformType, int W, int H, int x, int y);

// The rule in words for a ring cell, with the values the map holds once the
// transform has finished: "On the border ring, which the scans do not reach:
// the border pass fills it last from its inner neighbour (1, 5), one step (10)
// further out: -38 - 10 = -48." Empty for an interior cell.
std::string BorderRuleText(const DemoState& state, int x, int y);
