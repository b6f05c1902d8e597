#include "my_frame.h"

#include "control_labels.h"
#include "demo_state.h"
#include "dervanel_version.h"
#include "my_gl_canvas.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

#include "dervanel_icon.xpm"

MyFrame* theFrame = nullptr;
int controlWidth = 0;

namespace
{
// The view never gets narrower or lower than this, so it cannot vanish.
constexpr int MinimumViewSize = 100;

wxChoice* AddChoice(wxWindow* panel, wxSizer* group, int id, const wxArrayString& entries, int selection)
{
    auto* choice = new wxChoice(panel, id, wxDefaultPosition, wxSize(controlWidth, -1));
    choice->Append(entries);
    choice->SetSelection(selection);
    group->Add(choice, 0, wxALL, 5);
    return choice;
}

wxSlider* AddSlider(wxWindow* panel, wxSizer* group, int id, int value, int minimum, int maximum)
{
    auto* slider = new wxSlider(panel, id, value, minimum, maximum, wxDefaultPosition, wxSize(controlWidth, -1),
                                wxSL_HORIZONTAL | wxSL_LABELS);
    group->Add(slider, 0, wxALL, 5);
    return slider;
}

void AddLabel(wxWindow* panel, wxSizer* group, const wxString& text)
{
    group->Add(new wxStaticText(panel, wxID_ANY, text), 0, wxALL, 5);
}

// The labels of the rows of a table of choices, in order.
template <typename Choice, int Count>
wxArrayString Labels(const Choice (&choices)[Count])
{
    wxArrayString labels;
    for (const Choice& choice : choices)
        labels.Add(choice.label);
    return labels;
}
} // namespace

MyFrame::MyFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, wxID_ANY, title, pos, size, style)
{
    SetIcon(wxIcon(dervanel_icon_xpm));

    m_fileMenu = new wxMenu;
    m_fileMenu->Append(ID_LOAD_DATA, "&Load data", "");
    m_fileMenu->Append(ID_SAVE_VIEW, "Save &view", "");
    m_fileMenu->Append(ID_QUIT, "&Quit", "");
    m_helpMenu = new wxMenu;
    m_helpMenu->Append(ID_ABOUT, "&About", "");
    auto* menuBar = new wxMenuBar;
    menuBar->Append(m_fileMenu, "&File");
    menuBar->Append(m_helpMenu, "&Help");
    SetMenuBar(menuBar);

    auto* splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN);
    theCanvas = new MyGLCanvas(splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "MyGLCanvas");
    auto* panel = new wxScrolledWindow(splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxHSCROLL | wxVSCROLL | wxSUNKEN_BORDER);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(panelSizer);
    panel->SetScrollRate(10, 10);
    panel->SetAutoLayout(true);

    // 88 dialog units: 22 average characters of the window's font.
    controlWidth = ConvertDialogToPixels(wxSize(88, -1)).GetWidth();
    SetSize(theDemo.canvasWidth + controlWidth + 60, theDemo.canvasHeight + 82);

    const DemoState& s = theDemo;
    auto* transformGroup = new wxStaticBoxSizer(wxVERTICAL, panel, ControlLabel::TransformGroup);
    m_transformChoice = AddChoice(panel, transformGroup, ID_TRANSFORM_CHOICE, Labels(Transforms), s.transformType);
    m_inputChoice = AddChoice(panel, transformGroup, ID_INPUT_CHOICE, Labels(Inputs), s.inputPattern);
    AddLabel(panel, transformGroup, ControlLabel::Size);
    m_sizeSlider = AddSlider(panel, transformGroup, ID_SIZE_SLIDER, s.gridWidth, ControlRange::SizeMin,
                             ControlRange::SizeMax);
    AddLabel(panel, transformGroup, ControlLabel::Threshold);
    m_thresholdSlider = AddSlider(panel, transformGroup, ID_THRESHOLD_SLIDER, s.threshold,
                                  ControlRange::ThresholdMin, ControlRange::ThresholdMax);
    panelSizer->Add(transformGroup, 0, wxALL, 3);

    auto* demoGroup = new wxStaticBoxSizer(wxVERTICAL, panel, ControlLabel::DemoGroup);
    m_demoModeChoice = AddChoice(panel, demoGroup, ID_DEMO_MODE_CHOICE, Labels(DemoModes), s.demoMode);
    m_demoButton = new wxButton(panel, ID_DEMO_BUTTON, DemoButtonLabel::Start, wxDefaultPosition, wxSize(controlWidth, -1));
    if (s.demoMode == CompleteTransform)
        m_demoButton->Enable(false);
    demoGroup->Add(m_demoButton, 0, wxALL, 5);
    AddLabel(panel, demoGroup, ControlLabel::Speed);
    m_speedSlider = AddSlider(panel, demoGroup, ID_SPEED_SLIDER, s.demoSpeed, ControlRange::SpeedMin,
                              ControlRange::SpeedMax);
    panelSizer->Add(demoGroup, 0, wxALL, 3);

    // A change in the window's width goes to the view; the panel keeps the
    // width that shows its controls whole (see OnSashResize).
    splitter->SetSashGravity(1.0);
    splitter->SplitVertically(theCanvas, panel, theDemo.canvasWidth);
    const int splitterWidth = theDemo.canvasWidth + controlWidth + 60;
    m_panelWidth = splitterWidth - theDemo.canvasWidth - splitter->GetSashSize();

    m_timer = new wxTimer(this, ID_TIMER);
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE);

    // SetSize above gives an outer size. Under a window manager whose
    // decorations the toolkit does not know yet, an outer size makes it show
    // the window first at a placeholder size of a pixel or two, then at its
    // smallest, and only then at the size asked for; the panes pass through
    // those sizes, the sash collapses and comes back wherever gravity puts
    // it. A client size is shown as it is. The client area is the splitter's
    // alone, below the menu bar and above the status bar, whatever height
    // those have on this desktop, so the view gets exactly its height.
    SetClientSize(splitterWidth, theDemo.canvasHeight);
    KeepViewAndPanelVisible(splitter->GetSashSize());
}

