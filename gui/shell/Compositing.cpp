#include "Compositing.h"

#include <QByteArray>
#include <QCursor>
#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <functional>

namespace {

// Runs the question on a connection of its own to the program's display;
// false off X11 or without a display.
bool askDisplay(const std::function<bool(Display*)>& question)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return false;
    const bool answer = question(dpy);
    XCloseDisplay(dpy);
    return answer;
}

bool compositorRuns(Display* dpy)
{
    // A compositing manager owns the selection _NET_WM_CM_S<screen>.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(dpy));
    const Atom atom = XInternAtom(dpy, name.constData(), False);
    return XGetSelectionOwner(dpy, atom) != None;
}

bool windowManagerMaximises(Display* dpy)
{
    // An EWMH window manager lists what it supports on the root window.
    const Atom supported = XInternAtom(dpy, "_NET_SUPPORTED", False);
    const Atom maximised = XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), supported, 0, 4096, False, XA_ATOM, &type, &format,
                           &count, &after, &data)
            == Success
        && data && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i)
            found = atoms[i] == maximised;
    }
    if (data)
        XFree(data);
    return found;
}

// The window's place and size on the display, from the X server.
bool geometryOnDisplay(Display* dpy, Window window, QRect* geometry)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy, window, &attributes))
        return false;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, &x, &y, &child))
        return false;
    *geometry = QRect(x, y, attributes.width, attributes.height);
    return true;
}

int g_forcedCompositor = -1;
int g_forcedWindowManager = -1;

}  // namespace

bool hasCompositingManager()
{
    if (g_forcedCompositor >= 0)
        return g_forcedCompositor == 1;
    static const bool running = askDisplay(compositorRuns);
    return running;
}

void setCompositingManagerForTest(int running)
{
    g_forcedCompositor = running;
}

bool hasWindowManager()
{
    if (g_forcedWindowManager >= 0)
        return g_forcedWindowManager == 1;
    static const bool running = askDisplay(windowManagerMaximises);
    return running;
}

void setWindowManagerForTest(int running)
{
    g_forcedWindowManager = running;
}

void cancelWindowManagerMove(QWidget* window)
{
    if (!window)
        return;
    const unsigned long id = window->window()->winId();
    // The program's own request went out on its own connection, which Qt
    // may not have flushed yet (the press and the release handled in one
    // turn of the event loop): it reaches the server first, so that the
    // manager never takes a move that this cancel came too early for.
    QGuiApplication::sync();
    askDisplay([id](Display* dpy) {
        // _NET_WM_MOVERESIZE with the direction _NET_WM_MOVERESIZE_CANCEL (11),
        // from an application (source 1).
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = id;
        event.xclient.message_type = XInternAtom(dpy, "_NET_WM_MOVERESIZE", False);
        event.xclient.format = 32;
        const QPoint at = QCursor::pos();
        event.xclient.data.l[0] = at.x();
        event.xclient.data.l[1] = at.y();
        event.xclient.data.l[2] = 11;
        event.xclient.data.l[3] = Button1;
        event.xclient.data.l[4] = 1;
        XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(dpy);
        return true;
    });
}

bool displayedGeometry(WId window, QRect* geometry)
{
    if (!window || !geometry)
        return false;
    return askDisplay([&](Display* dpy) { return geometryOnDisplay(dpy, Window(window), geometry); });
}

bool announcePlace(WId window, const QRect& geometry)
{
    if (!window)
        return false;
    return askDisplay([&](Display* dpy) {
        const Window id = Window(window);
        XEvent event{};
        event.xconfigure.type = ConfigureNotify;
        event.xconfigure.event = id;
        event.xconfigure.window = id;
        event.xconfigure.x = geometry.x();
        event.xconfigure.y = geometry.y();
        event.xconfigure.width = geometry.width();
        event.xconfigure.height = geometry.height();
        event.xconfigure.above = 0;
        event.xconfigure.override_redirect = False;
        const bool sent = XSendEvent(dpy, id, False, StructureNotifyMask, &event) != 0;
        XFlush(dpy);
        return sent;
    });
}

bool tellDisplayedPlace(QWindow* window)
{
    if (!window || !window->isTopLevel() || !window->isVisible())
        return false;
    const WId id = window->winId();
    // Qt's place of the window in the display's pixels.
    const qreal ratio = window->devicePixelRatio();
    const QPoint believed(qRound(window->x() * ratio), qRound(window->y() * ratio));
    QRect shown;
    return displayedGeometry(id, &shown) && shown.topLeft() != believed && announcePlace(id, shown);
}
