#pragma once
// Where the program's boxes, notices and panels go, and whose they are.
//
// Placement: over their parent's window, or over the primary screen's work
// area when they have no parent (a null active window is allowed
// everywhere); a panel over the part of a window it works on.
//
// Place: Qt's idea of where a window stands is checked against the display's
// each time the window maps (keepWindowPlacesTrue).
//
// Ownership: every window the program opens beside a main window (a box, a
// notice, a panel, the alarm counter) is transient for the window it belongs
// to (WM_TRANSIENT_FOR), so that a window manager keeps it above that window,
// also above a maximised one, and minimises it and moves it between desktops
// with it. X11 carries the hint for dialog and tool windows only
// (Qt::Dialog, Qt::Tool), not for plain Qt::Window ones. Qt sets it from the
// parent widget when the native window is made and never again: a window
// whose owner changes later (a page that moves to another main window, the
// one process-wide notice) is owned again here before it shows.
// GUI thread only.

#include <Qt>

class QPoint;
class QRect;
class QWidget;

// Moves the top-level widget's top left corner to `corner`, pulled back where
// needed so that the whole widget stays on the work area of the screen that
// holds `near` (a box wider than a small window beside the screen's edge
// stays whole).
void moveOnScreen(QWidget* widget, QPoint corner, const QPoint& near);

// Moves the top-level widget so that its centre lies on the centre of its
// parent's window, or of the primary screen's work area; kept whole within
// the work area of the screen that holds that window.
void centreOverParentWindow(QWidget* widget);

// Moves the top-level widget over the area (screen coordinates) with its
// right edge on the area's right edge, its top on the area's top (or its
// bottom on the area's bottom with Qt::AlignBottom), then into the work area
// of the screen that holds the area, so that it is seen whole.
void placeOverArea(QWidget* widget, const QRect& area, Qt::Alignment vertical = Qt::AlignTop);

// Moves the top-level widget beside the window: to its right, top edges
// level, where the window's screen has room there; else to its left; else
// (a maximised or wide window) inside it at its bottom right corner, 20
// pixels in, where pages keep nothing (the home page's buttons lie at the
// left).
void placeBesideWindow(QWidget* widget, const QWidget* window);

// Widens the top-level widget where needed so that a window manager's frame
// shows its whole title, not cut in the middle: the title in a bold face
// about the program's size, beside the frame's icon and its buttons. Call
// it again when the title changes.
void keepTitleWhole(QWidget* widget);

// The window that a box or notice with no window of its own belongs to: the
// program's active window when there is one (never the widget itself), else
// the main window in front (the active main window, else the primary one);
// null when the program shows no window.
QWidget* frontWindow(const QWidget* except = nullptr);

// Makes the top-level widget transient for the owner's window (for
// frontWindow when owner is null). A shown widget whose owner changes is
// shown again, as the window manager reads the hint when the window maps.
void ownByWindow(QWidget* widget, QWidget* owner = nullptr);

// Owns the widget (as ownByWindow), shows it, raises it and gives it the
// focus: a window that is already shown, perhaps behind others, comes to the
// front again.
void showOwned(QWidget* widget, QWidget* owner = nullptr);

// From now on every dialog or tool window of the program that has a parent
// widget is made transient for its parent's window as it shows (an
// application-wide event filter), also when that parent moved to another
// main window since the dialog was made. Called once at start-up.
void keepWindowsOwned();

// From now on each top-level window of the program that the window manager
// takes (none of the lists, menus and tips that place themselves) is checked
// once it shows after each show: where the display shows it elsewhere than Qt
// believes, Qt is told the display's place (tellDisplayedPlace), so that the
// window's lists, menus and tips open at their boxes and what is centred
// over it stands over it. An application-wide event filter; called once at
// start-up. Does nothing off X11.
void keepWindowPlacesTrue();
