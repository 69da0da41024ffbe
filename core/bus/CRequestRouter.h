#pragma once
// The hub between the application side of the core library (exports, handles,
// dispatcher thread) and the worker modules: pending requests by sequence
// number, the response queue, the play-window tables, the alarm linkage
// entries and the client's event callback.

#include "CPlayWindowInfo.h"
#include "RequestMsg.h"

#include "api/TamberClient.h"

#include <QMutex>
#include <QReadWriteLock>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <map>
#include <memory>

class CLogicMdl;

// An alarm linkage entry: the alarm handle puts one in, the live-view handle
// takes it out; the entry owns its linkage data.
struct AlarmEntry {
    int32_t id = 0;
    int32_t deviceId = 0;
    int32_t channel = 0;
    int32_t alarmType = 0;
    std::shared_ptr<void> link;
};

class CRequestRouter {
public:
    static constexpr int kPreviewWindows = 256;
    static constexpr int kPlaybackWindows = 64;
    static constexpr int kAuxWindows = 9;

    static CRequestRouter* getInstance();
    static void destroyInstance();
    // The router when one exists, without creating it.
    static CRequestRouter* instanceIfAny();

    // Response queue, filled by the module threads, emptied by the dispatcher.
    int32_t pushResponse(const RequestMsg& msg);
    int popResponse(RequestMsg& out);
    // Copies out and removes the response of that number; 0, or -1 when unknown.
    int takeResponse(int32_t number, RequestMsg& out);
    // Waits until the response queue holds something, `wake()` is called or
    // `ms` passes (-1: no limit); true when a response is there.
    bool waitResponse(int ms);
    void wake();
    size_t responseCount() const;

    // Pending requests of the application.
    void registerRequest(RequestMsg& msg);
    int takePendingRequest(int32_t sequence, RequestMsg& out);
    int32_t nextSequence();
    size_t pendingCount() const;

    CLogicMdl* getLogicMdl();
    CLogicMdl* logicMdlIfAny() const;

    // Play-window tables. Records live as long as the router.
    CPlayWindowInfo* getPreviewWindow(int index) const;
    CPlayWindowInfo* getPlaybackWindow(int index) const;
    CPlayWindowInfo* getAuxWindow(int index) const;
    CPlayWindowInfo* createPreviewWindow(intptr_t handle, int index);
    CPlayWindowInfo* createPlaybackWindow(intptr_t handle, int index);
    CPlayWindowInfo* getPreviewWindowByHandle(intptr_t handle) const;
    CPlayWindowInfo* getFirstPreviewWindow();
    CPlayWindowInfo* getNextPreviewWindow();
    CPlayWindowInfo* findLiveWindow(int deviceId, int channel) const;
    CPlayWindowInfo* findPlaybackWindow(int deviceId, int channel) const;
    // Bind a native window to an existing playback or auxiliary record; false
    // when the number has none.
    bool setPlaybackWindowHandle(int index, intptr_t handle);
    bool setAuxWindowHandle(int index, intptr_t handle);
    // Resets the live-view record bound to that native window; false when none is.
    bool resetPreviewWindowByHandle(intptr_t handle);

    // Alarm linkage entries.
    int32_t addAlarmEntry(AlarmEntry& entry);
    int takeAlarmEntry(int32_t id, AlarmEntry& out);
    void clearAlarmEntries();

    // The device of the running two-way talk (0: none).
    int32_t talkingDevice() const { return m_talkingDevice.load(); }
    void setTalkingDevice(int32_t id) { m_talkingDevice.store(id); }

    int32_t touring() const { return m_touring.load(); }
    void setTouring(int32_t on) { m_touring.store(on); }

    // The client's event callback.
    void setCallback(ClientEventCallback cb, intptr_t user);
    // Clears the callback and returns once no callback call is running.
    void clearCallback();
    bool hasCallback() const;
    void notifyClient(int category, int code, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0, intptr_t p4 = 0,
                      intptr_t p5 = 0, intptr_t p6 = 0);
    void notifyTip(const QString& text);

private:
    CRequestRouter();
    ~CRequestRouter();
    void deleteLogic();

    mutable QMutex m_responseMutex;
    QWaitCondition m_responseCond;
    std::map<int32_t, RequestMsg> m_responses;
    std::atomic<int32_t> m_responseCounter{0};
    bool m_wakeRequested = false;

    mutable QMutex m_pendingMutex;
    std::map<int32_t, RequestMsg> m_pending;
    std::atomic<int32_t> m_sequence{0};

    mutable QMutex m_logicMutex;
    CLogicMdl* m_logic = nullptr;

    mutable QMutex m_windowMutex;
    std::map<int, std::unique_ptr<CPlayWindowInfo>> m_preview;
    std::map<intptr_t, CPlayWindowInfo*> m_previewByHandle;
    std::map<int, std::unique_ptr<CPlayWindowInfo>> m_playback;
    std::unique_ptr<CPlayWindowInfo> m_aux[kAuxWindows];
    int m_cursor = -1; // window number of the enumeration's last record

    QMutex m_alarmMutex;
    std::map<int32_t, AlarmEntry> m_alarms;
    std::atomic<int32_t> m_alarmCounter{0};

    std::atomic<int32_t> m_touring{0};
    std::atomic<int32_t> m_talkingDevice{0};

    // Held for reading during every callback call, for writing to change it.
    mutable QReadWriteLock m_callbackLock{QReadWriteLock::Recursive};
    ClientEventCallback m_callback = nullptr;
    intptr_t m_user = 0;
};
