#pragma once
// Root of the worker modules: creates and starts them, routes every message
// from the application to the worker that owns its number range, and carries
// messages between workers and back to the application sink.

#include "CProcessBase.h"

#include <QMutex>

class CMonitorMdl;
class CLoginDeviceMdl;
class CConfigureMdl;
class CDevControlMdl;
class CPlayBackMdl;
class CRecordMdl;
class CAlarmMdl;

class CLogicMdl : public CProcessBase {
public:
    typedef int (*Sink)(const ModuleMsg& msg, void* user);

    CLogicMdl();
    ~CLogicMdl() override;

    // The module that owns a message number (152-199 live view, 202-249 login,
    // 252-349 configuration, 352-399 device control, 402-499 playback; every
    // other number CLogicMdl itself).
    static int32_t destinationFor(int32_t number);

    // Entry of a message from the application (source 6).
    void post(const RequestMsg& msg);
    void setSink(Sink fn, void* user);

    void route(const ModuleMsg& msg) override;
    int HandleRequest(ModuleMsg& msg) override;
    int HandleNotice(ModuleMsg& msg) override;

    // Forwarders into the login module.
    void addDeviceToLoginList(int deviceId);
    void addDeviceToRetryList(int deviceId);
    void reloginDevice(int deviceId);
    // The person gave the device the address it has now.
    void addressGivenByHand(int deviceId);
    void startReloginThread();
    // A device's connection was found lost outside its library (its live
    // stream went silent): handled as the library's own report of it.
    void reportLostConnection(int vendor, int loginHandle);
    // Whether the login of an online device is gone though its library told
    // of no lost connection.
    bool loginLost(int deviceId);
    // Bit 0: the channel's live session records by plan; bit 1: by hand.
    int isRecording(int deviceId, int channel);
    // Closes and indexes every running recording now (another user logs in).
    int closeAllRecordings();
    // The library stops: the record plans start nothing more, every running
    // recording is closed and indexed, and the client is told that each ended.
    int endRecordings();
    void setAutoModifyIP(bool on);

    CMonitorMdl* monitorMdl() const { return m_monitorMdl; }
    CLoginDeviceMdl* loginDeviceMdl() const { return m_logDevMdl; }
    CConfigureMdl* configureMdl() const { return m_cfgMdl; }
    CDevControlMdl* devControlMdl() const { return m_devCtrlMdl; }
    CPlayBackMdl* playbackMdl() const { return m_playbackMdl; }
    CRecordMdl* recordMdl() const { return m_recordMdl; }

private:
    CProcessBase* workerFor(int32_t destination) const;
    void stopAllThread();
    // Stops a worker with the 5000 ms limit; a worker that did not end in time
    // is detached and kept alive instead of destroyed under its running thread.
    template <typename T> void stopAndDelete(T*& module, const char* name);

    CMonitorMdl* m_monitorMdl = nullptr;
    CLoginDeviceMdl* m_logDevMdl = nullptr;
    CConfigureMdl* m_cfgMdl = nullptr;
    CDevControlMdl* m_devCtrlMdl = nullptr;
    CPlayBackMdl* m_playbackMdl = nullptr;
    CRecordMdl* m_recordMdl = nullptr;
    CAlarmMdl* m_alarmMdl = nullptr;

    QMutex m_sinkMutex;
    Sink m_sink = nullptr;
    void* m_sinkUser = nullptr;
};
