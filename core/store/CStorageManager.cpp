/*
 * Indexes local recordings in storage.db and keeps the record plans of the windows there too. A
 * recording is noted in OpenRecord when it starts; when it closes, enterClosedRecording checks the
 * file and enters a ManualRecord row through addRecord, which queues a failed insert in m_pending
 * and retries it before later ones. At start, recoverOpenRecordings mends or discards what
 * OpenRecord still holds and enters the rest. The searches drop rows whose file is gone, and
 * recycling removes the oldest rows of a disk (lowest ID first) together with their files, but
 * only files inside that disk's resolved record folder. The record methods take m_mutex; device
 * names are looked up before it is taken.
 */
#include "CStorageManager.h"

#include "CDeviceInfoManager.h"
#include "CRecordSettingCache.h"
#include "TextField.h"
#include "CWriteLogThread.h"

#include "decode/CAviWriter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <cmath>

namespace {
// %1 is the table name. Date holds the start day as yyyymmdd, FileSize is in KiB
// (enterClosedRecording divides by 1024 and recordedBytes multiplies back), and DevID holds the
// id's unsigned 32-bit value.
const char* const kCreateRecords =
    "CREATE TABLE %1 (ID INTEGER PRIMARY KEY AUTOINCREMENT,Wnd INTEGER NOT NULL,DevID INTEGER NOT NULL, Channel "
    "INTEGER NOT NULL, Date INTEGER NOT NULL,StartTime INTEGER NOT NULL, EndTime INTEGER NOT NULL, Type INTEGER NOT "
    "NULL, FileSize INTEGER NOT NULL, FileDriver VARCHAR(256) NOT NULL,FilePath VARCHAR(256) NOT NULL,Provider "
    "INTEGER NOT NULL)";
// The column order after Wnd is the order planValues gives and the order planFromRow reads by
// position (1 to 12).
const char* const kCreatePlan =
    "CREATE TABLE Plan (Wnd INTEGER PRIMARY KEY AUTOINCREMENT,Enable INTEGER NOT NULL,DaysOfWeek INTEGER NOT NULL, "
    "Begin INTEGER NOT NULL, End INTEGER NOT NULL, bDaysWeek INTEGER NOT NULL, bMon INTEGER NOT NULL, bTue INTEGER "
    "NOT NULL, bWedn INTEGER NOT NULL, bThur INTEGER NOT NULL, bFri INTEGER NOT NULL, bSat INTEGER NOT NULL, bSun "
    "INTEGER NOT NULL)";
// The recording files that are open (see the header).
const char* const kCreateOpenRecord =
    "CREATE TABLE IF NOT EXISTS OpenRecord (FilePath VARCHAR(256) PRIMARY KEY NOT NULL, Wnd INTEGER NOT NULL, DevID "
    "INTEGER NOT NULL, Channel INTEGER NOT NULL, StartTime INTEGER NOT NULL, Type INTEGER NOT NULL, Provider INTEGER "
    "NOT NULL)";
// The last name of each device whose recordings are indexed.
const char* const kCreateRecordDevice =
    "CREATE TABLE IF NOT EXISTS RecordDevice (DevID INTEGER PRIMARY KEY NOT NULL, Name VARCHAR(64) NOT NULL)";
// The searches and the recycling go by these columns.
const char* const kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS ManualRecordChannel ON ManualRecord (DevID, Channel, StartTime)",
    "CREATE INDEX IF NOT EXISTS ManualRecordWindow ON ManualRecord (Wnd, StartTime)",
    "CREATE INDEX IF NOT EXISTS ManualRecordDisk ON ManualRecord (FileDriver, ID)",
    "CREATE INDEX IF NOT EXISTS ManualRecordPath ON ManualRecord (FilePath)",
};

// The statements given to the database object at construction; the index statements name
// ManualRecord, so they come after its table.
QStringList schema()
{
    QStringList s{QString::fromLatin1(kCreateRecords).arg(QStringLiteral("ManualRecord")),
                  QString::fromLatin1(kCreatePlan), QString::fromLatin1(kCreateOpenRecord),
                  QString::fromLatin1(kCreateRecordDevice)};
    for (const char* i : kIndexes)
        s << QString::fromLatin1(i);
    return s;
}

