#include "Compositing.h"

#include <QByteArray>
#include <QGuiApplication>

#include <X11/Xlib.h>

namespace {

bool askDisplay()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return false;
    // A compositing manager owns the selection _NET_WM_CM_S<screen>.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(dpy));
    const Atom atom = XInternAtom(dpy, name.constData(), False);
    const bool owned = XGetSelectionOwner(dpy, atom) != None;
    XCloseDisplay(dpy);
    return owned;
}

}  // namespace

bool hasCompositingManager()
{
    static const bool running = askDisplay();
    return running;
}
