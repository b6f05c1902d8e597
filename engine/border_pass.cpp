/*
 * Extrapolates a grid's outermost ring from the cells just inside it, so each side needs at least
 * 3 cells for an interior neighbour to exist.
 */
#include "border_pass.h"

#include "demo_state.h"

namespace
{
inline int Floor(int n) { return n >= -LargeValue ? n : -LargeValue; }
} // namespace

void FillBorder(int* map, int W, int H, int cornerWeight)
{
    // Widening W before the multiplication keeps W * y from overflowing int.
    auto at = [map, W](int x, int y) -> int& { return map[x + static_cast<long long>(W) * y]; };
    for (int x = 1; x <= W - 2; ++x)
    {
        at(x, 0) = Floor(at(x, 1) - 10);
        at(x, H - 1) = Floor(at(x, H - 2) - 10);
    }
    at(0, 0) = Floor(at(1, 1) - cornerWeight);
    at(W - 1, 0) = Floor(at(W - 2, 1) - cornerWeight);
    for (int y = 1; y <= H - 2; ++y)
    {
        at(0, y) = Floor(at(1, y) - 10);
        at(W - 1, y) = Floor(at(W - 2, y) - 10);
    }
    at(0, H - 1) = Floor(at(1, H - 2) - cornerWeight);
    at(W - 1, H - 1) = Floor(at(W - 2, H - 2) - cornerWeight);
}