// The values in the Plan column order after Wnd. savePlans puts Wnd in front of them and
// execUpdatePlan appends it for the WHERE. The 8-bit flags are widened to int so each value is
// bound as a number.
QVariantList planValues(const RecordPlanInfo& p)
{
    return {int(p.Enable), int(p.DaysOfWeek), p.Begin, p.End, int(p.bDaysWeek), int(p.bMon), int(p.bTue),
            int(p.bWedn), int(p.bThur), int(p.bFri), int(p.bSat), int(p.bSun)};
}

// Any nonzero stored value reads as 1; for example a stored 5 becomes 1.
uint8_t flag(const QVariant& v) { return v.toInt() != 0 ? 1 : 0; }

// Reads a SELECT * row of Plan by position; column 0 (Wnd) is left to the caller.
void planFromRow(const QSqlQuery& q, RecordPlanInfo* p)
{
    p->Enable = flag(q.value(1));
    p->DaysOfWeek = static_cast<int16_t>(q.value(2).toInt());
    p->Begin = q.value(3).toInt();
    p->End = q.value(4).toInt();
    p->bDaysWeek = flag(q.value(5));
    // Columns 6 to 12 go to Monday through Sunday, in that order.
    uint8_t* days[] = {&p->bMon, &p->bTue, &p->bWedn, &p->bThur, &p->bFri, &p->bSat, &p->bSun};
    for (int i = 0; i < 7; ++i)
        *days[i] = flag(q.value(6 + i));
}

// The disk of a recording whose disk was not named: a configured disk under
// which it lies, else the folder above its "Records" folder.
QString guessDisk(const QByteArray& path)
{
    const QString file = QString::fromUtf8(path);
    // instanceIfAny, so guessing a disk never creates the settings cache.
    if (CRecordSettingCache* c = CRecordSettingCache::instanceIfAny()) {
        const QString d = RecordDisks::diskOf(file, c->disks());
        if (!d.isEmpty())
            return d;
    }
    // The last "/Records/" wins. For example "/mnt/a/Records/c.avi" gives "/mnt/a", and
    // "/Records/c.avi" (at 0) gives the root "/".
    const int at = file.lastIndexOf(QStringLiteral("/Records/"));
    if (at >= 0)
        return at > 0 ? RecordDisks::normalize(file.left(at)) : QStringLiteral("/");
    // A recording outside any record disk (a manual recording into a folder of
    // the user's): its own folder stands for the disk.
    return RecordDisks::normalize(QFileInfo(file).path());
}
} // namespace

// Opens the logged-in user's database right away.
CStorageManager::CStorageManager() : m_db(QStringLiteral("storage"), QStringLiteral("storage.db"), schema())
{
    m_db.openForCurrentUser();
}

CStorageManager::~CStorageManager() { m_db.close(); }

// Kind 1 names TimeRecord, any other kind ManualRecord; the results of both statements are not
// checked.
void CStorageManager::createTables(int kind)
{
    const QString table = kind == 1 ? QStringLiteral("TimeRecord") : QStringLiteral("ManualRecord");
    m_db.exec(QString::fromLatin1(kCreateRecords).arg(table));
    m_db.exec(QString::fromLatin1(kCreatePlan));
}

