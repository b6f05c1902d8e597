/*
 * Puts the engine's shared state, theDemo, into a known grid and mode, then walks it step by step
 * to give tests a run to compare with. StartLessonGrid comes first: it ties the status line to the
 * caller's string, which RecordFreshRun and CurrentState then read beside each snapshot.
 * FinishStartupGrid takes the other route, straight to the end in one call.
 */
#include "lesson_run.h"

#include <cctype>
#include <random>
#include <sstream>

std::vector<LessonGrid> UnderEveryTransform(const std::vector<GridShape>& shapes)
{
    std::vector<LessonGrid> grids;
    // Counts through the transform constants as integers, both ends included, so a transform
    // between them joins the tables by itself.
    for (int type = CityBlockTransform; type <= EuclideanChamfer; ++type)
        for (const GridShape& shape : shapes)
            grids.push_back({shape.width, shape.height, type, shape.pattern, shape.seed});
    return grids;
}

void FinishStartupGrid(int transform)
{
    ApplyStartupValues();
    theDemo.transformType = transform;
    theDemo.demoMode = CompleteTransform;
    MakeInputImage();
    ResetTransform();
    RunTransformToCompletion();
}

std::string Describe(const LessonGrid& grid)
{
    std::ostringstream text;
    text << grid.width << "x" << grid.height << " type " << grid.transformType << " pattern " << grid.pattern
         << " seed " << grid.seed;
    return text.str();
}

void StartLessonGrid(const LessonGrid& grid, std::string& shown)
{
    // The sink keeps a reference to `shown`, so that string must live until the sink is replaced
    // or cleared.
    SetStatusSink([&shown](const std::string& text) { shown = text; });
    ApplyStartupValues();
    theDemo.transformType = grid.transformType;
    theDemo.demoMode = SingleStepDemo;
    if (grid.pattern >= 0)
    {
        theDemo.gridWidth = grid.width;
        theDemo.gridHeight = grid.height;
        theDemo.inputPattern = grid.pattern;
        MakeInputImage();
    }
    else
    {
        std::mt19937 random(grid.seed);
        std::uniform_int_distribution<int> level(0, 255);
        std::vector<int> grey(static_cast<std::size_t>(grid.width) * grid.height);
        for (int& g : grey)
            g = level(random);
        InstallGreyGrid(grid.width, grid.height, grey);
        theDemo.threshold = 127;
    }
    ResetTransform();
}

ReachedState CurrentState(const std::string& shown)
{
    // The seeding writes every offset; before it they are whatever the arrays held.
    const bool offsets = IsEuclidean(theDemo.transformType) && theDemo.stage >= SeededStage;
    return {TakeSnapshot(offsets), shown};
}

std::vector<ReachedState> RecordFreshRun(std::string& shown)
{
    const std::string before = shown;
    // Entry 0 is taken before any step, so states[k] is the state after k steps and a run of n
    // steps gives n + 1 entries.
    std::vector<ReachedState> states{CurrentState(shown)};
    while (theDemo.stage < CompleteStage(theDemo.transformType))
    {
        StepTransform();
        states.push_back(CurrentState(shown));
    }
    // A reset leaves the scan where it stood, so step 0 of the next run starts
    // from the same place as this one.
    ResetTransform();
    theDemo.scanX = states.front().snapshot.scanX;
    theDemo.scanY = states.front().snapshot.scanY;
    // Put back after the reset, so no status text sent during the run or the reset stays in
    // `shown`.
    shown = before;
    return states;
}

std::string LessonGridTestName(const ::testing::TestParamInfo<LessonGrid>& grid)
{
    std::string name = Describe(grid.param);
    // "9x9 type 2 pattern -1 seed 3" becomes "9x9_type_2_pattern__1_seed_3". Two grids equal in
    // every field would share a name, which GoogleTest refuses within one suite.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
