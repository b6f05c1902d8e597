/*
 * Finds reference distances for a chamfer mask by a shortest-path search. Cells next to the
 * inside/outside boundary, and those one mask step across it, get starting values; a priority
 * queue then spreads the smallest sums through cells of the same side, and a last pass negates
 * those outside. Lengths count half steps, so the mask's weights are doubled.
 */
#include "mask_paths.h"

#include <cstdlib>
#include <functional>
#include <queue>
#include <utility>

std::vector<int> ShortestPaths(const std::vector<int>& grey, int W, int H, int threshold, const MaskWeights& m)
{
    auto interior = [W, H](int x, int y) { return x >= 1 && y >= 1 && x <= W - 2 && y <= H - 2; };
    // The interior test comes first, so a border cell counts as outside whatever its grey level.
    auto inside = [&](int x, int y) { return interior(x, y) && grey[x + W * y] > threshold; };
    auto edge = [&](int x, int y) {
        const bool in = inside(x, y);
        return inside(x - 1, y) != in || inside(x + 1, y) != in || inside(x, y - 1) != in || inside(x, y + 1) != in;
    };
    struct Step
    {
        int dx, dy, weight;
    };
    std::vector<Step> steps;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
        {
            const int a = std::abs(dx), b = std::abs(dy);
            if (a + b == 1)
                steps.push_back({dx, dy, 2 * m.direct});
            else if (a == 1 && b == 1)
                steps.push_back({dx, dy, 2 * m.diagonal});
            else if (a + b == 3 && m.knight > 0)
                steps.push_back({dx, dy, 2 * m.knight});
        }

    // Without an edge nothing is seeded, and interior cells keep LargeValue, negated when outside.
    std::vector<long long> best(static_cast<size_t>(W) * H, LargeValue);
    using Item = std::pair<long long, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    auto offer = [&](int x, int y, long long d) {
        if (d < best[x + W * y])
        {
            best[x + W * y] = d;
            queue.push({d, x + W * y});
        }
    };
    for (int y = 1; y <= H - 2; ++y)
        for (int x = 1; x <= W - 2; ++x)
        {
            if (edge(x, y))
                offer(x, y, m.direct);
            for (const Step& st : steps)
            {
                const int qx = x + st.dx, qy = y + st.dy;
                // The edge cell across stands at -direct, so direct 3 and diagonal 4 give 8 - 3 =
                // 5 for a diagonal crossing.
                if (interior(qx, qy) && inside(qx, qy) != inside(x, y) && edge(qx, qy) && !edge(x, y))
                    offer(x, y, st.weight - m.direct);
            }
        }
    while (!queue.empty())
    {
        const auto [d, i] = queue.top();
        queue.pop();
        // A cell improved after it was queued leaves its longer entry behind, which is dropped
        // here.
        if (d > best[i])
            continue;
        const int x = i % W, y = i / W;
        if (edge(x, y) && d != m.direct)
            continue; // an edge cell keeps its seed
        for (const Step& st : steps)
        {
            const int qx = x + st.dx, qy = y + st.dy;
            // Steps of two cells can leave the grid, so interior has to be tested before anything
            // is indexed.
            if (interior(qx, qy) && inside(qx, qy) == inside(x, y) && !edge(qx, qy))
                offer(qx, qy, d + st.weight);
        }
    }
    std::vector<int> signedPaths(best.size(), 0);
    for (int y = 1; y <= H - 2; ++y)
        for (int x = 1; x <= W - 2; ++x)
        {
            const int d = static_cast<int>(best[x + W * y]);
            signedPaths[x + W * y] = inside(x, y) ? d : -d;
        }
    return signedPaths;
}

