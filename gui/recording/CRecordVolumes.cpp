#include "CRecordVolumes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <pwd.h>
#include <unistd.h>

namespace {

// Filesystems that hold no recordings: kernel views, memory and images. An
// overlay is the root of a container, and only there a place to record.
bool isPseudoType(const QByteArray& type, const QString& root)
{
    static const QSet<QByteArray> kPseudo = {
        "proc", "sysfs", "tmpfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "mqueue", "debugfs",
        "tracefs", "securityfs", "pstore", "bpf", "autofs", "hugetlbfs", "configfs", "fusectl",
        "binfmt_misc", "ramfs", "squashfs", "nsfs", "efivarfs", "rpc_pipefs", "iso9660", "udf",
        "fuse.portal", "fuse.gvfsd-fuse", "selinuxfs"};
    if (type == "overlay")
        return root != QLatin1String("/");
    return type.isEmpty() || kPseudo.contains(type);
}

// Whether a new folder can be made in folder: a uniquely named one, made and
// removed at once, so no folder of the owner is ever touched.
bool takesFolder(const QString& folder)
{
    QTemporaryDir probe(QDir(folder).filePath(QStringLiteral(".ostrel-disktest-XXXXXX")));
    return probe.isValid();
}

// The nearest folder that stands, from path upwards.
QString standingFolder(const QString& path)
{
    QString p = QDir::cleanPath(path);
    while (!QFileInfo(p).isDir() && p != QLatin1String("/") && !p.isEmpty())
        p = QFileInfo(p).absolutePath();
    return p;
}

QString mountOf(const QString& path)
{
    const QStorageInfo info(path);
    return info.isValid() ? info.rootPath() : QString();
}

QString accountName()
{
    if (const passwd* pw = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

// "<volume> (<why it is left out>)".
QString leftOutText(const RecordVolume& v)
{
    switch (v.left) {
    case RecordVolume::Left::ReadOnly:
        return QCoreApplication::translate("CRecordVolumes", "%1 (read-only)").arg(v.volume());
    case RecordVolume::Left::NotReady:
        return QCoreApplication::translate("CRecordVolumes", "%1 (not ready)").arg(v.volume());
    case RecordVolume::Left::NotWritable:
        return QCoreApplication::translate("CRecordVolumes", "%1 (this account cannot write there)").arg(v.volume());
    case RecordVolume::Left::SystemDisk:
        return QCoreApplication::translate("CRecordVolumes",
                                           "%1 (the system disk: it is offered only while no other volume can be "
                                           "recorded to, so that recordings stay off the disk the system runs from)")
            .arg(v.volume());
    case RecordVolume::Left::No:
        break;
    }
    return v.volume();
}

} // namespace

CRecordVolumes::Source& CRecordVolumes::source()
{
    static Source s;
    return s;
}

void CRecordVolumes::setSource(Source s)
{
    source() = std::move(s);
}

QList<RecordVolume> CRecordVolumes::volumes()
{
    QList<RecordVolume> list;
    for (const RecordVolume& v : source() ? source()() : mountedVolumes()) {
        if (v.left == RecordVolume::Left::No && !v.path.isEmpty())
            list.append(v);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const RecordVolume& a, const RecordVolume& b) { return a.path < b.path; });
    // The system volume is kept back only while another one is offered: on a
    // machine with one file system it is the only place to record to.
    const bool onlySystem = std::all_of(list.cbegin(), list.cend(), [](const RecordVolume& v) { return v.system; });
    if (onlySystem) {
        for (RecordVolume& v : list)
            v.system = false;
    }
    return list;
}

QList<RecordVolume> CRecordVolumes::leftOut()
{
    QList<RecordVolume> list;
    for (const RecordVolume& v : source() ? source()() : mountedVolumes()) {
        if (v.left != RecordVolume::Left::No)
            list.append(v);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const RecordVolume& a, const RecordVolume& b) { return a.volume() < b.volume(); });
    return list;
}

QString CRecordVolumes::leftOutNote(const QList<RecordVolume>& left)
{
    if (left.isEmpty())
        return QString();
    QStringList parts;
    for (const RecordVolume& v : left)
        parts << leftOutText(v);
    return QCoreApplication::translate("CRecordVolumes", "Not offered for recording: %1")
        .arg(parts.join(QCoreApplication::translate("CRecordVolumes", ", ")));
}

QStringList CRecordVolumes::accountCandidates(const QString& root)
{
    QStringList candidates;
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (!videos.isEmpty())
        candidates << videos;
    candidates << QDir::homePath();
    const QString name = accountName();
    if (!name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.startsWith(QLatin1Char('.')))
        candidates << QDir(root).filePath(name);
    return candidates;
}

QString CRecordVolumes::accountFolderOn(const QString& root, const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        const QString folder = QDir::cleanPath(candidate);
        if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
            continue;
        // The folder, or the nearest folder above it that it would be made
        // in, lies on this volume and takes a new folder.
        const QString standing = standingFolder(folder);
        if (standing.isEmpty() || mountOf(standing) != root)
            continue;
        if (takesFolder(standing))
            return folder;
    }
    return QString();
}

QList<RecordVolume> CRecordVolumes::mountedVolumes()
{
    QList<RecordVolume> list;
    QSet<QString> seen;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        const QString root = info.rootPath();
        if (!info.isValid() || isPseudoType(info.fileSystemType(), root) || seen.contains(root))
            continue;
        // A file mounted over a file (a container's host names) is no volume.
        if (!QFileInfo(root).isDir())
            continue;
        seen.insert(root);
        RecordVolume v;
        v.mount = root;
        v.system = root == QLatin1String("/");
        v.bytesTotal = info.bytesTotal();
        v.bytesFree = info.bytesAvailable();
        if (!info.isReady()) {
            v.left = RecordVolume::Left::NotReady;
        } else if (info.isReadOnly()) {
            v.left = RecordVolume::Left::ReadOnly;
        } else if (takesFolder(root)) {
            v.path = root;
        } else {
            v.path = accountFolderOn(root, accountCandidates(root));
            if (v.path.isEmpty())
                v.left = RecordVolume::Left::NotWritable;
        }
        list.append(v);
    }
    return list;
}

qint64 CRecordVolumes::freeGiB(const QString& path)
{
    for (const RecordVolume& v : volumes()) {
        if (v.path == path)
            return v.bytesFree < 0 ? -1 : v.bytesFree / (qint64(1) << 30);
    }
    // A folder no volume offers (a choice stored earlier): the file system
    // it lies on.
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return -1;
    const QStorageInfo info(path);
    if (!info.isValid() || !info.isReady())
        return -1;
    return info.bytesAvailable() < 0 ? -1 : info.bytesAvailable() / (qint64(1) << 30);
}

quint32 CRecordVolumes::toGiB(qint64 bytes)
{
    return bytes <= 0 ? 0u : static_cast<quint32>(bytes / (qint64(1) << 30));
}