// The caller holds m_mutex. Date is the local day of StartTime: year*10000 + month*100 + day, so
// the 7th of month 3 adds 307. DevID goes in as its unsigned value, so -1 is stored as 4294967295,
// and the readers cast it back to int32.
bool CStorageManager::insertRecord(const LocalRecordInfo& rec, const QString& disk)
{
    const QDate day = QDateTime::fromSecsSinceEpoch(rec.StartTime).date();
    const int date = day.year() * 10000 + day.month() * 100 + day.day();
    return m_db.exec(QStringLiteral("INSERT INTO ManualRecord (Wnd,DevID,Channel,Date,StartTime,EndTime,Type,FileSize,"
                                    "FileDriver,FilePath,Provider)VALUES(?,?,?,?,?,?,?,?,?,?,?)"),
                     {rec.Wnd, static_cast<qlonglong>(static_cast<uint32_t>(rec.DevID)), rec.Channel, date,
                      static_cast<qlonglong>(rec.StartTime), static_cast<qlonglong>(rec.EndTime), rec.Type,
                      rec.FileSize, disk, QString::fromUtf8(rec.FilePath), rec.Provider});
}

namespace {
// The device's name as the device list has it now; empty for a device it no
// longer has. Looked up before the index's lock: the list has a lock of its own.
QString currentDeviceName(int devId)
{
    // Empty when there is no device list or the list has no such device.
    Tamber_DeviceInfo device;
    const CDeviceInfoManager* devices = CDeviceInfoManager::instanceIfAny();
    return devices && devices->copyDevice(devId, &device) ? fieldText(device.Name) : QString();
}
} // namespace

// The caller holds m_mutex. INSERT OR REPLACE keeps one row per DevID, holding the latest name.
void CStorageManager::noteDeviceName(int devId, const QString& name)
{
    // A device that is gone keeps the name noted before.
    if (!name.isEmpty())
        m_db.exec(QStringLiteral("INSERT OR REPLACE INTO RecordDevice (DevID,Name)VALUES(?,?)"),
                  {static_cast<qlonglong>(static_cast<uint32_t>(devId)), name});
}

// Without a given disk, the disk is guessed from the path. The pending queue is retried first so
// that older rows get the chance to take lower IDs, which the ID-ordered searches and recycling go
// by. On failure the record is queued with its disk and false is returned.
bool CStorageManager::addRecord(const LocalRecordInfo& rec, const QString& diskRoot)
{
    const QString disk = diskRoot.isEmpty() ? guessDisk(rec.FilePath) : RecordDisks::normalize(diskRoot);
    const QString name = currentDeviceName(rec.DevID);
    retryPending();
    QMutexLocker l(&m_mutex);
    if (insertRecord(rec, disk)) {
        noteDeviceName(rec.DevID, name);
        return true;
    }
    errorLog(QStringLiteral("local record not indexed, will retry: %1, last error = %2")
                 .arg(QString::fromUtf8(rec.FilePath), m_db.lastError()));
    m_pending.append(qMakePair(rec, disk));
    return false;
}

// Stops at the first failure so the queue stays in arrival order. Returns how many records still
// wait.
int CStorageManager::retryPending()
{
    QMutexLocker l(&m_mutex);
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (insertRecord(it->first, it->second))
            it = m_pending.erase(it);
        else
            break; // the database still refuses; keep the order
    }
    return m_pending.size();
}

int CStorageManager::pendingCount() const
{
    QMutexLocker l(&m_mutex);
    return m_pending.size();
}

// ------------------------------------------------------------------ recording files

bool CStorageManager::noteOpenRecording(const LocalRecordInfo& rec)
{
    // Noted at the start too: the device may be gone by the time the file closes.
    const QString name = currentDeviceName(rec.DevID);
    // The name is fetched before locking. INSERT OR REPLACE is keyed by FilePath, so noting the
    // same file again replaces its row.
    QMutexLocker l(&m_mutex);
    noteDeviceName(rec.DevID, name);
    return m_db.exec(QStringLiteral("INSERT OR REPLACE INTO OpenRecord (FilePath,Wnd,DevID,Channel,StartTime,Type,"
                                    "Provider)VALUES(?,?,?,?,?,?,?)"),
                     {QString::fromUtf8(rec.FilePath), rec.Wnd, static_cast<qlonglong>(static_cast<uint32_t>(rec.DevID)),
                      rec.Channel, static_cast<qlonglong>(rec.StartTime), rec.Type, rec.Provider});
}

