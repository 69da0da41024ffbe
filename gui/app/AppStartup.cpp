#include "AppStartup.h"

#include "CGlobalData.h"
#include "CLocalSettings.h"
#include "CrashHandler.h"
#include "DataRoot.h"
#include "SkinLoader.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QLockFile>
#include <QMessageBox>
#include <QTextCodec>
#include <QTranslator>

#include <cstdio>
#include <unistd.h>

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
    static QTranslator* programTexts = nullptr;
    static QTranslator* qtTexts = nullptr;
    if (!programTexts) {
        programTexts = new QTranslator(QCoreApplication::instance());
        qtTexts = new QTranslator(QCoreApplication::instance());
    }
    int loaded = 0;
    const QString folder = root + QLatin1String("/translations/");
    if (DataRoot::isSafeName(language)) {
        loaded += programTexts->load(folder + language + QLatin1String(".qm")) ? 1 : 0;
        loaded += qtTexts->load(folder + language + QLatin1String("_Qt.qm")) ? 1 : 0;
    }
    QCoreApplication::installTranslator(programTexts);
    QCoreApplication::installTranslator(qtTexts);
    return loaded;
}

std::unique_ptr<QLockFile> lockDataRoot(const QString& root)
{
    auto lock = std::make_unique<QLockFile>(root + QLatin1String("/Ostrel.lock"));
    // A lock is stale only when its program is gone, never by its age: a
    // copy that runs for days keeps it.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

QString alreadyRunningText(const QString& appName)
{
    return QStringLiteral("%1 %2").arg(appName, QCoreApplication::translate("main", "is running"));
}

void showAlreadyRunning(const QString& appName)
{
    const QString text = alreadyRunningText(appName);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    QMessageBox box(QMessageBox::Information, QString(), text);
    box.setWindowIcon(QIcon(skinPath() + QLatin1String("/icons/ostrel.png")));
    box.exec();
}

void applySkin(QApplication& app)
{
    loadSkin();
    QApplication::setWindowIcon(QIcon(skinPath() + QLatin1String("/icons/ostrel.png")));
    app.setStyleSheet(skinStyleSheet());
}

int startUp(QApplication& app, std::unique_ptr<QLockFile>* lock)
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QCoreApplication::setApplicationName(applicationNameFromPath(QCoreApplication::applicationFilePath()));
    // The crash report's arguments are prepared now: the handler itself may
    // only make async-signal-safe calls.
    installCrashHandler(crashHandlerSetupForApp());

    const QString root = DataRoot::path();
    const QString language = CLocalSettings::getLanguage();
    installTranslations(root, language);
    if (DataRoot::isSafeName(language))
        CGlobalData::instance()->setSoundPath(root + QLatin1String("/sound/") + language + QLatin1Char('/'));

    *lock = lockDataRoot(root);
    if (!*lock) {
        loadSkin();
        showAlreadyRunning(QCoreApplication::applicationName());
        return 0;
    }
    QCoreApplication::addLibraryPath(root + QLatin1String("/plugins"));
    applySkin(app);
    return -1;
}

void restartProgram(const QString& programPath)
{
    const QByteArray path = programPath.toLocal8Bit();
    char* const argv[] = {const_cast<char*>(path.constData()), nullptr};
    ::execv(path.constData(), argv);
}

} // namespace AppStartup
