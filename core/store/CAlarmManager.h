#pragma once
// Alarm settings of the device channels: "alarmSetting.db" in the user data
// folder (table Alarm, seven rows per device channel, one per alarm type) and
// CAlarmSettingCache, the settings in memory keyed by device id and channel.
// A change reaches the cache only after its rows were written.

#include "UserDatabase.h"
#include "api/TamberClient.h"
#include "bus/Singleton.h"

#include <QMutex>

#include <functional>
#include <map>
#include <utility>

class CAlarmManager {
public:
    static CAlarmManager* getInstance() { return Singleton<CAlarmManager>::getInstance(); }
    static CAlarmManager* instanceIfAny() { return Singleton<CAlarmManager>::instanceIfAny(); }
    static void destroyInstance() { Singleton<CAlarmManager>::destroyInstance(); }
    ~CAlarmManager();

    // Inserts the seven rows of the record; true when all were written (in
    // one transaction: none are written otherwise).
    bool saveAlarmSettings(const AlarmSettings& s);
    // Rewrites the seven rows (row of type i from entry i); true when all were.
    bool updateAlarmSettings(const AlarmSettings& s);
    // Opens the current user's file and fills the cache from every row (the
    // cache then holds exactly the file's channels); true when the select ran.
    bool loadAlarmSettings();
    bool removeAlarmSettings(int devId, int channel);
    // Fills the record from the channel's rows; false when the select failed.
    bool readAlarmSettings(int devId, int channel, AlarmSettings* out);

    // Writes a channel's seven entries in one transaction, adding the rows
    // that the channel does not have yet: afterwards it has one row per type.
    bool writeChannel(const AlarmSettings& s);

private:
    friend class Singleton<CAlarmManager>;
    CAlarmManager();
    bool insertRows(const AlarmSettings& s);
    bool updateRows(const AlarmSettings& s, bool addMissing);

    CUserDatabase m_db;
};

class CAlarmSettingCache {
public:
    static CAlarmSettingCache* getInstance() { return Singleton<CAlarmSettingCache>::getInstance(); }
    static CAlarmSettingCache* instanceIfAny() { return Singleton<CAlarmSettingCache>::instanceIfAny(); }
    static void destroyInstance() { Singleton<CAlarmSettingCache>::destroyInstance(); }

    // Sets the channel's seven entries from the given record (its DevID and
    // Channel are not read), writing them to the database first; a channel
    // seen for the first time gets its seven rows. False, and the cache
    // unchanged, when the database write failed.
    bool setEntries(int devId, int channel, const AlarmSettings& given);
    // Copies the channel's settings; false when the channel has none.
    bool getSettings(int devId, int channel, AlarmSettings* out) const;
    using Settings = std::map<std::pair<int, int>, AlarmSettings>;
    // Replaces the whole cache (a load).
    void replaceAll(Settings all);
    // Replaces the whole cache with what read fills, holding the cache from
    // the read to the swap, so a channel set meanwhile is either in what read
    // finds or set after the swap, never lost; false, and the cache
    // unchanged, when read fails.
    bool replaceAllWith(const std::function<bool(Settings*)>& read);
    size_t size() const;

private:
    friend class Singleton<CAlarmSettingCache>;
    CAlarmSettingCache() = default;

    mutable QMutex m_mutex;
    std::map<std::pair<int, int>, AlarmSettings> m_settings;
};
