#pragma once
// Connector of the maker's own devices (Vendor 0) over the Tarnix library:
// login by address or domain, cloud serial or UUID, logout, the disconnect and
// alarm callbacks, the connection log, live streams and every other device
// operation. A process-wide object made by ISocketInterFace::createConnector.

#include "ISocketInterFace.h"

#include <QMutex>
#include <QReadWriteLock>
#include <QThreadPool>

#include <atomic>

struct Tarnix_SearchRecord;

class CZarnConnect : public ISocketInterFace {
public:
    // Record searches run at most this many at once; further ones wait.
    static constexpr int kSearchThreads = 64;
    // Name of the connection log in the data root.
    static const char* const kLogFileName;

    CZarnConnect();
    ~CZarnConnect() override;

    int ConnectDevice(Tamber_DeviceInfo device, Tamber_DeviceInfo* filled) override;
    bool DisconnectDevice(int32_t loginHandle) override;
    int32_t ConnectChanel(int32_t loginHandle, int channel, int stream, intptr_t window, RealPlayDataCallback cb,
                          void* user) override;
    bool DisconnectChanel(int32_t realHandle, int32_t loginHandle, int channel) override;
    int GetDevConfig(int32_t loginHandle, int deviceId, uint32_t command, int channel, char* buffer, uint32_t size,
                     uint32_t* bytesReturned, bool rawResult) override;
    int SetDevConfig(int32_t loginHandle, int deviceId, uint32_t command, int channel, const char* buffer,
                     uint32_t size, bool rawResult) override;
    bool PtzControl(int32_t loginHandle, int command, int channel, const PtzParams* params, void* block,
                    int blockSize, int flag) override;
    // Every PTZ command and the clock setting reach the device.
    bool carriesPtzCommand(int) const override { return true; }
    bool carriesTimeSync() const override { return true; }
    int32_t StartTalk(int32_t loginHandle, void* audioFormat, TalkDataCallback cb, void* user) override;
    bool StopTalk(int32_t talkHandle, int reserved) override;
    bool SendTalkData(int32_t talkHandle, const char* data, int32_t length) override;
    int FindRecordFile(RecordSearchQuery query, RecordFileCallback cb, void* user) override;
    int32_t PlayBackByRecordFile(int32_t loginHandle, int channel, const PlaybackFileRecord* file,
                                 PlayPosCallback pos, PlayDataCallback data, void* user) override;
    int32_t DownLoadByTime(int32_t loginHandle, int channel, int64_t start, int64_t end, char* fileName,
                           const char* folder, PlayPosCallback pos, int unused, void* user) override;
    int32_t DownLoadByRecordFile(int32_t loginHandle, int channel, const PlaybackFileRecord* file, const char* path,
                                 PlayPosCallback pos, void* user) override;
    int32_t PlayBackByTime(int32_t loginHandle, int channel, int64_t start, int64_t end, PlayPosCallback pos,
                           PlayDataCallback data, void* user, int unused) override;
    bool PausePlayBack(int32_t handle, int a, int b, bool pause) override;
    bool StopPlayBack(int32_t handle, int a, int b) override;
    bool StopDownLoad(int32_t handle, int deviceId, int channel) override;
    bool PlayBackControl(int32_t handle, int seconds, int bytes, int a, int b) override;
    bool PlayBackFast(int32_t handle, int channel, int level) override;
    bool PlayBackSlow(int32_t handle, int channel, int level) override;
    bool SearchDevice(Tamber_LanDeviceInfo* out, int maxCount, int* found, int timeoutMs) override;
    bool SearchDevice_V2(Tamber_LanDeviceInfo* out, int maxCount, int* found, int timeoutMs) override;
    bool SyncDeviceTime(int32_t loginHandle) override;
    int ModifyIPWithoutLogin(const AddressChangeRequest* request) override;
    bool SetAlarmChannel(int32_t loginHandle, bool enable) override;
    int FindDeviceLog(int32_t loginHandle, const DeviceLogQuery* query, char* buffer, int size,
                      int reserved) override;
    bool RebootDevice(int32_t loginHandle) override;
    int RegisterCallback(int type, void* callback, void* user) override;

    // Alarm kind (0-6) of the maker's alarm event code.
    static int alarmKindOfEvent(int event);
    // Record type (1-4) from the marker in a recording's file name.
    static int recordTypeOfName(const char* name, size_t size);
    // Serial number derived from a MAC text when a device reports none: 16
    // lower-case hex digits (out holds 17 bytes).
    static void serialFromMac(const char* mac, size_t size, char* out);
    // One search record of the SDK as a Tamber_LanDeviceInfo.
    static void fillLanInfo(const Tarnix_SearchRecord& rec, Tamber_LanDeviceInfo* out);

    // Appends an entry to the connection log.
    static void writeLog(const QByteArray& text);

private:
    struct SearchJob;
    friend struct SearchJob;

    static void onSdkDisconnect(int32_t loginId, void* user);
    static int onSdkMessage(int32_t loginId, char* data, uint32_t length, void* user);
    static void onSdkSubDisconnect(int32_t loginId, int32_t handle, void* user);
    static void onSdkRealData(int32_t handle, int32_t dataType, const uint8_t* data, int32_t size, void* user);
    static void onSdkSearchRecord(Tarnix_SearchRecord* record, void* user);
    void runSearch(const RecordSearchQuery& query, RecordFileCallback cb, void* user);

    QMutex m_logoutMutex; // serialises logouts

    // The two registered callbacks. SDK threads hold it for reading while they
    // call one, so a registration (a null one at shut-down) returns only once
    // no call of the old callback runs.
    mutable QReadWriteLock m_callbackLock;
    AlarmMessageCallback m_alarmCb = nullptr;
    void* m_alarmUser = nullptr;
    DisconnectCallback m_disconnectCb = nullptr;
    void* m_disconnectUser = nullptr;

    QThreadPool m_searchPool;
    std::atomic<bool> m_closing{false};

    QMutex m_searchMutex; // SearchDevice_V2 and its result array
    Tamber_LanDeviceInfo* m_searchOut = nullptr;
    int m_searchCount = 0;
    int m_searchMax = 0;
};
