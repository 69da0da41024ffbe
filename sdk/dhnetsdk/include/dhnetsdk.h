/* Network library of Dahua devices, as used by this client (DH_*).
 *
 * Login handles are 2 and above; stream, playback and download handles
 * count from 1. Every int call answers non-zero on success; DH_GetLastError
 * tells why a call failed (DH_ERR_*). Callbacks run on the library's own
 * threads; after a stop call returns no callback comes for that handle.
 */
#ifndef DHNETSDK_H
#define DHNETSDK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DH_ERR_NETWORK 0x80000002u
#define DH_ERR_NOT_SUPPORTED 0x8000004Fu
#define DH_ERR_PARAM 0x80000007u
#define DH_ERR_NO_RIGHT 0x80000019u
#define DH_ERR_BUSY 0x80000008u
#define DH_ERR_PASSWORD 0x80000064u
#define DH_ERR_USER 0x80000065u
#define DH_ERR_LOCKED 0x80000068u
#define DH_ERR_BLACKLIST 0x80000069u

#define DH_RECORD_FILE_SIZE 196
#define DH_LAN_DEVICE_SIZE 156
#define DH_CHANNEL_NAME_SIZE 64

enum { DH_RTYPE_MAIN = 2, DH_RTYPE_EXTRA = 3 };

typedef struct DH_Time {
    int32_t year, month, day, hour, minute, second;
} DH_Time;

/* Connection parameters of DH_SetNetParam (48 bytes). */
typedef struct DH_NetParam {
    int32_t waitTimeMs;
    int32_t connectTimeMs;
    int32_t connectTries;
    int32_t subConnectSpaceMs;
    int32_t reserved[8];
} DH_NetParam;

/* What a login learns (53 bytes). */
typedef struct DH_LoginAnswer {
    uint8_t serial[48];
    uint8_t alarmChannels; /* byte 48 */
    uint8_t reserved[3];
    uint8_t videoChannels; /* byte 52 */
} DH_LoginAnswer;

/* One recording on the device (196 bytes). */
typedef struct DH_RecordFile {
    int32_t channel;
    char reserved[128];
    int32_t size; /* byte 132 */
    DH_Time start; /* byte 136 */
    DH_Time end;   /* byte 160 */
    int32_t cluster; /* byte 184: identify the recording on the device */
    int32_t partition;
    uint8_t driveNo;
    uint8_t fileType;
    uint8_t fileFlag;
    uint8_t pad;
} DH_RecordFile;

/* One device found on the local network (156 bytes). */
typedef struct DH_LanDevice {
    char ip[16];
    int32_t port;
    char mask[16];
    char gateway[16];
    char mac[40];
    char reserved[64];
} DH_LanDevice;

/* Alarm kinds of the message callback. */
enum { DH_ALARM_INPUT = 0x2101, DH_ALARM_MOTION = 0x2102, DH_ALARM_VIDEO_LOSS = 0x2103, DH_ALARM_BLIND = 0x2104 };

/* One alarm (32 bytes): the video channel (the alarm input for
 * DH_ALARM_INPUT), 1 when the alarm begins and 0 when it ends, and the
 * device's time of it. */
typedef struct DH_AlarmInfo {
    int32_t channel;
    int32_t state;
    DH_Time time;
} DH_AlarmInfo;

typedef void (*DH_MessageCallback)(int32_t login, int32_t kind, const DH_AlarmInfo* alarm, void* user);
typedef void (*DH_DisconnectCallback)(int32_t login, const char* ip, int32_t port, void* user);
typedef void (*DH_DataCallback)(int32_t handle, int32_t dataType, const uint8_t* data, int32_t size, void* user);
typedef void (*DH_PosCallback)(int32_t handle, uint32_t total, uint32_t done, void* user);

int DH_Init(DH_DisconnectCallback fn, void* user);
void DH_Cleanup(void);
/* Connect time-out (ms) and tries for later logins. */
void DH_SetConnectTime(int32_t timeoutMs, int32_t tries);
void DH_SetNetParam(const DH_NetParam* param);
uint32_t DH_GetLastError(void);
/* The callback of the alarms of every login that listens (DH_StartListen);
 * null stops them. An alarm of a kind the library does not know is not
 * passed on. */
void DH_SetMessageCallback(DH_MessageCallback fn, void* user);

/* Login handle (> 1), or 0 with *error and the last error set. */
int32_t DH_Login(const char* ip, uint16_t port, const char* user, const char* password, DH_LoginAnswer* answer,
                 int* error);
int DH_Logout(int32_t login);

int32_t DH_RealPlay(int32_t login, int32_t channel, unsigned long window, int32_t type);
int DH_SetRealDataCallback(int32_t handle, DH_DataCallback fn, void* user);
int DH_StopRealPlay(int32_t handle);

/* Commands of DH_PtzControl: 0-13 move the head and drive the lens (param:
 * the speed); the preset commands take the preset number as param. */
enum { DH_PTZ_POINT_MOVE = 0x40, DH_PTZ_POINT_SET = 0x41, DH_PTZ_POINT_DEL = 0x42 };
/* Non-zero when the device took the command; any other command fails with
 * DH_ERR_PARAM without reaching the device. */
int DH_PtzControl(int32_t login, int32_t channel, int32_t command, int32_t param, int stop);

/* Fills up to bufferSize / DH_RECORD_FILE_SIZE records; *count receives the number. */
int DH_QueryRecordFile(int32_t login, int32_t channel, int32_t type, const DH_Time* start, const DH_Time* end,
                       const char* cardId, DH_RecordFile* buffer, int32_t bufferSize, int32_t* count,
                       int32_t waitMs, int32_t byTime);
int32_t DH_PlayBackByTime(int32_t login, int32_t channel, const DH_Time* start, const DH_Time* end,
                          unsigned long window, DH_PosCallback pos, void* posUser, DH_DataCallback data,
                          void* dataUser);
int DH_PausePlayBack(int32_t handle, int pause);
int DH_SeekPlayBack(int32_t handle, uint32_t seconds, uint32_t bytes);
int DH_StopPlayBack(int32_t handle);
int32_t DH_DownloadByRecordFile(int32_t login, const DH_RecordFile* file, const char* path, DH_PosCallback pos,
                                void* user);
int DH_StopDownload(int32_t handle);

/* Fills up to bufferSize / DH_LAN_DEVICE_SIZE records; *returned receives the bytes written. */
int DH_SearchDevices(DH_LanDevice* buffer, int32_t bufferSize, int32_t* returned, int32_t waitMs, const char* local);

/* The names of the device's video channels as the device calls them, one
 * of DH_CHANNEL_NAME_SIZE bytes (a NUL-terminated text) per channel from the
 * first on, as many as bufferSize holds; *count receives the number
 * written. */
int DH_QueryChannelName(int32_t login, char* buffer, int32_t bufferSize, int32_t* count, int32_t waitMs);

int DH_SetDeviceTime(int32_t login, const DH_Time* time);
int DH_StartListen(int32_t login);
int DH_StopListen(int32_t login);
int DH_Reboot(int32_t login);

#ifdef __cplusplus
}
#endif

#endif
