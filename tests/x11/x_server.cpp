/*
 * Queries the X server through Xlib and turns the replies into plain values that outlive Xlib's
 * own buffers. ReadWholeWindow looks up a window's size and hands over to ReadWindowFromServer;
 * DarkPixels reduces such an image to a mask, which CountDark and DarkDifference then work on
 * without the server.
 */
#include "x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace
{
// Xlib's default handler ends the process on a protocol error; with this one the failing call
// returns instead.
int IgnoreError(Display*, XErrorEvent*) { return 0; }
} // namespace

std::ostream& operator<<(std::ostream& out, const Rgb& pixel)
{
    return out << "(" << pixel.r << ", " << pixel.g << ", " << pixel.b << ")";
}

unsigned long ScreenWindow(XDisplay* display) { return DefaultRootWindow(display); }

ServerImage ReadWindowFromServer(XDisplay* display, unsigned long window, int x, int y, int width, int height)
{
    ServerImage image;
    XSync(display, False);
    // The sync before this swap delivers errors of earlier requests to the previous handler, and
    // the one after the read keeps the read's own errors here. The handler is shared by the whole
    // process, so it is put back before any return.
    XErrorHandler previous = XSetErrorHandler(IgnoreError);
    XImage* read = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (read == nullptr)
        return image;
    // The displays the tests run on are 24-bit TrueColor: 8 bits a channel.
    image.width = width;
    image.height = height;
    image.pixels.reserve(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
        {
            const unsigned long p = XGetPixel(read, column, row);
            // Masked channels keep their place in the word, hence the shifts: 0x0a0b0c becomes
            // (10, 11, 12).
            image.pixels.push_back({static_cast<int>((p & read->red_mask) >> 16),
                                    static_cast<int>((p & read->green_mask) >> 8),
                                    static_cast<int>(p & read->blue_mask)});
        }
    XDestroyImage(read);
    return image;
}

ServerImage ReadWholeWindow(XDisplay* display, unsigned long window)
{
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return ServerImage();
    return ReadWindowFromServer(display, window, 0, 0, attributes.width, attributes.height);
}

std::vector<bool> DarkPixels(const ServerImage& image)
{
    std::vector<bool> dark;
    dark.reserve(image.pixels.size());
    // The weights add up to 1000, so the limit is a brightness of 110 in whole numbers: grey 109
    // is dark, grey 110 is not.
    for (const Rgb& p : image.pixels)
        dark.push_back(p.r * 299 + p.g * 587 + p.b * 114 < 110 * 1000);
    return dark;
}

int CountDark(const std::vector<bool>& dark) { return static_cast<int>(std::count(dark.begin(), dark.end(), true)); }

int DarkDifference(const std::vector<bool>& a, const std::vector<bool>& b)
{
    if (a.size() != b.size())
        return static_cast<int>(std::max(a.size(), b.size()));
    int differ = 0;
    for (size_t i = 0; i < a.size(); ++i)
        differ += a[i] != b[i] ? 1 : 0;
    return differ;
}

std::vector<ScreenRect> ShownPopups(XDisplay* display)
{
    std::vector<ScreenRect> popups;
    XSync(display, False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return popups;
    for (unsigned i = 0; i < count; ++i)
    {
        // These windows are children of the root, so their x and y are already screen coordinates.
        XWindowAttributes a;
        // The toolkit keeps small unmapped helper windows; a shown pop-up is
        // viewable and larger than a few pixels.
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.override_redirect &&
            a.width > 10 && a.height > 10)
            popups.push_back({a.x, a.y, a.width, a.height});
    }
    if (children)
        XFree(children);
    return popups;
}

bool WindowManagerRunning(XDisplay* display)
{
    // True asks only for an existing atom: None means no client has ever named it, so no property
    // can carry it.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &remaining, &data);
    // A missing property also returns Success, with type None, so the type and count must be
    // checked too.
    const bool announced = status == Success && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return announced;
}