// Oldest start first; empty when the query fails.
QList<LocalRecordInfo> CStorageManager::openRecordings()
{
    QMutexLocker l(&m_mutex);
    QList<LocalRecordInfo> out;
    QSqlQuery q;
    if (!m_db.exec(
            QStringLiteral("SELECT FilePath,Wnd,DevID,Channel,StartTime,Type,Provider FROM OpenRecord ORDER BY "
                           "StartTime"),
            {}, &q))
        return out;
    while (q.next()) {
        LocalRecordInfo r;
        r.FilePath = q.value(0).toString().toUtf8();
        r.Wnd = q.value(1).toInt();
        // Reverses the unsigned storage: 4294967295 becomes -1 again.
        r.DevID = static_cast<int32_t>(q.value(2).toLongLong());
        r.Channel = q.value(3).toInt();
        r.StartTime = q.value(4).toLongLong();
        r.Type = q.value(5).toInt();
        r.Provider = q.value(6).toInt();
        out.append(r);
    }
    return out;
}

void CStorageManager::forgetOpenRecording(const QByteArray& path)
{
    QMutexLocker l(&m_mutex);
    m_db.exec(QStringLiteral("DELETE FROM OpenRecord WHERE FilePath=?"), {QString::fromUtf8(path)});
}

// An exact path match only.
bool CStorageManager::isIndexed(const QByteArray& path)
{
    QMutexLocker l(&m_mutex);
    QSqlQuery q;
    return m_db.exec(QStringLiteral("SELECT 1 FROM ManualRecord WHERE FilePath=? LIMIT 1"), {QString::fromUtf8(path)},
                     &q)
           && q.next();
}

// Matches the path as given or its canonical form. The canonical form is empty for a missing file,
// and then the given path is bound twice. The newest row (highest ID) decides.
bool CStorageManager::recorderOf(const QByteArray& path, int32_t* devId, int32_t* channel)
{
    const QString given = QString::fromUtf8(path);
    const QString canonical = QFileInfo(given).canonicalFilePath();
    QMutexLocker l(&m_mutex);
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT DevID,Channel FROM ManualRecord WHERE FilePath=? OR FilePath=? ORDER BY ID "
                                  "DESC LIMIT 1"),
                   {given, canonical.isEmpty() ? given : canonical}, &q)
        || !q.next())
        return false;
    *devId = static_cast<int32_t>(q.value(0).toLongLong());
    *channel = q.value(1).toInt();
    return true;
}

// Takes rec by value because FileSize is filled in here. A missing file or one of
// kSmallestRecording bytes or less (deleted) gets no row. Otherwise FileSize is set in KiB
// (1,536,000 bytes give 1500), and a row is added unless one is there already. Only Waiting keeps
// the OpenRecord row, so recoverOpenRecordings meets the file again.
CStorageManager::Closed CStorageManager::enterClosedRecording(LocalRecordInfo rec)
{
    const QString path = QString::fromUtf8(rec.FilePath);
    const QFileInfo fi(path);
    Closed result = Closed::Indexed;
    if (!fi.exists()) {
        result = Closed::Missing;
    } else if (fi.size() <= kSmallestRecording) {
        QFile::remove(path);
        result = Closed::TooSmall;
    } else {
        rec.FileSize = static_cast<int32_t>(fi.size() / 1024);
        if (!isIndexed(rec.FilePath) && !addRecord(rec))
            result = Closed::Waiting; // noted as open still: a crash before the retry leaves it to the next start
    }
    if (result != Closed::Waiting) {
        forgetOpenRecording(rec.FilePath);
        // A recording that gave its AVI file up for a raw one was noted
        // under the AVI name.
        if (path.endsWith(QLatin1String(".h264")))
            forgetOpenRecording((path.left(path.size() - 4) + QLatin1String("avi")).toUtf8());
    }
    return result;
}

