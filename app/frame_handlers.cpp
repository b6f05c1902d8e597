#include "my_frame.h"

#include "demo_state.h"
#include "input_patterns.h"
#include "my_gl_canvas.h"
#include "transform_steps.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/splitter.h>

namespace
{
// Milliseconds between the ticks of a finished demo (or its own interval, if longer).
constexpr int FinishedTickInterval = 20;
// The longest a turn of the animation spends making owed steps.
constexpr std::chrono::milliseconds MaximumStepTime{8};
} // namespace

wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
    EVT_MENU(ID_QUIT, MyFrame::OnQuit)
    EVT_MENU(ID_SAVE_VIEW, MyFrame::OnSaveView)
    EVT_MENU(ID_LOAD_DATA, MyFrame::OnLoadData)
    EVT_MENU(ID_ABOUT, MyFrame::OnAbout)
    EVT_BUTTON(ID_DEMO_BUTTON, MyFrame::OnDemoButton)
    // Each of these binds all nine scroll events, so a slider's handler runs
    // while the thumb is dragged and again when it is released.
    EVT_COMMAND_SCROLL(ID_SIZE_SLIDER, MyFrame::OnSizeSlider)
    EVT_COMMAND_SCROLL(ID_THRESHOLD_SLIDER, MyFrame::OnThresholdSlider)
    EVT_COMMAND_SCROLL(ID_SPEED_SLIDER, MyFrame::OnSpeedSlider)
    EVT_CHOICE(ID_INPUT_CHOICE, MyFrame::OnInputChoice)
    EVT_CHOICE(ID_TRANSFORM_CHOICE, MyFrame::OnTransformChoice)
    EVT_CHOICE(ID_DEMO_MODE_CHOICE, MyFrame::OnDemoModeChoice)
    EVT_TIMER(ID_TIMER, MyFrame::OnTimer)
    EVT_CLOSE(MyFrame::OnClose)
    EVT_SPLITTER_SASH_POS_RESIZE(wxID_ANY, MyFrame::OnSashResize)
    EVT_SPLITTER_SASH_POS_CHANGING(wxID_ANY, MyFrame::OnSashDragging)
    EVT_SPLITTER_SASH_POS_CHANGED(wxID_ANY, MyFrame::OnSashChanged)
wxEND_EVENT_TABLE()

void MyFrame::RestartDemo() { RestartDemo(DemoEvent::Restart); }

void MyFrame::RestartDemo(DemoEvent event)
{
    StartOver();
    m_controller.Handle(event, theDemo.demoMode);
    ShowController();
}

void MyFrame::StartOver()
{
    ResetTransform();
    // The grid is back at its first stage, which has no text of its own: the
    // last stage's explanation would describe what is no longer shown. The
    // complete transform has written its summary.
    if (theDemo.demoMode != CompleteTransform)
        SetStatusText(wxString(), 0);
    if (m_timer->IsRunning())
        m_timer->Stop();
}

void MyFrame::ShowController() { m_demoButton->SetLabel(m_controller.ButtonText()); }

void MyFrame::ShowDemoFinished()
{
    m_controller.Handle(DemoEvent::Finished, theDemo.demoMode);
    ShowController();
}

void MyFrame::PressDemoButton()
{
    if (!m_demoButton->IsEnabled())
        return;
    wxCommandEvent press(wxEVT_NULL, 0);
    OnDemoButton(press);
}

void MyFrame::Repaint()
{
    theCanvas->Refresh(false);
    theCanvas->Update();
}

void MyFrame::OnInputChoice(wxCommandEvent& event)
{
    theDemo.inputPattern = event.GetSelection();
    m_sizeSlider->Enable(true);
    MakeInputImage();
    RestartDemo();
    m_thresholdSlider->SetRange(theDemo.greyMin, theDemo.greyMax);
    m_thresholdSlider->SetValue(theDemo.threshold);
    Repaint();
}

void MyFrame::OnTransformChoice(wxCommandEvent& event)
{
    theDemo.transformType = event.GetSelection();
    RestartDemo();
    Repaint();
}

void MyFrame::OnSizeSlider(wxScrollEvent& event)
{
    const int size = event.GetPosition();
    if (SliderRunIsCurrent(m_lastSizeRun, size, theDemo.gridWidth) && theDemo.gridHeight == size)
        return;
    theDemo.gridWidth = theDemo.gridHeight = size;
    MakeInputImage();
    RestartDemo();
    // The pattern may have brought the threshold back to 70.
    m_thresholdSlider->SetRange(theDemo.greyMin, theDemo.greyMax);
    m_thresholdSlider->SetValue(theDemo.threshold);
    theCanvas->ResizeView(theDemo.canvasWidth, theDemo.canvasHeight);
    Repaint();
    m_lastSizeRun = {ResetCount(), theDemo.stage, size};
}

