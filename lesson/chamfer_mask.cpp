#include "chamfer_mask.h"

#include "language.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <queue>
#include <utility>

const MaskPreset MaskPresets[] = {
    {"City block", "cityblock", {1, 2, 0}},
    {"Chessboard", "chessboard", {1, 1, 0}},
    {"3-4", "3-4", {3, 4, 0}},
    {"10/14", "10-14", {10, 14, 0}},
    {"5-7-11", "5-7-11", {5, 7, 11}},
    {"Balanced real 3 x 3 (1, 1.351)", "balanced", {1000, 1351, 0}},
};
const int MaskPresetCount = static_cast<int>(sizeof MaskPresets / sizeof MaskPresets[0]);

RealMask ToReal(const MaskWeights& mask)
{
    return {static_cast<double>(mask.direct), static_cast<double>(mask.diagonal), static_cast<double>(mask.knight)};
}

namespace
{
// The cheapest 3 x 3 path to (a, b), a >= b >= 0: b diagonals and a - b
// direct steps, or only direct steps when two of them cost less than one
// diagonal.
double Path3x3(const RealMask& m, int a, int b)
{
    return b * std::min(m.diagonal, 2 * m.direct) + (a - b) * m.direct;
}
} // namespace

std::vector<double> MaskDistancesFromCorner(const RealMask& mask, int N)
{
    std::vector<double> table(static_cast<size_t>(N) * N);
    if (mask.knight <= 0)
    {
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                table[x + static_cast<size_t>(N) * y] = Path3x3(mask, std::max(x, y), std::min(x, y));
        return table;
    }
    // With knight's moves the cheapest path may turn back on itself ((2, 1)
    // and (2, -1) make (4, 0)): Dijkstra over a margin around the quadrant
    // wide enough for any such detour.
    const int pad = 4, side = N + 2 * pad;
    std::vector<double> best(static_cast<size_t>(side) * side, HUGE_VAL);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    const int origin = pad + side * pad;
    best[origin] = 0;
    queue.push({0, origin});
    static const int Steps[][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1},
                                   {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}};
    while (!queue.empty())
    {
        const auto [d, i] = queue.top();
        queue.pop();
        if (d > best[i])
            continue;
        for (int k = 0; k < 16; ++k)
        {
            const int x = i % side + Steps[k][0], y = i / side + Steps[k][1];
            if (x < 0 || y < 0 || x >= side || y >= side)
                continue;
            const double w = k < 4 ? mask.direct : k < 8 ? mask.diagonal : mask.knight;
            if (d + w < best[x + side * y])
            {
                best[x + side * y] = d + w;
                queue.push({d + w, x + side * y});
            }
        }
    }
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            table[x + static_cast<size_t>(N) * y] = best[(x + pad) + static_cast<size_t>(side) * (y + pad)];
    return table;
}

double MaskDistance(const RealMask& mask, int dx, int dy)
{
    const int a = std::abs(dx), b = std::abs(dy);
    if (mask.knight <= 0)
        return Path3x3(mask, std::max(a, b), std::min(a, b));
    const int N = std::max(a, b) + 1;
    return MaskDistancesFromCorner(mask, N)[a + static_cast<size_t>(N) * b];
}

double NormalisedDistance(const RealMask& mask, int dx, int dy) { return MaskDistance(mask, dx, dy) / mask.direct; }

std::vector<PolygonPoint> IsoDistancePolygon(const RealMask& mask)
{
    // The unit ball of the mask's distance is the convex hull of each step
    // scaled to length 1 in normalised units: step * direct / weight.
    std::vector<PolygonPoint> points;
    auto addStep = [&](int sx, int sy, double weight) {
        for (int flipX : {1, -1})
            for (int flipY : {1, -1})
                for (bool swap : {false, true})
                {
                    const double x = flipX * (swap ? sy : sx) * mask.direct / weight;
                    const double y = flipY * (swap ? sx : sy) * mask.direct / weight;
                    points.push_back({x, y});
                }
    };
    addStep(1, 0, mask.direct);
    addStep(1, 1, mask.diagonal);
    if (mask.knight > 0)
        addStep(2, 1, mask.knight);

    // Monotone chain, counter-clockwise, without collinear points.
    std::sort(points.begin(), points.end(),
              [](PolygonPoint p, PolygonPoint q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    auto cross = [](PolygonPoint o, PolygonPoint p, PolygonPoint q) {
        return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
    };
    std::vector<PolygonPoint> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 1e-12)
            --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;)
    {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 1e-12)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);

    // From the vertex on the +x axis.
    auto angle = [](PolygonPoint p) {
        const double a = std::atan2(p.y, p.x);
        return a < -1e-12 ? a + 2 * M_PI : std::max(a, 0.0);
    };
    std::sort(hull.begin(), hull.end(), [&](PolygonPoint p, PolygonPoint q) { return angle(p) < angle(q); });
    return hull;
}

