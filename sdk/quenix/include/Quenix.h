/* Quenix: the ONVIF client library, as used by this client.
 *
 * Handles count from 1. Calls answer as documented per call; callbacks run
 * on the library's own threads, and after Quenix_StopStream returns no call
 * comes for that stream.
 */
#ifndef QUENIX_H
#define QUENIX_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Error codes of the login (negative). */
#define QUENIX_ERR_CONNECT (-1)
#define QUENIX_ERR_TIMEOUT (-2)
#define QUENIX_ERR_NOT_AUTHORIZED (-3)
#define QUENIX_ERR_LOCKED (-4)
#define QUENIX_ERR_PARAM (-5)

#define QUENIX_INFO_SIZE 456
#define QUENIX_GENERAL_SIZE 160
#define QUENIX_CHANNEL_TABLE_SIZE 9860
#define QUENIX_CHANNEL_ENTRY_SIZE 304
#define QUENIX_FOUND_DEVICE_SIZE 720
#define QUENIX_CLOCK_SIZE 60

/* Configuration commands. */
enum { QUENIX_CFG_GENERAL = 0, QUENIX_CFG_CHANNEL_TABLE = 11, QUENIX_CFG_CHANNEL_INDEX = 46 };
/* Commands of Quenix_Command. */
enum { QUENIX_CMD_REBOOT = 0, QUENIX_CMD_SET_CLOCK = 5 };
/* Device kinds of the information block. */
enum { QUENIX_KIND_CAMERA = 0, QUENIX_KIND_RECORDER = 3 };

/* Device information (456 bytes): serial text at 0, kind at 260. */
typedef struct Quenix_DeviceInfo {
    char serial[64];
    char model[64];
    char firmware[64];
    char manufacturer[68];
    int32_t kind; /* byte 260 */
    uint8_t reserved[192];
} Quenix_DeviceInfo;

/* General block (160 bytes): alarm-output count at 28. */
typedef struct Quenix_General {
    int32_t videoInputs;
    int32_t audioInputs;
    int32_t alarmInputs;
    int32_t reserved1[4];
    int32_t alarmOutputs; /* byte 28 */
    int32_t reserved2[32];
} Quenix_General;

/* One entry of the channel table (304 bytes). */
typedef struct Quenix_ChannelEntry {
    int32_t digital[6]; /* byte 0 */
    uint8_t reserved1[128];
    int32_t analog[6]; /* byte 152 */
    uint8_t reserved2[128];
} Quenix_ChannelEntry;

/* Channel table (9860 bytes): a count, then 32 entries from byte 4. */
typedef struct Quenix_ChannelTable {
    int32_t count;
    Quenix_ChannelEntry entries[32];
    uint8_t reserved[128];
} Quenix_ChannelTable;

typedef struct Quenix_StreamRequest {
    int32_t channel;
    int32_t stream;
    uint8_t reserved[128];
} Quenix_StreamRequest;

/* Commands of Quenix_Ptz. The moves (up to the right-down diagonal), the
 * lens and the auxiliary switch start with stop 0 and end with stop 1, the
 * first value the speed; the preset commands take the preset number as the
 * first value. Codes the library does not name here (the device's scans and
 * cruises, 20 and above) go to the device as they are. */
enum {
    QUENIX_PTZ_UP = 0,
    QUENIX_PTZ_DOWN = 1,
    QUENIX_PTZ_LEFT = 2,
    QUENIX_PTZ_RIGHT = 3,
    QUENIX_PTZ_LEFT_UP = 4,
    QUENIX_PTZ_LEFT_DOWN = 5,
    QUENIX_PTZ_RIGHT_UP = 6,
    QUENIX_PTZ_RIGHT_DOWN = 7,
    QUENIX_PTZ_ZOOM_IN = 8,
    QUENIX_PTZ_ZOOM_OUT = 9,
    QUENIX_PTZ_FOCUS_FAR = 10,
    QUENIX_PTZ_FOCUS_NEAR = 11,
    QUENIX_PTZ_IRIS_OPEN = 12,
    QUENIX_PTZ_IRIS_CLOSE = 13,
    QUENIX_PTZ_AUX_ON = 14,
    QUENIX_PTZ_AUX_OFF = 15,
    QUENIX_PTZ_PRESET_SET = 16,
    QUENIX_PTZ_PRESET_REMOVE = 17,
    QUENIX_PTZ_PRESET_GOTO = 19
};

