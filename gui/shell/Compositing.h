#pragma once
// Whether a compositing manager runs on the display. Without one, windows
// cannot be half transparent: backdrops and window-opacity fades are left out
// and boxes show over their parent as they are.

// GUI thread. Asked once per process and remembered; false on every platform
// but X11 (offscreen tests included).
bool hasCompositingManager();

// Tests: answer as if a compositing manager did (1) or did not (0) run; -1
// asks the display again. Widgets read the answer when they are built.
void setCompositingManagerForTest(int running);
