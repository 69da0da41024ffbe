#pragma once
// What manages the program's windows on the display. Without a compositing
// manager, windows cannot be half transparent: backdrops and window-opacity
// fades are left out and boxes show over their parent as they are. Without a
// window manager, nothing maximises, moves or stacks windows for the
// program: it does so itself.

#include <QtGui/qwindowdefs.h>

class QRect;
class QWidget;
class QWindow;

// GUI thread. Asked once per process and remembered; false on every platform
// but X11 (offscreen tests included).
bool hasCompositingManager();

// Tests: answer as if a compositing manager did (1) or did not (0) run; -1
// asks the display again. Widgets read the answer when they are built.
void setCompositingManagerForTest(int running);

// Whether a window manager that maximises windows runs on the display (an
// EWMH manager that lists _NET_WM_STATE_MAXIMIZED_VERT). GUI thread; asked
// once per process and remembered; false on every platform but X11.
bool hasWindowManager();

// Tests: as setCompositingManagerForTest, for hasWindowManager.
void setWindowManagerForTest(int running);

// Asks the window manager to end a move of the window that it began at the
// program's request (QWindow::startSystemMove) and that it has not yet taken
// over: the button was released before the manager took the pointer, and it
// would otherwise move the window with no button held until the next click.
// Does nothing off X11.
void cancelWindowManagerMove(QWidget* window);

// Where the display shows the window with this id: its top-left corner in
// screen coordinates and its size, as the X server has them (which Qt's own
// idea of the window's place may differ from). False off X11, or when the
// display has no such window.
bool displayedGeometry(WId window, QRect* geometry);

// Sends the window with this id the word a window manager sends a window it
// moved: a synthetic ConfigureNotify with its place on the screen and its
// size (geometry), which Qt takes as the window's place as it stands. True
// when sent. Does nothing off X11.
bool announcePlace(WId window, const QRect& geometry);

// Tells Qt where the display shows the shown top-level window, where Qt holds
// another place for it (announcePlace with the display's geometry). A
// window created at one place and moved before its first map can be left
// with a wrong place in Qt, as Qt asks the display where the window stands
// only when the move's answer comes: a window manager that is just taking the
// window into its frame (openbox) shows it at the frame's first place, (0,0),
// for that moment, and sends no word of the window's real place when that is
// where the window asked to be. Qt then places the window's lists, menus and
// tips, and what is centred over it, as if it stood in the screen's corner.
// True when Qt was told. Does nothing off X11.
bool tellDisplayedPlace(QWindow* window);
