/*
 * TamberClient: the exported C interface of the core library.
 *
 * Every export is a plain C function; records cross the interface by value in
 * buffers that the caller owns; devices, channels and windows are integers.
 * Work that ends after a call has returned is reported through the one event
 * callback given to Tamber_Client_Init.
 */
#ifndef TAMBER_CLIENT_H
#define TAMBER_CLIENT_H

#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
#define TAMBER_EXTERN_C extern "C"
#else
#define TAMBER_EXTERN_C
#endif

#define TAMBER_API TAMBER_EXTERN_C __attribute__((visibility("default")))

/* ------------------------------------------------------------------------- */
/* Results of the exports                                                    */
/* ------------------------------------------------------------------------- */

enum TamberClientError {
    TAMBER_OK = 1,                 /* success (some exports return a count or an id) */
    TAMBER_FAILED = 0,             /* failed or not found */
    TAMBER_ERR_PARAM = -1,         /* invalid parameter */
    TAMBER_ERR_NOT_FOUND = -2,     /* device, record or entry not found */
    TAMBER_ERR_OFFLINE = -3,       /* device not logged in */
    TAMBER_ERR_TIMEOUT = -4,       /* time-out */
    TAMBER_ERR_CONNECT = -5,       /* connection error (server) */
    TAMBER_ERR_NO_GROUP = -6,      /* group does not exist */
    TAMBER_ERR_PASSWORD = -7,      /* wrong password */
    TAMBER_ERR_NO_USER = -8,       /* user does not exist */
    TAMBER_ERR_NO_RIGHT = -15,     /* no right (GUI texts only) */
    TAMBER_ERR_NAME_EXISTS = -12,  /* device name exists */
    TAMBER_ERR_NOT_PLAYING = -23,  /* window is not playing */
    TAMBER_ERR_NOT_SUPPORTED = -25,/* not supported for the device or the build */
    TAMBER_ERR_USER_LOCKED = -27,  /* user locked (GUI texts only) */
    TAMBER_ERR_BLACKLIST = -28,    /* in black list (GUI texts only) */
    TAMBER_ERR_VIEW_EXISTS = -33,  /* view name exists */
    TAMBER_ERR_NO_WINDOW = -37,    /* no such window */
    TAMBER_ERR_USER_EXISTS = -38,  /* user exists */
    TAMBER_ERR_REBOOT_OR_LIMIT = -100 /* saved, takes effect after a device reboot;
                                         when adding a device: 1000 devices reached */
};

/* ------------------------------------------------------------------------- */
/* Event callback                                                            */
/* ------------------------------------------------------------------------- */

/*
 * Called on the core library's threads (dispatcher, worker modules, tour
 * thread, data loader, SDK threads) and, for events that an export causes
 * directly, on the caller's thread. Calls may overlap. A pointer parameter
 * points into memory that is valid only during the call: copy what you need
 * before returning. The result is not read.
 */
typedef int (*ClientEventCallback)(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4,
                                   intptr_t p5, intptr_t p6, intptr_t user);

/* Position callback of playbacks and downloads; a position of -1 marks the end. */
typedef int (*PlaybackPosCallback)(intptr_t a, intptr_t position, intptr_t b, intptr_t reserved, intptr_t user);

enum ClientEventCategory {
    TAMBER_CAT_DEVICE = 1,  /* device events */
    TAMBER_CAT_LIVE = 2,    /* live video of a device channel */
    TAMBER_CAT_WINDOW = 3,  /* windows, media, playback, downloads, tours, data */
    TAMBER_CAT_CONFIG = 4,  /* configuration and firmware upgrade */
    TAMBER_CAT_TIP = 7,     /* text tip */
    TAMBER_CAT_ALARM = 8    /* device alarm; the code is the alarm type */
};

/* Category 1: p1 is the device id. */
enum ClientDeviceEvent {
    TAMBER_DEV_EDITED = 1,          /* record changed by an edit export; p3 1 */
    TAMBER_DEV_LOGIN_RESULT = 3,    /* login attempt ended; p3 the login result */
    TAMBER_DEV_CONNECTION_LOST = 4, /* connection lost */
    TAMBER_DEV_TALK_STARTED = 5,
    TAMBER_DEV_TALK_STOPPED = 6,
    TAMBER_DEV_REBOOT_RESULT = 7,   /* p3 result */
    TAMBER_DEV_CONTROL_RESULT = 8,  /* p3 result */
    TAMBER_DEV_TIME_SYNC_RESULT = 9,/* p3 result */
    TAMBER_DEV_LOG_PAGE = 10,       /* p3 count, p4 Tamber_LogInfo* */
    TAMBER_DEV_LOG_RESULT = 11,     /* p2, p3 words 4 and 5, p4 text */
    TAMBER_DEV_RECORD_FOUND = 12,   /* p3 >= 0: p4 Tamber_RecordInfo*; p3 < 0: failure, p2 query id */
    TAMBER_DEV_RECORD_STARTED = 13, /* p2 channel, p3 window */
    TAMBER_DEV_RECORD_STOPPED = 14  /* p2 channel, p3 -1 */
};

/* Category 2: p1 device id, p2 channel. */
enum ClientLiveEvent {
    TAMBER_LIVE_OPEN_RESULT = 0,    /* p3 stream type, p6 0 opened / -1 failed */
    TAMBER_LIVE_CLOSED = 1,         /* p3 window */
    TAMBER_LIVE_CLOSED_LOST = 3     /* p3 window, p6 stream type; reopened when the device is back */
};

