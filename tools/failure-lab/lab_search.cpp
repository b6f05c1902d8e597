// Finds the failure lab's layouts: for each transform and the error it is
// known for, the smallest grid (fewest cells) with a layout whose interior
// shows that error, and on that grid the layout that shows it most (then the
// one with fewest inside cells), searching grids with up to ExhaustiveCells
// interior cells layout by layout. When none of them shows it, a few bright
// cells are scattered on a larger grid until one does, and that layout is
// made as small as it goes while it still shows it. Then the published cases:
// for each Euclidean transform, the layout with the cell it reads too far
// nearest its nearest edge point, searched the same two ways. A fixed seed
// keeps the output the same from run to run.
//
//   dervanel-lab-search > lesson/failure_lab_layouts.txt
#include "engine.h"
#include "failure_lab.h"
#include "nearest_edge.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int ExhaustiveCells = 16;
constexpr int SampleSide = 24;
constexpr int SampleMostCells = 6;
constexpr int Samples = 20000;

struct Target
{
    LabLayout layout; // name, transform, claim, amount and why; the grid is searched
    bool searched = true;
    std::function<std::optional<long>(const LabLayout&)> published; // a published case's scorer, if one
};

struct Candidate
{
    bool found = false;
    double measure = -1.0;
    int inside = 0;
    LabLayout layout;
};

int InsideCount(const LabLayout& layout)
{
    int count = 0;
    for (int level : layout.grey)
        count += level > LabThreshold;
    return count;
}

// Keeps `layout` when it is better than `best`: it shows the claim and its
// measure is larger, or equal with fewer inside cells. Returns its measure.
double Consider(const LabLayout& layout, Candidate& best)
{
    const double measure = ClaimMeasure(MeasureLayout(layout), layout.claim);
    const bool shows = ClaimHolds(layout, measure);
    const int inside = InsideCount(layout);
    if (shows && (!best.found || measure > best.measure || (measure == best.measure && inside < best.inside)))
    {
        best.found = true;
        best.measure = measure;
        best.inside = inside;
        best.layout = layout;
    }
    return measure;
}

void SetInterior(LabLayout& layout, int cell, bool inside)
{
    const int interiorWidth = layout.width - 2;
    const int x = 1 + cell % interiorWidth, y = 1 + cell / interiorWidth;
    layout.grey[static_cast<size_t>(y) * layout.width + x] = inside ? LabInside : 0;
}

void SearchGrid(LabLayout layout, Candidate& best)
{
    const int cells = (layout.width - 2) * (layout.height - 2);
    layout.grey.assign(static_cast<size_t>(layout.width) * layout.height, 0);
    for (unsigned long mask = 0; mask < (1ul << cells); ++mask)
    {
        for (int cell = 0; cell < cells; ++cell)
            SetInterior(layout, cell, (mask >> cell) & 1u);
        Consider(layout, best);
    }
}

// The layout without interior row or column `index` (1 to side - 2).
LabLayout WithoutRow(const LabLayout& layout, int row)
{
    LabLayout smaller = layout;
    smaller.height = layout.height - 1;
    smaller.grey.erase(smaller.grey.begin() + static_cast<long>(row) * layout.width,
                       smaller.grey.begin() + static_cast<long>(row + 1) * layout.width);
    return smaller;
}

LabLayout WithoutColumn(const LabLayout& layout, int column)
{
    LabLayout smaller = layout;
    smaller.width = layout.width - 1;
    smaller.grey.clear();
    for (int y = 0; y < layout.height; ++y)
        for (int x = 0; x < layout.width; ++x)
            if (x != column)
                smaller.grey.push_back(layout.grey[static_cast<size_t>(y) * layout.width + x]);
    return smaller;
}

// Makes a layout that shows its claim smaller while it still does: drops
// inside cells one at a time, then interior rows and columns, until nothing
// more can go.
LabLayout Reduce(LabLayout layout)
{
    for (bool changed = true; changed;)
    {
        changed = false;
        for (size_t i = 0; i < layout.grey.size(); ++i)
            if (layout.grey[i] > LabThreshold)
            {
                layout.grey[i] = 0;
                if (ShowsItsError(layout))
                    changed = true;
                else
                    layout.grey[i] = LabInside;
            }
        for (int row = 1; row < layout.height - 1 && layout.height > 3; ++row)
            if (const LabLayout smaller = WithoutRow(layout, row); ShowsItsError(smaller))
            {
                layout = smaller;
                changed = true;
                --row;
            }
        for (int column = 1; column < layout.width - 1 && layout.width > 3; ++column)
            if (const LabLayout smaller = WithoutColumn(layout, column); ShowsItsError(smaller))
            {
                layout = smaller;
                changed = true;
                --column;
            }
    }
    return layout;
}

