#include "AppStartup.h"

#include "AlarmSound.h"
#include "CAppVersionInfo.h"
#include "CAutoCapture.h"
#include "CFuncWidgetManager.h"
#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "CLocalSettings.h"
#include "CrashHandler.h"
#include "DataRestore.h"
#include "DataRoot.h"
#include "ProgramTranslator.h"
#include "RunningCopy.h"
#include "SkinLoader.h"
#include "devices/CSearchDeviceThread.h"
#include "shell/LocaleTexts.h"
#include "shell/PlainText.h"
#include "shell/WindowPlacement.h"
#include "store/AppPaths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QSettings>
#include <QSocketNotifier>
#include <QTextCodec>
#include <QTranslator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// How long a second copy waits for the running one to come forward.
constexpr int kRunningCopyAnswerMs = 5000;

// The write end of the pipe from the signal handler into the event loop.
int g_quitSignalFd = -1;

void quitSignalHandler(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    if (g_quitSignalFd >= 0)
        (void)!::write(g_quitSignalFd, &byte, 1);
    errno = savedErrno;
}

// The language of the installed program texts.
QString& inUse()
{
    static QString language = QStringLiteral("English");
    return language;
}

} // namespace

namespace AppStartup {

QString applicationNameFromPath(const QString& programPath)
{
    const int slash = programPath.lastIndexOf(QLatin1Char('/'));
    QString name = programPath.mid(slash + 1);
    const int exe = name.lastIndexOf(QLatin1String(".exe"), -1, Qt::CaseSensitive);
    if (exe >= 0)
        name.truncate(exe);
    return name;
}

int installTranslations(const QString& root, const QString& language)
{
    // The translators live as long as the program.
    static ProgramTranslator* programTexts = nullptr;
    static QTranslator* qtTexts = nullptr;
    if (!programTexts) {
        programTexts = new ProgramTranslator(QCoreApplication::instance());
        qtTexts = new QTranslator(QCoreApplication::instance());
    }
    int loaded = 0;
    bool programLoaded = false;
    const QString folder = root + QLatin1String("/translations/");
    if (DataRoot::isSafeName(language)) {
        programLoaded = programTexts->load(folder + language + QLatin1String(".qm"));
        loaded += programLoaded ? 1 : 0;
        loaded += qtTexts->load(folder + language + QLatin1String("_Qt.qm")) ? 1 : 0;
    } else {
        (void)programTexts->load(QString());
        (void)qtTexts->load(QString());
    }
    QCoreApplication::installTranslator(programTexts);
    QCoreApplication::installTranslator(qtTexts);
    inUse() = programLoaded ? language : QStringLiteral("English");
    // Numbers, dates and times in the language's own form as well.
    QLocale::setDefault(LocaleTexts::localeOf(programLoaded ? programTexts->language() : QString()));
    return loaded;
}

QString languageInUse()
{
    return inUse();
}

std::unique_ptr<QLockFile> lockDataRoot(const QString& root, QString* failure)
{
    if (failure)
        failure->clear();
    QString reason;
    if (!AppPaths::makeWritableFolder(root, &reason)) {
        if (failure)
            *failure = reason;
        return nullptr;
    }
    // The restore program holds the same lock while it writes a user's data.
    auto lock = std::make_unique<QLockFile>(root + QLatin1Char('/') + QLatin1String(DataRestore::kProgramLock));
    // A lock is stale only when its program is gone, never by its age: a
    // copy that runs for days keeps it.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    // Only a lock that another program holds means "running"; a lock that
    // cannot be made (a full disk, a lock file of another account) is a
    // failure of its own.
    if (lock->error() != QLockFile::LockFailedError && failure) {
        *failure = lock->error() == QLockFile::PermissionError
                       ? QString::fromLocal8Bit(std::strerror(EACCES))
                       : QCoreApplication::translate("main", "The lock file %1 cannot be written")
                             .arg(root + QLatin1Char('/') + QLatin1String(DataRestore::kProgramLock));
    }
    return nullptr;
}

QString alreadyRunningText(const QString& appName)
{
    return QCoreApplication::translate("main", "%1 is running").arg(appName);
}

void showAlreadyRunning(const QString& appName)
{
    const QString text = alreadyRunningText(appName);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    QMessageBox box(QMessageBox::Information, QString(), text);
    box.setWindowIcon(QIcon(skinPath() + QLatin1String("/icons/ostrel.png")));
    box.exec();
}

QString cannotUseDataRootText(const QString& appName, const QString& root, const QString& reason)
{
    return QCoreApplication::translate("main", "%1 cannot keep its data in %2: %3").arg(appName, root, reason);
}

void showCannotUseDataRoot(const QString& appName, const QString& root, const QString& reason)
{
    const QString text = cannotUseDataRootText(appName, root, reason);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    QMessageBox box(QMessageBox::Critical, QString(), text);
    box.setWindowIcon(QIcon(skinPath() + QLatin1String("/icons/ostrel.png")));
    box.exec();
}

void applySkin(QApplication& app)
{
    loadSkin();
    QApplication::setWindowIcon(QIcon(skinPath() + QLatin1String("/icons/ostrel.png")));
    QApplication::setPalette(skinPalette(QApplication::palette()));
    app.setStyleSheet(skinStyleSheet());
}

int startUp(QApplication& app, std::unique_ptr<QLockFile>* lock)
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    // Qt's own file and message dialogs, which speak the program's language
    // (a desktop's native dialogs speak the desktop's).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Names from devices, files and users never show as markup.
    PlainText::install();
    // Dialogs stay with the main window of their page, wherever it went.
    keepWindowsOwned();
    // Lists and menus open at their boxes in a dialog the window manager has
    // just taken, and what is centred over it stands over it.
    keepWindowPlacesTrue();
    quitOnTerminationSignals();
    QCoreApplication::setApplicationName(applicationNameFromPath(QCoreApplication::applicationFilePath()));
    // The crash report's arguments are prepared now: the handler itself may
    // only make async-signal-safe calls.
    installCrashHandler(crashHandlerSetupForApp());

