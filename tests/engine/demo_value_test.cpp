/*
 * Runs separate Demo objects beside the global theDemo and compares snapshots and status texts, to
 * show that they compute the same and share nothing. Each test builds a state, takes it some steps
 * on, copies or snapshots it there, and finishes the copies independently. Offsets are compared
 * only for Euclidean transforms, and during a run only from SeededStage on. The cases cover both
 * stepped demos and complete runs, where the reset itself already goes to the end.
 */
#include "engine_fixture.h"

#include "demo.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// A Demo is a demo of its own: it runs as theDemo runs, keeps its status line
// to itself, and its copies and snapshots run on without touching it.
namespace
{
struct DemoCase
{
    int transformType;
    int demoMode;
};

// EngineTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DemoValueTest : public EngineTest, public ::testing::WithParamInterface<DemoCase>
{
protected:
    // theDemo on the default circle at 12 x 9, in the case's transform and mode.
    void StartTheDemo() { Start(12, 9, CircularInput, GetParam().transformType, GetParam().demoMode); }

    bool Euclidean() const { return IsEuclidean(GetParam().transformType); }
};

// Steps both to the end, comparing after every step.
void ExpectSameRun(DemoState& a, DemoState& b, bool offsets)
{
    const int complete = CompleteStage(a.transformType);
    // Goes on while either run is short of the end, so one that stops early shows up as a
    // difference.
    for (int step = 0; a.stage < complete || b.stage < complete; ++step)
    {
        // Turns a run that never completes into a failure. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        ASSERT_LT(step, 10000) << "no end";
        StepTransform(a);
        StepTransform(b);
        // The stage is read after the step, so the offsets count from the very step that reaches
        // SeededStage.
        ASSERT_TRUE(TakeSnapshot(a, offsets && a.stage >= SeededStage) ==
                    TakeSnapshot(b, offsets && b.stage >= SeededStage))
            << "after step " << step;
        ASSERT_EQ(a.statusText, b.statusText) << "after step " << step;
    }
}

TEST_P(DemoValueTest, RunsAsTheDemoDoesWithItsOwnStatusLine)
{
    StartTheDemo();
    const std::vector<std::string> shownBefore = m_statusTexts;
    Demo demo;
    DemoState& s = demo.State();
    // The sizes must be set before MakeInput, which builds the input for them. Pattern and
    // threshold stay as a new Demo has them, and have to match what StartTheDemo uses.
    s.gridWidth = 12;
    s.gridHeight = 9;
    s.transformType = GetParam().transformType;
    s.demoMode = GetParam().demoMode;
    demo.MakeInput();
    demo.Reset();
    EXPECT_TRUE(demo.Snapshot(false) == TakeSnapshot(false));
    demo.Finish();
    RunTransformToCompletion();
    EXPECT_TRUE(demo.Snapshot(Euclidean()) == TakeSnapshot(Euclidean()));
    EXPECT_EQ(demo.Status(), theDemo.statusText);
    EXPECT_FALSE(demo.Status().empty());
    // The window's sink heard theDemo's run only, once per text it wrote.
    EXPECT_EQ(m_statusTexts.back(), theDemo.statusText);
    const std::size_t theDemosTexts = m_statusTexts.size() - shownBefore.size();
    // Copying theDemo must not copy its tie to the window's sink: if this Reset or Finish reported
    // there, the count of recorded texts would grow.
    Demo other(theDemo);
    other.Reset();
    other.Finish();
    EXPECT_EQ(m_statusTexts.size() - shownBefore.size(), theDemosTexts);
}

TEST_P(DemoValueTest, ACopyRunsOnWithoutTouchingTheOriginal)
{
    StartTheDemo();
    // Stops partway, after 20 steps at most. A CompleteTransform case is already at its end and
    // makes none.
    for (int k = 0; k < 20 && theDemo.stage < CompleteStage(theDemo.transformType); ++k)
        StepTransform();
    const EngineSnapshot at = TakeSnapshot(Euclidean() && theDemo.stage >= SeededStage);
    const std::string statusAt = theDemo.statusText;
    const std::vector<int> grey(theDemo.greyImage, theDemo.greyImage + 12 * 9);

    Demo copy(theDemo);
    // Different addresses show that the copy owns its arrays instead of pointing into theDemo's.
    EXPECT_NE(copy.State().greyImage, theDemo.greyImage);
    EXPECT_NE(copy.State().distanceMap, theDemo.distanceMap);
    EXPECT_NE(copy.State().offsetMap, theDemo.offsetMap);
    EXPECT_EQ(copy.Status(), statusAt);
    // Index 13 is cell (1, 1), the first inside the border of the 12 wide grid. In a shared array
    // the 1000 would appear in theDemo as well.
    copy.State().greyImage[12 + 1] = 1000;
    copy.Finish();
    EXPECT_TRUE(TakeSnapshot(Euclidean() && theDemo.stage >= SeededStage) == at);
    EXPECT_EQ(theDemo.statusText, statusAt);
    EXPECT_EQ(std::vector<int>(theDemo.greyImage, theDemo.greyImage + 12 * 9), grey);

    // A copy of the copy's starting point, and the original, step alike to the end.
    Demo again(theDemo);
    Demo assigned;
    assigned = again;
    // This steps theDemo itself to the end, so the checks that it was untouched have to come
    // before.
    ExpectSameRun(theDemo, assigned.State(), Euclidean());
    // The source was copied before that run and never stepped, so the moved Demo must still match
    // the early snapshot.
    Demo moved(std::move(again));
    EXPECT_TRUE(moved.Snapshot(Euclidean() && moved.State().stage >= SeededStage) == at);
}

TEST_P(DemoValueTest, ARestoredSnapshotStepsOnAsTheFirstRunDid)
{
    Demo demo;
    demo.State().transformType = GetParam().transformType;
    demo.State().demoMode = GetParam().demoMode;
    demo.MakeInput();
    demo.Reset();
    for (int k = 0; k < 40 && demo.State().stage < CompleteStage(demo.State().transformType); ++k)
        demo.Step();
    const bool offsets = Euclidean() && demo.State().stage >= SeededStage;
    const EngineSnapshot middle = demo.Snapshot(offsets);
    Demo firstRun = demo;
    firstRun.Finish();
    // Finishing first means that Restore has to bring back a state that was since overwritten.
    demo.Finish();
    demo.Restore(middle);
    EXPECT_TRUE(demo.Snapshot(offsets) == middle);
    demo.Finish();
    EXPECT_TRUE(demo.Snapshot(Euclidean()) == firstRun.Snapshot(Euclidean()));
}

// Test names must be unique and free of punctuation. Both stepping modes yield "Stepped", so a
// transform can be listed with only one of them.
std::string DemoCaseName(const ::testing::TestParamInfo<DemoCase>& info)
{
    std::string name = Transforms[info.param.transformType].keyword;
    name += info.param.demoMode == CompleteTransform ? "Complete" : "Stepped";
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryTransform, DemoValueTest,
                         ::testing::Values(DemoCase{CityBlockTransform, SingleStepDemo},
                                           DemoCase{ChamferTransform, CompleteTransform},
                                           DemoCase{EuclideanCityBlock, SingleStepDemo},
                                           DemoCase{EuclideanChamfer, CompleteTransform},
                                           DemoCase{EuclideanChamfer, AnimatedDemo}),
                         DemoCaseName);
} // namespace
