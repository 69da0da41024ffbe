/*
 * Draws a red rectangle outline straight onto a native X11 window, through a private Xlib
 * connection. display() opens that connection lazily, at most once, and only when the Qt platform
 * is xcb; drawRectangle does nothing without it.
 */
#include "XDraw.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace XDraw {

namespace {

Display* display()
{
    // One attempt only: if opening fails, dpy stays null for the life of the process and every
    // draw is skipped.
    static Display* dpy = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            dpy = XOpenDisplay(nullptr);
    }
    return dpy;
}

} // namespace

void drawRectangle(unsigned long window, QPoint start, QPoint cur)
{
    Display* dpy = display();
    if (!dpy || !window)
        return;
    XColor red;
    red.red = 0xFFFF;
    red.green = 0;
    red.blue = 0;
    red.flags = DoRed | DoGreen | DoBlue;
    XAllocColor(dpy, DefaultColormap(dpy, DefaultScreen(dpy)), &red);
    // A fresh graphics context for each call, freed at the end, so no Xlib state stays between
    // rectangles.
    GC gc = XCreateGC(dpy, window, 0, nullptr);
    XSetForeground(dpy, gc, red.pixel);
    XSetLineAttributes(dpy, gc, 1, LineSolid, CapButt, JoinMiter);
    XPoint points[5] = {
        {short(start.x()), short(start.y())}, {short(start.x()), short(cur.y())}, {short(cur.x()), short(cur.y())},
        {short(cur.x()), short(start.y())},   {short(start.x()), short(start.y())},
    };
    XDrawLines(dpy, window, gc, points, 5, CoordModeOrigin);
    XFreeGC(dpy, gc);
    // No Qt event loop flushes this private connection, so the request is pushed out here.
    XFlush(dpy);
}

} // namespace XDraw