// Beyond the grids searched layout by layout: a few bright cells scattered on
// a SampleSide grid from a fixed seed until one layout shows the claim, then
// reduced.
LabLayout SampleAndReduce(const LabLayout& target)
{
    std::mt19937 random(20);
    LabLayout layout = target;
    layout.width = layout.height = SampleSide;
    std::uniform_int_distribution<int> count(1, SampleMostCells), place(1, SampleSide - 2);
    for (int sample = 0; sample < Samples; ++sample)
    {
        layout.grey.assign(static_cast<size_t>(SampleSide) * SampleSide, 0);
        for (int k = count(random); k > 0; --k)
        {
            const int x = place(random), y = place(random);
            layout.grey[static_cast<size_t>(y) * SampleSide + x] = LabInside;
        }
        if (ShowsItsError(layout))
            return Reduce(layout);
    }
    return {};
}

LabLayout Search(const LabLayout& target)
{
    for (int area = 9;; ++area)
    {
        Candidate best;
        bool anySearched = false;
        for (int width = 3; width <= area / 3; ++width)
        {
            if (area % width != 0 || (width - 2) * (area / width - 2) > ExhaustiveCells)
                continue;
            LabLayout layout = target;
            layout.width = width;
            layout.height = area / width;
            SearchGrid(layout, best);
            anySearched = true;
        }
        if (best.found)
            return best.layout;
        // Past the last area with a grid small enough to search whole.
        if (!anySearched && area > 3 * (ExhaustiveCells + 2))
            break;
    }
    LabLayout found = SampleAndReduce(target);
    if (found.width == 0)
        std::fprintf(stderr, "dervanel-lab-search: no layout shows '%s'\n", target.name.c_str());
    return found;
}

// The single pixel on a 9 x 9 grid, as the program's "Single pixel" input draws it.
LabLayout SinglePixel(LabLayout layout)
{
    layout.width = layout.height = 9;
    layout.grey.assign(81, 0);
    layout.grey[4 + 9 * 4] = LabInside;
    return layout;
}


// The published cases of vector propagation, in this program's edge
// convention: the layouts where each Euclidean transform first goes wrong,
// the cell it reads too far at the smallest distance from its nearest edge
// point. A scorer gives a layout's score, smaller better, or none when the
// layout does not show the case; the search keeps the best score, then the
// fewest inside cells, then the smallest grid.
using Scorer = std::function<std::optional<long>(const LabLayout&)>;

struct Scored
{
    bool found = false;
    long score = 0;
    int inside = 0;
    int area = 0;
    LabLayout layout;
};

void Score(const LabLayout& layout, const Scorer& scorer, Scored& best)
{
    const std::optional<long> score = scorer(layout);
    if (!score)
        return;
    const int inside = InsideCount(layout), area = layout.width * layout.height;
    if (!best.found || *score < best.score || (*score == best.score && inside < best.inside) ||
        (*score == best.score && inside == best.inside && area < best.area))
    {
        best.found = true;
        best.score = *score;
        best.inside = inside;
        best.area = area;
        best.layout = layout;
    }
}

// Interior cells of the layout the transform reads too far (by a tenth or
// more, as the program shows it) because its point is not the nearest, with
// the transform run and the exact map at hand.
struct Misses
{
    ExactDistanceMap exact;
    std::vector<unsigned char> inside;
    std::vector<int> cells;
};

Misses MissedCells(const LabLayout& layout, int transformType)
{
    Misses m;
    const int W = layout.width, H = layout.height;
    m.inside = InsideCells(W, H, layout.grey.data(), LabThreshold);
    ExactSignedDistance(W, H, m.inside, m.exact);
    const Demo demo = CompleteDemoOf(W, H, layout.grey, LabThreshold, transformType);
    const DemoState& s = demo.State();
    const std::vector<int> map(s.distanceMap, s.distanceMap + static_cast<size_t>(W) * H);
    const std::vector<HalfPixelPoint> own = VectorEdgePoints(s, m.inside);
    for (int y = 1; y < H - 1; ++y)
        for (int x = 1; x < W - 1; ++x)
        {
            const size_t i = static_cast<size_t>(y) * W + x;
            if (own[i].Exists() && QuarterSquareTo(x, y, own[i]) > m.exact.quarterSquares[i] &&
                std::abs(map[i]) - std::abs(m.exact.tenths[i]) >= 1)
                m.cells.push_back(static_cast<int>(i));
        }
    return m;
}