namespace
{
double RelativeError(const RealMask& mask)
{
    // On the polygon the normalised distance is 1, so d / e = 1 / |x|: its
    // extremes lie at the vertices and at the feet of the perpendiculars.
    const std::vector<PolygonPoint> polygon = IsoDistancePolygon(mask);
    double worst = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const PolygonPoint p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const double ex = q.x - p.x, ey = q.y - p.y;
        const double t = std::clamp(-(p.x * ex + p.y * ey) / (ex * ex + ey * ey), 0.0, 1.0);
        for (double length : {std::hypot(p.x, p.y), std::hypot(p.x + t * ex, p.y + t * ey)})
            worst = std::max(worst, std::abs(1 / length - 1));
    }
    return worst;
}

double WorstDeviation(const RealMask& mask, int M)
{
    const std::vector<double> table = MaskDistancesFromCorner(mask, M);
    double worst = 0;
    for (int dy = 0; dy < M; ++dy)
        for (int dx = dy; dx < M; ++dx) // symmetric about the diagonal
            worst = std::max(worst, std::abs(table[dx + static_cast<size_t>(M) * dy] / mask.direct -
                                             std::hypot(dx, dy)));
    return worst;
}
} // namespace

MaskErrorFigures MaskErrors(const RealMask& mask, int M)
{
    MaskErrorFigures figures;
    figures.relativeError = RelativeError(mask);
    figures.worstDeviation = WorstDeviation(mask, M);
    figures.worstDeviationOverM = figures.worstDeviation / M;
    return figures;
}

BalancedMask BalanceMask(int M)
{
    // The worst deviation is a maximum of functions convex in the diagonal
    // weight, so convex itself: a ternary search finds its least value.
    auto deviation = [M](double diagonal) { return WorstDeviation({1, diagonal, 0}, M); };
    double lo = 1, hi = 2;
    for (int i = 0; i < 100; ++i)
    {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (deviation(m1) <= deviation(m2))
            hi = m2;
        else
            lo = m1;
    }
    BalancedMask balanced;
    balanced.diagonal = (lo + hi) / 2;
    balanced.deviationOverM = deviation(balanced.diagonal) / M;
    return balanced;
}

std::string MaskText(const MaskWeights& mask)
{
    std::string text = std::to_string(mask.direct) + "," + std::to_string(mask.diagonal);
    if (mask.knight > 0)
        text += "," + std::to_string(mask.knight);
    return text;
}

bool RunsOwnMask(int transformType, const MaskWeights& mask)
{
    return !IsEuclidean(transformType) && UsesDiagonals(transformType) && mask.IsSet();
}

bool RunsMendedRule(int transformType, bool mended)
{
    return IsEuclidean(transformType) && UsesDiagonals(transformType) && mended;
}

std::vector<int> MapInTenths(const DemoState& s)
{
    std::vector<int> map(s.distanceMap, s.distanceMap + static_cast<size_t>(s.gridWidth) * s.gridHeight);
    // Only the chamfer transform runs a mask, and only once seeded does its
    // map hold distances: the reset's +1 and -1 say inside and outside.
    if (RunsOwnMask(s.transformType, s.mask) && s.stage >= SeededStage)
        for (int& value : map)
            value = MaskValueInTenths(s.mask, value);
    return map;
}

std::string MaskUnitSentence(const MaskWeights& mask)
{
    const auto n = [](int value) { return std::to_string(value); };
    const std::string steps =
        mask.knight > 0 ? Filled("a direct step adds %s, a diagonal one %s and a knight's move %s",
                                 {n(2 * mask.direct), n(2 * mask.diagonal), n(2 * mask.knight)})
                        : Filled("a direct step adds %s and a diagonal one %s", {n(2 * mask.direct), n(2 * mask.diagonal)});
    return Filled("Values are in the %s mask's half steps: an edge cell holds %s, %s; %s make a pixel.",
                  {MaskText(mask), n(mask.direct), steps, n(2 * mask.direct)});
}
