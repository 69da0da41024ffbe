#pragma once
// Whether a compositing manager runs on the display. Without one, windows
// cannot be half transparent: backdrops and window-opacity fades are left out
// and boxes show over their parent as they are.

// GUI thread. Asked once per process and remembered; false on every platform
// but X11 (offscreen tests included).
bool hasCompositingManager();