// The smallest squared distance, in quarter square pixels, at which the
// transform reads a cell too far.
std::optional<long> NearestMiss(const LabLayout& layout, int transformType)
{
    const Misses m = MissedCells(layout, transformType);
    std::optional<long> best;
    for (int i : m.cells)
        if (!best || m.exact.quarterSquares[i] < *best)
            best = m.exact.quarterSquares[i];
    return best;
}

// Every layout of the grids small enough to try whole, then bright cells
// scattered on a larger grid; the best found, cut down (interior rows and
// columns, then inside cells, dropped while its score does not worsen).
LabLayout SearchPublished(const LabLayout& target, const Scorer& scorer)
{
    Scored best;
    for (int width = 3; width <= ExhaustiveCells + 2; ++width)
        for (int height = 3; (width - 2) * (height - 2) <= ExhaustiveCells; ++height)
        {
            LabLayout layout = target;
            layout.width = width;
            layout.height = height;
            const int cells = (width - 2) * (height - 2);
            layout.grey.assign(static_cast<size_t>(width) * height, 0);
            for (unsigned long mask = 0; mask < (1ul << cells); ++mask)
            {
                for (int cell = 0; cell < cells; ++cell)
                    SetInterior(layout, cell, (mask >> cell) & 1u);
                Score(layout, scorer, best);
            }
        }
    std::mt19937 random(31);
    std::uniform_int_distribution<int> count(1, SampleMostCells), place(1, SampleSide - 2);
    LabLayout layout = target;
    layout.width = layout.height = SampleSide;
    for (int sample = 0; sample < Samples; ++sample)
    {
        layout.grey.assign(static_cast<size_t>(SampleSide) * SampleSide, 0);
        for (int k = count(random); k > 0; --k)
            layout.grey[static_cast<size_t>(place(random)) * SampleSide + place(random)] = LabInside;
        Score(layout, scorer, best);
    }
    if (!best.found)
        return {};
    LabLayout kept = best.layout;
    auto noWorse = [&](const LabLayout& smaller) {
        const std::optional<long> score = scorer(smaller);
        return score && *score <= best.score;
    };
    for (bool changed = true; changed;)
    {
        changed = false;
        for (int row = 1; row < kept.height - 1 && kept.height > 3; ++row)
            if (const LabLayout smaller = WithoutRow(kept, row); noWorse(smaller))
            {
                kept = smaller;
                changed = true;
                --row;
            }
        for (int column = 1; column < kept.width - 1 && kept.width > 3; ++column)
            if (const LabLayout smaller = WithoutColumn(kept, column); noWorse(smaller))
            {
                kept = smaller;
                changed = true;
                --column;
            }
        for (size_t i = 0; i < kept.grey.size(); ++i)
            if (kept.grey[i] > LabThreshold)
            {
                kept.grey[i] = 0;
                if (noWorse(kept))
                    changed = true;
                else
                    kept.grey[i] = LabInside;
            }
    }
    // The claim is what the layout shows.
    kept.amount = ClaimMeasure(MeasureLayout(kept), kept.claim);
    return kept;
}