    // What an earlier version left readable by other accounts in the data
    // root is made this account's alone, before anything is read or copied
    // from it.
    AppPaths::tightenOwnDataRoot();

    // The translations, sounds, plug-ins and the skin are the program's own
    // files, beside it; the data root only holds the users' data (and the
    // lock of the copy that runs on it).
    const QString programFolder = DataRoot::programFolder();
    const QString language = CLocalSettings::getLanguage();
    installTranslations(programFolder, language);
    if (DataRoot::isSafeName(language))
        CGlobalData::instance()->setSoundPath(AlarmSound::soundRoot() + QLatin1Char('/') + language + QLatin1Char('/'));

    const QString root = DataRoot::path();
    QString failure;
    *lock = lockDataRoot(root, &failure);
    if (!*lock) {
        loadSkin();
        if (!failure.isEmpty()) {
            showCannotUseDataRoot(QCoreApplication::applicationName(), root, failure);
            return 1;
        }
        // The copy that runs brings its window forward; the box says that
        // the program runs only where no copy answers (the restore program
        // holds the lock, or the copy is too busy to answer).
        if (RunningCopy::askToShow(root, kRunningCopyAnswerMs)) {
            const QString text = alreadyRunningText(QCoreApplication::applicationName());
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
            return 0;
        }
        showAlreadyRunning(QCoreApplication::applicationName());
        return 0;
    }
    // A second copy on this data root asks this one to come forward.
    RunningCopy::listen(root, &app);
    QCoreApplication::addLibraryPath(programFolder + QLatin1String("/plugins"));
    applySkin(app);
    return -1;
}

void quitOnTerminationSignals()
{
    if (g_quitSignalFd >= 0)
        return;
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return;
    g_quitSignalFd = fds[0];
    // The handler only writes a byte; the event loop reads it and quits.
    auto* notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd = fds[1]] {
        char byte;
        (void)!::read(fd, &byte, 1);
        QCoreApplication::exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = quitSignalHandler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}

void keepLiveViews()
{
    // The user folder and the plans come from the core: before the bridge
    // goes. The setting read now counts, not the one of the start.
    const QString userFolder = DataRoot::currentUserFolder();
    if (userFolder.isEmpty())
        return;
    const QSettings userSettings(userFolder + QLatin1String("/config.ini"), QSettings::IniFormat);
    const bool resume = userSettings.value(QStringLiteral("Monitor/ResumePreview"), false).toBool();
    CGlobalData::savePreview(
        userFolder,
        [](int window) {
            RecordPlanInfo plan;
            return Tamber_Client_GetRecordPlan(window, &plan) == 1 && plan.Enable != 0;
        },
        resume ? CGlobalData::Kept::EveryWindow : CGlobalData::Kept::PlannedWindows);
}

void shutDown()
{
    if (CGlobalLogic::exists())
        keepLiveViews();
    CAutoCapture::destroy();
    // The check thread asks the core through the bridge: it ends first.
    if (CAppVersionInfo::exists())
        CAppVersionInfo::instance()->stopCheck();
    // Searches call the core through the bridge: they end before it goes.
    CSearchDeviceThread::waitForRunningSearches();
    if (CGlobalLogic::exists())
        CGlobalLogic::destroy();
    CLocalSettings::saveAll();
    CFuncWidgetManager::destroy();
}

void restartProgram(const QString& programPath)
{
    const QByteArray path = programPath.toLocal8Bit();
    char* const argv[] = {const_cast<char*>(path.constData()), nullptr};
    ::execv(path.constData(), argv);
}

} // namespace AppStartup
