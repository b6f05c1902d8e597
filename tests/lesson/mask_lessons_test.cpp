#include "chamfer_mask.h"
#include "demo.h"
#include "engine.h"
#include "exact_distance.h"
#include "scan_candidates.h"
#include "transform_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The lessons over a chamfer mask of the user's own and over the mended
// 8-point rule: the candidates the next step compares end with what the
// engine's step writes, at every scan step.

struct Variant
{
    const char* name;
    int transformType;
    MaskWeights mask;
    bool mended;
};

const Variant Variants[] = {
    {"city block 1,2", ChamferTransform, {1, 2, 0}, false}, {"3-4", ChamferTransform, {3, 4, 0}, false},       {"5-7-11", ChamferTransform, {5, 7, 11}, false},
    {"chessboard", ChamferTransform, {1, 1, 0}, false}, {"2,3,5", ChamferTransform, {2, 3, 5}, false},
    {"mended", EuclideanChamfer, {}, true},
};

Demo MakeDemo(const Variant& v, int size, int pattern)
{
    Demo demo;
    DemoState& s = demo.State();
    s.gridWidth = s.gridHeight = size;
    s.inputPattern = pattern;
    s.transformType = v.transformType;
    s.mask = v.mask;
    s.mendedDiagonals = v.mended;
    s.demoMode = SingleStepDemo;
    demo.MakeInput();
    demo.Reset();
    return demo;
}

TEST(MaskLessonsTest, CandidatesEndWithWhatTheStepWrites)
{
    for (const Variant& v : Variants)
        for (const int pattern : {CircularInput, RectangularInput, SinglePixelInput})
        {
            SCOPED_TRACE(std::string(v.name) + " pattern " + std::to_string(pattern));
            Demo demo = MakeDemo(v, 11, pattern);
            int scanSteps = 0, fromMagnitude = 0;
            while (demo.State().stage < CompleteStage(v.transformType))
            {
                const DemoState& s = demo.State();
                const ScanCandidates found = FindScanCandidates(s);
                const int x = s.scanX, y = s.scanY;
                demo.Step();
                if (!found.scanStep)
                    continue;
                ++scanSteps;
                const size_t cell = x + static_cast<size_t>(s.gridWidth) * y;
                ASSERT_EQ(found.result, s.distanceMap[cell]) << "cell " << x << "," << y;
                if (IsEuclidean(v.transformType))
                {
                    ASSERT_EQ(found.resultVx, s.offsetMap[2 * cell]);
                    ASSERT_EQ(found.resultVy, s.offsetMap[2 * cell + 1]);
                }
                for (const Candidate& c : found.candidates)
                {
                    ASSERT_GE(c.x, 0);
                    ASSERT_LT(c.x, s.gridWidth);
                    fromMagnitude += c.fromMagnitude;
                }
            }
            EXPECT_GT(scanSteps, 0);
            if (v.mended && pattern == CircularInput)
            {
                EXPECT_GT(fromMagnitude, 0); // the mended rule was put to work
            }
        }
}

// The error layer reads a mask's map as lengths: measured against the exact
// distance, as the tool's --error measures it.
TEST(MaskLessonsTest, ErrorLayerReadsTheMaskAsLengths)
{
    Demo demo = MakeDemo(Variants[1], 15, CircularInput);
    demo.State().demoMode = CompleteTransform;
    demo.Reset();
    const DemoState& s = demo.State();
    const ExactDistanceMap exact = ExactSignedDistance(15, 15, InsideCells(15, 15, s.greyImage, s.threshold));
    const std::vector<int> lengths = MapInTenths(s);
    for (size_t i = 0; i < lengths.size(); ++i)
        ASSERT_EQ(lengths[i], MaskValueInTenths(s.mask, s.distanceMap[i]));
    const ErrorFigures figures = MeasureErrors(ErrorMap(lengths.data(), exact), exact, ErrorRegion::Interior);
    // 5-7-11 stays within a pixel of the exact distance on the start-up grid.
    EXPECT_LT(figures.maxOver, 10);
    EXPECT_LT(figures.maxUnder, 10);
}
} // namespace
