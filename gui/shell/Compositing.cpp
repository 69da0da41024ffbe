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

namespace {
int g_forced = -1;
}  // namespace

bool hasCompositingManager()
{
    if (g_forced >= 0)
        return g_forced == 1;
    static const bool running = askDisplay();
    return running;
}

void setCompositingManagerForTest(int running)
{
    g_forced = running;
}
