#pragma once
// Tarnix: network library of the maker's devices. Logins, live streams,
// configuration blocks, PTZ, talk, record search, playback and download,
// alarms, device logs, reboot, time, firmware upgrade, local-network search
// and address change. Talks to devices on 127.0.0.0/8 only.
//
// Conventions:
//  - login ids are > 0; every other handle is non-zero when valid;
//  - failures answer 0 (handles, booleans) or a negative error code, and
//    Tarnix_GetLastError() gives the code of the calling thread's last failure;
//  - callbacks run on the library's own threads; after a stop call returns no
//    callback of that handle comes, and a stop called from inside a callback
//    of the same handle returns at once;
//  - the local-network search and serial/UUID logins ask the directory at
//    OSTREL_DEVSIM_CONTROL ("127.0.0.1:34499" when unset).

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// ------------------------------------------------------------------ error codes
#define TARNIX_OK 0
#define TARNIX_ERR_NOT_SUPPORTED -10000
#define TARNIX_ERR_NOT_INITIALISED -10001
#define TARNIX_ERR_BAD_PARAMETER -10002
#define TARNIX_ERR_BUSY -10004
#define TARNIX_ERR_TIMEOUT -10005
#define TARNIX_ERR_NOT_FOUND -10007
#define TARNIX_ERR_OPEN_FILE -10008
#define TARNIX_ERR_NO_RIGHT -11300
#define TARNIX_ERR_BAD_PASSWORD -11301
#define TARNIX_ERR_NO_USER -11302
#define TARNIX_ERR_LOCKED -11303
#define TARNIX_ERR_BLACKLISTED -11304
#define TARNIX_ERR_OFFLINE -11307
#define TARNIX_ERR_REBOOT_NEEDED -11400
#define TARNIX_ERR_NETSET_PASSWORD -11404
#define TARNIX_ERR_FIRMWARE_FORMAT -11805
#define TARNIX_ERR_FIRMWARE_HARDWARE -11807
// Refusals of the account commands (configuration commands 51 to 57); a
// wrong old password is TARNIX_ERR_BAD_PASSWORD, an unknown user
// TARNIX_ERR_NO_USER.
#define TARNIX_ERR_USER_EXISTS -11500
#define TARNIX_ERR_GROUP_EXISTS -11501
#define TARNIX_ERR_NO_GROUP -11502
#define TARNIX_ERR_GROUP_IN_USE -11503
#define TARNIX_ERR_USER_RESERVED -11504

// Connection types of Tarnix_Login.
#define TARNIX_CONNECT_ADDRESS 0
#define TARNIX_CONNECT_SERIAL 2
#define TARNIX_CONNECT_UUID 6

// Upgrade states.
#define TARNIX_UPGRADE_DONE 1
#define TARNIX_UPGRADE_RUNNING 2
#define TARNIX_UPGRADE_FAILED 3

// Playback control codes.
#define TARNIX_PLAY_PAUSE 0
#define TARNIX_PLAY_RESUME 1
#define TARNIX_PLAY_SEEK 2
#define TARNIX_PLAY_FASTER 3
#define TARNIX_PLAY_SLOWER 4

// End mark of the "done" value of a position callback.
#define TARNIX_POSITION_END 0xFFFFFFFFu

#define TARNIX_MAX_FIND_RECORDS 64
#define TARNIX_MAX_LOG_ITEMS 128

// ------------------------------------------------------------------ records
typedef struct Tarnix_Time {  // 32 bytes
    int32_t year, month, day, wday, hour, minute, second, isdst;
} Tarnix_Time;

typedef struct Tarnix_Time6 {  // 24 bytes
    int32_t year, month, day, hour, minute, second;
} Tarnix_Time6;

typedef struct Tarnix_DeviceInfo {  // 816 bytes
    char firmware[64];      // @0
    char name[64];          // @64
    char mac[32];           // @128
    char uuid[64];          // @160
    char serial[64];        // @224
    int32_t analogChannels; // @288
    int32_t audioIn;        // @292
    int32_t alarmIn;        // @296
    int32_t alarmOut;       // @300
    int32_t ptz;            // @304
    int32_t vendor;         // @308
    int32_t reserved1[3];   // @312
    int32_t digitalChannels;// @324
    int32_t reserved2;      // @328
    int32_t deviceType;     // @332
    char reserved3[480];    // @336
} Tarnix_DeviceInfo;

typedef struct Tarnix_ClientInfo {  // live start request, 20 bytes
    int32_t channel;
    int32_t stream;  // 0 main, 1 extra
    int32_t mode;
    int32_t comType;
    int32_t reserved;
} Tarnix_ClientInfo;

typedef struct Tarnix_AlarmInfo {  // alarm message, 172 bytes
    int32_t channel;
    int32_t event;
    int32_t status;  // 0 begins, other ends
    Tarnix_Time time;
    char description[128];
} Tarnix_AlarmInfo;

