/*
 * Each input call builds one xdotool command line, runs it through the shell and waits for it to
 * end, so a true result means the command exited with status 0.
 */
#include "x_input.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

bool Xdo(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

bool Keys(const std::string& keys) { return Xdo("key " + keys); }

bool PointerTo(XDisplay* display, int screenX, int screenY, bool click)
{
    int pointerX = 0, pointerY = 0, unused = 0;
    unsigned mask = 0;
    Window rootReturn = 0, childReturn = 0;
    XQueryPointer(display, DefaultRootWindow(display), &rootReturn, &childReturn, &pointerX, &pointerY, &unused,
                  &unused, &mask);
    std::string arguments;
    // xdotool's --sync waits for a motion, which never comes when the
    // pointer is there already.
    if (pointerX != screenX || pointerY != screenY)
        arguments = "mousemove --sync " + std::to_string(screenX) + " " + std::to_string(screenY) + " ";
    if (click)
        arguments += "click 1";
    // Move and click share one xdotool run, so the click follows the finished move. With the
    // pointer already there and no click, nothing runs and the result is true.
    return arguments.empty() || Xdo(arguments);
}

std::string CommandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}
