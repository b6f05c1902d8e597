#pragma once

// Control changes sent as the toolkit sends a user's: through the control,
// so they travel up to the main window's handlers. Each returns once the
// handlers have run.

#include <wx/event.h>

class wxChoice;
class wxSlider;

// Selects entry `index` of a choice: the choice's own "selected" event.
void SelectChoice(wxChoice* choice, int index);

// Drags a slider's thumb to `position` and releases it: the handler sees the
// tracking event, the release and "changed", all at the final position.
void MoveSlider(wxSlider* slider, int position);

// One scroll event of `type` alone, the slider already at `position`, as a
// key on a focused slider sends its top, bottom, line or page event, or a
// toolkit that reports only the end of a move sends "changed".
void SendScrollEvent(wxSlider* slider, wxEventType type, int position);

// A Left or Right key on a focused slider as GTK reports it: the line event,
// then "changed", both at the new `position`.
void SendSliderKey(wxSlider* slider, int position);

// The demo button's own "clicked" event, without the pointer.
void PressDemoButton();
