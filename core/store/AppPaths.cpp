#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace AppPaths {

QString programDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString appRoot()
{
    const QString home = qEnvironmentVariable("OSTREL_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return programDir();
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