typedef struct Tarnix_FindInfo {  // record search / range playback / range download query
    int32_t channel;
    int32_t type;  // 0 all, 1 alarm, 2 motion, 3 regular, 4 manual
    Tarnix_Time6 start;
    Tarnix_Time6 end;
    char fileName[256];  // range download: the file to write (empty: named in the folder), then the one written
} Tarnix_FindInfo;

typedef struct Tarnix_FileRecord {  // 188 bytes
    int32_t channel;     // @0
    int32_t size;        // @4
    char name[108];      // @8
    Tarnix_Time start;   // @116
    Tarnix_Time end;     // @148
    int32_t id;          // @180
    int32_t reserved;    // @184
} Tarnix_FileRecord;

typedef struct Tarnix_PtzTour {
    int32_t p1, p2, p3;
    int32_t stop;
} Tarnix_PtzTour;

typedef struct Tarnix_SearchRecord {  // one device found, 400 bytes
    char name[64];        // @0
    uint8_t ip[4];        // @64
    uint8_t mask[4];      // @68
    uint8_t gateway[4];   // @72
    char reserved1[160];  // @76
    int32_t httpPort;     // @236
    int32_t tcpPort;      // @240
    int32_t sslPort;      // @244
    int32_t udpPort;      // @248
    int32_t maxBps;       // @252
    int32_t protocol;     // @256: 0 the maker's own protocol, 1 another (ONVIF)
    int32_t deviceType;   // @260
    int32_t channels;     // @264
    uint8_t dhcp;         // @268
    char mac[32];         // @269
    char serial[32];      // @301
    char reserved3[67];   // @333
} Tarnix_SearchRecord;

typedef struct Tarnix_NetCommon {  // one device of a local channel search, 144 bytes
    char hostName[64];       // @0
    uint8_t ip[4];           // @64
    uint8_t mask[4];         // @68
    uint8_t gateway[4];      // @72
    int32_t httpPort;        // @76
    int32_t tcpPort;         // @80
    int32_t sslPort;         // @84
    int32_t udpPort;         // @88
    int32_t maxConnections;  // @92
    int32_t kind;            // @96: 0 the maker's own device, 1 a device of another protocol
    int32_t reserved1[2];    // @100
    uint8_t reserved2;       // @108
    char mac[35];            // @109
} Tarnix_NetCommon;

#define TARNIX_LOCAL_SEARCH_MAX 500
#define TARNIX_PROTOCOL_SEARCH_MAX 256
typedef struct Tarnix_SearchList {  // answer of a channel search by protocol, 102404 bytes
    int32_t count;
    Tarnix_SearchRecord entries[TARNIX_PROTOCOL_SEARCH_MAX];
} Tarnix_SearchList;

typedef struct Tarnix_NetSetRecord {  // address change without login, 400 bytes
    char name[64];        // @0
    uint8_t ip[4];        // @64
    uint8_t mask[4];      // @68
    uint8_t gateway[4];   // @72
    int32_t values[7];    // @76: 76, 80 (TCP port), 84, 88, 92, 96, 100
    char reserved1[4];    // @104
    uint8_t dhcp;         // @108
    char mac[32];         // @109
    char user[64];        // @141
    char password[64];    // @205
    char hostMac[35];     // @269
    int32_t flag;         // @304
    char reserved2[92];   // @308
} Tarnix_NetSetRecord;
#define TARNIX_NETSET_TCP_PORT 1  // index into values[]

typedef struct Tarnix_LogQuery {  // 72 bytes
    int32_t type;
    int32_t position;
    Tarnix_Time start;
    Tarnix_Time end;
} Tarnix_LogQuery;

typedef struct Tarnix_LogItem {  // 160 bytes
    char type[24];
    char user[32];
    char data[68];
    Tarnix_Time time;
    int32_t position;
} Tarnix_LogItem;

typedef struct Tarnix_LogAnswer {  // 20484 bytes
    int32_t count;
    Tarnix_LogItem items[TARNIX_MAX_LOG_ITEMS];
} Tarnix_LogAnswer;

#define TARNIX_ONLINE_UPGRADE_BLOCK 144

// ------------------------------------------------------------------ callbacks
typedef void (*Tarnix_DisconnectCallback)(int32_t loginId, void* user);
typedef int (*Tarnix_MessageCallback)(int32_t loginId, char* data, uint32_t length, void* user);
// A media connection (stream, playback, download, talk) broke off.
typedef void (*Tarnix_SubDisconnectCallback)(int32_t loginId, int32_t handle, void* user);
typedef void (*Tarnix_DataCallback)(int32_t handle, int32_t dataType, const uint8_t* data, int32_t size, void* user);
typedef void (*Tarnix_PosCallback)(int32_t handle, uint32_t total, uint32_t done, void* user);
typedef void (*Tarnix_TalkCallback)(int32_t handle, const char* data, int32_t length, int8_t type, void* user);
typedef void (*Tarnix_SearchCallback)(Tarnix_SearchRecord* record, void* user);
typedef void (*Tarnix_UpgradeCallback)(int32_t loginId, int32_t handle, int32_t total, int32_t sent, void* user);

