#pragma once
// The program's run after its start-up, in functions tests can call: the
// login, the primary main window with the windows that open beside it, the
// user's start options, and the end of the run in order.
//
// GUI thread only.

class CLoginDlg;
class COstrelMainWidget;
class QApplication;
class QWidget;

namespace AppSession {

// The automatic tour of the start: the first live-view page (function id 2)
// opens in the window and runs its tour command.
void startAutoTour(COstrelMainWidget* window);

// The silent login when Login/autologin is set, else (or when it failed)
// the dialog run modally. True when logged in.
bool logIn(CLoginDlg& dialog);

// The primary main window, placed and shown as the client settings say
// (frame, minimum size, size centred on the screen, window state); the
// user's groups, devices and view projects are asked for; the tray is
// connected to it.
COstrelMainWidget* openMainWindow();

// The desktop alarm tip (function 34), wired to the window and the alarm
// model, placed at the screen's top right and shown.
QWidget* showDesktopAlarmTip(COstrelMainWidget* window);

// The logged-in user's start options: saved live views, the automatic tour,
// the automatic address change, the wizard (local accounts, GUI/showwizard),
// the timed snapshots.
void applyStartOptions(COstrelMainWidget* window);

// From the fading tip and the shared models to the event loop's end and the
// ordered shut-down; returns the event loop's result (0 when nobody logged
// in). The caller restarts the program on 799 after this returns.
int run(QApplication& app);

} // namespace AppSession
