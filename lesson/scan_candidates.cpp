/*
 * Works out what one scan step compares, leaving the demo state unchanged: the neighbours' offers,
 * the best value so far and the winner. FindScanCandidates takes the scan cell from the state and
 * hands it to FindCandidatesOfCell, which picks the stage's neighbours, builds their offers and
 * has Judge rank them. Order matters, since an offer is measured against the result left by those
 * before it.
 */
#include "scan_candidates.h"

#include "chamfer_mask.h"
#include "choices.h"

#include <cstddef>

namespace
{
// A cell that adds steps takes smaller values, any other larger ones. Against a best of 20, an
// offer of 19 is better when steps are added; against -40, an offer of -20 is better when they are
// subtracted.
CandidateVerdict Judge(int value, int best, bool addsStep)
{
    if (value == best)
        return CandidateVerdict::Tie;
    return (addsStep ? value < best : value > best) ? CandidateVerdict::Better : CandidateVerdict::Worse;
}
} // namespace

const char* NeighbourName(int dx, int dy)
{
    static const char* const names[3][3] = {{"upper-left", "upper", "upper-right"},
                                            {"left", "same", "right"},
                                            {"lower-left", "lower", "lower-right"}};
    // A 5 x 5 mask's knight's moves, by their two legs: (-2, -1) is two left, one up.
    static const char* const knights[5][5] = {
        {nullptr, "one-left-two-up", nullptr, "one-right-two-up", nullptr},
        {"two-left-one-up", nullptr, nullptr, nullptr, "two-right-one-up"},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {"two-left-one-down", nullptr, nullptr, nullptr, "two-right-one-down"},
        {nullptr, "one-left-two-down", nullptr, "one-right-two-down", nullptr}};
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1)
    {
        // The range test guards the lookup, whose indices are the offsets shifted by 2: (-2, -1)
        // reads row 1, column 0. Offsets in range that are no knight's move, such as (2, 2), give
        // null and end as "distant".
        const char* knight = dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2 ? knights[dy + 2][dx + 2] : nullptr;
        return knight ? knight : "distant";
    }
    return names[dy + 1][dx + 1];
}

void FindScanCandidates(const DemoState& s, ScanCandidates& out)
{
    const std::size_t cell = static_cast<std::size_t>(s.scanX) + static_cast<std::size_t>(s.gridWidth) * s.scanY;
    const bool scan = IsScanStage(s.transformType, s.stage);
    const bool euclidean = scan && IsEuclidean(s.transformType);
    // The maps are read only in a scan stage; otherwise zeros are passed, and the callee returns
    // before using them.
    FindCandidatesOfCell(s, s.stage, s.scanX, s.scanY, scan ? s.distanceMap[cell] : 0,
                         euclidean ? s.offsetMap[2 * cell] : 0, euclidean ? s.offsetMap[2 * cell + 1] : 0, out);
}

void FindCandidatesOfCell(const DemoState& s, int stage, int x, int y, int value, int vx, int vy, ScanCandidates& out)
{
    out.candidates.clear();
    out.euclidean = IsEuclidean(s.transformType);
    out.stage = stage;
    out.x = x;
    out.y = y;
    out.scanStep = IsScanStage(s.transformType, stage);
    out.winner = -1;
    // The fields set below keep whatever a reused `out` held, so test `scanStep` before reading
    // the values or `edgeCell`.
    if (!out.scanStep)
        return;

    const int W = s.gridWidth;
    const auto index = [W](int cx, int cy) { return static_cast<std::size_t>(cx) + static_cast<std::size_t>(W) * cy; };
    out.cellValue = value;
    out.cellVx = out.euclidean ? vx : 0;
    out.cellVy = out.euclidean ? vy : 0;
    out.result = out.cellValue;
    out.resultVx = out.cellVx;
    out.resultVy = out.cellVy;
    // A chamfer mask of the user's own, in its half steps, and the mended
    // 8-point rule: the variants a demo may carry beside the window's four.
    const bool mask = RunsOwnMask(s.transformType, s.mask);
    const bool mended = RunsMendedRule(s.transformType, s.mendedDiagonals);
    const int edge = out.euclidean ? Euclidean::EdgeSquare : mask ? s.mask.direct : Weighted::EdgeValue;
    out.edgeCell = out.cellValue == edge || out.cellValue == -edge;
    // Zero goes with the negative side, so a cell at 0 subtracts steps and takes larger values.
    out.addsStep = out.cellValue > 0;
    if (out.edgeCell)
        return;

    std::vector<Neighbour> neighbours;
    if (mask)
    {
        const Neighbour* cells = stage == Weighted::ForwardScan ? ForwardMaskCells : BackwardMaskCells;
        neighbours.assign(cells, cells + MaskCellCount(s.mask));
    }
    else
    {
        const ScanNeighbours compared = ComparedNeighbours(s.transformType, stage);
        neighbours.assign(compared.begin(), compared.end());
    }
    for (const Neighbour n : neighbours)
    {
        Candidate c;
        c.x = x + n.dx;
        c.y = y + n.dy;
        c.diagonal = IsDiagonal(n);
        // A knight's move may leave the grid, and from across the edge it
        // offers only an edge cell's value: neither is a candidate.
        if (c.x < 0 || c.y < 0 || c.x >= W || c.y >= s.gridHeight)
            continue;
        const std::size_t from = index(c.x, c.y);
        c.neighbourValue = s.distanceMap[from];
        // The same sign test as `addsStep`: a neighbour at 0 is across from a positive cell but
        // not from a negative one.
        const bool across = (c.neighbourValue > 0) != out.addsStep;
        if (mask && IsKnightMove(n) && across && c.neighbourValue != edge && c.neighbourValue != -edge)
            continue;
        c.deltaX = -PixelStep * n.dx;
        c.deltaY = -PixelStep * n.dy;
        if (out.euclidean)
        {
            c.neighbourVx = s.offsetMap[2 * from];
            c.neighbourVy = s.offsetMap[2 * from + 1];
            c.vx = c.neighbourVx + c.deltaX;
            c.vy = c.neighbourVy + c.deltaY;
            c.step = Euclidean::Increment(n.dx, n.dy, c.neighbourVx, c.neighbourVy);
        }
        else
        {
            c.step = mask ? MaskStepWeight(s.mask, n) : Weighted::StepWeight(n);
        }
        c.fromMagnitude = mended && across;
        // For a cell at 30, a neighbour at -5 and a step of 14 offer -5 + 14 = 9, or 5 + 14 = 19
        // when the magnitude is taken.
        const int base = c.fromMagnitude ? -c.neighbourValue : c.neighbourValue;
        c.value = out.addsStep ? base + c.step : base - c.step;
        c.bestBefore = out.result;
        c.verdict = Judge(c.value, out.result, out.addsStep);
        if (c.verdict == CandidateVerdict::Better)
        {
            // The size before the push is the index this candidate is about to get. Skipped
            // neighbours are not stored, so it is no position in the mask.
            out.winner = static_cast<int>(out.candidates.size());
            out.result = c.value;
            out.resultVx = c.vx;
            out.resultVy = c.vy;
        }
        out.candidates.push_back(c);
    }
}

ScanCandidates FindScanCandidates(const DemoState& s)
{
    ScanCandidates out;
    FindScanCandidates(s, out);
    return out;
}
