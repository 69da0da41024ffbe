#pragma once
// What the program does before anybody logs in, in functions that tests can
// call one by one: the application name, translations, the single-instance
// lock of the data root, the skin with its style sheet; and the restart that
// replaces the process after the shut-down.
//
// GUI thread only.

#include <QString>

#include <memory>

class QApplication;
class QLockFile;

namespace AppStartup {

// The exit code with which a page asks for a restart after the shut-down.
constexpr int kRestartExitCode = 799;

// The program file's name without its folder and without a final ".exe".
QString applicationNameFromPath(const QString& programPath);

// Loads <root>/translations/<language>.qm and <language>_Qt.qm and installs
// both translators (a file that does not load translates nothing), and makes
// the language's locale the default one (numbers, dates and times). Returns
// how many files loaded.
int installTranslations(const QString& root, const QString& language);

// The language the program's texts are shown in: the language of the last
// installTranslations whose program file loaded, else "English" (the texts
// of the code).
QString languageInUse();

// The single-instance lock of a data root ("Ostrel.lock" in it; the folder
// is made when missing): null when another running program holds it, or
// when the folder cannot be made or written, in which case failure (when
// given) gets the reason in the system's words; it stays empty when another
// program holds the lock. A lock left by a program that crashed is taken
// over.
std::unique_ptr<QLockFile> lockDataRoot(const QString& root, QString* failure = nullptr);

// What a second copy says: "<application name> is running", on its standard
// error when the running copy came forward, in a box where it did not answer.
QString alreadyRunningText(const QString& appName);
void showAlreadyRunning(const QString& appName);

// The box of a program that cannot keep its data in the data root, with the
// folder and the reason.
QString cannotUseDataRootText(const QString& appName, const QString& root, const QString& reason);
void showCannotUseDataRoot(const QString& appName, const QString& root, const QString& reason);

// Loads the skin of the client settings and sets the window icon and the
// style sheet from it.
void applySkin(QApplication& app);

// The start-up before the login: UTF-8 for local texts, the termination
// signals, the application name, the crash handler, translations, the single-instance lock (kept in
// *lock) with the socket on which a second copy asks this one to come
// forward, plug-in folder and skin. Returns -1 to go on, else the exit code
// to end with (0 for a second copy, which brought the running one forward or
// showed its box; 1 when the data root cannot be used).
int startUp(QApplication& app, std::unique_ptr<QLockFile>* lock);

// SIGTERM, SIGINT and SIGHUP end the event loop (exit code 0), so that the
// program shuts down in order when a script or the desktop stops it.
void quitOnTerminationSignals();

// Keeps the live views for the next start in the logged-in user's
// "preview.xml" (the caller has recorded the open pages): with the user's
// Monitor/ResumePreview true at this moment, every open page and window;
// else the windows that record by their plan, whose plans then go on.
void keepLiveViews();

// The end of the run that the frame owns, in this order: the live views are
// kept for the next start (keepLiveViews); the snapshot timer stops;
// the version checks end; running device searches end; the bridge goes (and with it the core library);
// the client settings are written back; the function-window manager goes.
// The shared item models are ended by their own owner after this.
void shutDown();

// Replaces the running process by a new copy of the program (same process
// id), after the caller's shut-down released the lock. Returns only when
// the program could not be started again.
void restartProgram(const QString& programPath);

} // namespace AppStartup
