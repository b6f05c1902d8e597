#include "engine_case.h"

#include "byte_reader.h"
#include "engine.h"

#include <algorithm>

EngineCase ReadEngineCase(const uint8_t* data, size_t size)
{
    ByteReader bytes(data, size);
    EngineCase c;
    c.width = bytes.Next(3, 64);
    c.height = bytes.Next(3, 64);
    const int greyTop = bytes.Next(0, 1) == 0 ? 100 : 255;
    c.threshold = bytes.Next(0, 255);
    c.transformType = bytes.Next(0, 3);
    c.demoMode = bytes.Next(SingleStepDemo, AnimatedDemo);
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

void StartEngineCase(const EngineCase& c, int demoMode)
{
    DemoState& s = theDemo;
    ApplyStartupValues();
    s.gridWidth = c.width;
    s.gridHeight = c.height;
    s.threshold = c.threshold;
    s.transformType = c.transformType;
    s.demoMode = demoMode;
    if (c.pattern >= 0)
    {
        s.inputPattern = c.pattern;
        MakeInputImage();
    }
    else
    {
        const int W = c.width;
        const int H = c.height;
        ReplaceGridArray(s.greyImage, static_cast<long long>(W) * H);
        std::fill(s.greyImage, s.greyImage + W * H, 0);
        for (int y = 1; y <= H - 2; ++y)
            for (int x = 1; x <= W - 2; ++x)
                s.greyImage[x + W * y] = c.interior[static_cast<size_t>(x - 1) + static_cast<size_t>(W - 2) * (y - 1)];
        s.inputPattern = BlankInput;
        s.greyMin = 0;
        s.greyMax = *std::max_element(s.greyImage, s.greyImage + W * H);
    }
    ResetTransform();
}
