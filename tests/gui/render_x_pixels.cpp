/*
 * Copies a rectangle of an X window into a ServerImage over the toolkit's own connection. Reading
 * the view first asks the server for the window's size, then goes through the general read. A
 * failure of either request gives an image of width 0.
 */
#include "render_x_pixels.h"

#include "my_gl_canvas.h"

#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
int IgnoreError(Display*, XErrorEvent*) { return 0; }
} // namespace

ServerImage ReadWindowFromServer(unsigned long window, int x, int y, int width, int height)
{
    ServerImage image;
    Display* display = static_cast<Display*>(wxGetX11Display());
    // The toolkit's connection: everything it has sent is drawn before the read.
    XSync(display, False);
    // Xlib's default handler ends the process on an error; with this one XGetImage just returns
    // null. The second XSync collects late errors before the previous handler is back.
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
            // With masks 0xff0000, 0xff00 and 0xff, pixel 0x336699 gives 0x33, 0x66 and 0x99.
            image.pixels.push_back({static_cast<int>((p & read->red_mask) >> 16),
                                    static_cast<int>((p & read->green_mask) >> 8),
                                    static_cast<int>(p & read->blue_mask)});
        }
    XDestroyImage(read);
    return image;
}

ServerImage ReadViewFromServer()
{
    Display* display = static_cast<Display*>(wxGetX11Display());
    const Window window = theCanvas->GetXWindow();
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return ServerImage();
    return ReadWindowFromServer(window, 0, 0, attributes.width, attributes.height);
}
