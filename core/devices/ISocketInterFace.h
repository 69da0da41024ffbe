#pragma once
// The connector interface: every operation the core library performs on a
// device goes through one ISocketInterFace, whatever the device's maker. There
// is one connector per vendor SDK, created once by createConnector() and
// owned by the factory; callers look up the device record, ask the factory for
// the connector of the record's Vendor and call it with the record's login
// handle.
//
// Results: an int result is 1 on success or a negative TamberClientError; a
// bool result is true on success. A login handle is valid when > 0. Every
// other handle (real-play, talk, playback, download) is valid when > 0: the
// defaults below answer "not supported" with a negative value, which is no
// handle. User values are pointer-sized and handed back unchanged.
//
// The base class answers every operation that a connector does not carry out
// itself with a constant and calls nothing; the operations that every
// connector owns are pure.

#include "api/TamberClient.h"

#include <QMutex>

#include <cstdint>
#include <map>

// SDK date and time: year, month 1-12, day, day of week, hour, minute,
// second, daylight-saving flag.
struct DeviceTime {
    int32_t year, month, day, wday, hour, minute, second, isdst;
};
static_assert(sizeof(DeviceTime) == 32, "DeviceTime is 32 bytes");
// Seconds since 1970 of a device time read as local time; 0 when it names none.
int64_t deviceTimeSeconds(const DeviceTime& t);

// The record search that the playback module asks for (296 bytes, by value).
// The connectors read the login handle, channel, start and end (seconds since
// 1970, local time), record type and page size; the other words belong to the
// playback module.
struct RecordSearchQuery {
    int32_t head[2];
    int32_t loginHandle; // word 2
    int32_t word3;
    int32_t channel;     // word 4
    int32_t startTime;   // word 5
    int32_t endTime;     // word 6
    int32_t recordType;  // word 7
    int32_t pageSize;    // word 8: records asked for per request
    int32_t rest[65];
};
static_assert(sizeof(RecordSearchQuery) == 296, "RecordSearchQuery is 296 bytes");

// One found recording (192 bytes).
struct RecordFileEntry {
    int32_t channel;
    int32_t fileSize;
    int32_t recordType; // 1 alarm, 2 motion, 3 regular, 4 manual
    char fileName[108];
    DeviceTime start;
    DeviceTime end;
    int32_t fileId;     // copied from the SDK's record
    int32_t reserved;
};
static_assert(sizeof(RecordFileEntry) == 192, "RecordFileEntry is 192 bytes");

// A record file as the playback session hands it to the connector (408 bytes).
struct PlaybackFileRecord {
    uint8_t head[5];
    uint8_t picture;    // byte 5: 1 for a picture record
    uint8_t byte6;
    uint8_t channel;    // byte 7
    int32_t word8;
    int32_t beginTime;  // byte 12, seconds since 1970
    int32_t endTime;    // byte 16
    char fileName[108]; // byte 20
    int32_t fileSize;   // byte 128
    uint8_t rest[276];
};
static_assert(sizeof(PlaybackFileRecord) == 408, "PlaybackFileRecord is 408 bytes");

// PTZ parameters; their meaning depends on the command.
struct PtzParams {
    int32_t p1;
    int32_t p2;
    int32_t p3;
    uint8_t stop;
};

// Address change without login (428 bytes): the device's identity and its new
// network settings, the device's user name and password, the hardware address
// of this computer's interface and a flag (1).
struct AddressChangeRequest {
    Tamber_LanDeviceInfo device;
    char userName[64];
    char password[64];
    char hostMac[32];
    int32_t flag;
};
static_assert(sizeof(AddressChangeRequest) == 428, "AddressChangeRequest is 428 bytes");

// Query of a device's own log (72 bytes).
struct DeviceLogQuery {
    int32_t type;
    int32_t position;
    DeviceTime start;
    DeviceTime end;
};
static_assert(sizeof(DeviceLogQuery) == 72, "DeviceLogQuery is 72 bytes");
constexpr int kDeviceLogAnswerSize = 20484;

// Callbacks, called on SDK threads (record search: on the connector's search
// threads).
typedef void (*RealPlayDataCallback)(int32_t handle, int32_t dataType, const uint8_t* data, int32_t size, void* user);
typedef RealPlayDataCallback PlayDataCallback;
typedef void (*AlarmMessageCallback)(int32_t loginHandle, int32_t kind, const char* data, int32_t length, void* user);
typedef void (*DisconnectCallback)(int32_t zero, int32_t loginHandle, void* user);
// One call per page; count -1 failed request, 0 nothing found (one cleared
// entry carrying the channel), -25 the connector cannot search.
typedef void (*RecordFileCallback)(int32_t loginHandle, RecordFileEntry* entries, int32_t count, void* user);
typedef void (*PlayPosCallback)(int32_t handle, uint32_t total, uint32_t done, void* user);
typedef void (*TalkDataCallback)(int32_t handle, const char* data, int32_t length, int8_t type, void* user);

