// Finds the failure lab's layouts: for each transform and the error it is
// known for, the smallest grid (fewest cells) with a layout whose interior
// shows that error, and on that grid the layout that shows it most (then the
// one with fewest inside cells). Grids with up to ExhaustiveCells interior
// cells are searched layout by layout; larger ones by random layouts refined
// one cell at a time, from a fixed seed, so every run prints the same file.
//
//   dervanel-lab-search > lesson/failure_lab_layouts.txt
#include "engine.h"
#include "failure_lab.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int ExhaustiveCells = 20;
constexpr int RandomStarts = 400;
constexpr int RefineRounds = 6;
constexpr int LargestArea = 14 * 14;

struct Target
{
    LabLayout layout; // name, transform, claim, amount and why; the grid is searched
    bool searched = true;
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
    const bool shows = measure >= layout.amount - 1e-9;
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

bool IsInside(const LabLayout& layout, int cell)
{
    const int interiorWidth = layout.width - 2;
    const int x = 1 + cell % interiorWidth, y = 1 + cell / interiorWidth;
    return layout.grey[static_cast<size_t>(y) * layout.width + x] > LabThreshold;
}

void SearchGrid(LabLayout layout, Candidate& best, std::mt19937& random)
{
    const int cells = (layout.width - 2) * (layout.height - 2);
    layout.grey.assign(static_cast<size_t>(layout.width) * layout.height, 0);
    if (cells <= ExhaustiveCells)
    {
        for (unsigned long mask = 0; mask < (1ul << cells); ++mask)
        {
            for (int cell = 0; cell < cells; ++cell)
                SetInterior(layout, cell, (mask >> cell) & 1u);
            Consider(layout, best);
        }
        return;
    }
    std::uniform_int_distribution<int> percent(3, 60), anyCell(0, cells - 1), hundred(0, 99);
    for (int start = 0; start < RandomStarts; ++start)
    {
        const int density = percent(random);
        for (int cell = 0; cell < cells; ++cell)
            SetInterior(layout, cell, hundred(random) < density);
        double measure = Consider(layout, best);
        // Flip single cells while that makes the error larger.
        for (int round = 0; round < RefineRounds; ++round)
        {
            bool improved = false;
            for (int cell = 0; cell < cells; ++cell)
            {
                const bool was = IsInside(layout, cell);
                SetInterior(layout, cell, !was);
                const double flipped = Consider(layout, best);
                if (flipped > measure)
                {
                    measure = flipped;
                    improved = true;
                }
                else
                    SetInterior(layout, cell, was);
            }
            if (!improved)
                break;
        }
    }
}

LabLayout Search(const LabLayout& target)
{
    std::mt19937 random(20);
    for (int area = 9; area <= LargestArea; ++area)
    {
        Candidate best;
        for (int width = 3; width <= area / 3; ++width)
        {
            if (area % width != 0)
                continue;
            LabLayout layout = target;
            layout.width = width;
            layout.height = area / width;
            SearchGrid(layout, best, random);
        }
        if (best.found)
            return best.layout;
    }
    std::fprintf(stderr, "dervanel-lab-search: no layout up to %d cells shows '%s'\n", LargestArea,
                 target.name.c_str());
    return {};
}

// The single pixel on a 9 x 9 grid, as the program's "Single pixel" input draws it.
LabLayout SinglePixel(LabLayout layout)
{
    layout.width = layout.height = 9;
    layout.grey.assign(81, 0);
    layout.grey[4 + 9 * 4] = LabInside;
    return layout;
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
               "Chamfer 10/14 walks every direction as straight steps plus diagonal steps, and half way between "
               "the two (about 22.5 degrees) that path is up to 7.7 % longer than the straight line."),
        target("euclidean4-miss", EuclideanCityBlock, LabClaim::OverPixels, 0.1,
               "The 4-point scans only hand a cell the vectors of its direct neighbours, and here none of them "
               "holds the cell's nearest edge point, so it keeps a farther one."),
        target("euclidean8-miss", EuclideanChamfer, LabClaim::OverPixels, 0.1,
               "Even with diagonals every cell keeps one vector, the one nearest for itself, and here each "
               "neighbour passes on a point nearer to it than to the cell, hiding the cell's own nearest one."),
    };
    Target lopsided = target(
        "lopsided-single-pixel", EuclideanChamfer, LabClaim::UnderPixels, 0.2,
        "The pixel's seed vector points to its left edge, and the 8-point scan takes that edge cell across the "
        "edge with its signed value, so the cell up and to its left reads 0.9 pixel instead of 1.1 and the "
        "cells further left build on that, while the right side finds the true distances.");
    lopsided.layout = SinglePixel(lopsided.layout);
    lopsided.searched = false;
    targets.push_back(lopsided);
    return targets;
}
} // namespace

int main()
{
    ApplyStartupValues();
    std::vector<LabLayout> layouts;
    for (const Target& target : Targets())
    {
        LabLayout layout = target.searched ? Search(target.layout) : target.layout;
        if (layout.width == 0)
            return 1;
        std::fprintf(stderr, "%s: %d x %d, %.2f\n", layout.name.c_str(), layout.width, layout.height,
                     ClaimMeasure(MeasureLayout(layout), layout.claim));
        layouts.push_back(layout);
    }
    std::printf("# The failure lab: for each transform, the smallest grid where it shows the error it is\n"
                "# known for, written by dervanel-lab-search (tools/failure-lab). Transforms: 0 city block,\n"
                "# 1 chamfer, 2 Euclidean city block (4-point), 3 Euclidean chamfer (8-point). A claim is about\n"
                "# the interior cells: some cell is over- or under-estimated by at least the amount. Grids:\n"
                "# '#' inside (grey %d), '.' outside (0), threshold %d.\n\n",
                LabInside, LabThreshold);
    std::fputs(FormatLabLayouts(layouts).c_str(), stdout);
    return 0;
}
