/*
 * Manages the per-user autostart .desktop file for this application under the generic config
 * directory. execLine() builds the quoted executable path that both install() and isInstalled()
 * rely on. isInstalled() counts the entry only if its Exec line names this same binary. install()
 * writes the whole file atomically, and remove() deletes it.
 */
#include "AutoStartEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace AutoStartEntry {

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/") +
           QCoreApplication::applicationName() + QStringLiteral(".desktop");
}

QString execLine()
{
    QString quoted;
    // A backslash goes before the four characters ", `, $ and \. For example, /opt/a$b becomes
    // "/opt/a\$b".
    for (const QChar c : QCoreApplication::applicationFilePath()) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool isInstalled()
{
    QFile f(path());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString wanted = QStringLiteral("Exec=") + execLine();
    // Only the first Exec= line is compared. An entry that points to another binary counts as not
    // installed.
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1String("Exec=")))
            return line == wanted;
    }
    return false;
}

bool install(QString* error)
{
    const QString file = path();
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        if (error)
            *error = QFileInfo(file).absolutePath();
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves any old entry in place.
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    QByteArray text;
    text += "[Desktop Entry]\nType=Application\nName=" + QCoreApplication::applicationName().toUtf8() + "\nExec=" +
            execLine().toUtf8() + "\nX-GNOME-Autostart-enabled=true\n";
    f.write(text);
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

bool remove(QString* error)
{
    QFile f(path());
    // A file that does not exist counts as removed.
    if (!f.exists() || f.remove())
        return true;
    if (error)
        *error = f.errorString();
    return false;
}

} // namespace AutoStartEntry