// RegisterCallback types.
enum ConnectorCallbackType { ConnectorAlarmCallback = 0, ConnectorDisconnectCallback = 1 };

// Alarm kinds that a connector hands the alarm callback (the category 8
// event codes): 0 video loss, 1 alarm input, 2 motion, 4 camera blind.
enum ConnectorAlarmKind { AlarmKindVideoLoss = 0, AlarmKindInput = 1, AlarmKindMotion = 2, AlarmKindBlind = 4 };

// The alarm record that the alarm callback carries and the login module
// reads: the first 40 bytes of the maker's SDK's alarm message. The other
// makers' connectors fill one from their library's alarm.
struct ConnectorAlarm {
    int32_t channel;
    int32_t event;  // the maker's event code: 1 alarm input, 4 motion, 5 video loss, 6 blind
    int32_t status; // 0 the alarm begins, 1 it ends (every kind, an alarm input too)
    int32_t year, month, day, wday, hour, minute, second; // the local time it happened
};
static_assert(sizeof(ConnectorAlarm) == 40, "ConnectorAlarm is 40 bytes");
// The record of an alarm of that kind on a channel at `when` (seconds since
// 1970; a time no calendar holds leaves the time fields 0).
ConnectorAlarm makeConnectorAlarm(int channel, ConnectorAlarmKind kind, bool begins, int64_t when);

// Vendor codes of the device record that have a connector.
enum ConnectorVendor { VendorMaker = 0, VendorOnvif = 1, VendorHik = 2, VendorDahua = 3, VendorCount = 4 };

class ISocketInterFace {
public:
    static constexpr int kNotSupported = -25;

    struct RealPlayRegistration {
        RealPlayDataCallback callback = nullptr;
        void* user = nullptr;
    };

    ISocketInterFace() = default;
    ISocketInterFace(const ISocketInterFace&) = delete;
    ISocketInterFace& operator=(const ISocketInterFace&) = delete;
    virtual ~ISocketInterFace();

    // Logs the device in; the login handle (> 0), else 0 or a negative error.
    // What the login learned is written into *filled.
    virtual int ConnectDevice(Tamber_DeviceInfo device, Tamber_DeviceInfo* filled) = 0;
    virtual bool DisconnectDevice(int32_t loginHandle) = 0;
    // Starts a live stream (stream 0 main, 1 extra) and registers cb/user under
    // the returned real-play handle; 0 on failure.
    virtual int32_t ConnectChanel(int32_t loginHandle, int channel, int stream, intptr_t window,
                                  RealPlayDataCallback cb, void* user) = 0;
    virtual bool DisconnectChanel(int32_t realHandle, int32_t loginHandle, int channel) = 0;
    virtual int GetDevConfig(int32_t loginHandle, int deviceId, uint32_t command, int channel, char* buffer,
                             uint32_t size, uint32_t* bytesReturned, bool rawResult);
    virtual int SetDevConfig(int32_t loginHandle, int deviceId, uint32_t command, int channel, const char* buffer,
                             uint32_t size, bool rawResult);
    virtual bool PtzControl(int32_t loginHandle, int command, int channel, const PtzParams* params, void* block,
                            int blockSize, int flag);
    // Whether PtzControl carries this Tamber_PTZCommand code to the device,
    // and whether SyncDeviceTime sets its clock: a caller answers
    // kNotSupported for what the connector lacks, without calling anything.
    // The base class carries neither.
    virtual bool carriesPtzCommand(int command) const;
    virtual bool carriesTimeSync() const;
    virtual int32_t StartTalk(int32_t loginHandle, void* audioFormat, TalkDataCallback cb, void* user);
    virtual bool StopTalk(int32_t talkHandle, int reserved);
    virtual bool SendTalkData(int32_t talkHandle, const char* data, int32_t length);
    // Starts an asynchronous search; pages arrive through cb.
    virtual int FindRecordFile(RecordSearchQuery query, RecordFileCallback cb, void* user);
    virtual int32_t PlayBackByRecordFile(int32_t loginHandle, int channel, const PlaybackFileRecord* file,
                                         PlayPosCallback pos, PlayDataCallback data, void* user);
    // fileName: 256 characters: the path of the file to write (the caller's
    // choice; empty: the connector names one in the folder), which receive
    // the path of the file written.
    virtual int32_t DownLoadByTime(int32_t loginHandle, int channel, int64_t start, int64_t end, char* fileName,
                                   const char* folder, PlayPosCallback pos, int unused, void* user);
    virtual int32_t DownLoadByRecordFile(int32_t loginHandle, int channel, const PlaybackFileRecord* file,
                                         const char* path, PlayPosCallback pos, void* user);
    virtual int32_t PlayBackByTime(int32_t loginHandle, int channel, int64_t start, int64_t end, PlayPosCallback pos,
                                   PlayDataCallback data, void* user, int unused);
    virtual bool PausePlayBack(int32_t handle, int a, int b, bool pause);
    virtual bool StopPlayBack(int32_t handle, int a, int b);
    virtual bool StopDownLoad(int32_t handle, int deviceId, int channel);
    virtual bool PlayBackControl(int32_t handle, int seconds, int bytes, int a, int b);
    virtual bool PlayBackFast(int32_t handle, int channel, int level);
    virtual bool PlayBackSlow(int32_t handle, int channel, int level);
    virtual bool SearchDevice(Tamber_LanDeviceInfo* out, int maxCount, int* found, int timeoutMs);
    virtual bool SearchDevice_V2(Tamber_LanDeviceInfo* out, int maxCount, int* found, int timeoutMs);
    virtual bool SyncDeviceTime(int32_t loginHandle);
    virtual int ModifyIPWithoutLogin(const AddressChangeRequest* request);
    virtual bool SetAlarmChannel(int32_t loginHandle, bool enable);
    // Whether the login behind the handle is gone: its connection to the
    // device closed, or the library no longer knows it. A library that tells
    // of no lost connection (vendor2's) is asked so; one that tells of it
    // by the disconnect callback need not answer. May ask the device on the
    // login's connection (a second at most). The base class cannot tell:
    // false.
    virtual bool LoginLost(int32_t loginHandle);
    // buffer receives up to kDeviceLogAnswerSize bytes.
    virtual int FindDeviceLog(int32_t loginHandle, const DeviceLogQuery* query, char* buffer, int size, int reserved);
    virtual bool RebootDevice(int32_t loginHandle) = 0;
    // The names of the device's video channels as its library reports them:
    // kChannelNameBytes each (a terminated text) from the first channel on,
    // as many as size holds, the rest of the buffer cleared. 1, or a
    // negative TamberClientError; kNotSupported where the library reports
    // none (the base class; the maker's names come with its configuration).
    static constexpr int kChannelNameBytes = 64;
    virtual int GetChannelNames(int32_t loginHandle, char* buffer, int size);
    // Type 0 alarm callback, type 1 disconnect callback; a later registration
    // replaces the earlier one. Any other type is answered with itself.
    virtual int RegisterCallback(int type, void* callback, void* user) = 0;