// A key on a slider sends its line or page event and then "changed" with the
// same position. Doing the second again would give exactly what is already
// shown, which on a picture-sized grid costs a whole transform and a paint.
bool MyFrame::SliderRunIsCurrent(const SliderRun& last, int position, int setting) const
{
    return last.resetCount == ResetCount() && last.stage == theDemo.stage && last.position == position &&
           setting == position && !m_timer->IsRunning() && m_controller.Button() == DemoButton::Start;
}

void MyFrame::OnThresholdSlider(wxScrollEvent& event)
{
    if (SliderRunIsCurrent(m_lastThresholdRun, event.GetPosition(), theDemo.threshold))
        return;
    theDemo.threshold = event.GetPosition();
    RestartDemo();
    Repaint();
    m_lastThresholdRun = {ResetCount(), theDemo.stage, theDemo.threshold};
}

void MyFrame::OnDemoModeChoice(wxCommandEvent& event)
{
    theDemo.demoMode = event.GetSelection();
    RestartDemo(DemoEvent::ModeChanged);
    m_demoButton->Enable(m_controller.ButtonEnabled());
    Repaint();
}

void MyFrame::OnSpeedSlider(wxScrollEvent& event)
{
    theDemo.demoSpeed = event.GetPosition();
    if (m_controller.Handle(DemoEvent::SpeedChanged, theDemo.demoMode) == DemoEffect::StartTimer)
        StartAnimation();
}

void MyFrame::StartAnimation()
{
    if (m_timer->IsRunning())
        m_timer->Stop();
    // The clock starts first, so no tick can come a whole interval after the
    // timer's start but before the clock's.
    m_animationClock.Start();
    m_timer->Start(theDemo.demoSpeed, wxTIMER_CONTINUOUS);
}

void MyFrame::OnDemoButton(wxCommandEvent&)
{
    switch (m_controller.Handle(DemoEvent::Press, theDemo.demoMode))
    {
    case DemoEffect::Reset: StartOver(); break;
    case DemoEffect::StopTimer: m_timer->Stop(); break;
    case DemoEffect::StartTimer: StartAnimation(); break;
    case DemoEffect::Step: StepTransform(); break;
    default: break;
    }
    ShowController();
    Repaint();
}

void MyFrame::OnTimer(wxTimerEvent&)
{
    // The timer keeps ticking after the end, and the button and a press on it
    // say so; but once the view has shown the finished transform a repaint
    // would draw the same picture, so a tick does nothing, and ticks come no
    // faster than FinishedTickInterval: each costs the toolkit a round of
    // idle processing, which at 1 ms kept a finished demo busy.
    const DemoEffect effect = m_controller.Handle(DemoEvent::Tick, theDemo.demoMode);
    if (effect == DemoEffect::SlowTimer)
    {
        if (m_timer->GetInterval() < FinishedTickInterval)
            m_timer->Start(FinishedTickInterval, wxTIMER_CONTINUOUS);
        return;
    }
    if (effect != DemoEffect::Step || m_stepPending)
        return;
    // Steps and a paint made here, at the timer's priority, would run tick
    // after tick and never leave the toolkit a turn to redraw the button or
    // open a menu; they wait for its idle time instead, and then make every
    // step due meanwhile.
    m_stepPending = true;
    CallAfter(&MyFrame::AdvanceAnimation);
}

void MyFrame::AdvanceAnimation()
{
    m_stepPending = false;
    // Paused, reset or closed since the tick.
    if (!m_timer->IsRunning())
        return;
    // The steps the clock says are due, however few ticks got through. After
    // a long wait (a modal dialog, a busy machine) the rest stays owed for
    // the next turn, so that the window keeps answering.
    const int complete = CompleteStage(theDemo.transformType);
    const auto giveUp = AnimationClock::Clock::now() + MaximumStepTime;
    for (long long owed = m_animationClock.StepsOwed(theDemo.demoSpeed); owed > 0 && theDemo.stage < complete;
         --owed)
    {
        StepTransform();
        m_animationClock.StepMade();
        if (AnimationClock::Clock::now() > giveUp)
            break;
    }
    // A paint more often than the screen refreshes would show nothing new;
    // the end is shown at once, so that the button says so.
    if (theDemo.stage >= complete || m_animationClock.PaintDue())
    {
        Repaint();
        m_animationClock.Painted();
    }
}

void MyFrame::OnQuit(wxCommandEvent&) { Close(false); }

void MyFrame::OnClose(wxCloseEvent&)
{
    // Destruction is delayed to the next idle time; no tick may come in between.
    m_timer->Stop();
    Destroy();
}