// Returns how many of the noted files ended up indexed. `noted` keeps the path the OpenRecord row
// was written under, so that row can be forgotten even when the file was switched to its raw twin.
int CStorageManager::recoverOpenRecordings()
{
    int indexed = 0;
    for (LocalRecordInfo rec : openRecordings()) {
        const QByteArray noted = rec.FilePath;
        QString path = QString::fromUtf8(noted);
        // "x.avi" loses "avi" (3 chars) and becomes "x.h264".
        if (!QFile::exists(path) && path.endsWith(QLatin1String(".avi"))) {
            const QString raw = path.left(path.size() - 3) + QLatin1String("h264");
            if (QFile::exists(raw)) {
                path = raw;
                rec.FilePath = raw.toUtf8();
            }
        }
        if (!QFile::exists(path)) {
            forgetOpenRecording(noted);
            continue;
        }
        // Empty: the file is deleted. Unreadable: it is set aside. Otherwise EndTime is StartTime
        // plus the repaired length rounded up, so 59.2 s gives 60.
        if (path.endsWith(QLatin1String(".avi"))) {
            CAviWriter::RepairInfo info;
            const CAviWriter::Repair r = CAviWriter::repair(path.toLocal8Bit().toStdString(), &info);
            if (r == CAviWriter::Repair::Empty) {
                QFile::remove(path);
                forgetOpenRecording(noted);
                errorLog(QStringLiteral("recording %1 was left open and holds no picture: deleted").arg(path));
                continue;
            }
            if (r == CAviWriter::Repair::Unreadable) {
                const QString aside = path + QLatin1String(".damaged");
                // QFile::rename does not overwrite, so an older ".damaged" file of the same name
                // is removed first.
                QFile::remove(aside);
                const bool moved = QFile::rename(path, aside);
                forgetOpenRecording(noted);
                errorLog(moved ? QStringLiteral("recording %1 was left open and cannot be read: kept aside as %2")
                                     .arg(path, aside)
                               : QStringLiteral("recording %1 was left open and cannot be read; it could not be "
                                                "renamed to %2")
                                     .arg(path, aside));
                continue;
            }
            rec.EndTime = rec.StartTime + static_cast<int64_t>(std::ceil(info.seconds()));
            if (r == CAviWriter::Repair::Mended)
                errorLog(QStringLiteral("recording %1 was left open: mended, %2 pictures kept, %3 bytes after the last "
                                        "whole frame dropped")
                             .arg(path)
                             .arg(info.videoFrames)
                             .arg(info.cutBytes));
        } else {
            // A raw stream file needs no mending; it ends at its last write.
            rec.EndTime = std::max<int64_t>(rec.StartTime, QFileInfo(path).lastModified().toSecsSinceEpoch());
        }
        // rec.FilePath may now be the .h264 name; enterClosedRecording also forgets the .avi row
        // for it.
        if (enterClosedRecording(rec) == Closed::Indexed)
            ++indexed;
    }
    return indexed;
}

namespace {
// SELECT * positions of ManualRecord. Column 0 (ID), 4 (Date) and 9 (FileDriver) are not read.
LocalRecordInfo fromRow(const QSqlQuery& q)
{
    LocalRecordInfo r;
    r.Wnd = q.value(1).toInt();
    r.DevID = static_cast<int32_t>(q.value(2).toLongLong());
    r.Channel = q.value(3).toInt();
    r.StartTime = q.value(5).toLongLong();
    r.EndTime = q.value(6).toLongLong();
    r.Type = q.value(7).toInt();
    r.FileSize = q.value(8).toInt();
    r.FilePath = q.value(10).toString().toUtf8();
    r.Provider = q.value(11).toInt();
    return r;
}
} // namespace

