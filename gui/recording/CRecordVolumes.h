#pragma once
// The volumes the client may record to, for the record settings window and
// the record plan's disk tab alike. A volume is a mount point: mounted,
// ready, writable, of a real filesystem type, whose root takes a new folder.
// The volume mounted at "/" is the system disk while another one exists. Tests replace the source
// with folders of chosen sizes.

#include <QList>
#include <QString>

#include <functional>

struct RecordVolume {
    QString path;          // mount path (the folder the client records under)
    qint64 bytesTotal = 0; // -1 when the size cannot be read
    qint64 bytesFree = 0;  // bytes available to this process; -1 when unknown
    bool system = false;   // mounted at "/"
};

class CRecordVolumes {
public:
    using Source = std::function<QList<RecordVolume>()>;

    // The volumes in mount-path order, from the source in force, read again
    // at each call. The system volume is marked as such only while another
    // volume is offered; alone it is offered like any other.
    static QList<RecordVolume> volumes();
    // Replaces the source; an empty function restores the mounted volumes.
    static void setSource(Source source);
    // The mounted volumes of the machine (the default source).
    static QList<RecordVolume> mountedVolumes();
    // Whole GiB (2^30 bytes, rounded down) of free space on the volume at
    // path, or -1 when no volume of the source has that path.
    static qint64 freeGiB(const QString& path);
    // Whole GiB of a byte count; 0 for a negative count.
    static quint32 toGiB(qint64 bytes);

private:
    static Source& source();
};
