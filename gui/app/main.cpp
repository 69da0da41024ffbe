// Entry of the GUI program Ostrel: the start-up before the login (crash
// handler, translations, single instance, skin), then the login, the main
// window and the event loop, and a restart when the run asks for one; or,
// with the one argument "--running", the answer whether a copy runs.
#include "AppSession.h"
#include "AppStartup.h"
#include "DataRoot.h"
#include "RunningCopy.h"
#include "store/AppPaths.h"

#include <QApplication>
#include <QLockFile>

#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    // Every file and folder the program makes is its account's alone.
    AppPaths::keepNewFilesPrivate();
    // Video cells are the only native widgets.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    // "Ostrel --running" only tells whether a copy of the program runs on
    // this account's data root (exit code 0) or none does (1): the launch
    // script asks before it starts anything for a new copy.
    if (argc == 2 && std::strcmp(argv[1], "--running") == 0) {
        QCoreApplication app(argc, argv);
        return RunningCopy::isRunningOn(DataRoot::path()) ? 0 : 1;
    }
    int exitCode = 0;
    const QString programPath = [&] {
        QApplication app(argc, argv);
        std::unique_ptr<QLockFile> lock;
        const int early = AppStartup::startUp(app, &lock);
        if (early >= 0) {
            exitCode = early;
            return QString();
        }
        // Login, main window, event loop and the ordered shut-down.
        exitCode = AppSession::run(app);
        return QCoreApplication::applicationFilePath();
    }();
    // Everything is shut down and the lock released: a restart replaces
    // this process with a new copy, so a script waiting for it keeps waiting.
    if (exitCode == AppStartup::kRestartExitCode && !programPath.isEmpty())
        AppStartup::restartProgram(programPath);
    // A start that could not use its data root ends with 1; every other end
    // (a second copy's box included) with 0.
    return programPath.isEmpty() ? exitCode : 0;
}
