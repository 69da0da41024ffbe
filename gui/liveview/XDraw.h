#pragma once
// Drawing straight onto a native X11 window (the zoom rectangle over the
// video a player draws), through one Xlib connection of the GUI. Nothing is
// drawn without an X display (offscreen runs).

#include <QPoint>

namespace XDraw {

// The outline start, (start.x, cur.y), cur, (cur.x, start.y), start in red,
// one pixel wide.
void drawRectangle(unsigned long window, QPoint start, QPoint cur);

} // namespace XDraw
