#pragma once
// Device login worker module (messages 202-249): logs devices in and keeps
// them online.

#include "bus/CWorkerModule.h"

#include <atomic>

class CLoginDeviceMdl : public CWorkerModule {
public:
    explicit CLoginDeviceMdl(CProcessBase* parent) : CWorkerModule(parent) {}

    void addLoginDevice(int deviceId);
    void addOfflineDevice(int deviceId);
    void reloginDevice(int deviceId);
    void startCheckAllDevLinkStatus();
    void onDisconnect(int loginHandle);

    void setAutoModifyIP(bool on) { m_autoModifyIP.store(on); }
    bool autoModifyIP() const { return m_autoModifyIP.load(); }

private:
    std::atomic<bool> m_autoModifyIP{false};
};
