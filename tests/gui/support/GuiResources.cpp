/*
 * Copies the GUI resources found beside the running test into a data root, keeping each file's
 * path relative to that folder. A missing version file or folder is skipped, every copy is
 * attempted, and the result is false if any copy failed.
 */
#include "GuiResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace GuiResources {

QString builtFolder()
{
    return QCoreApplication::applicationDirPath();
}

bool installInto(const QString& dataRoot)
{
    // What the build copies from gui/resources: the version file and the
    // skin, sound and translation folders.
    const QDir from(builtFolder());
    bool ok = true;
    if (from.exists(QStringLiteral("version.txt"))) {
        // QFile::copy does not overwrite an existing file, so the old one is removed first; the
        // copy is called before && so one failure does not skip later copies.
        QFile::remove(dataRoot + QLatin1String("/version.txt"));
        ok = QFile::copy(from.filePath(QStringLiteral("version.txt")), dataRoot + QLatin1String("/version.txt")) && ok;
    }
    for (const char* folder : {"skin", "sound", "translations"}) {
        if (!from.exists(folder))
            continue;
        QDirIterator it(from.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = dataRoot + QLatin1Char('/') + from.relativeFilePath(source);
            // Subfolders such as skin/a/ are created first, since QFile::copy needs the target's
            // folder to exist.
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::remove(target);
            ok = QFile::copy(source, target) && ok;
        }
    }
    return ok;
}

} // namespace GuiResources
