#pragma once
// The volumes the client may record to, for the record settings window and
// the record plan's disk tab alike. A volume is a mount point of a real file
// system; on each one the running account is offered a folder it can write:
// the volume's root where it can, else its own folder on it (the videos
// folder, the home folder, or a folder named after the account at the
// volume's root). A volume without such a folder, read-only or not ready is
// left out, and the pages say why. The volume mounted at "/" is the system
// disk while another one is offered. Tests replace the source with folders
// of chosen sizes.

#include <QList>
#include <QString>

#include <functional>

struct RecordVolume {
    // Why a volume is not offered (the system disk: by a page that keeps it
    // back while another volume is offered).
    enum class Left { No, ReadOnly, NotReady, NotWritable, SystemDisk };

    QString path;          // the folder offered for recording; empty when left out
    QString mount;         // the volume's mount path (empty: path is the volume itself)
    qint64 bytesTotal = 0; // -1 when the size cannot be read
    qint64 bytesFree = 0;  // bytes available to this account; -1 when unknown
    bool system = false;   // mounted at "/"
    Left left = Left::No;

    // Where the volume stands: its mount path, else the offered folder.
    QString volume() const { return mount.isEmpty() ? path : mount; }
};

class CRecordVolumes {
public:
    using Source = std::function<QList<RecordVolume>()>;

    // The offered folders in path order, from the source in force, read
    // again at each call. The system volume is marked as such only while
    // another volume is offered; alone it is offered like any other.
    static QList<RecordVolume> volumes();
    // The volumes of the source that are left out, in mount-path order.
    static QList<RecordVolume> leftOut();
    // What a page says of the volumes left out: "Not offered for recording:
    // <mount> (<reason>), ..."; empty when none is.
    static QString leftOutNote(const QList<RecordVolume>& left);
    // Replaces the source; an empty function restores the mounted volumes.
    static void setSource(Source source);
    // The mounted volumes of the machine (the default source), offered or
    // left out, for the running account.
    static QList<RecordVolume> mountedVolumes();
    // The folder this account can record to on the volume mounted at root,
    // among the candidates in their order (see the header's words); empty
    // when none. A candidate that does not exist yet counts when the
    // account can make it.
    static QString accountFolderOn(const QString& root, const QStringList& candidates);
    // The candidates of accountFolderOn for the running account.
    static QStringList accountCandidates(const QString& root);
    // Whole GiB (2^30 bytes, rounded down) of free space on the volume of
    // the folder: the offered folder it is, else the file system of the
    // existing folder; -1 when neither can be read.
    static qint64 freeGiB(const QString& path);
    // Whole GiB of a byte count; 0 for a negative count.
    static quint32 toGiB(qint64 bytes);

private:
    static Source& source();
};