// A row matches when it overlaps [from, to]: StartTime <= to and EndTime >= from. With 100..200,
// rows 150..300 and 50..100 both match. A kind of 0 means any type. Type 2 rows are listed even
// without a file; all other rows need their file present.
int CStorageManager::queryRecords(int devId, int channel, int64_t from, int64_t to, QList<LocalRecordInfo>& list,
                                  int kind)
{
    QMutexLocker l(&m_mutex);
    list.clear();
    QSqlQuery q;
    QString sql = QStringLiteral("SELECT * FROM ManualRecord WHERE DevID==? AND Channel== ? AND StartTime<=? AND "
                                 "EndTime>=?");
    QVariantList v{static_cast<qlonglong>(static_cast<uint32_t>(devId)), channel, static_cast<qlonglong>(to),
                   static_cast<qlonglong>(from)};
    if (kind != 0) {
        sql += QStringLiteral(" AND Type == ?");
        v << kind;
    }
    if (!m_db.exec(sql + QStringLiteral(" ORDER BY ID"), v, &q))
        return 0;
    while (q.next()) {
        LocalRecordInfo r = fromRow(q);
        if (r.Type == 2 || QFile::exists(QString::fromUtf8(r.FilePath)))
            list.append(r);
    }
    return list.size();
}

// Any type; only rows whose file is present. Returns the count.
int CStorageManager::queryRecordsByWindow(int window, int64_t from, int64_t to, QList<LocalRecordInfo>& list)
{
    QMutexLocker l(&m_mutex);
    list.clear();
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT * FROM ManualRecord WHERE Wnd==? AND StartTime<=? AND EndTime>=? ORDER BY "
                                  "ID"),
                   {window, static_cast<qlonglong>(to), static_cast<qlonglong>(from)}, &q))
        return 0;
    while (q.next()) {
        LocalRecordInfo r = fromRow(q);
        if (QFile::exists(QString::fromUtf8(r.FilePath)))
            list.append(r);
    }
    return list.size();
}

// One entry per distinct (DevID, Channel). The LEFT JOIN keeps channels of a device with no noted
// name, and those get an empty name.
QList<RecordedChannel> CStorageManager::recordedChannels()
{
    QMutexLocker l(&m_mutex);
    QList<RecordedChannel> out;
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT r.DevID,r.Channel,d.Name FROM (SELECT DISTINCT DevID,Channel FROM "
                                  "ManualRecord) r LEFT JOIN RecordDevice d ON d.DevID = r.DevID ORDER BY "
                                  "r.DevID,r.Channel"),
                   {}, &q))
        return out;
    while (q.next()) {
        RecordedChannel c;
        c.DevID = static_cast<int32_t>(q.value(0).toLongLong());
        c.Channel = q.value(1).toInt();
        c.DeviceName = q.value(2).toString();
        out.append(c);
    }
    return out;
}

// The lowest-ID row that starts exactly at `start` and ends after it. Either out pointer may be
// null.
bool CStorageManager::queryRecordSpans(int devId, int channel, int64_t start, int64_t* outStart, int64_t* outEnd)
{
    QMutexLocker l(&m_mutex);
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT StartTime,EndTime FROM ManualRecord WHERE DevID == ? AND Channel == ? AND "
                                  "StartTime == ? AND EndTime > ? ORDER BY ID"),
                   {static_cast<qlonglong>(static_cast<uint32_t>(devId)), channel, static_cast<qlonglong>(start),
                    static_cast<qlonglong>(start)},
                   &q)
        || !q.next())
        return false;
    if (outStart)
        *outStart = q.value(0).toLongLong();
    if (outEnd)
        *outEnd = q.value(1).toLongLong();
    return true;
}

namespace {
// The rows of a record disk: those entered with it, and those entered without
// a disk whose file lies under it; never a file still being written.
QString diskRows(const QString& disk, QVariantList* values)
{
    // The trailing separator keeps "/mnt/a" from matching "/mnt/ab/..."; the root keeps "/". The
    // three values fill the placeholders in order: FileDriver, then length(?), then the compared
    // prefix.
    const QString prefix = disk.endsWith(QLatin1Char('/')) ? disk : disk + QLatin1Char('/');
    *values << disk << prefix << prefix;
    return QStringLiteral("(FileDriver = ? OR (FileDriver = '' AND substr(FilePath, 1, length(?)) = ?)) AND FilePath "
                          "NOT IN (SELECT FilePath FROM OpenRecord)");
}

// The disk's record folder, resolved, with a trailing separator; empty when
// it does not stand.
QString resolvedRecordFolder(const QString& disk)
{
    // canonicalFilePath is empty for a folder that does not exist. The trailing separator keeps
    // removableFile's prefix test from accepting a sibling such as "Records2".
    const QString f = QFileInfo(RecordDisks::recordFolderOf(disk)).canonicalFilePath();
    if (f.isEmpty())
        return f;
    return f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
}

// What recycling may remove: no link, its resolved path inside the record
// folder; empty when it is none.
QString removableFile(const QString& file, const QString& folder)
{
    // A link is refused even when its target lies in the folder. The resolved path must start with
    // the folder.
    const QFileInfo info(file);
    if (folder.isEmpty() || info.isSymLink() || !info.exists())
        return QString();
    const QString real = info.canonicalFilePath();
    return !real.isEmpty() && real.startsWith(folder) ? real : QString();
}
} // namespace

