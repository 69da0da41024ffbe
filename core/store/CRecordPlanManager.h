#pragma once
// The shared local record plan, "recordplan.db" in the user data folder: up
// to 36 plan entries (table Devices), each one device channel, and a week
// schedule per planned channel (table Time). Two instances of the library
// share it through the file and the plan-change state
// "RecordPlan/RecordPlanType" in the program folder's config.ini: an
// instance in client mode 0 writes the queued records and raises the state
// (1 after entry 36, 3 after a schedule); one in mode 1 reloads when it sees
// it raised and answers 4; the next check in either mode sets it back to 0.
//
// Nothing starts the manager by itself: its owner creates it after a login,
// starts the writer thread and runs the check when one is due.

#include "UserDatabase.h"
#include "api/TamberClient.h"
#include "bus/Singleton.h"
#include "bus/CProcessBase.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <list>
#include <map>

class CRecordPlanManager : public QThread {
public:
    static constexpr int kEntries = 36;
    // Live-window actions of a reload: stop a window; open a channel in one.
    using StopWindowFn = std::function<void(int window)>;
    using StartWindowFn = std::function<void(int deviceId, int channel, int window)>;

    static CRecordPlanManager* getInstance() { return Singleton<CRecordPlanManager>::getInstance(); }
    static CRecordPlanManager* instanceIfAny() { return Singleton<CRecordPlanManager>::instanceIfAny(); }
    // Stops the threads and deletes the manager.
    static void destroyInstance() { Singleton<CRecordPlanManager>::destroyInstance(); }
    ~CRecordPlanManager() override;

    // Asks the writer to end and waits up to 2000 ms for it.
    void stop();
    void startCheck();
    void stopCheck();
    static void checkThreadFunc(void* self);
    void checkPlanType();
    int getRecordPlanType() const;
    void setRecordPlanType(int value);

    // Records handed over to the writer thread.
    void queueDevice(const RecordPlanDeviceInfo& d);
    void queueTime(const RecordPlanTimeInfo& t);

    void setWindowActions(StopWindowFn stop, StartWindowFn start);
    void setDeviceReload(std::function<void()> reload);

    // ---- plan entries (table Devices)
    void createTable(int kind);
    // Writes the entry: an existing ID is updated (the schedule of the channel
    // it named is deleted); a new one is inserted with its ID when it has one,
    // else with the ID the database gives, written into d. False on failure.
    bool addDevice(RecordPlanDeviceInfo& d);
    bool updateDevice(const RecordPlanDeviceInfo& d);
    bool deleteDevice(const RecordPlanDeviceInfo& d);
    bool loadDevices();
    void syncDevices();
    void compareEntry(const RecordPlanDeviceInfo* before, const RecordPlanDeviceInfo* after);
    // source 0 the table, 1 the plan cache.
    bool hasDevice(int deviceId, int source);
    int findEntry(int deviceId, int channel, int source);
    int getAllDevices(RecordPlanDeviceInfo* out, int capacity) const;

    // ---- week schedules (table Time)
    bool addTime(const RecordPlanTimeInfo& t);
    bool updateTime(const RecordPlanTimeInfo& t);
    bool deleteTime(const RecordPlanTimeInfo& t);
    bool loadTimes();
    bool getTime(RecordPlanTimeInfo* out, int deviceId, int channel, int source);

protected:
    void run() override;

private:
    friend class Singleton<CRecordPlanManager>;
    CRecordPlanManager();
    bool writeTimeDay(const RecordPlanTimeInfo& t, int day, bool insert);
    static RecordPlanDeviceInfo deviceFromRow(const class QSqlQuery& q);

    CUserDatabase m_db;
    QMutex m_queueMutex; // the two queues and the stop flag
    QWaitCondition m_queueWake;
    bool m_stop = false;
    std::list<RecordPlanDeviceInfo> m_deviceQueue;
    std::list<RecordPlanTimeInfo> m_timeQueue;
    mutable QMutex m_planMutex; // both plan caches
    std::map<int, RecordPlanDeviceInfo> m_incoming;
    std::map<int, RecordPlanDeviceInfo> m_plan;
    mutable QMutex m_timeMutex;
    std::map<QByteArray, RecordPlanTimeInfo> m_times;
    CMyThread m_check;
    QMutex m_hookMutex;
    StopWindowFn m_stopWindow;
    StartWindowFn m_startWindow;
    std::function<void()> m_reloadDevices;
};
