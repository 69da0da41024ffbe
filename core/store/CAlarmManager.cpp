/*
 * Keeps the alarm settings of device channels in the Alarm table, one row per channel and alarm
 * type, with the entry index 0..kTypes-1 stored in the Type column. Each write goes through
 * m_db.transaction, so a false from insertRows or updateRows fails the whole channel. Loads
 * replace CAlarmSettingCache through replaceAllWith. The cache's setEntries writes through
 * writeChannel while holding the cache lock, and it changes its map only after that write returned
 * true.
 */
#include "CAlarmManager.h"

#include <QSqlQuery>

namespace {
const char* const kCreateAlarm =
    "CREATE TABLE Alarm (ID INTEGER PRIMARY KEY AUTOINCREMENT,DevID INTEGER NOT NULL,Channel INTEGER NOT NULL,Type "
    "INTEGER NOT NULL,Enable INTEGER NOT NULL,Sound INTEGER NOT NULL,SoundFile VARCHAR(256) NOT NULL,MaxWnd INTEGER "
    "NOT NULL)";
const char* const kIndexAlarm = "CREATE INDEX IF NOT EXISTS AlarmChannel ON Alarm (DevID, Channel, Type)";
const char* const kInsert =
    "INSERT INTO Alarm (DevID, Channel, Type,Enable,Sound,SoundFile,MaxWnd) VALUES(?,?,?,?,?,?, ?)";
const char* const kUpdate =
    "UPDATE Alarm SET Enable=?,Sound=?,SoundFile=?,MaxWnd=? WHERE DevID=? AND Channel=? AND Type=?";

} // namespace

bool CAlarmManager::insertRows(const AlarmSettings& s)
{
    // Row i stores entry i with Type i. The first failed insert returns false, which fails the
    // enclosing transaction.
    for (int i = 0; i < AlarmSettings::kTypes; ++i) {
        const AlarmSettingEntry& e = s.Entries[i];
        if (!m_db.exec(QString::fromLatin1(kInsert), {s.DevID, s.Channel, i, int(e.Enable), int(e.Sound),
                                                      QString::fromLocal8Bit(e.SoundFile.c_str()), int(e.MaxWnd)}))
            return false;
    }
    return true;
}

// Rewrites the channel's seven rows; a type without its row gets one when
// `addMissing`.
bool CAlarmManager::updateRows(const AlarmSettings& s, bool addMissing)
{
    for (int i = 0; i < AlarmSettings::kTypes; ++i) {
        const AlarmSettingEntry& e = s.Entries[i];
        const QString file = QString::fromLocal8Bit(e.SoundFile.c_str());
        QSqlQuery q;
        // The update's query object is kept so that its affected-row count can be read below.
        if (!m_db.exec(QString::fromLatin1(kUpdate),
                       {int(e.Enable), int(e.Sound), file, int(e.MaxWnd), s.DevID, s.Channel, i}, &q))
            return false;
        // Zero rows affected means the channel has no row of this type. With addMissing that row
        // is inserted in the same transaction, so a new channel ends up with all seven rows.
        if (addMissing && q.numRowsAffected() == 0
            && !m_db.exec(QString::fromLatin1(kInsert),
                          {s.DevID, s.Channel, i, int(e.Enable), int(e.Sound), file, int(e.MaxWnd)}))
            return false;
    }
    return true;
}

namespace {
// Alarm columns by index are 0 ID, 1 DevID, 2 Channel, 3 Type, 4 Enable, 5 Sound, 6 SoundFile and
// 7 MaxWnd. Each flag reads as 1 for any nonzero value, so a stored 5 gives 1.
void entryFromRow(const QSqlQuery& q, AlarmSettingEntry* e)
{
    e->Enable = q.value(4).toInt() != 0 ? 1 : 0;
    e->Sound = q.value(5).toInt() != 0 ? 1 : 0;
    e->SoundFile = q.value(6).toString().toLocal8Bit().toStdString();
    e->MaxWnd = q.value(7).toInt() != 0 ? 1 : 0;
}
} // namespace

// The table and index statements go to the database object, and the constructor opens the current
// user's file right away.
CAlarmManager::CAlarmManager()
    : m_db(QStringLiteral("alarmSetting"), QStringLiteral("alarmSetting.db"),
           {QString::fromLatin1(kCreateAlarm), QString::fromLatin1(kIndexAlarm)})
{
    m_db.openForCurrentUser();
}

