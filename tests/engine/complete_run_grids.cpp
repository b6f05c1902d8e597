/*
 * Supplies the grids, grey levels and switch points for checking complete runs against stepped
 * ones. A GridCase fixes everything about its grid, noise included, so separate calls for one case
 * give equal levels. CaseDemo turns a case into a reset demo, laying noise from GreyLevels over
 * the pattern where the case asks for it.
 */
#include "complete_run_grids.h"

#include "engine.h"

#include <algorithm>
#include <map>
#include <random>

std::vector<GridCase> CompleteRunGrids()
{
    // Sizes run down to 3 x 3, which has a single interior cell, and include grids with one
    // interior row or column. Some thresholds lie outside 0 to 99 to exercise the return to 70.
    return {GridCase{15, 15, CircularInput, 70}, GridCase{16, 16, CircularInput, 70},
            GridCase{15, 15, RectangularInput, 0}, GridCase{16, 16, RectangularInput, 99},
            GridCase{15, 15, CircularInput, 99, Grey::Pattern, true},
            GridCase{15, 15, CircularInput, 100, Grey::Pattern, true},
            GridCase{15, 15, SinglePixelInput, 99, Grey::Pattern, true},
            GridCase{9, 9, SinglePixelInput, 70}, GridCase{14, 14, BlankInput, 70},
            GridCase{3, 3, SinglePixelInput, 70}, GridCase{3, 3, BlankInput, 70},
            GridCase{3, 9, CircularInput, 40}, GridCase{9, 3, CircularInput, 40},
            GridCase{3, 17, CircularInput, 50, Grey::Noise}, GridCase{17, 3, CircularInput, 50, Grey::Noise},
            GridCase{23, 11, RectangularInput, 80}, GridCase{12, 19, SinglePixelInput, 99},
            GridCase{31, 17, CircularInput, 50, Grey::Noise}, GridCase{40, 40, CircularInput, 30, Grey::Noise},
            GridCase{9, 25, CircularInput, 70, Grey::Noise},
            GridCase{20, 13, BlankInput, 128, Grey::PictureNoise},
            GridCase{4, 5, BlankInput, 100, Grey::PictureNoise},
            // Rows long enough that the row passes work through them in blocks.
            GridCase{4096, 4, CircularInput, 70}, GridCase{4300, 4, CircularInput, 70},
            GridCase{8400, 5, CircularInput, 50, Grey::Noise}};
}

std::string Describe(const GridCase& c)
{
    return std::to_string(c.width) + "x" + std::to_string(c.height) + " pattern " + std::to_string(c.pattern) +
           " threshold " + std::to_string(c.threshold) + " grey " + std::to_string(static_cast<int>(c.grey)) +
           (c.thresholdAfterPattern ? " (set after)" : "");
}

std::vector<int> GreyLevels(const GridCase& c)
{
    std::vector<int> grey(static_cast<size_t>(c.width) * c.height, 0);
    // Seeding from the size alone repeats the same noise on each call. Levels are drawn in row
    // order, and a zeroed border cell draws none, so changing the loop order or the border rule
    // shifts the levels that follow.
    std::mt19937 random(c.width * 1000 + c.height);
    const bool picture = c.grey == Grey::PictureNoise;
    std::uniform_int_distribution<int> level(0, picture ? 255 : 100);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const bool border = x == 0 || y == 0 || x == c.width - 1 || y == c.height - 1;
            int& cell = grey[x + static_cast<size_t>(c.width) * y];
            if (c.grey == Grey::Pattern)
                cell = border ? 0 : Inputs[c.pattern].value(x, y, c.width, c.height);
            else
                cell = border && !picture ? 0 : level(random);
        }
    return grey;
}

int EffectiveThreshold(const GridCase& c)
{
    // A threshold of 128 set before the pattern gives 70, while 100 set after it stays 100.
    return c.thresholdAfterPattern || (c.threshold >= 0 && c.threshold <= 99) ? c.threshold : 70;
}

std::set<int> SwitchPoints(const std::vector<int>& stages)
{
    // An index k into stages is also the number of steps made before that call. A stage may come
    // back after another, and each return starts a new run: in 0, 1, 1, 2, 1 stage 1 has calls 1,
    // 2 and 4 and run starts 1 and 4.
    std::map<int, std::vector<int>> callsOfStage, runStarts;
    for (int k = 0; k < static_cast<int>(stages.size()); ++k)
    {
        callsOfStage[stages[k]].push_back(k);
        if (k == 0 || stages[k] != stages[k - 1])
            runStarts[stages[k]].push_back(k);
    }
    std::set<int> points;
    for (const auto& [stage, calls] : callsOfStage)
    {
        const int n = static_cast<int>(calls.size());
        // A stage with a single call yields index 0 four times; the set drops the repeats.
        for (int i : {0, std::min(1, n - 1), n / 2, n - 1})
            points.insert(calls[i]);
        const std::vector<int>& starts = runStarts[stage];
        points.insert(starts.begin(), starts.begin() + std::min<size_t>(3, starts.size()));
    }
    return points;
}

Demo CaseDemo(const GridCase& c, int transformType, int mode, const std::function<void(DemoState&)>& adjust)
{
    Demo demo;
    DemoState& s = demo.State();
    s.gridWidth = c.width;
    s.gridHeight = c.height;
    s.inputPattern = c.pattern;
    s.threshold = c.threshold;
    s.transformType = transformType;
    s.demoMode = mode;
    // Runs after the case's fields are set, so it can override them, but the noise and a late
    // threshold still come from the case. It must therefore keep the grid's size.
    if (adjust)
        adjust(s);
    demo.MakeInput();
    if (c.grey != Grey::Pattern)
    {
        const std::vector<int> grey = GreyLevels(c);
        std::copy(grey.begin(), grey.end(), s.greyImage);
    }
    // Making the input can bring the threshold back to 70, so a late one is written again before
    // the reset.
    if (c.thresholdAfterPattern)
        s.threshold = c.threshold;
    demo.Reset();
    return demo;
}