std::vector<Target> Targets()
{
    auto target = [](const char* name, int type, LabClaim claim, double amount, const char* why) {
        Target t;
        t.layout.name = name;
        t.layout.transformType = type;
        t.layout.claim = claim;
        t.layout.amount = amount;
        t.layout.why = why;
        return t;
    };
    std::vector<Target> targets = {
        target("city-block-diagonal", CityBlockTransform, LabClaim::OverRelative, 41.0,
               "City block distances walk only left, right, up and down, so a cell diagonal from the edge is "
               "reached by a staircase of k + k steps where the straight line is k times 1.41 long: up to 41 % "
               "too far."),
        target("chamfer-between-directions", ChamferTransform, LabClaim::OverRelative, 7.7,
               "Chamfer 10/14 walks every direction as straight steps plus diagonal steps, and between the two "
               "directions (worst near 22.5 degrees) that path is up to 7.7 % longer than the straight line; the "
               "half-pixel edge and the rounding to tenths add a little on a grid this small."),
        target("euclidean4-miss", EuclideanCityBlock, LabClaim::OverPixels, 0.1,
               "A cell keeps one vector: the cell down and to the right of the lower object cell has two edge "
               "points at the same distance and keeps the first one it is offered, and the cell to its right, for "
               "which the other one is nearer, only sees the first through its direct neighbours."),
        target("euclidean8-miss", EuclideanChamfer, LabClaim::OverPixels, 0.1,
               "Even with diagonals every cell keeps the one vector nearest for itself: the top-left interior cell "
               "is 19.45 pixels from the middle pixel's upper edge and 19.5 from the lowest pixel's, but the cells "
               "between pass on the lowest pixel's edge point, nearer for them, so it reads 0.1 pixel too far."),
    };
    Target lopsided = target(
        "lopsided-single-pixel", EuclideanChamfer, LabClaim::UnderPixels, 0.2,
        "The pixel's seed vector points to its left edge, and the 8-point scan takes that edge cell across the "
        "edge with its signed value, so the cell up and to its left reads 0.9 pixel instead of 1.1 and the "
        "cells further left build on that, while the right side finds the true distances.");
    lopsided.layout = SinglePixel(lopsided.layout);
    lopsided.searched = false;
    targets.push_back(lopsided);

    // The published cases; the claim is what the layout found shows.
    Target first4 = target(
        "euclidean4-first-miss", EuclideanCityBlock, LabClaim::OverPixels, 0.0,
        "The nearest the 4-point transform ever reads a cell too far, found on the same grid as euclidean4-miss: "
        "cell (3, 3) has two nearest edge points, 1.80 pixels away, the right edge of the lower pixel (1.5 "
        "across and 1 down) and the lower edge of the upper one (1 across and 1.5 down), but its direct "
        "neighbours hand it the lower pixel's lower edge, 2 across and 0.5 down, and it reads 2.1; with edge points half a pixel from the cells, the offsets of the case are in half pixels "
        "where a convention with the features on cell centres has whole ones.");
    first4.published = [](const LabLayout& l) { return NearestMiss(l, EuclideanCityBlock); };
    targets.push_back(first4);
    Target first8 = target(
        "euclidean8-three-pixels", EuclideanChamfer, LabClaim::OverPixels, 0.0,
        "The nearest the search finds the 8-point transform reading a cell too far is the three-point case that "
        "fools all eight neighbours: cell (3, 1) is 5 pixels across and 10.5 down from its nearest edge point, "
        "the upper edge of the pixel at (8, 12) (11.63 pixels), but none of its eight neighbours has that point "
        "as its nearest (those to its left and below are nearer the pixel at (1, 13), the others the one at "
        "(11, 10)), so no scan can bring it, and it reads 11.7 through the upper edge of (11, 10), 11.67 away; "
        "each point of the case is an edge of a pixel here, half a pixel off its centre.");
    first8.published = [](const LabLayout& l) { return NearestMiss(l, EuclideanChamfer); };
    targets.push_back(first8);
    return targets;
}
} // namespace

int main()
{
    ApplyStartupValues();
    std::vector<LabLayout> layouts;
    for (const Target& target : Targets())
    {
        LabLayout layout = target.published ? SearchPublished(target.layout, target.published)
                           : target.searched  ? Search(target.layout)
                                              : target.layout;
        if (layout.width == 0)
            return 1;
        std::fprintf(stderr, "%s: %d x %d, %.2f\n", layout.name.c_str(), layout.width, layout.height,
                     ClaimMeasure(MeasureLayout(layout), layout.claim));
        layouts.push_back(layout);
    }
    std::printf("# The failure lab: for each transform, the smallest grid where it shows the error it is\n"
                "# known for, then the published cases of vector propagation (where each Euclidean transform\n"
                "# first goes wrong), written by dervanel-lab-search (tools/failure-lab). Transforms by the grid tool's\n"
                "# names. A claim is about the interior cells: some cell is over- or under-estimated by at\n"
                "# least the amount. Grids:\n"
                "# '#' inside (grey %d), '.' outside (0), threshold %d.\n\n",
                LabInside, LabThreshold);
    std::fputs(FormatLabLayouts(layouts).c_str(), stdout);
    return 0;
}
