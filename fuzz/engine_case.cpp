/*
 * Decodes fuzzer bytes into a bounded engine case and loads such a case into the shared theDemo.
 * Reading and loading are separate, so one case can be started repeatedly, each time in a
 * different demo mode if wanted.
 */
#include "engine_case.h"

#include "byte_reader.h"
#include "engine.h"

#include <vector>

EngineCase ReadEngineCase(const uint8_t* data, size_t size)
{
    ByteReader bytes(data, size);
    EngineCase c;
    c.width = bytes.Next(3, 64);
    c.height = bytes.Next(3, 64);
    const int greyTop = bytes.Next(0, 1) == 0 ? 100 : 255;
    c.threshold = bytes.Next(0, 255);
    c.transformType = bytes.Next(0, TransformCount - 1);
    c.demoMode = bytes.Next(SingleStepDemo, AnimatedDemo);
    // CallsToComplete needs the sizes and transform type read above. A 3 x 3 weighted case takes 3
    // + 2 * 1 = 5 calls, so the switch falls after 0 to 5 steps, both ends included.
    c.stepsBeforeSwitch = bytes.Next(0, 65535) % (CallsToComplete(c) + 1);
    const int source = bytes.Next(0, 7);
    c.pattern = source <= SinglePixelInput ? source : -1;
    if (c.pattern < 0)
    {
        c.interior.resize(static_cast<size_t>(c.width - 2) * (c.height - 2));
        for (int& grey : c.interior)
            grey = bytes.Next(0, greyTop);
    }
    return c;
}

int CallsToComplete(const EngineCase& c)
{
    const int passes = IsEuclidean(c.transformType) ? 4 : 2;
    return 3 + passes * (c.width - 2) * (c.height - 2);
}

namespace
{
// The case's interior grey levels inside a zero border.
std::vector<int> BorderedGrey(const EngineCase& c)
{
    const int W = c.width;
    std::vector<int> grey(static_cast<size_t>(W) * c.height, 0);
    for (size_t i = 0; i < c.interior.size(); ++i)
    {
        // For W = 5, interior index 4 lands at x = 2, y = 2, which is grid index 12.
        const size_t x = i % (W - 2) + 1;
        const size_t y = i / (W - 2) + 1;
        grey[x + W * y] = c.interior[i];
    }
    return grey;
}
} // namespace

void StartEngineCase(const EngineCase& c, int demoMode)
{
    DemoState& s = theDemo;
    // Startup values go in first so that the case's settings override them; the reset comes last
    // because in "Complete transform" mode it already runs the whole transform.
    ApplyStartupValues();
    s.threshold = c.threshold;
    s.transformType = c.transformType;
    s.demoMode = demoMode;
    if (c.pattern < 0)
    {
        InstallGreyGrid(c.width, c.height, BorderedGrey(c));
    }
    else
    {
        s.gridWidth = c.width;
        s.gridHeight = c.height;
        s.inputPattern = c.pattern;
        MakeInputImage();
    }
    ResetTransform();
}