/* Category 3. */
enum ClientWindowEvent {
    TAMBER_WND_OPENED = 0,          /* p1 device, p2 channel, p3 window, p6 open result */
    TAMBER_WND_CLOSED = 1,          /* p1 device, p2 channel, p3 window */
    TAMBER_WND_SNAPSHOT = 2,        /* p4 picture path */
    TAMBER_WND_RECORD_STATE = 3,    /* p4 1 started, 0 stopped */
    TAMBER_WND_RECORD_STOPPED = 4,  /* p4 result */
    TAMBER_WND_PICTURE_SIZE = 7,    /* p1 window, p2 width, p3 height */
    TAMBER_WND_PLAY_OPENED = 8,
    TAMBER_WND_PLAY_CLOSED = 9,
    TAMBER_WND_DOWNLOAD_FILE_PROGRESS = 10, /* p3 task id, p4 p5 texts, p6 progress (1000 = done) */
    TAMBER_WND_DOWNLOAD_TIME_PROGRESS = 11, /* as 10 */
    TAMBER_WND_DOWNLOAD_FILE_ENDED = 12,    /* p3 -1 replaced / -2 stopped, p4 file record */
    TAMBER_WND_DOWNLOAD_TIME_ENDED = 13,    /* p3 -1, p4 position */
    TAMBER_WND_PLAY_PAUSED = 14,    /* p3 1 paused, 0 resumed */
    TAMBER_WND_PLAY_STATE = 15,     /* p3 0 started, 1 stopped; p5 window; p6 1 device, 0 local */
    TAMBER_WND_PLAY_SPEED = 16,     /* p3 speed code; p6 1 device, 0 local */
    TAMBER_WND_TOUR_SWITCHED = 17,  /* p3 window mode */
    TAMBER_WND_PTZ_LOG = 18,
    TAMBER_WND_SOUND_LOG = 19,
    TAMBER_WND_COLOR_LOG = 20,
    TAMBER_WND_USER_DATA_LOADED = 21, /* p1 p2 p3 -1 */
    TAMBER_WND_VIEW_REMOVED = 22    /* p4 removed view project */
};

/* Category 4: p1 device id. */
enum ClientConfigEvent {
    TAMBER_CFG_READ = 0,            /* p2 channel, p3 type, p4 block, p5 size, p6 result */
    TAMBER_CFG_SAVED = 1,           /* p2 channel, p3 type, p4 result */
    TAMBER_CFG_BITRATE = 2,         /* p4 result block, p6 0 or 1 */
    TAMBER_CFG_COMPUTED = 3,        /* p4 result block, p6 result */
    TAMBER_CFG_CHANNEL_NAMES = 4,   /* p3 value, p4 names */
    TAMBER_CFG_FISHEYE = 5,
    TAMBER_CFG_UPGRADE_PROGRESS = 6 /* p2 stage, p3..p6 progress values */
};

/* Category 7: p4 text. */
enum ClientTipEvent {
    TAMBER_TIP_TEXT = 0
};

/* ------------------------------------------------------------------------- */
/* Start, stop and capabilities                                              */
/* ------------------------------------------------------------------------- */

/* Keeps the callback and user value (a second call replaces both) and brings
 * the request bus up once. Returns 0. */
TAMBER_API int Tamber_Client_Init(int reserved, ClientEventCallback callback, intptr_t user, int clientMode);
/* Clears the callback, stops every thread of the library and destroys its
 * objects. Returns 0, also without a previous Init. */
TAMBER_API int Tamber_Client_UnInit(void);
/* Bit mask of supported device makers: 143. */
TAMBER_API int Tamber_Client_GetVendorCap(void);
/* Bit mask of platform features: 3. */
TAMBER_API int Tamber_Client_GetPlatformCap(void);
/* Stores a further callback (type 0 or 1) and a shared user value; 1. */
TAMBER_API int Tamber_Client_RegisterAllCallback(int type, void* function, intptr_t user);

/* ------------------------------------------------------------------------- */
/* Private stream header writers                                             */
/* ------------------------------------------------------------------------- */

/* One media frame to be written with the devices' private stream header. */
typedef struct Tamber_PrivateFrame {
    int32_t reserved0;
    const unsigned char* data; /* the frame's bytes */
    int32_t reserved1;
    int32_t year;   /* full year, 2000 or later */
    int32_t month;  /* 1-12 */
    int32_t day;    /* 1-31 */
    int32_t hour;   /* 0-23 */
    int32_t minute; /* 0-59 */
    int32_t second; /* 0-59 */
    int32_t reserved2[2];
    int32_t frameRate; /* frames per second, below 256 */
    uint16_t width;
    uint16_t height;
} Tamber_PrivateFrame;

enum Tamber_PrivateFrameType {
    TAMBER_FRAME_KEY = 0,   /* 16-byte header 00 00 01 FC */
    TAMBER_FRAME_PRED = 1,  /* 8-byte header 00 00 01 FD */
    TAMBER_FRAME_AUDIO = 2  /* 8-byte header 00 00 01 FA 0E 02 */
};

/* Appends the header for the frame type (none for other types) and the
 * frame's bytes to an open stream. 1; -2 for a null stream; -1 for a null
 * frame. */
TAMBER_API int AddPrivateHead(const Tamber_PrivateFrame* frame, int type, int length, FILE* out);
/* The same into a buffer, which must hold the header (16 bytes for a key
 * frame, else 8) and the frame. 1; -2 for a null buffer; -1 for a null frame. */
TAMBER_API int AddPrivateHead1(const Tamber_PrivateFrame* frame, unsigned char* out, int type, int length);

#endif /* TAMBER_CLIENT_H */
