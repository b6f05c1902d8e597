/*
 * Builds wxWidgets events by hand and passes them to the control's HandleWindowEvent, which runs
 * the handlers before returning; a selection or slider value is set first, because setting it in
 * code sends no such event.
 */
#include "control_events.h"

#include "my_frame.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/slider.h>

void SelectChoice(wxChoice* choice, int index)
{
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetInt(index);
    event.SetString(choice->GetString(index));
    event.SetEventObject(choice);
    choice->HandleWindowEvent(event);
}

void SendScrollEvent(wxSlider* slider, wxEventType type, int position)
{
    slider->SetValue(position);
    wxScrollEvent event(type, slider->GetId(), position, wxHORIZONTAL);
    event.SetEventObject(slider);
    slider->HandleWindowEvent(event);
}

void MoveSlider(wxSlider* slider, int position)
{
    for (wxEventType type : {wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        SendScrollEvent(slider, type, position);
}

void SendSliderKey(wxSlider* slider, int position)
{
    // The direction must be read before the first SendScrollEvent, which already moves the slider:
    // going from 10 to 12 gives a line down, while an unchanged position counts as a line up.
    const wxEventType line = position > slider->GetValue() ? wxEVT_SCROLL_LINEDOWN : wxEVT_SCROLL_LINEUP;
    const wxEventType types[] = {line, wxEVT_SCROLL_CHANGED};
    for (wxEventType type : types)
        SendScrollEvent(slider, type, position);
}

void PressDemoButton()
{
    wxButton* button = theFrame->m_demoButton;
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->HandleWindowEvent(event);
}
