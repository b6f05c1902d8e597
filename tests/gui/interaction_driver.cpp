#include "interaction_driver.h"

#include "demo_state.h"
#include "my_frame.h"
#include "my_gl_canvas.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <memory>

namespace
{
// XTest moves the real pointer; the toolkit learns of it through the event
// queue, so each move waits until the pointer is there and, when it is over
// the view, until the view has seen the motion.
bool MovePointerTo(wxPoint screen, EventCounter* viewMotion)
{
    if (wxGetMousePosition() == screen)
        return true;
    const int before = viewMotion ? viewMotion->Count() : 0;
    Simulator().MouseMove(screen);
    return RunLoopUntil([&] {
        return wxGetMousePosition() == screen && (!viewMotion || viewMotion->Count() > before);
    });
}

bool PressAndWait(int button, EventCounter& seen)
{
    const int before = seen.Count();
    Simulator().MouseDown(button);
    return RunLoopUntil([&] { return seen.Count() > before; });
}

bool ReleaseAndWait(int button, EventCounter& seen)
{
    const int before = seen.Count();
    Simulator().MouseUp(button);
    return RunLoopUntil([&] { return seen.Count() > before; });
}

// The pointer only reaches a window that is on top; without a window manager
// nothing raises it for us.
void BringToFront() { theFrame->Raise(); }

// Making a simulator costs a pause and moves the display's keyboard focus to
// the active window, so each main window gets one and keeps it.
std::unique_ptr<wxUIActionSimulator>& SimulatorSlot()
{
    static std::unique_ptr<wxUIActionSimulator> simulator;
    return simulator;
}
} // namespace

wxUIActionSimulator& Simulator()
{
    if (!SimulatorSlot())
        SimulatorSlot() = std::make_unique<wxUIActionSimulator>();
    return *SimulatorSlot();
}

void ForgetSimulator() { SimulatorSlot().reset(); }

bool ClickDemoButton(int timeoutMs)
{
    BringToFront();
    wxButton* button = theFrame->m_demoButton;
    const wxSize size = button->GetClientSize();
    if (!MovePointerTo(button->ClientToScreen(wxPoint(size.x / 2, size.y / 2)), nullptr))
        return false;
    EventCounter clicks(button, wxEVT_BUTTON);
    Simulator().MouseClick();
    return RunLoopUntil([&] { return clicks.Count() > 0; }, timeoutMs);
}

bool PressSpace()
{
    EventCounter keys(theCanvas, wxEVT_KEY_DOWN);
    Simulator().Char(WXK_SPACE);
    return RunLoopUntil([&] { return keys.Count() > 0; });
}

bool FocusView()
{
    BringToFront();
    EventCounter motion(theCanvas, wxEVT_MOTION);
    // Two moves, so the view sees motion even if the pointer was there already.
    return MovePointerTo(ViewToScreen(wxPoint(3, 3)), &motion) &&
           MovePointerTo(ViewToScreen(wxPoint(4, 4)), &motion) &&
           RunLoopUntil([] { return wxWindow::FindFocus() == theCanvas; });
}

wxPoint ViewToScreen(wxPoint viewPixel) { return theCanvas->ClientToScreen(viewPixel); }

bool DragInView(MouseButton button, const std::vector<wxPoint>& path)
{
    BringToFront();
    EventCounter motion(theCanvas, wxEVT_MOTION);
    EventCounter leftDown(theCanvas, wxEVT_LEFT_DOWN);
    EventCounter leftUp(theCanvas, wxEVT_LEFT_UP);
    EventCounter rightDown(theCanvas, wxEVT_RIGHT_DOWN);
    EventCounter rightUp(theCanvas, wxEVT_RIGHT_UP);
    const bool left = button != MouseButton::Right;
    const bool right = button != MouseButton::Left;

    bool ok = MovePointerTo(ViewToScreen(path.front()), nullptr);
    if (right)
        ok = ok && PressAndWait(wxMOUSE_BTN_RIGHT, rightDown);
    if (left)
        ok = ok && PressAndWait(wxMOUSE_BTN_LEFT, leftDown);
    for (size_t i = 1; i < path.size(); ++i)
        ok = ok && MovePointerTo(ViewToScreen(path[i]), &motion);
    // Always let go, so a failed step does not leave a button held for the next test.
    if (left)
        ok = ReleaseAndWait(wxMOUSE_BTN_LEFT, leftUp) && ok;
    if (right)
        ok = ReleaseAndWait(wxMOUSE_BTN_RIGHT, rightUp) && ok;
    return ok;
}

bool ClickInView(wxPoint viewPixel)
{
    BringToFront();
    EventCounter leftDown(theCanvas, wxEVT_LEFT_DOWN);
    EventCounter leftUp(theCanvas, wxEVT_LEFT_UP);
    const bool ok = MovePointerTo(ViewToScreen(viewPixel), nullptr) && PressAndWait(wxMOUSE_BTN_LEFT, leftDown);
    return ReleaseAndWait(wxMOUSE_BTN_LEFT, leftUp) && ok;
}

int FirstPixelOfColumn(int column)
{
    return (column * theDemo.canvasWidth + theDemo.gridWidth - 1) / theDemo.gridWidth;
}

int FirstPixelOfRow(int row) { return (row * theDemo.canvasHeight + theDemo.gridHeight - 1) / theDemo.gridHeight; }

wxPoint CellMiddle(int x, int y)
{
    return {((2 * x + 1) * theDemo.canvasWidth) / (2 * theDemo.gridWidth),
            ((2 * y + 1) * theDemo.canvasHeight) / (2 * theDemo.gridHeight)};
}

LogCapture::LogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}

LogCapture::~LogCapture() { wxLog::SetActiveTarget(m_previous); }

std::string LogCapture::AllErrors() const
{
    std::string all;
    for (const std::string& error : m_errors)
        all += error + "\n";
    return all;
}

void LogCapture::DoLogTextAtLevel(wxLogLevel level, const wxString& message)
{
    if (level <= wxLOG_Error)
        m_errors.push_back(message.utf8_string());
}
