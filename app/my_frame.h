#pragma once

#include "animation_clock.h"
#include "demo_controller.h"

#include <wx/aboutdlg.h>
#include <wx/frame.h>
#include <wx/timer.h>

class wxButton;
class wxChoice;
class wxMenu;
class wxSlider;
class wxSplitterEvent;

// Window and command ids.
enum
{
    ID_QUIT = 6000,
    ID_SAVE_VIEW = 6001,
    ID_LOAD_DATA = 6002,
    ID_ABOUT = 6003,
    ID_INPUT_CHOICE = 6004,
    ID_TRANSFORM_CHOICE = 6005,
    ID_SIZE_SLIDER = 6006,
    ID_THRESHOLD_SLIDER = 6007,
    ID_DEMO_MODE_CHOICE = 6008,
    ID_DEMO_BUTTON = 6009,
    ID_SPEED_SLIDER = 6010,
    ID_TIMER = 6011
};

// The file dialogs of "Load data" and "Save view" sit behind this seam so
// tests can answer them without a modal dialog. It returns false when the
// user cancels; otherwise the chosen path and filter index.
struct FileChoice
{
    wxString path;
    int filterIndex = 0;
};
using FileChooser = bool (*)(wxWindow* parent, bool save, FileChoice& choice);

// The program's one main window: menus, the view, the control panel, the demo
// timer and the status line.
class MyFrame : public wxFrame
{
public:
    MyFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size, long style);
    ~MyFrame() override;

    void OnDemoButton(wxCommandEvent& event);
    // What the space key does in the view: a press of the demo button, and
    // only while the button could be clicked.
    void PressDemoButton();

    // Every change of the input or of a setting starts the demo over: the
    // transform reset, the timer stopped, the button reading "Start demo".
    // The caller repaints.
    void RestartDemo();
    // The view has shown the finished transform: the next press resets.
    void ShowDemoFinished();
    // The demo's controller: the window's one, whose phase the button shows.
    const DemoController& Controller() const { return m_controller; }

    // Makes a picture file the input, as "Load data" does with the filter's
    // format; a refusal is logged and changes nothing. True once loaded.
    bool LoadPictureFile(const wxString& path, int filterIndex);
    // The same for a picture from outside the dialog (the command line, a
    // drop on the view): the format is the one its contents announce.
    bool OpenPicture(const wxString& path);

    // Replaces the file dialogs (tests); null restores them.
    static void SetFileChooser(FileChooser chooser);

    wxMenu* m_fileMenu;
    wxMenu* m_helpMenu;
    wxChoice* m_inputChoice;
    wxChoice* m_transformChoice;
    wxSlider* m_sizeSlider;
    wxSlider* m_thresholdSlider;
    wxSlider* m_speedSlider;
    wxChoice* m_demoModeChoice;
    wxButton* m_demoButton;
    wxTimer* m_timer;

private:
    void OnQuit(wxCommandEvent& event);
    void OnSaveView(wxCommandEvent& event);
    void OnLoadData(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnSizeSlider(wxScrollEvent& event);
    void OnThresholdSlider(wxScrollEvent& event);
    void OnSpeedSlider(wxScrollEvent& event);
    void OnInputChoice(wxCommandEvent& event);
    void OnTransformChoice(wxCommandEvent& event);
    void OnDemoModeChoice(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnClose(wxCloseEvent& event);
    // The control panel keeps its width whenever the window is resized; only
    // the user's own drag of the sash changes it.
    void OnSashResize(wxSplitterEvent& event);
    void OnSashDragging(wxSplitterEvent& event);
    void OnSashChanged(wxSplitterEvent& event);

    // The steps due by the clock and, once a screen refresh, the repaint
    // that a tick of the animation asked for.
    void AdvanceAnimation();
    // Starts the timer (again) at the demo's speed and its clock from now.
    void StartAnimation();
    // Repaints the view at once.
    static void Repaint();
    // What a slider's handler left behind when it last ran.
    struct SliderRun
    {
        unsigned long resetCount = 0;
        int stage = 0;
        int position = 0;
    };
    // True when the handler's last run, `last`, left everything as a run with
    // this position would; `setting` is the state field the slider sets.
    bool SliderRunIsCurrent(const SliderRun& last, int position, int setting) const;

    // RestartDemo for a restart or a change of the demo mode.
    void RestartDemo(DemoEvent event);
    // The transform reset, the status line cleared and the timer stopped.
    void StartOver();
    // The demo button says what the controller's phase offers.
    void ShowController();

    // The smallest window that still shows the view and the whole panel.
    void KeepViewAndPanelVisible(int sashSize);

    // The window paints a cell only as the pointer drags over it, and
    // stretches the cells to its view; the phase is set from the demo mode
    // the window is built with.
    DemoController m_controller;
    bool m_stepPending = false; // a tick's step waits for the toolkit's idle time
    AnimationClock m_animationClock;
    SliderRun m_lastSizeRun;
    SliderRun m_lastThresholdRun;
    int m_panelWidth = 0;   // the control panel's width, kept on every resize
    int m_draggedSash = -1; // where the user's drag of the sash ends, while it lasts

    wxDECLARE_EVENT_TABLE();
};

extern MyFrame* theFrame;

// Width in pixels of every choice, slider and the button of the control panel.
extern int controlWidth;

// What the About box says: name, version line, years, description and, when
// the build sets one, the web page.
wxAboutDialogInfo AboutInfo();
