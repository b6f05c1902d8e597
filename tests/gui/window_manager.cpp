/*
 * Asks the X server whether the root window carries a window manager's announcement.
 */
#include "window_manager.h"

#include <wx/utils.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

bool WindowManagerRunning()
{
    Display* display = static_cast<Display*>(wxGetX11Display());
    // True means look up only: if nobody has created the atom, no window manager can have
    // announced itself.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &remaining, &data);
    // A missing property also returns Success, but with type None and count 0.
    const bool announced = status == Success && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return announced;
}