void MyFrame::KeepViewAndPanelVisible(int sashSize)
{
    theCanvas->SetMinSize(wxSize(MinimumViewSize, MinimumViewSize));
    SetMinClientSize(wxSize(MinimumViewSize + sashSize + m_panelWidth, MinimumViewSize));
}

void MyFrame::OnSashResize(wxSplitterEvent& event)
{
    auto* splitter = static_cast<wxSplitterWindow*>(event.GetEventObject());
    event.SetSashPosition(event.GetNewSize() - m_panelWidth - splitter->GetSashSize());
}

void MyFrame::OnSashDragging(wxSplitterEvent& event) { m_draggedSash = event.GetSashPosition(); }

void MyFrame::OnSashChanged(wxSplitterEvent& event)
{
    // Resizes report their sash positions here too; only the end of a drag
    // moves the panel's edge for good.
    auto* splitter = static_cast<wxSplitterWindow*>(event.GetEventObject());
    if (m_draggedSash >= 0 && event.GetSashPosition() == m_draggedSash && splitter->IsSplit())
    {
        m_panelWidth = splitter->GetClientSize().x - m_draggedSash - splitter->GetSashSize();
        KeepViewAndPanelVisible(splitter->GetSashSize());
    }
    m_draggedSash = -1;
}

MyFrame::~MyFrame()
{
    // The timer outlives nothing: no tick may reach a destroyed window.
    m_timer->Stop();
    delete m_timer;
    m_timer = nullptr;
}

wxAboutDialogInfo AboutInfo()
{
    wxAboutDialogInfo info;
    info.SetName("Dervanel");
    info.SetVersion(wxString::Format("Version %s, released %s", DERVANEL_VERSION, DERVANEL_RELEASE_DATE));
    // The makers are named once, in the description; this line gives the years.
    info.SetCopyright(wxString::Format("Developed %s", DERVANEL_YEARS));
    info.SetDescription("\nA teaching tool for signed distance transforms.\n"
                        "Draw or load an input, pick a threshold and a transform,\n"
                        "then run it at once, step it cell by cell or animate it,\n"
                        "and watch the distances spread across the grid.\n"
                        "By the Dervanel developers.");
    const wxString website = DERVANEL_WEBSITE;
    if (!website.empty())
        info.SetWebSite(website);
    return info;
}

void MyFrame::OnAbout(wxCommandEvent&) { wxAboutBox(AboutInfo()); }
