#pragma once

// Drives the real main window the way a user does: clicks and key presses go
// through the display server (XTest), choices and sliders through the events
// their controls send (control_events.h). Every call returns once the window
// has handled what it sent, so the caller can check the result at once.

#include "control_events.h"
#include "main_loop.h"

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/log.h>

#include <string>
#include <vector>

class wxUIActionSimulator;

// The pointer and keyboard of the display, one per main window: making one
// moves the display's keyboard focus to the window that is active then.
wxUIActionSimulator& Simulator();
// Called when the main window goes, so the next one gets its own.
void ForgetSimulator();

// Counts the events of one type that reach a handler, and lets them go on to
// the window's own handlers.
class EventCounter
{
public:
    template <typename EventClass>
    EventCounter(wxEvtHandler* target, const wxEventTypeTag<EventClass>& type) : m_target(target), m_type(type)
    {
        // Bound and unbound with the same tag type, or the unbinding would not
        // find the handler and leave it pointing at a dead counter.
        m_target->Bind(wxEventTypeTag<wxEvent>(type), &EventCounter::OnEvent, this);
    }
    ~EventCounter() { m_target->Unbind(wxEventTypeTag<wxEvent>(m_type), &EventCounter::OnEvent, this); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int Count() const { return m_count; }

private:
    void OnEvent(wxEvent& event)
    {
        ++m_count;
        event.Skip();
    }

    wxEvtHandler* m_target;
    wxEventType m_type;
    int m_count = 0;
};

// The toolkit's yield, which the simulator calls after every release and
// motion, returns only once no event is pending: the animation must then run
// slower than a tick's repaint. Tests that click or type while it runs keep
// it at this interval or slower.
constexpr int SafeInterval = 50;

// Clicks the demo button with the real pointer; true once the button reported
// the click (a disabled button never does: give it a short `timeoutMs`).
bool ClickDemoButton(int timeoutMs = 5000);

// Presses and releases the space key; true once the key-down reached the view.
// The view must have the keyboard focus (see FocusView).
bool PressSpace();

// Moves the real pointer over the view so that it takes the keyboard focus.
bool FocusView();

// The view's pixel (x, y) in screen coordinates.
wxPoint ViewToScreen(wxPoint viewPixel);

enum class MouseButton { Left, Right, LeftAndRight };

// Presses the button(s) with the pointer at path[0] of the view, moves it
// through the rest of the path and releases. Every motion with a button down
// is a drag; path[0] itself is a press, not a drag. True once all arrived.
bool DragInView(MouseButton button, const std::vector<wxPoint>& path);

// A click in the view without any motion while the button is down.
bool ClickInView(wxPoint viewPixel);

// The first pixel of the view that maps to grid column `column` (row `row`)
// by the view's pointer mapping (pixel x W) / canvasWidth.
int FirstPixelOfColumn(int column);
int FirstPixelOfRow(int row);

// A pixel in the middle of grid cell (x, y).
wxPoint CellMiddle(int x, int y);

// Collects the messages logged while it is installed; the previous log target
// comes back when it goes.
class LogCapture : public wxLog
{
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The error messages logged so far, in order.
    const std::vector<std::string>& Errors() const { return m_errors; }
    // All errors in one text, for failure messages.
    std::string AllErrors() const;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& message) override;

private:
    wxLog* m_previous;
    std::vector<std::string> m_errors;
};
