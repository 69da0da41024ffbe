#pragma once
// Whether what an account keeps is its own: the files and folders below a
// folder that other accounts may read (by their rights), and those another
// account actually opens (a file read, a folder listed, tried as that
// account).
//
//     EXPECT_EQ(privatefiles::openToOthers(dataRoot), QStringList());
//     EXPECT_EQ(privatefiles::openedBy(other, privatefiles::below(dataRoot)), QStringList());

#include "UnprivilegedUser.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

namespace privatefiles {

// The folder and everything below it, links not followed.
inline QStringList below(const QString& folder)
{
    QStringList paths{folder};
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    return paths;
}

// The files and folders below the folder (it included) that give the group
// or others any right, each as "path mode" (octal); links are left out.
inline QStringList openToOthers(const QString& folder)
{
    QStringList open;
    for (const QString& path : below(folder)) {
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISLNK(st.st_mode))
            continue;
        if ((st.st_mode & 077) != 0)
            open << QStringLiteral("%1 %2").arg(path).arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    }
    return open;
}

// The paths that the account opens: a file it can read, a folder it can
// list. One run of the shell as the account for them all.
inline QStringList openedBy(const UnprivilegedUser& account, const QStringList& paths)
{
    QByteArray out;
    const QString script = QStringLiteral(
        "for p; do if [ -d \"$p\" ]; then ls -- \"$p\" >/dev/null 2>&1 && printf '%s\\n' \"$p\";"
        " else cat -- \"$p\" >/dev/null 2>&1 && printf '%s\\n' \"$p\"; fi; done; exit 0");
    if (account.run(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), script, QStringLiteral("sh")} + paths,
                    &out) != 0)
        return {QStringLiteral("(the shell did not run as user id %1)").arg(account.uid())};
    return QString::fromLocal8Bit(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace privatefiles
