#pragma once
// Configuration handle: posts the configuration, channel-name, device-log,
// fish-eye and upgrade requests of the exports, turns the configuration
// worker's notices into events of category 4, runs batch upgrades one device
// after the other, searches the local network and changes a found device's
// address without logging in.

#include "RequestMsg.h"
#include "Singleton.h"

#include "api/TamberClient.h"

#include <QByteArray>
#include <QMutex>

#include <deque>

class CConfigureHandle {
public:
    static CConfigureHandle* getInstance() { return Singleton<CConfigureHandle>::getInstance(); }
    static void destroyInstance() { Singleton<CConfigureHandle>::destroyInstance(); }

    // Searches every vendor's devices on the local network; *count in:
    // capacity, out: number written.
    void searchDevice(Tamber_LanDeviceInfo* out, int* count, bool includeKnown, bool remember, int timeoutMs);
    // Asynchronous requests; the block of a write and the inputs of the
    // bit-rate requests are copied here. -1 for bad arguments, else 1.
    int getDeviceConfig(int deviceId, int channel, int type, int size, int extra);
    int setDeviceConfig(int deviceId, int channel, int type, const char* buffer, int size);
    int getDeviceConfigV2(int deviceId, int channel, int type, char* buffer, int size);
    int setDeviceConfigV2(int deviceId, int channel, int type, const char* buffer, int size);
    int getBitRateValue(int deviceId, const char* encodeBlock, int channel, int stream, const int32_t* list);
    int getBitRateValueByFrame(int deviceId, const char* encodeBlock, int channel, const int32_t* format, int valueE);
    int getChannelName(int deviceId);
    int queryDeviceLog(int deviceId, int a, int b, uint32_t start, uint32_t end, int kind);
    int setFishEyeMode(int deviceId, int channel, int mode);
    int startUpgrade(int deviceId, const char* file, int value, int kind);
    int startBatchUpgrade(const char* file, int value, const int* deviceIds, int count);
    // Starts the upgrade of the batch's next device, or reports the batch's end.
    void startNextBatchUpgrade();
    // The maker's connector changes the address; its result, 0 without connector.
    int modifyIPWithoutLogin(const Tamber_LanDeviceInfo& device, const char* user, const char* password);

    void onAnswer(const RequestMsg& request, const RequestMsg& answer);
    void onNotice(const RequestMsg& notice);

private:
    friend class Singleton<CConfigureHandle>;
    CConfigureHandle() = default;
    static int post(RequestMsg& msg);

    QMutex m_batchMutex;
    std::deque<int> m_batch;
    QByteArray m_batchFile;
    int m_batchValue = 0;
    bool m_batchRunning = false;
};
