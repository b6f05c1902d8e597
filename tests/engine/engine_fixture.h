#pragma once

#include "engine.h"
#include "demo_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Puts the engine into a known state for each test and records what it writes
// to the status line.
class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Start-up values, then the given grid, built and reset.
    void Start(int width, int height, int inputPattern, int transformType, int demoMode, int threshold = 70);
    // The same with grey levels installed as a loaded picture's are.
    void StartPicture(int width, int height, const std::vector<int>& grey, int transformType, int demoMode,
                      int threshold);

    // Step the current family once.
    static void Step();
    // Step until the complete stage; returns the number of calls made.
    static int StepToEnd();

    static int Value(int x, int y);
    static std::vector<int> Row(int y);
    static std::pair<int, int> Offset(int x, int y);

    std::vector<std::string> m_statusTexts;
};
