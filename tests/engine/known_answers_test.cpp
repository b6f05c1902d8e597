#include "engine_fixture.h"
#include "known_answers.h"
#include "transform_texts.h"

#include <algorithm>
#include <cctype>

namespace
{
// Every transform replayed against the answers of an independent model of the
// rules: the state after the reset, at the first call of every stage and at
// the end, through single steps and through "Complete transform".

const std::vector<KnownCase>& Cases()
{
    static const std::vector<KnownCase> cases = ReadKnownCases(DERVANEL_TEST_DATA_DIR "/transforms.txt");
    return cases;
}

class KnownAnswersTest : public EngineTest, public ::testing::WithParamInterface<size_t>
{
protected:
    const KnownCase& Case() const { return Cases()[GetParam()]; }

    // The case's input and threshold in the given mode, then the reset.
    void Build(int demoMode)
    {
        const KnownCase& c = Case();
        m_statusTexts.clear();
        if (c.inputPattern >= 0)
            Start(c.width, c.height, c.inputPattern, c.transformType, demoMode, c.threshold);
        else
            StartPicture(c.width, c.height, c.grey, c.transformType, demoMode, c.threshold);
    }

    KnownSnapshot Now(bool withOffsets) const
    {
        const EngineSnapshot engine = TakeSnapshot(withOffsets);
        KnownSnapshot s;
        s.stage = engine.stage;
        s.scanX = engine.scanX;
        s.scanY = engine.scanY;
        s.status = m_statusTexts.empty() ? std::string() : m_statusTexts.back();
        s.distances = engine.distances;
        s.offsets = engine.offsets;
        return s;
    }

    void ExpectState(const KnownSnapshot& expected, const std::string& where) const
    {
        const std::string difference = FirstDifference(expected, Now(!expected.offsets.empty()), Case().width);
        EXPECT_EQ(difference, "") << Case().name << ", " << where;
    }

    // The finished state as "Complete transform" leaves it: the summary in
    // place of the last stage's text.
    KnownSnapshot Finished() const
    {
        KnownSnapshot finished = Case().snapshots.back();
        finished.status = SummaryText(Case().transformType);
        return finished;
    }
};

TEST(KnownAnswersFile, HoldsEveryTransformWithItsStages)
{
    ASSERT_EQ(Cases().size(), 14u);
    for (const KnownCase& c : Cases())
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.snapshots.size(), (IsEuclidean(c.transformType) ? 9u : 7u) - 1);
        EXPECT_EQ(c.snapshots.back().stage, CompleteStage(c.transformType));
    }
}

TEST_P(KnownAnswersTest, SingleStepsPassThroughEveryRecordedState)
{
    Build(SingleStepDemo);
    const KnownCase& c = Case();
    if (c.inputPattern >= 0)
    {
        EXPECT_EQ(std::vector<int>(theDemo.greyImage, theDemo.greyImage + c.grey.size()), c.grey) << "input pattern";
    }
    int calls = 0;
    for (const KnownSnapshot& expected : Case().snapshots)
    {
        for (; calls < expected.calls; ++calls)
            Step();
        ExpectState(expected,
                    "after " + std::to_string(calls) + " single steps (stage " + std::to_string(expected.stage) + ")");
    }
}

TEST_P(KnownAnswersTest, CompleteTransformLeavesTheRecordedEnd)
{
    Build(CompleteTransform);
    ExpectState(Finished(), "\"Complete transform\" from the reset");

    // Switching to a complete run at the first call of each stage.
    for (const KnownSnapshot& from : Case().snapshots)
    {
        if (from.stage >= CompleteStage(Case().transformType))
            continue;
        Build(SingleStepDemo);
        for (int calls = 0; calls < from.calls; ++calls)
            Step();
        m_statusTexts.clear();
        theDemo.demoMode = CompleteTransform;
        RunTransformToCompletion();
        ExpectState(Finished(), "\"Complete transform\" from stage " + std::to_string(from.stage));
    }
}

std::string CaseName(const ::testing::TestParamInfo<size_t>& info)
{
    std::string name = Cases()[info.param].name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Transforms, KnownAnswersTest, ::testing::Range<size_t>(0, 14), CaseName);
} // namespace
