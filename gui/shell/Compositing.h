#pragma once
// What manages the program's windows on the display. Without a compositing
// manager, windows cannot be half transparent: backdrops and window-opacity
// fades are left out and boxes show over their parent as they are. Without a
// window manager, nothing maximises, moves or stacks windows for the
// program: it does so itself.

class QWidget;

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
