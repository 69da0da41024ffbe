#pragma once
// The alarm linkage file "alarmlink.xml": per device channel and alarm type,
// what the client does when the alarm arrives (recording with its times,
// snapshot, sound, map) and the linked channels (policies); plus global
// settings per alarm type. Results: 0 success; -101 no file name; -102 not
// read and parsed, or not written; -201 no root "AlarmLink"; -401 a required
// attribute is missing; -1 the entry asked for does not exist.

#include <QByteArray>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// Alarm types and the element names that stand for them.
enum AlarmLinkType { AlarmSensor = 0, MotionDetect = 1, VideoShelter = 2, VideoLost = 3 };

struct AlarmLinkPolicy {
    uint32_t DevID = 0;
    int16_t Channel = 0;
    uint16_t Prepoint = 0;
    uint16_t window = 0;
    int32_t stayTime = 0;
    uint32_t Decoder = 0;
    int16_t DecoderChanner = 0;
};

struct AlarmLinkAction {
    int16_t AlarmType = 0;
    int16_t Emap = 0;
    int16_t Capture = 0;
    int16_t Sound = 0;
    int16_t AlarmRecord = 0;
    int16_t TimeBefore = 10;
    int16_t TimeAfter = 60;

    int addPolicy(const AlarmLinkPolicy& p);
    int getFirstPolicy(AlarmLinkPolicy* out);
    int getNextPolicy(AlarmLinkPolicy* out);
    AlarmLinkPolicy* findPolicy(uint32_t devId, int16_t channel);
    int updatePolicy(const AlarmLinkPolicy& p);
    int removePolicy(uint32_t devId, int16_t channel);
    const std::vector<AlarmLinkPolicy>& policies() const { return m_policies; }
    // A copy with its own policy list, its read cursor at the start.
    std::unique_ptr<AlarmLinkAction> clone() const;

private:
    std::vector<AlarmLinkPolicy> m_policies;
    size_t m_cursor = 0;
};

struct AlarmLinkEntry {
    uint32_t DevID = 0;
    int16_t Channel = 0;
    int16_t ChannelType = 0;

    AlarmLinkAction* getAction(int type);
    // A new action with the defaults (replacing one of that type).
    AlarmLinkAction* addAction(int type);
    std::unique_ptr<AlarmLinkEntry> clone() const;
    const std::map<int16_t, std::unique_ptr<AlarmLinkAction>>& actions() const { return m_actions; }

private:
    std::map<int16_t, std::unique_ptr<AlarmLinkAction>> m_actions;
};

struct AlarmGlobalSetting {
    int16_t AlarmType = 0;
    int16_t Enable = 0;
    int16_t Sound = 0;
    char SoundPath[256] = {0};
    int16_t Capture = 0;
};

class CXmlAlarmLink {
public:
    int load(const char* fileName);
    int save(const char* fileName) const;

    static QByteArray keyOf(uint32_t devId, int channel, int channelType);
    AlarmLinkEntry* findAlarmLink(uint32_t devId, int channel, int channelType);
    AlarmLinkEntry* addEntry(uint32_t devId, int channel, int channelType);
    // Takes a given entry and stores it under the key of its own fields,
    // replacing one stored there; the stored entry, or null for none.
    AlarmLinkEntry* storeEntry(std::unique_ptr<AlarmLinkEntry> entry);
    int removeEntry(uint32_t devId, int channel, int channelType);
    AlarmLinkEntry* getFirstEntry();
    AlarmLinkEntry* getNextEntry();
    int entryCount() const { return static_cast<int>(m_entries.size()); }

    AlarmGlobalSetting* addGlobalSetting(int type);
    AlarmGlobalSetting* findGlobalSetting(int type);
    int removeGlobalSetting(int type);

    void clear();
    int copyFrom(const CXmlAlarmLink& other);

private:
    int readDocument(const class TiXmlDocument& doc);

    std::map<QByteArray, std::unique_ptr<AlarmLinkEntry>> m_entries;
    std::map<QByteArray, std::unique_ptr<AlarmLinkEntry>>::iterator m_cursor = m_entries.end();
    std::map<int16_t, std::unique_ptr<AlarmGlobalSetting>> m_globals;
};