typedef struct Quenix_PtzRequest {
    int32_t command;
    int32_t value1;
    int32_t value2;
    int32_t reserved[2];
} Quenix_PtzRequest;

/* Clock (60 bytes): UTC year, month, day, 0, hour, minute, second; the zone
 * as minutes to add to local time to get UTC at 28. */
typedef struct Quenix_Clock {
    int32_t year, month, day, wday, hour, minute, second;
    int32_t zoneMinutes;
    int32_t reserved[7];
} Quenix_Clock;

/* A device found on the local network (720 bytes). */
typedef struct Quenix_FoundDevice {
    char serial[32];
    uint8_t reserved1[96];
    int32_t kind; /* byte 128 */
    uint8_t reserved2[64];
    char name[64];      /* byte 196 */
    uint8_t reserved3[64];
    char ip[32];        /* byte 324 */
    char mask[32];      /* byte 356 */
    char gateway[32];   /* byte 388 */
    char mac[32];       /* byte 420 */
    uint8_t reserved4[128];
    int32_t port;       /* byte 580 */
    int32_t httpPort;   /* byte 584 */
    int32_t rtspPort;   /* byte 588 */
    uint8_t reserved5[128];
} Quenix_FoundDevice;

/* Frame information handed to the stream function: word 0 the frame kind
 * (1 video), words 12 and 13 the frame rate as a fraction. */
typedef struct Quenix_FrameInfo {
    int32_t words[16];
} Quenix_FrameInfo;

/* Event topics of the event function. */
enum {
    QUENIX_EVENT_MOTION = 1,        /* a video source's motion alarm */
    QUENIX_EVENT_DIGITAL_INPUT = 2, /* a digital input's logical state */
    QUENIX_EVENT_SIGNAL_LOSS = 3,   /* a video source lost its signal */
    QUENIX_EVENT_TAMPER = 4         /* a video source was covered */
};

/* One event (24 bytes): its topic, the source (the video channel, or the
 * input of a digital input), 1 while the state holds and 0 when it ends, and
 * when it happened, in UTC seconds since 1970. */
typedef struct Quenix_Event {
    int32_t topic;
    int32_t source;
    int32_t state;
    int32_t reserved;
    int64_t utcTime;
} Quenix_Event;

typedef int (*Quenix_EventFn)(int32_t login, const Quenix_Event* event, void* user);
typedef int (*Quenix_DisconnectFn)(int32_t login, int32_t a, int32_t b, void* user);
typedef int (*Quenix_StreamFn)(int32_t handle, const Quenix_FrameInfo* info, const uint8_t* data, int32_t size,
                               void* user);

int Quenix_Init(Quenix_DisconnectFn fn, void* user);
void Quenix_Release(void);
int Quenix_SetConnectTimeout(int32_t ms, int32_t value);
/* Login handle (> 0), or 0 with *error set. */
int32_t Quenix_Login(const char* ip, int32_t port, const char* user, const char* password, int32_t a, int32_t b,
                     int32_t c, int32_t* error);
int Quenix_Logout(int32_t login);
/* Fills the 456-byte information block; non-zero when done. */
int Quenix_GetDeviceInfo(int32_t login, int32_t command, int32_t channel, void* block, int32_t size,
                         int32_t* length);
/* Reads a configuration block; writes at most size bytes. */
int Quenix_GetConfig(int32_t login, int32_t command, int32_t channel, void* block, int32_t size, int32_t* length);
int32_t Quenix_StartStream(int32_t login, Quenix_StreamRequest request, Quenix_StreamFn fn, void* user);
int Quenix_StopStream(int32_t handle);
/* > 0 when the device did it; 0 when it refused (a preset it does not
 * hold to go to, a channel without PTZ) or did not answer. */
int Quenix_Ptz(int32_t login, int32_t channel, Quenix_PtzRequest request, uint8_t stop);
/* Fills at most capacity records; *found receives the number filled. */
int Quenix_Search(Quenix_FoundDevice* buffer, int32_t capacity, int32_t* found, int32_t timeoutMs);
/* >= 0 when done. */
int Quenix_Command(int32_t login, int32_t command, const void* data, int32_t length);
/* The function of the events of every login whose alarm channel is open
 * (Quenix_OpenAlarm); null stops them. Events of other topics are not
 * passed on. */
int Quenix_SetEventCallback(Quenix_EventFn fn, void* user);
int Quenix_OpenAlarm(int32_t login);
int Quenix_CloseAlarm(int32_t login);

#ifdef __cplusplus
}
#endif

#endif