    int registerAlarmCallback(AlarmMessageCallback cb, void* user)
    {
        return RegisterCallback(ConnectorAlarmCallback, reinterpret_cast<void*>(cb), user);
    }
    int registerDisconnectCallback(DisconnectCallback cb, void* user)
    {
        return RegisterCallback(ConnectorDisconnectCallback, reinterpret_cast<void*>(cb), user);
    }

    // Whether the login that gave this handle set the device's clock to this
    // computer's time (the maker's and Dahua's connectors do at every
    // login): 1 set, 0 the device refused it, -1 the login set none. Told
    // once: the login module takes it right after the login.
    int takeLoginClockResult(int32_t loginHandle);

    // Registry of live-stream callbacks by real-play handle.
    int addRealPlayCallback(int32_t handle, RealPlayDataCallback cb, void* user);
    // 0 removed, -1 not registered.
    int removeRealPlayCallback(int32_t handle);
    // 0 and *out filled when registered, else -1 (*out unchanged).
    int findRealPlayCallback(int32_t handle, RealPlayRegistration* out) const;
    // Hands one block to the registered callback of the handle; dropped when
    // there is none or its callback or user value is null. The callback runs
    // outside the registry lock, so it may start or stop streams.
    void deliverRealPlayData(int32_t handle, int32_t dataType, const uint8_t* data, int32_t size) const;

    // Writes what a login by a library that reports only video and alarm
    // channels learned: the last result 1, the video channels as analog
    // ones, no digital ones, and device type 2 for a single-channel camera.
    static void noteLoginCounts(Tamber_DeviceInfo* filled, int videoChannels, int alarmChannels);

protected:
    // ConnectDevice notes the clock setting its login made.
    void noteLoginClock(int32_t loginHandle, bool set);

public:

    // The connector of a vendor (0 maker, 1 ONVIF, 2 Hikvision, 3 Dahua),
    // created once on first use, even when several threads ask at once; null
    // for every other vendor and for a vendor whose connector is not built
    // into this library. The device type is ignored.
    static ISocketInterFace* createConnector(int deviceType, int vendor);
    // Deletes the connector of vendor 0, 1 or 3 (its destructor releases its
    // SDK) so that a later createConnector makes a new one; nothing for others.
    static void cleanupSdk(int deviceType, int vendor);

private:
    mutable QMutex m_registryMutex;
    std::map<int32_t, RealPlayRegistration> m_registry;
    QMutex m_loginClockMutex;
    std::map<int32_t, bool> m_loginClock;
};
