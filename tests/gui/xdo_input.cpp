#include "xdo_input.h"

#include <wx/gdicmn.h>
#include <wx/window.h>

#include <cstdlib>

bool Xdo(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

bool PointerTo(wxPoint screen, bool click)
{
    std::string arguments;
    // xdotool's --sync waits for a motion, which never comes when the
    // pointer is there already.
    if (wxGetMousePosition() != screen)
        arguments = "mousemove --sync " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " ";
    if (click)
        arguments += "click 1";
    return arguments.empty() || Xdo(arguments);
}

bool Keys(const std::string& keys) { return Xdo("key " + keys); }
