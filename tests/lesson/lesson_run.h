#pragma once

#include "engine.h"
#include "demo_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A run of the transform to check the lesson library against: every state a
// fresh run of k steps leaves, k from 0 to the end, with the status line's text.

// The grids the lesson tests run: a built-in pattern, or random grey levels
// (0 to 255 everywhere, as a loaded picture may have, bright border included).
struct LessonGrid
{
    int width, height, transformType;
    int pattern; // an InputPatternValue, or -1 for random levels
    unsigned seed = 1;
};

// A grid of the table without its transform.
struct GridShape
{
    int width, height;
    int pattern; // as in LessonGrid
    unsigned seed = 1;
};

// Each of `shapes` under every transform, the transforms in their order outside.
std::vector<LessonGrid> UnderEveryTransform(const std::vector<GridShape>& shapes);

std::string Describe(const LessonGrid& grid);

// The start-up grid run to its end by `transform` in "Complete transform".
void FinishStartupGrid(int transform);

// Describe() with every character a test name may not hold made '_'.
std::string LessonGridTestName(const ::testing::TestParamInfo<LessonGrid>& grid);

// Sets the engine up for `grid` in "Single step demo", reset, with the status
// line's sink writing into `shown`.
void StartLessonGrid(const LessonGrid& grid, std::string& shown);

struct ReachedState
{
    EngineSnapshot snapshot;
    std::string status;
};

// From the reset StartLessonGrid leaves to the complete stage, one state per
// step count; the engine is left reset again.
std::vector<ReachedState> RecordFreshRun(std::string& shown);

// The state theDemo holds now, in the same form.
ReachedState CurrentState(const std::string& shown);

// A test over one grid of a table: the engine set up for it, with the states of
// a fresh run to compare against; the status line's sink is let go afterwards.
class FreshRunTest : public ::testing::TestWithParam<LessonGrid>
{
protected:
    void SetUp() override
    {
        StartLessonGrid(GetParam(), m_shown);
        m_fresh = RecordFreshRun(m_shown);
    }
    void TearDown() override { SetStatusSink(nullptr); }

    std::string m_shown = "before the demo";
    std::vector<ReachedState> m_fresh;
};
