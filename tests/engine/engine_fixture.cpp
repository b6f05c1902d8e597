/*
 * Drives the engine through theDemo and collects the status texts it writes. A test calls Start or
 * StartPicture, then steps if the mode needs it, and reads cells back row by row.
 */
#include "engine_fixture.h"

void EngineTest::SetUp()
{
    // The sink holds this fixture's address, so TearDown has to remove it before the fixture dies.
    SetStatusSink([this](const std::string& text) { m_statusTexts.push_back(text); });
}

void EngineTest::TearDown() { SetStatusSink(nullptr); }

void EngineTest::Start(int width, int height, int inputPattern, int transformType, int demoMode, int threshold)
{
    // Start-up values go in first, or they would overwrite the settings below. The mode must be
    // set before the reset, which in CompleteTransform mode runs to the end.
    ApplyStartupValues();
    theDemo.gridWidth = width;
    theDemo.gridHeight = height;
    theDemo.inputPattern = inputPattern;
    theDemo.transformType = transformType;
    theDemo.demoMode = demoMode;
    theDemo.threshold = threshold;
    MakeInputImage();
    ResetTransform();
}

void EngineTest::StartPicture(int width, int height, const std::vector<int>& grey, int transformType, int demoMode,
                              int threshold)
{
    ApplyStartupValues();
    InstallGreyGrid(width, height, grey);
    theDemo.transformType = transformType;
    theDemo.demoMode = demoMode;
    theDemo.threshold = threshold;
    ResetTransform();
}

void EngineTest::Step() { StepTransform(); }

int EngineTest::StepToEnd()
{
    int calls = 0;
    // Makes at least one call, even from the complete stage.
    do
    {
        Step();
        ++calls;
    } while (theDemo.stage < CompleteStage(theDemo.transformType));
    return calls;
}

int EngineTest::Value(int x, int y) { return theDemo.distanceMap[x + theDemo.gridWidth * y]; }

std::vector<int> EngineTest::Row(int y)
{
    const int* row = theDemo.distanceMap + theDemo.gridWidth * y;
    return std::vector<int>(row, row + theDemo.gridWidth);
}

std::pair<int, int> EngineTest::Offset(int x, int y)
{
    const int* pair = theDemo.offsetMap + 2 * (x + theDemo.gridWidth * y);
    return {pair[0], pair[1]};
}
