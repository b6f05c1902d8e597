/*
 * Reads the screen through Xlib and reduces it to values a test can compare. A captured rectangle
 * becomes a mask of dark pixels, and masks are then counted or compared position by position.
 * ShownPopups returns rectangles in root window coordinates, which ReadScreenFromServer takes as
 * they are.
 */
#include "screen_pixels.h"

#include <wx/utils.h>

#include <X11/Xlib.h>

ServerImage ReadScreenFromServer(const wxRect& rect)
{
    Display* display = static_cast<Display*>(wxGetX11Display());
    return ReadWindowFromServer(DefaultRootWindow(display), rect.x, rect.y, rect.width, rect.height);
}

std::vector<bool> DarkPixels(const ServerImage& image)
{
    std::vector<bool> dark;
    dark.reserve(image.pixels.size());
    for (const Rgb& p : image.pixels)
        dark.push_back(p.r * 299 + p.g * 587 + p.b * 114 < 110 * 1000);
    return dark;
}

int CountDark(const std::vector<bool>& dark)
{
    int count = 0;
    for (bool d : dark)
        count += d ? 1 : 0;
    return count;
}

int DarkDifference(const std::vector<bool>& a, const std::vector<bool>& b)
{
    if (a.size() != b.size())
        return static_cast<int>(std::max(a.size(), b.size()));
    int differ = 0;
    for (size_t i = 0; i < a.size(); ++i)
        differ += a[i] != b[i] ? 1 : 0;
    return differ;
}

std::vector<wxRect> ShownPopups()
{
    std::vector<wxRect> popups;
    Display* display = static_cast<Display*>(wxGetX11Display());
    // Waits until the server has handled the requests sent so far, so a pop-up just mapped or
    // unmapped is seen as it now stands.
    XSync(display, False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return popups;
    for (unsigned i = 0; i < count; ++i)
    {
        XWindowAttributes a;
        // The toolkit keeps small unmapped helper windows; a shown pop-up is
        // viewable and larger than a few pixels.
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.override_redirect &&
            a.width > 10 && a.height > 10)
            popups.emplace_back(a.x, a.y, a.width, a.height);
    }
    if (children)
        XFree(children);
    return popups;
}
