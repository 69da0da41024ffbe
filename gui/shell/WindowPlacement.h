#pragma once
// Where the program's boxes and dialogs go when they centre themselves: over
// their parent's window, or over the primary screen's work area when they
// have no parent (a null active window is allowed everywhere).

class QWidget;

// Moves the top-level widget so that its centre lies on the centre of its
// parent's window, or of the primary screen's work area.
void centreOverParentWindow(QWidget* widget);