// recordedBytes takes m_mutex itself, so it is called before the lock. When the whole disk's index
// holds less than needed, `taken` reports that sum and the list stays empty. Otherwise rows go in
// oldest ID first until the sizes of their removable files reach the need; a row whose file cannot
// be removed is listed but adds 0. Needing 3 MiB with files of 2 and 2 MiB lists two rows and
// takes 4 MiB.
int CStorageManager::selectOldestRecords(QList<LocalRecordInfo>& list, const QString& disk, qint64 neededBytes,
                                         qint64* takenBytes)
{
    list.clear();
    qint64 taken = 0;
    const QString d = RecordDisks::normalize(disk);
    if (!d.isEmpty() && neededBytes > 0) {
        // What the index holds of the disk first: when even all of it is too
        // little, no file needs to be looked at.
        const qint64 all = recordedBytes(d);
        QMutexLocker l(&m_mutex);
        QVariantList v;
        const QString rows = diskRows(d, &v);
        QSqlQuery q;
        if (all < neededBytes) {
            taken = all;
        } else if (m_db.exec(QStringLiteral("SELECT * FROM ManualRecord WHERE ") + rows + QStringLiteral(" ORDER BY ID"),
                             v, &q)) {
            const QString folder = resolvedRecordFolder(d);
            while (taken < neededBytes && q.next()) {
                list.append(fromRow(q));
                const QFileInfo file(removableFile(QString::fromUtf8(list.last().FilePath), folder));
                if (file.isFile())
                    taken += file.size();
            }
        }
    }
    if (takenBytes)
        *takenBytes = taken;
    return list.size();
}

// Removes every row of that path; true whatever the database answered.
bool CStorageManager::deleteRecord(const QByteArray& path)
{
    QMutexLocker l(&m_mutex);
    m_db.exec(QStringLiteral("DELETE From ManualRecord WHERE FilePath=?"), {QString::fromUtf8(path)});
    return true;
}

// Sums FileSize (KiB) over the disk's rows and returns bytes, so 1500 KiB gives 1,536,000. 0 for
// an empty disk name or a failed query.
qint64 CStorageManager::recordedBytes(const QString& disk)
{
    QMutexLocker l(&m_mutex);
    const QString d = RecordDisks::normalize(disk);
    if (d.isEmpty())
        return 0;
    QVariantList v;
    const QString rows = diskRows(d, &v);
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT COALESCE(SUM(FileSize), 0) FROM ManualRecord WHERE ") + rows, v, &q)
        || !q.next())
        return 0;
    return q.value(0).toLongLong() * 1024;
}