// ------------------------------------------------------------------ calls
int Tarnix_Init(Tarnix_DisconnectCallback callback, void* user);
void Tarnix_Cleanup(void);
int Tarnix_SetMessageCallback(Tarnix_MessageCallback callback, void* user);
int Tarnix_SetSubDisconnectCallback(Tarnix_SubDisconnectCallback callback, void* user);
void Tarnix_SetConnectTime(int32_t timeoutMs, int32_t tries);
int32_t Tarnix_GetLastError(void);

int32_t Tarnix_Login(const char* address, uint16_t port, const char* user, const char* password,
                     Tarnix_DeviceInfo* info, int* error, int connectType);
int32_t Tarnix_LoginUpgrade(const char* address, uint16_t port, const char* user, const char* password,
                            Tarnix_DeviceInfo* info, int mode, int* error);
int Tarnix_Logout(int32_t loginId);
int Tarnix_SetSystemTime(int32_t loginId, const Tarnix_Time* time);

int32_t Tarnix_RealPlay(int32_t loginId, const Tarnix_ClientInfo* client);
int Tarnix_SetRealDataCallback(int32_t handle, Tarnix_DataCallback callback, void* user);
int Tarnix_StopRealPlay(int32_t handle, void* reserved);

int Tarnix_GetDevConfig(int32_t loginId, uint32_t command, int channel, char* buffer, uint32_t size,
                        uint32_t* bytesReturned, int timeoutMs);
int Tarnix_SetDevConfig(int32_t loginId, uint32_t command, int channel, const char* buffer, uint32_t size,
                        int timeoutMs);
// Channel search through a recorder: the devices on its network that it can
// take as digital channels. Kind 1 (local search) writes one Tarnix_NetCommon
// per device found, at most TARNIX_LOCAL_SEARCH_MAX (the buffer must hold
// 72000 bytes; records after the last found are not written). Kinds 7 (the
// maker's own protocol) and 2 (every protocol) write a Tarnix_SearchList
// (the buffer must hold 102404 bytes). Non-zero on success.
int Tarnix_SearchChannels(int32_t loginId, char* buffer, int kind, int timeoutMs);

int Tarnix_PtzControl(int32_t loginId, int channel, int command, int stop, int speed);
int Tarnix_PtzControlEx(int32_t loginId, int channel, int command, int p1, int p2, int p3, int stop);
int Tarnix_PtzTourControl(int32_t loginId, int channel, const Tarnix_PtzTour* tour);

int32_t Tarnix_StartTalk(int32_t loginId, Tarnix_TalkCallback callback, void* user);
int Tarnix_SendTalk(int32_t handle, const char* data, int32_t length);
int Tarnix_StopTalk(int32_t handle);

// Fills at most min(64, bufferSize / 188) records.
int Tarnix_FindFiles(int32_t loginId, const Tarnix_FindInfo* query, Tarnix_FileRecord* buffer, int bufferSize,
                     int* count, int timeoutMs);
int32_t Tarnix_PlayFile(int32_t loginId, const Tarnix_FileRecord* file, Tarnix_PosCallback posCallback,
                        Tarnix_DataCallback dataCallback, void* user);
int32_t Tarnix_PlayRange(int32_t loginId, const Tarnix_FindInfo* query, Tarnix_DataCallback dataCallback,
                         void* dataUser, Tarnix_PosCallback posCallback, void* posUser);
int32_t Tarnix_DownloadFile(int32_t loginId, const Tarnix_FileRecord* file, const char* path,
                            Tarnix_PosCallback posCallback, void* user, void* reserved);
// Writes "<folder>/ch<channel + 1>_<yyyyMMddhhmmss>_<yyyyMMddhhmmss>.h264" and
// puts that path into query->fileName.
int32_t Tarnix_DownloadRange(int32_t loginId, Tarnix_FindInfo* query, const char* folder, int flag,
                             Tarnix_PosCallback posCallback, void* user, void* reserved);
int Tarnix_PlayControl(int32_t handle, int code, int value);
int Tarnix_StopPlay(int32_t handle);
int Tarnix_StopDownload(int32_t handle);

int Tarnix_SearchDevices(char* buffer, int size, int* bytesReturned, int timeoutMs);
int Tarnix_SearchDevicesCb(Tarnix_SearchCallback callback, void* user, int timeoutMs);
int Tarnix_SetNetNoLogin(int command, int channel, const char* record, int size, int timeoutMs);

int Tarnix_AlarmOpen(int32_t loginId);
int Tarnix_AlarmClose(int32_t loginId);
int Tarnix_FindDeviceLog(int32_t loginId, const Tarnix_LogQuery* query, char* buffer, int size, int timeoutMs);
int Tarnix_Reboot(int32_t loginId, int reserved, int timeoutMs);

int32_t Tarnix_UpgradeFile(int32_t loginId, const char* path, int reserved, Tarnix_UpgradeCallback callback,
                           void* user);
int32_t Tarnix_UpgradeOnline(int32_t loginId, const char* block, int reserved, Tarnix_UpgradeCallback callback,
                             void* user);
int Tarnix_UpgradeState(int32_t handle);
int Tarnix_UpgradeClose(int32_t handle);

#ifdef __cplusplus
}
#endif
