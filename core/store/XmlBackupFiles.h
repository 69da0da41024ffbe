#pragma once
// The backup plan files of the user data folder: "backup.xml" (the plan's main
// values, its disks and channels) and "backupPeriod.xml" (its weekly periods),
// and a list of file paths in a "DrivesInfo" file.
//
// Results: 0 success; -101 no path (or a save without a remembered one);
// -102 the file cannot be read and parsed, or written; -201 no root element;
// -202 a required attribute is missing. Texts longer than their fields are cut
// on a character boundary.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct CXmlBackupChannel {
    virtual ~CXmlBackupChannel() = default;
    int channeltype = 0;
    int DevID = 0;
    int ChannelNo = 0;
    char Name[36] = {0};
};

struct CXmlBackupDisk {
    virtual ~CXmlBackupDisk() = default;
    int Diskid = 0;
};

class CXmlBackUpManager {
public:
    virtual ~CXmlBackUpManager() = default;
    int load(const char* path);
    int save();

    void setName(const char* name);
    const char* name() const { return m_name; }
    CXmlBackupChannel* addChannel(int devId, int channelNo, const char* name, int channelType);
    bool hasChannel(int devId, int channelNo) const;
    CXmlBackupChannel* firstChannel();
    CXmlBackupChannel* nextChannel();
    CXmlBackupDisk* addDisk(int diskId);
    bool hasDisk(int diskId) const;
    void removeDisk(int diskId);
    CXmlBackupDisk* firstDisk();
    CXmlBackupDisk* nextDisk();
    int channelCount() const { return static_cast<int>(m_channels.size()); }
    int diskCount() const { return static_cast<int>(m_disks.size()); }

    int PacketTime = 15;
    bool Cover = false;
    int Linkpackettime = 1;
    int Reservetime = 5;

private:
    std::vector<std::unique_ptr<CXmlBackupChannel>> m_channels;
    size_t m_channelCursor = 0;
    char m_path[256] = {0};
    char m_name[256] = {0};
    std::vector<std::unique_ptr<CXmlBackupDisk>> m_disks;
    size_t m_diskCursor = 0;
};

struct CXmlBackupPeriod {
    virtual ~CXmlBackupPeriod() = default;
    int index = 0; // position within its week when read; not stored in the file
    int Status = 0;
    int StartTime = 0;
    int EndTime = 0;
};

class CXmlBackupWeek {
public:
    virtual ~CXmlBackupWeek() = default;
    int WeekNo = 0;
    CXmlBackupPeriod* addPeriod(int index, int status, int startTime, int endTime);
    CXmlBackupPeriod* findPeriod(int index) const;
    CXmlBackupPeriod* firstPeriod();
    CXmlBackupPeriod* nextPeriod();
    int periodCount() const { return static_cast<int>(m_periods.size()); }

private:
    std::vector<std::unique_ptr<CXmlBackupPeriod>> m_periods;
    size_t m_cursor = 0;
};

class CXmlBackupPeriodTimeManager {
public:
    virtual ~CXmlBackupPeriodTimeManager() = default;
    int load(const char* path);
    int save();
    CXmlBackupWeek* addWeek(int weekNo);
    CXmlBackupWeek* findWeek(int weekNo) const;
    int weekCount() const { return static_cast<int>(m_weeks.size()); }
    CXmlBackupWeek* weekAt(int i) const;

private:
    char m_path[256] = {0};
    std::vector<std::unique_ptr<CXmlBackupWeek>> m_weeks;
};

class CXmlDrivesInfo {
public:
    int load(const char* path);
    int save(const char* path) const;
    int first(QString* path);
    int next(QString* path);
    bool contains(const QString& path) const;
    bool add(const QString& path);
    void remove(const QString& path);
    int count() const { return m_paths.size(); }

private:
    QStringList m_paths;
    int m_cursor = 0;
};
