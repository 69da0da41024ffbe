/*
 * Decides whether a folder can be written by really creating and deleting an empty, uniquely named
 * file in it, and sorts the outcome into a Problem. check() takes a path as given and tests, in
 * order, that it exists, that it is a directory and that the probe succeeds; ENOSPC, EDQUOT, or a
 * successful probe on a volume with no free bytes, means Full. diagnose() first makes the path
 * absolute. When that path is missing, diagnose() climbs to the nearest existing ancestor and
 * reports it if check() finds fault there. sentence() turns any Finding into translated text.
 */
#include "FolderCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace FolderCheck {

namespace {

// Shared by all threads: fetch_add gives each probe its own suffix, and the process id in the name
// keeps probes from other processes apart.
std::atomic<unsigned> g_probe{0};

// Makes and removes an empty file in the folder: the errno of the failed
// create, or 0 when it could be made.
int probe(const QString& folder)
{
    // O_EXCL makes open fail with EEXIST on a leftover name, so the next number is tried. After 16
    // such clashes EEXIST is returned, which check() reports as NotWritable.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QStringLiteral("%1/.ostrel-write-check-%2-%3")
                                 .arg(folder)
                                 .arg(::getpid())
                                 .arg(g_probe.fetch_add(1));
        const QByteArray path = QFile::encodeName(name);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(path.constData());
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

bool diskFull(const QString& folder)
{
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.isReady() && storage.bytesAvailable() <= 0;
}

QString parentOf(const QString& path)
{
    const QString parent = QFileInfo(path).absolutePath();
    // QFileInfo gives the root as its own parent, so an empty result marks the top: "/a" gives
    // "/", and "/" gives nothing, which ends the walk in diagnose().
    return parent == path ? QString() : parent;
}

} // namespace

QString folderOf(const QString& filePath)
{
    return QFileInfo(filePath).absolutePath();
}

Finding check(const QString& folder)
{
    const QString path = QDir::cleanPath(folder);
    const QFileInfo info(path);
    // An empty argument counts as Missing even though cleanPath and QFileInfo are still evaluated.
    if (folder.isEmpty() || !info.exists())
        return {Problem::Missing, path};
    if (!info.isDir())
        return {Problem::NotFolder, path};
    const int error = probe(path);
    // Running out of space is tested before any other error, so a full disk or quota is never
    // reported as a rights problem.
    if (error == ENOSPC || error == EDQUOT || (error == 0 && diskFull(path)))
        return {Problem::Full, path};
    if (error != 0)
        return {Problem::NotWritable, path};
    return {Problem::None, path};
}

Finding diagnose(const QString& folder)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (folder.isEmpty() || QFileInfo::exists(path))
        return check(path);
    // The nearest part of the path that exists says why the rest is missing.
    QString existing = parentOf(path);
    while (!existing.isEmpty() && !QFileInfo::exists(existing))
        existing = parentOf(existing);
    if (existing.isEmpty())
        return {Problem::Missing, path};
    // For example, if "/home/u/pics/new" is missing and "/home/u/pics" exists but is read-only,
    // the walk stops at "/home/u/pics" and the NotWritable finding names that folder. If the
    // ancestor passes, the original path is reported Missing.
    const Finding above = check(existing);
    if (above.problem != Problem::None)
        return above;
    return {Problem::Missing, path};
}

QString sentence(const Finding& finding)
{
    const QString folder = QDir::toNativeSeparators(finding.folder);
    switch (finding.problem) {
    case Problem::None:
        break;
    case Problem::Missing:
        return QCoreApplication::translate("FolderCheck", "The folder %1 does not exist.").arg(folder);
    case Problem::NotFolder:
        return QCoreApplication::translate("FolderCheck", "%1 is not a folder.").arg(folder);
    case Problem::NotWritable:
        return QCoreApplication::translate("FolderCheck", "The folder %1 cannot be written.").arg(folder);
    case Problem::Full:
        return QCoreApplication::translate("FolderCheck", "The disk of the folder %1 is full.").arg(folder);
    }
    return QString();
}

} // namespace FolderCheck
