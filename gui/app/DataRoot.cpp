/*
 * Resolves the program folder, the data root and per-user folders through AppPaths and joins file
 * names to them with "/". currentUserFolder asks the core for the logged-in user record and reads
 * its fixed Name field with FixedText; currentUserFile appends a name only after isSafeName
 * accepts it. safeFolderName rewrites any text into a usable folder name rather than rejecting it.
 */
#include "DataRoot.h"

#include "FixedText.h"
#include "store/AppPaths.h"

#include <TamberClient.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace DataRoot {

// The data root and the name check are the store's own (the core and the GUI
// must agree on both), from the small library they share.
QString programFolder()
{
    return AppPaths::programDir();
}

QString programFile(const QString& relative)
{
    return programFolder() + QLatin1Char('/') + relative;
}

QString helperProgram(const QString& name)
{
    const QString beside = programFile(name);
    // The data root path is returned without checking that it exists or runs.
    return QFileInfo(beside).isExecutable() ? beside : file(name);
}

QString path()
{
    return AppPaths::appRoot();
}

QString file(const QString& relative)
{
    return path() + QLatin1Char('/') + relative;
}

bool isSafeName(const QString& name)
{
    return AppPaths::isSafeComponent(name);
}

QString userFolder(const QString& name, int accountType)
{
    return AppPaths::userDataDir(name, accountType);
}

QString currentUserFolder(bool create)
{
    Tamber_UserInfo user;
    std::memset(&user, 0, sizeof user);
    // Any result but 1 yields an empty path, and callers of currentUserFile get empty too.
    if (Tamber_Client_GetLoginedUser(&user) != 1)
        return QString();
    const QString folder = userFolder(FixedText::read(user.Name), user.AccountType);
    if (!folder.isEmpty() && create)
        QDir().mkpath(folder);
    return folder;
}

QString currentUserFile(const QString& fileName, bool createFolder)
{
    if (!isSafeName(fileName))
        return QString();
    const QString folder = currentUserFolder(createFolder);
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + fileName;
}

static bool isControl(QChar c)
{
    // C0 controls, DEL and any other Unicode control character.
    return c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
}

QString safeFolderName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        out.append((c == QLatin1Char('/') || c == QLatin1Char('\\') || isControl(c)) ? QChar(QLatin1Char('_')) : c);
    // Repeated until no ".." is left: "..." becomes "_.." and then "__.".
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("_."));
    // ".hidden" becomes "_hidden".
    if (out.startsWith(QLatin1Char('.')))
        out[0] = QLatin1Char('_');
    if (out.isEmpty())
        out = QStringLiteral("_");
    return out;
}

} // namespace DataRoot
