/*
 * Backs up and reports files the program could not read completely. A mutex-guarded set of paths
 * makes report act once per path until resetReported clears it. keepAndReport pairs the backup
 * with the report, and checkSettings finds an unparsable ini by reading a temporary copy. Report
 * lines go to the newest error log, else to the warning output; the tip is posted only in a widget
 * application.
 */
#include "DamagedFile.h"

#include "DataRoot.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QMutex s_mutex;
// Paths already reported this run; read and changed only under s_mutex.
QSet<QString> s_reported;

// The error log of this run: the newest "Ostrel_Error_Log_*.txt" that the
// core library writes in the data root's "ErrorLog" folder.
QString currentErrorLog()
{
    const QDir dir(DataRoot::file(QStringLiteral("ErrorLog")));
    const QStringList logs = dir.entryList({QStringLiteral("Ostrel_Error_Log_*.txt")}, QDir::Files, QDir::Name);
    // Names sort ascending, so the last one is taken as the current log; empty when the folder
    // holds none.
    return logs.isEmpty() ? QString() : dir.filePath(logs.last());
}

void errorLogLine(const QString& text)
{
    QFile f(currentErrorLog());
    if (f.fileName().isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning().noquote() << text;
        return;
    }
    // Each line is ended with CR LF.
    f.write(text.toLocal8Bit() + "\r\n");
}

} // namespace

namespace DamagedFile {

QString backupPath(const QString& path)
{
    return path + QLatin1String(".bak");
}

bool keepCopy(const QString& path)
{
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    const QString backup = backupPath(path);
    // QFile::copy does not overwrite an existing file, so the old backup goes first.
    QFile::remove(backup);
    return QFile::copy(path, backup);
}

QString tipText(const QString& path, bool kept)
{
    const QString name = QFileInfo(path).fileName();
    if (!kept)
        return QCoreApplication::translate("DamagedFile", "%1 could not be read completely").arg(name);
    return QCoreApplication::translate("DamagedFile", "%1 could not be read completely; the file as it was is kept as %2")
        .arg(name, QFileInfo(backupPath(path)).fileName());
}

bool report(const QString& path, const QString& why, bool kept, bool tip)
{
    {
        QMutexLocker lock(&s_mutex);
        // Check and insert under one lock: two threads reporting the same path produce one report.
        if (s_reported.contains(path))
            return false;
        s_reported.insert(path);
    }
    QString line = QStringLiteral("file %1 could not be read completely (%2)").arg(path, why);
    if (kept)
        line += QStringLiteral("; the file as it was is kept as %1").arg(backupPath(path));
    errorLogLine(line);
    // A plain QCoreApplication gets the log line only.
    if (tip && qobject_cast<QApplication*>(QCoreApplication::instance()))
        FancyMessageBox::postMessage(tipText(path, kept));
    return true;
}

bool keepAndReport(const QString& path, const QString& why, bool tip)
{
    const bool kept = keepCopy(path);
    // Whether report acted is ignored: the result is the copy's success even on a repeated report.
    report(path, why, kept, tip);
    return kept;
}

bool checkSettings(const QString& iniPath, bool tip)
{
    if (iniPath.isEmpty() || !QFile::exists(iniPath))
        return true;
    // Read from a copy of its own: QSettings parses a path once per process
    // and reports a format error only to the first reader of it.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("check.ini"));
    // When no temporary copy can be made the file is treated as readable and not reported.
    if (!dir.isValid() || !QFile::copy(iniPath, copy))
        return true;
    bool damaged = false;
    {
        const QSettings s(copy, QSettings::IniFormat);
        damaged = s.status() == QSettings::FormatError;
    }
    if (!damaged)
        return true;
    keepAndReport(iniPath, QStringLiteral("not an ini file"), tip);
    return false;
}

void resetReported()
{
    QMutexLocker lock(&s_mutex);
    s_reported.clear();
}

} // namespace DamagedFile
