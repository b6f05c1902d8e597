#include "main_loop.h"
#include "interaction_fixture.h"

#include "transform_steps.h"

#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/uiaction.h>

#include <functional>

namespace
{
// The keys on a focused slider send the toolkit's top, bottom, line and page
// events (each followed by a "changed" event). Every one of them must reach
// the slider's handler on its own: another toolkit may send it alone.

struct SliderCase
{
    const char* name;
    wxSlider* MyFrame::*slider;
    int DemoState::*state; // the field the slider sets
    int start;
    bool resets; // the transform goes back to stage 1
};

struct KeyCase
{
    const char* name;
    int key;
    wxEventType type;
    // The slider's value after the key, from its range, page and start.
    int (*expected)(const wxSlider& slider, int start);
};

const KeyCase keyCases[] = {
    {"Home", WXK_HOME, wxEVT_SCROLL_TOP, [](const wxSlider& s, int) { return s.GetMin(); }},
    {"End", WXK_END, wxEVT_SCROLL_BOTTOM, [](const wxSlider& s, int) { return s.GetMax(); }},
    {"Left", WXK_LEFT, wxEVT_SCROLL_LINEUP, [](const wxSlider&, int start) { return start - 1; }},
    {"Right", WXK_RIGHT, wxEVT_SCROLL_LINEDOWN, [](const wxSlider&, int start) { return start + 1; }},
    {"PageUp", WXK_PAGEUP, wxEVT_SCROLL_PAGEUP, [](const wxSlider& s, int start) { return start - s.GetPageSize(); }},
    {"PageDown", WXK_PAGEDOWN, wxEVT_SCROLL_PAGEDOWN,
     [](const wxSlider& s, int start) { return start + s.GetPageSize(); }},
};

class SliderScrollTest : public InteractionTest, public ::testing::WithParamInterface<SliderCase>
{
protected:
    // One more step made, so that a reset shows.
    void StepOnce()
    {
        ASSERT_TRUE(ClickDemoButton());
        ASSERT_GT(theDemo.stage, 1);
        m_progress = Progress();
    }

    static std::vector<int> Progress() { return {theDemo.stage, theDemo.scanX, theDemo.scanY}; }

    void ExpectStateFollows(wxSlider* slider)
    {
        const SliderCase& c = GetParam();
        EXPECT_EQ(theDemo.*c.state, slider->GetValue());
        if (c.resets)
        {
            EXPECT_TRUE(ControllerIs("Start demo", true, false, 1));
        }
        else
        {
            EXPECT_EQ(Progress(), m_progress) << "the speed slider moved the demo";
        }
    }

    // For each key: the slider back at the case's start and one more step
    // made, then `send` moves the slider as that key does, and the state must
    // follow.
    void ForEachKey(const std::function<void(wxSlider* slider, const KeyCase& key)>& send)
    {
        wxSlider* slider = theFrame->*GetParam().slider;
        for (const KeyCase& k : keyCases)
        {
            SCOPED_TRACE(k.name);
            MoveSlider(slider, GetParam().start);
            StepOnce();
            send(slider, k);
            if (HasFatalFailure())
                return;
            ExpectStateFollows(slider);
        }
    }

