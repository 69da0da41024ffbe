#pragma once
// SQLite's own command-line shell as the judge of a database file: a
// statement's rows as text, one row a line, columns split by "|". The file is
// opened read-only unless asked otherwise, so the judge changes nothing.

#include "ChildProcess.h"

#include <QString>
#include <QStringList>

#include <string>

namespace sqlite3cli {

// What query() answers when the shell failed (it is missing, the file is no
// database, the statement is refused), followed by the shell's message.
constexpr const char* kFailed = "sqlite3 failed: ";

// The rows the statement gives.
inline std::string query(const QString& database, const QString& sql, bool readOnly = true)
{
    ChildProcess shell;
    QStringList args{QStringLiteral("-batch"), QStringLiteral("-noheader"), QStringLiteral("-separator"),
                     QStringLiteral("|")};
    if (readOnly)
        args << QStringLiteral("-readonly");
    args << database << sql;
    shell.start(QStringLiteral("sqlite3"), args);
    if (!shell.waitForFinished(60000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return kFailed + shell.readAllStandardError().trimmed().toStdString();
    return shell.readAllStandardOutput().trimmed().toStdString();
}

} // namespace sqlite3cli
