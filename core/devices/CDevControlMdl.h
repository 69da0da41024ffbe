#pragma once
// Device-control worker module (messages 352-399): two-way talk start and
// stop, reboot and clock setting. One control session per device, made on
// the first message for it and kept until the module is destroyed. All
// handlers run on the module's thread.

#include "bus/CWorkerModule.h"

#include <QByteArray>
#include <QMutex>

#include <map>
#include <memory>

class CDevCtrlSession;

class CDevControlMdl : public CWorkerModule {
public:
    explicit CDevControlMdl(CProcessBase* parent);
    ~CDevControlMdl() override;

    int HandleRequest(ModuleMsg& msg) override;
    int HandleNotice(ModuleMsg& msg) override;
    int HandleAnswer(ModuleMsg& answer, ModuleMsg& request) override;

    // The session named `name`, or with an empty name the one of the device;
    // made when there is none (named by the device id in decimal).
    CDevCtrlSession* getSession(const QByteArray& name, int deviceId);
    size_t sessionCount() const;

private:
    int handleStartTalk(ModuleMsg& msg);
    int handleStopTalk(ModuleMsg& msg, bool request);
    int handleRebootOrTime(ModuleMsg& msg, bool reboot);
    // Result notice (22 reboot, 23 time, 24 talk start failed) to the
    // application side.
    void postResultNotice(int number, int deviceId, int result);
    void answerZero(const ModuleMsg& request);

    mutable QMutex m_lock;
    std::map<QByteArray, std::unique_ptr<CDevCtrlSession>> m_sessions;
};