    std::vector<int> m_progress;
};

TEST_P(SliderScrollTest, KeysMoveTheSliderAndTheStateTogether)
{
    ForEachKey([this](wxSlider* slider, const KeyCase& k) {
        slider->SetFocus();
        ASSERT_TRUE(RunLoopUntil([slider] { return wxWindow::FindFocus() == slider; }));
        EventCounter sent(slider, wxEventTypeTag<wxScrollEvent>(k.type));
        Simulator().Char(k.key);
        ASSERT_TRUE(RunLoopUntil([&] { return sent.Count() > 0; })) << "the key sent no event of its type";
        EXPECT_EQ(slider->GetValue(), k.expected(*slider, GetParam().start));
    });
}

TEST_P(SliderScrollTest, EachScrollEventAloneReachesTheHandler)
{
    ForEachKey([this](wxSlider* slider, const KeyCase& k) {
        SendScrollEvent(slider, k.type, k.expected(*slider, GetParam().start));
    });
}

std::vector<int> Maps()
{
    const DemoState& s = theDemo;
    const long long cells = static_cast<long long>(s.gridWidth) * s.gridHeight;
    std::vector<int> maps(s.distanceMap, s.distanceMap + cells);
    if (IsEuclidean(s.transformType) && s.stage >= 2)
        maps.insert(maps.end(), s.offsetMap, s.offsetMap + 2 * cells);
    return maps;
}

// A key's line event and the "changed" event after it make one reset between
// them, leaving what a reset at the new position gives; a "changed" event that
// finds anything moved since resets again. For the size and the threshold
// slider, each in complete and single-step modes.
struct KeyStepCase
{
    const char* name;
    wxSlider* MyFrame::*slider;
    int DemoState::*state;
    int mode;
};

class SliderKeyTest : public InteractionTest, public ::testing::WithParamInterface<KeyStepCase>
{
};

TEST_P(SliderKeyTest, AKeyResetsOnceAndAsAResetWould)
{
    const KeyStepCase& c = GetParam();
    const bool complete = c.mode == CompleteTransform;
    SelectChoice(theFrame->m_demoModeChoice, c.mode);
    SelectChoice(theFrame->m_transformChoice, EuclideanChamfer);
    MoveSlider(theFrame->m_sizeSlider, 60);
    MoveSlider(theFrame->m_thresholdSlider, 50);
    wxSlider* slider = theFrame->*c.slider;
    const int moved = slider->GetValue() + 1;
    slider->SetFocus();
    ASSERT_TRUE(RunLoopUntil([slider] { return wxWindow::FindFocus() == slider; }));

    unsigned long resets = ResetCount();
    EventCounter changed(slider, wxEVT_SCROLL_CHANGED);
    Simulator().Char(WXK_RIGHT);
    ASSERT_TRUE(RunLoopUntil([&] { return changed.Count() > 0; }));
    ASSERT_EQ(theDemo.*c.state, moved);
    EXPECT_EQ(ResetCount() - resets, 1u);
    const std::vector<int> afterKey = Maps();

    // In a demo a step has moved the stage since; in complete mode nothing has.
    resets = ResetCount();
    if (!complete)
    {
        ASSERT_TRUE(ClickDemoButton());
    }
    SendScrollEvent(slider, wxEVT_SCROLL_CHANGED, moved);
    EXPECT_EQ(ResetCount() - resets, complete ? 0u : 1u);
    EXPECT_EQ(theDemo.stage, complete ? CompleteStage(EuclideanChamfer) : ResetStage);
    EXPECT_EQ(Maps(), afterKey);

    ResetTransform();
    EXPECT_EQ(Maps(), afterKey) << "the key left other maps than a reset gives";
    // A reset of another's since the handler ran: it resets again.
    resets = ResetCount();
    SendScrollEvent(slider, wxEVT_SCROLL_CHANGED, moved);
    EXPECT_EQ(ResetCount() - resets, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    SlidersAndModes, SliderKeyTest,
    ::testing::Values(KeyStepCase{"ThresholdComplete", &MyFrame::m_thresholdSlider, &DemoState::threshold,
                                  CompleteTransform},
                      KeyStepCase{"ThresholdSingleStep", &MyFrame::m_thresholdSlider, &DemoState::threshold,
                                  SingleStepDemo},
                      KeyStepCase{"SizeComplete", &MyFrame::m_sizeSlider, &DemoState::gridWidth, CompleteTransform},
                      KeyStepCase{"SizeSingleStep", &MyFrame::m_sizeSlider, &DemoState::gridWidth, SingleStepDemo}),
    [](const ::testing::TestParamInfo<KeyStepCase>& p) { return std::string(p.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Sliders, SliderScrollTest,
    ::testing::Values(SliderCase{"Size", &MyFrame::m_sizeSlider, &DemoState::gridWidth, 200, true},
                      SliderCase{"Threshold", &MyFrame::m_thresholdSlider, &DemoState::threshold, 50, true},
                      SliderCase{"Speed", &MyFrame::m_speedSlider, &DemoState::demoSpeed, 500, false}),
    [](const ::testing::TestParamInfo<SliderCase>& p) { return std::string(p.param.name); });
} // namespace
