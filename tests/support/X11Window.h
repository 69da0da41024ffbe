#pragma once
// Plain X11 windows in a private Xvfb and their pixels read back.

#include "SimMedia.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace ostrel::test {

inline Window makeX11Window(Display* dpy, int x, int y, int w, int h)
{
    Window win = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), x, y, unsigned(w), unsigned(h), 0, 0, 0);
    XMapWindow(dpy, win);
    XSync(dpy, False);
    return win;
}

inline simmedia::Rgb x11Pixel(Display* dpy, Window win, int x, int y)
{
    XImage* img = XGetImage(dpy, win, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img)
        return {0, 0, 0};
    unsigned long v = XGetPixel(img, 0, 0);
    XDestroyImage(img);
    return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

}  // namespace ostrel::test
