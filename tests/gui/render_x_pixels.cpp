#include "render_x_pixels.h"

#include "my_gl_canvas.h"

#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
int IgnoreError(Display*, XErrorEvent*) { return 0; }
} // namespace

ServerImage ReadViewFromServer()
{
    ServerImage image;
    Display* display = wxGetX11Display();
    const Window window = theCanvas->GetXWindow();
    // The toolkit's connection: everything it has sent is drawn before the read.
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return image;
    XErrorHandler previous = XSetErrorHandler(IgnoreError);
    XImage* read = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (read == nullptr)
        return image;
    // The displays the tests run on are 24-bit TrueColor: 8 bits a channel.
    image.width = attributes.width;
    image.height = attributes.height;
    image.pixels.reserve(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
        {
            const unsigned long p = XGetPixel(read, x, y);
            image.pixels.push_back({static_cast<int>((p & read->red_mask) >> 16),
                                    static_cast<int>((p & read->green_mask) >> 8),
                                    static_cast<int>(p & read->blue_mask)});
        }
    XDestroyImage(read);
    return image;
}
