#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace AppPaths {

namespace {

bool accountCanWrite(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    return !path.isEmpty() && ::access(path.constData(), W_OK | X_OK) == 0;
}

} // namespace

QString programDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString dataRootFor(const QString& ostrelHome, const QString& programFolder, bool programFolderWritable,
                    const QString& xdgDataHome, const QString& homeFolder)
{
    if (!ostrelHome.isEmpty())
        return QDir::cleanPath(ostrelHome);
    if (programFolderWritable || (homeFolder.isEmpty() && !QDir::isAbsolutePath(xdgDataHome)))
        return programFolder;
    // A relative XDG_DATA_HOME names no fixed folder: it is not used, and the
    // data go into ~/.local/share instead.
    const QString dataHome = QDir::isAbsolutePath(xdgDataHome) ? xdgDataHome
                                                               : homeFolder + QLatin1String("/.local/share");
    return QDir::cleanPath(dataHome + QLatin1String("/Ostrel"));
}

QString appRoot()
{
    const QString home = qEnvironmentVariable("OSTREL_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    const QString program = programDir();
    return dataRootFor(QString(), program, accountCanWrite(program), qEnvironmentVariable("XDG_DATA_HOME"),
                       QDir::homePath());
}

bool makeWritableFolder(const QString& folder, QString* reason)
{
    const QString path = QDir::cleanPath(folder);
    if (path.isEmpty()) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(ENOENT));
        return false;
    }
    QDir().mkpath(path);
    // The first folder that stands, from the folder itself upwards: a file
    // standing in its way, or a folder the account cannot write into, says
    // why.
    QString existing = path;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/"))
        existing = QFileInfo(existing).absolutePath();
    int error = 0;
    if (!QFileInfo(existing).isDir())
        error = ENOTDIR;
    else if (::access(QFile::encodeName(existing).constData(), W_OK | X_OK) != 0)
        error = errno;
    else if (existing != path)
        error = EACCES; // the folder could not be made though its parent takes files
    if (error == 0)
        return true;
    if (reason)
        *reason = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

bool isSafeComponent(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString usersDir() { return appRoot() + QLatin1String("/data/users"); }

QString userDataDir(const QString& name, int accountType)
{
    if (!isSafeComponent(name))
        return QString();
    if (accountType == 0)
        return appRoot() + QLatin1String("/data/users/") + name;
    if (accountType == 1)
        return appRoot() + QLatin1String("/data/cloudusers/") + name;
    return QString();
}

QString errorLogDir() { return appRoot() + QLatin1String("/ErrorLog"); }

} // namespace AppPaths
