#include "my_gl_canvas.h"

#include "demo_state.h"
#include "my_frame.h"
#include "render_rules.h"

void MyGLCanvas::OnMouse(wxMouseEvent& event)
{
    DemoState& s = theDemo;
    const wxPoint position = event.GetPosition();
    const CellPosition cell = CellUnderPointer(position.x, position.y, s);
    if (theFrame->Controller().Paints(event.ButtonDown(), event.Dragging()) && IsEditableCell(cell, s))
    {
        // The left button paints the object's grey level, any other the background's.
        s.greyImage[cell.y * s.gridWidth + cell.x] = event.LeftIsDown() ? s.greyMax : s.greyMin;
        ++s.gridRevision;
        theFrame->RestartDemo();
        Refresh(false);
        Update();
    }
    // Any mouse event over the view gives it the keyboard focus, so the space
    // key steps the demo next.
    SetFocus();
}

void MyGLCanvas::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_SPACE)
    {
        event.Skip();
        return;
    }
    theFrame->PressDemoButton();
}

void MyGLCanvas::OnDropFiles(wxDropFilesEvent& event)
{
    // One input at a time: the first picture of the drop.
    if (event.GetNumberOfFiles() > 0)
        theFrame->OpenPicture(event.GetFiles()[0]);
}
