// Writes the table of complete runs that the browser edition's core replays
// (web/tests/complete_runs.test.mjs): for each grid of the engine's
// complete-run tests (tests/engine/complete_run_grids.h) and each transform,
// the state a demo stepped to its end leaves, and runs switched to "Complete
// transform" after some steps, some with cells altered first, each with the
// state the native core leaves. Every call goes through the C API, natively.
//
// Usage: complete_run_table OUTPUT
//
// The file, one item a line:
//   grid NAME WIDTH HEIGHT THRESHOLD, then grey LEVELS...
//   transform T
//   stepped STAGE SCANX SCANY, status TEXT, cells VALUES..., vectors VX VY...
//   run STEPS ALTERED X Y VALUE... (the cells set before the switch), then
//   state STAGE SCANX SCANY, status TEXT, and either "as stepped" or cells and
//   vectors lines of its own.
#include "complete_run_grids.h"
#include "dervanel_core.h"
#include "grid_limits.h"
#include "fast/euclidean_rows.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
const int SingleStepDemo = 1;

struct CoreState
{
    int stage = 0, scanX = 0, scanY = 0;
    std::string status;
    std::vector<int> cells, vectors;

    static CoreState Read(int w, int h)
    {
        CoreState s{dervanel_get(DervanelStage), dervanel_get(DervanelScanX), dervanel_get(DervanelScanY),
                    dervanel_status(), {}, {}};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                s.cells.push_back(dervanel_cell_value(x, y));
                s.vectors.push_back(dervanel_cell_vector(x, y, 0));
                s.vectors.push_back(dervanel_cell_vector(x, y, 1));
            }
        return s;
    }
};

void WriteList(std::ostream& out, const char* key, const std::vector<int>& values)
{
    out << key;
    for (int v : values)
        out << ' ' << v;
    out << '\n';
}

void WriteState(std::ostream& out, const CoreState& s)
{
    out << s.stage << ' ' << s.scanX << ' ' << s.scanY << "\nstatus " << s.status << '\n';
}

struct Alteration
{
    int x, y, value;
};

// Steps after which the run switches: the engine tests' points and, on rows
// wider than a block of the row kernels, the scan at a block's last and first
// columns in each stage.
std::set<int> Switches(const std::vector<int>& stages, const std::vector<int>& scanXs, int width)
{
    std::set<int> points = SwitchPoints(stages);
    if (width <= EuclideanRowScan::BlockCells)
        return points;
    std::set<std::pair<int, int>> seen;
    for (int k = 0; k < static_cast<int>(stages.size()); ++k)
        for (int d : {-1, 0, 1})
            if (scanXs[k] == EuclideanRowScan::BlockCells + d && seen.insert({stages[k], d}).second)
                points.insert(k);
    return points;
}

void WriteTransform(std::ostream& out, const GridCase& c, const std::vector<int>& grey, int transform)
{
    const int w = c.width, h = c.height;
    dervanel_start();
    if (!dervanel_load_grey(grey.data(), w, h, EffectiveThreshold(c)))
        throw std::runtime_error(Describe(c) + ": the grid does not load");
    dervanel_set(DervanelMode, SingleStepDemo);
    dervanel_set(DervanelTransform, transform);
    std::vector<int> stages, scanXs;
    while (dervanel_get(DervanelStage) < dervanel_get(DervanelCompleteStage))
    {
        stages.push_back(dervanel_get(DervanelStage));
        scanXs.push_back(dervanel_get(DervanelScanX));
        dervanel_step();
    }
    const CoreState stepped = CoreState::Read(w, h);
    out << "transform " << transform << "\nstepped ";
    WriteState(out, stepped);
    WriteList(out, "cells", stepped.cells);
    WriteList(out, "vectors", stepped.vectors);

    // As the engine's tests alter states: interior values negated or zeroed,
    // so that cells change sign next to cells of the other side. Big grids
    // take one altered run, to keep the file small.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> column(1, w - 2), row(1, h - 2);
    const bool big = w * h > 2000;
    int alteredRuns = 0;
    for (int k : Switches(stages, scanXs, w))
        for (bool alter : {false, true})
        {
            // The seeding rebuilds every value.
            if (alter && (stages[k] < FirstScanStage || (big && alteredRuns > 0)))
                continue;
            dervanel_reset();
            for (int i = 0; i < k; ++i)
                dervanel_step();
            std::vector<Alteration> altered;
            if (alter)
            {
                ++alteredRuns;
                for (int n = 0; n < w * h / 8 + 1; ++n)
                {
                    const int x = column(random), y = row(random);
                    const int value = dervanel_cell_value(x, y);
                    altered.push_back({x, y, n % 4 == 0 ? 0 : -value});
                    dervanel_set_cell_value(x, y, altered.back().value);
                }
            }
            dervanel_switch_to_complete();
            const CoreState finished = CoreState::Read(w, h);
            dervanel_set(DervanelMode, SingleStepDemo);
            dervanel_set(DervanelTransform, transform);

            out << "run " << k << ' ' << altered.size();
            for (const Alteration& a : altered)
                out << ' ' << a.x << ' ' << a.y << ' ' << a.value;
            out << "\nstate ";
            WriteState(out, finished);
            if (finished.cells == stepped.cells && finished.vectors == stepped.vectors)
                out << "as stepped\n";
            else
            {
                WriteList(out, "cells", finished.cells);
                WriteList(out, "vectors", finished.vectors);
            }
        }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: complete_run_table OUTPUT\n";
        return 2;
    }
    const std::string path = argv[1], scratch = path + ".part";
    try
    {
        std::ofstream out(scratch);
        out << "# Written by tests/web/complete_run_table.cpp: the native core's complete runs.\n";
        int transforms = 0;
        while (dervanel_label(0, transforms))
            ++transforms;
        for (const GridCase& c : CompleteRunGrids())
        {
            // The engine's own tests go past the sides the core takes (a row
            // across two of the kernels' blocks); the core refuses those grids.
            if (!GridSidesAllowed(c.width, c.height))
                continue;
            const std::vector<int> grey = GreyLevels(c);
            out << "grid " << c.width << 'x' << c.height << "-pattern-" << c.pattern << "-grey-"
                << static_cast<int>(c.grey) << "-threshold-" << c.threshold << ' ' << c.width << ' ' << c.height
                << ' ' << EffectiveThreshold(c) << '\n';
            WriteList(out, "grey", grey);
            for (int transform = 0; transform < transforms; ++transform)
                WriteTransform(out, c, grey, transform);
        }
        out.close();
        if (!out || std::rename(scratch.c_str(), path.c_str()) != 0)
            throw std::runtime_error("cannot write " + path);
    }
    catch (const std::exception& e)
    {
        std::cerr << "complete_run_table: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