CAlarmManager::~CAlarmManager() { m_db.close(); }

bool CAlarmManager::saveAlarmSettings(const AlarmSettings& s)
{
    return m_db.transaction([&](QSqlDatabase&) { return insertRows(s); });
}

bool CAlarmManager::updateAlarmSettings(const AlarmSettings& s)
{
    return m_db.transaction([&](QSqlDatabase&) { return updateRows(s, false); });
}

bool CAlarmManager::writeChannel(const AlarmSettings& s)
{
    return m_db.transaction([&](QSqlDatabase&) { return updateRows(s, true); });
}

bool CAlarmManager::loadAlarmSettings()
{
    CAlarmSettingCache* cache = CAlarmSettingCache::getInstance();
    // A file that cannot be opened empties the cache, so no channel of the previous user stays in
    // it.
    if (!m_db.openForCurrentUser()) {
        cache->replaceAll({});
        return false;
    }
    return cache->replaceAllWith([this](CAlarmSettingCache::Settings* all) {
        QSqlQuery q;
        if (!m_db.exec(QStringLiteral("SELECT * FROM Alarm ORDER BY ID"), {}, &q))
            return false;
        while (q.next()) {
            const int dev = q.value(1).toInt(), channel = q.value(2).toInt(), type = q.value(3).toInt();
            // The first row of a channel creates its record in the map, and the channel's other
            // rows fill the remaining entries.
            AlarmSettings& s = (*all)[{dev, channel}];
            s.DevID = dev;
            s.Channel = channel;
            // Types outside 0..kTypes-1 are skipped, so a stray row never indexes past Entries.
            if (type >= 0 && type < AlarmSettings::kTypes)
                entryFromRow(q, &s.Entries[type]);
        }
        return true;
    });
}

bool CAlarmManager::removeAlarmSettings(int devId, int channel)
{
    return m_db.exec(QStringLiteral("DELETE From Alarm WHERE DevID=? AND Channel=?"), {devId, channel});
}

bool CAlarmManager::readAlarmSettings(int devId, int channel, AlarmSettings* out)
{
    // A channel with no rows still returns true and leaves out untouched. Entries of types without
    // a row keep whatever out held.
    if (!out)
        return false;
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT * FROM Alarm WHERE DevID=? AND Channel=? ORDER BY ID"), {devId, channel}, &q))
        return false;
    while (q.next()) {
        const int type = q.value(3).toInt();
        if (type < 0 || type >= AlarmSettings::kTypes)
            continue;
        out->DevID = devId;
        out->Channel = channel;
        out->Entries[type].Type = type;
        entryFromRow(q, &out->Entries[type]);
    }
    return true;
}

// ------------------------------------------------------------------ CAlarmSettingCache

bool CAlarmSettingCache::setEntries(int devId, int channel, const AlarmSettings& given)
{
    AlarmSettings s = given;
    s.DevID = devId;
    s.Channel = channel;
    // The cache lock is held across the database write. Two calls for one channel therefore write
    // and cache in the same order, and the cache ends with the record the database got last.
    QMutexLocker l(&m_mutex);
    const auto key = std::make_pair(devId, channel);
    if (!CAlarmManager::getInstance()->writeChannel(s))
        return false;
    m_settings[key] = s;
    return true;
}

bool CAlarmSettingCache::getSettings(int devId, int channel, AlarmSettings* out) const
{
    QMutexLocker l(&m_mutex);
    auto it = m_settings.find({devId, channel});
    if (it == m_settings.end())
        return false;
    if (out)
        *out = it->second;
    return true;
}

void CAlarmSettingCache::replaceAll(Settings all)
{
    QMutexLocker l(&m_mutex);
    m_settings.swap(all);
}

bool CAlarmSettingCache::replaceAllWith(const std::function<bool(Settings*)>& read)
{
    QMutexLocker l(&m_mutex);
    // The read fills a fresh map; on failure it is dropped and the old map stays.
    Settings fresh;
    if (!read(&fresh))
        return false;
    m_settings.swap(fresh);
    return true;
}

size_t CAlarmSettingCache::size() const
{
    QMutexLocker l(&m_mutex);
    return m_settings.size();
}