// A need of 0 or less is met without touching anything. When the selection cannot cover the need,
// nothing is deleted and enough stays false.
CStorageManager::RecycleOutcome CStorageManager::recycleOldestRecords(const QString& disk, qint64 neededBytes)
{
    RecycleOutcome out;
    out.neededBytes = neededBytes;
    if (neededBytes <= 0) {
        out.enough = true;
        return out;
    }
    QList<LocalRecordInfo> list;
    selectOldestRecords(list, disk, neededBytes, &out.availableBytes);
    // Deleting recordings that cannot make the room would only lose them.
    if (out.availableBytes < neededBytes)
        return out;
    out.enough = true;
    const QString folder = resolvedRecordFolder(RecordDisks::normalize(disk));
    for (const LocalRecordInfo& r : qAsConst(list)) {
        const QString file = QString::fromUtf8(r.FilePath);
        const QFileInfo info(file);
        // exists() is false for a dangling link, so isSymLink catches it; removableFile then
        // refuses it, and only its row goes. A row whose file is already gone drops straight to
        // the row delete and counts as deleted.
        if (info.exists() || info.isSymLink()) {
            const QString real = removableFile(file, folder);
            if (real.isEmpty()) {
                // Not a recording of the record disk: the row goes, the file stays.
                errorLog(QStringLiteral("recycling left a file outside the record disks alone: %1").arg(file));
                deleteRecord(r.FilePath);
                continue;
            }
            // The size is read before the removal; afterwards the file is gone.
            const qint64 size = QFileInfo(real).isFile() ? QFileInfo(real).size() : 0;
            // The row stays when the file could not be removed, so the next selection lists it
            // again.
            if (!QFile::remove(real))
                continue; // not ours to remove: met again at the next pass
            out.freedBytes += size;
        }
        deleteRecord(r.FilePath);
        ++out.deleted;
    }
    return out;
}

// A plain insert. Wnd is the primary key, so it fails for a window that already has a row. A null
// plan gives false.
bool CStorageManager::savePlans(const RecordPlanInfo* plan)
{
    if (!plan)
        return false;
    QVariantList v{plan->Wnd};
    v << planValues(*plan);
    return m_db.exec(QStringLiteral("INSERT INTO Plan (Wnd,Enable,DaysOfWeek,Begin,End,bDaysWeek,bMon,bTue,bWedn,bThur,"
                                    "bFri,bSat,bSun)VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                     v);
}

// True even when no row matched the window; writePlan covers that case.
bool CStorageManager::updatePlan(const RecordPlanInfo* plan) { return plan && execUpdatePlan(*plan, nullptr); }

// Wnd goes last to match the WHERE placeholder. `changed` receives the number of rows the update
// touched.
bool CStorageManager::execUpdatePlan(const RecordPlanInfo& plan, int* changed)
{
    QVariantList v = planValues(plan);
    v << plan.Wnd;
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("UPDATE Plan SET Enable=?,DaysOfWeek=?,Begin=?,End=?,bDaysWeek=?,bMon=?,bTue=?,"
                                  "bWedn=?,bThur=?,bFri=?,bSat=?,bSun=? WHERE Wnd=?"),
                   v, &q))
        return false;
    if (changed)
        *changed = q.numRowsAffected();
    return true;
}

// Updates first and inserts only when the update touched no row, so a window's row is created on
// its first write.
bool CStorageManager::writePlan(const RecordPlanInfo* plan)
{
    int changed = 0;
    if (!plan || !execUpdatePlan(*plan, &changed))
        return false;
    return changed > 0 || savePlans(plan);
}

// True whenever the query ran, even without a row; then *plan is untouched. The Wnd field is not
// set here.
bool CStorageManager::readPlan(int window, RecordPlanInfo* plan)
{
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT * FROM Plan WHERE Wnd=?"), {window}, &q))
        return false;
    if (plan && q.next())
        planFromRow(q, plan);
    return true;
}

// When the user's database cannot be opened, the cache is left with no plans. When the query
// fails, the cache is left as it was. Plans are handed over in window order.
bool CStorageManager::loadPlans()
{
    if (!m_db.openForCurrentUser()) {
        CRecordSettingCache::getInstance()->replacePlans({});
        return false;
    }
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT * FROM Plan ORDER BY Wnd"), {}, &q))
        return false;
    std::vector<RecordPlanInfo> plans;
    while (q.next()) {
        RecordPlanInfo p;
        p.Wnd = q.value(0).toInt();
        planFromRow(q, &p);
        plans.push_back(p);
    }
    CRecordSettingCache::getInstance()->replacePlans(plans);
    return true;
}
