#include "CRecordVolumes.h"

#include <QDir>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Filesystems that hold no recordings: kernel views, memory and images.
bool isPseudoType(const QByteArray& type)
{
    static const QSet<QByteArray> kPseudo = {
        "proc", "sysfs", "tmpfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "mqueue", "debugfs",
        "tracefs", "securityfs", "pstore", "bpf", "autofs", "hugetlbfs", "configfs", "fusectl",
        "binfmt_misc", "ramfs", "squashfs", "nsfs", "efivarfs", "rpc_pipefs", "iso9660", "udf",
        "overlay", "fuse.portal", "fuse.gvfsd-fuse", "selinuxfs"};
    return type.isEmpty() || kPseudo.contains(type);
}

// Whether a new folder can be made under root: a uniquely named one, made and
// removed at once, so no folder of the owner is ever touched.
bool takesFolder(const QString& root)
{
    QTemporaryDir probe(QDir(root).filePath(QStringLiteral(".ostrel-disktest-XXXXXX")));
    return probe.isValid();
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
    QList<RecordVolume> list = source() ? source()() : mountedVolumes();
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

QList<RecordVolume> CRecordVolumes::mountedVolumes()
{
    QList<RecordVolume> list;
    QSet<QString> seen;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        if (!info.isValid() || !info.isReady() || info.isReadOnly() || isPseudoType(info.fileSystemType()))
            continue;
        const QString root = info.rootPath();
        if (seen.contains(root) || !takesFolder(root))
            continue;
        seen.insert(root);
        RecordVolume v;
        v.path = root;
        v.bytesTotal = info.bytesTotal();
        v.bytesFree = info.bytesAvailable();
        v.system = root == QLatin1String("/");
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
    return -1;
}

quint32 CRecordVolumes::toGiB(qint64 bytes)
{
    return bytes <= 0 ? 0u : static_cast<quint32>(bytes / (qint64(1) << 30));
}
