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

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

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
    TAMBER_ERR_DEVICE_EXISTS = -13,/* the device is added already (same address and port, or same serial) */
    TAMBER_ERR_NOT_PLAYING = -23,  /* window is not playing */
    TAMBER_ERR_NOT_SUPPORTED = -25,/* not supported for the device or the build */
    TAMBER_ERR_USER_LOCKED = -27,  /* user locked (GUI texts only) */
    TAMBER_ERR_BLACKLIST = -28,    /* in black list (GUI texts only) */
    TAMBER_ERR_VIEW_EXISTS = -33,  /* view name exists */
    TAMBER_ERR_NO_WINDOW = -37,    /* no such window */
    TAMBER_ERR_USER_EXISTS = -38,  /* user exists */
    TAMBER_ERR_FOLDER = -40,       /* no file could be made in the folder (download folder missing or
                                      not writable) */
    TAMBER_ERR_REBOOT_OR_LIMIT = -100, /* saved, takes effect after a device reboot;
                                         when adding a device: 1000 devices reached */
    /* The device's refusals of the account commands (configuration types 51
     * to 57, event (4, 1)); nothing changed on the device. */
    TAMBER_ERR_ACCOUNT_USER_EXISTS = -1006,   /* a user of that name exists */
    TAMBER_ERR_ACCOUNT_GROUP_EXISTS = -1007,  /* a group of that name exists */
    TAMBER_ERR_ACCOUNT_NO_USER = -1008,       /* no user of that name */
    TAMBER_ERR_ACCOUNT_PASSWORD = -1009,      /* wrong old password */
    TAMBER_ERR_ACCOUNT_NO_GROUP = -1010,      /* no group of that name */
    TAMBER_ERR_ACCOUNT_RESERVED = -1011,      /* the account cannot be deleted */
    TAMBER_ERR_ACCOUNT_GROUP_IN_USE = -1013   /* the group still has users */
};

/* ------------------------------------------------------------------------- */
/* Records                                                                   */
/* ------------------------------------------------------------------------- */
/* Fixed layouts: integers are 32-bit little-endian, texts NUL-terminated
 * character arrays in the local 8-bit code page (UTF-8 here). */

/* A device of the logged-in account (420 bytes). */
typedef struct Tamber_DeviceInfo {
    int32_t ID;             /* device id */
    int32_t GroupID;        /* group id; 0 is the "Default Group" */
    char Name[64];          /* unique among the devices */
    char Address[64];       /* address or domain name for login by address */
    char UserName[64];      /* device login user; "admin" by default */
    char Password[64];      /* device login password (clear in memory) */
    char MAC[32];           /* MAC address text from the local search */
    char CloudID[64];       /* cloud serial number, or UUID for login by UUID */
    int32_t Port;           /* TCP port; 34567 by default */
    int32_t AnalogChan;     /* analog channels, as the device reports */
    int32_t DigitalChan;    /* digital (IP) channels */
    int32_t AlarmInputChan; /* alarm inputs */
    int32_t AlarmChan;      /* alarm outputs */
    int32_t LoginResult;    /* 1 last login succeeded, else the error code */
    int32_t LoginType;      /* 0 address, 2 cloud serial, 4 UUID */
    int32_t LoginHandle;    /* SDK login handle while logged in, else 0 */
    int32_t DeviceType;     /* 2 single-channel IP camera, else a recorder */
    int32_t Vendor;         /* 0 own, 1 ONVIF, 2 Hikvision, 3 Dahua, 5 JC */
    int32_t LoginMode;      /* 0 in every stored record */
    int32_t Reserved;       /* 1 on devices of a cloud account's login */
    int32_t UpgradeHandle;  /* SDK handle of a running firmware upgrade */
    int32_t RefCount;       /* holders of a cached record; 1 the cache alone */
    uint8_t Removed;        /* set once the record left the device cache */
    uint8_t Padding[3];
} Tamber_DeviceInfo;

/* A device group (68 bytes). */
typedef struct Tamber_DeviceGroupInfo {
    int32_t ID;     /* group id; 0 is the "Default Group" */
    char Name[64];  /* unique among the groups */
} Tamber_DeviceGroupInfo;

/* A local user of the client (144 bytes). */
typedef struct Tamber_UserInfo {
    int32_t ID;          /* row id in users.db */
    char Name[64];
    char Password[64];   /* clear in memory; enciphered in users.db */
    int32_t AccountType; /* 0 local account, 1 cloud account */
    int32_t Type;        /* 0 built-in administrator, 1 added user */
    int32_t Right;       /* rights mask: bit n grants right n */
} Tamber_UserInfo;

/* A device found by a search on the local network (264 bytes). */
typedef struct Tamber_LanDeviceInfo {
    char HostName[64];
    char IPAddress[16];
    char SubMask[16];
    char Gateway[16];
    char SerialNo[64];      /* cloud serial number */
    char MAC[32];
    int32_t TCPPort;        /* login port; 34567 by default */
    int32_t OtherPorts[6];  /* further numbers from the answer. The maker's own search (SearchVendor 0):
                               [0] UDP port, [1] HTTP port, [2] SSL port, [3] highest bit rate,
                               [4] unused (0), [5] the device's kind as it reports it (its DeviceType
                               code, as in Tamber_DeviceInfo). ONVIF (SearchVendor 1): [0] HTTP port,
                               [1] RTSP port, the rest 0 (the kind is in OnvifValue). */
    int32_t ExtraValue;     /* own search: the device's channel count */
    uint8_t Flag;           /* own search: 1 when the device takes its address by DHCP */
    uint8_t Padding[3];
    int32_t SearchVendor;   /* 0 own search, 1 ONVIF, 3 Dahua */
    int32_t OnvifValue;     /* ONVIF search: the device's kind from its answer; 0 otherwise */
    int32_t Unused[3];
} Tamber_LanDeviceInfo;


/* A log record (376 bytes): a device's own log entry (event (1, 10)) or a
 * client log. Texts are NUL-terminated within their fields. */
typedef struct Tamber_LogInfo {
    int32_t LogType;      /* device logs: 0 read from the device, 1 a page shown again; client logs: type */
    int32_t SubLogType;   /* device logs: category 1 system, 2 configuration, 3 storage, 4 alarm events,
                             5 recording, 6 accounts, 7 files, 8 other */
    int32_t Year;
    int32_t Month;        /* 1-12 */
    int32_t Day;
    int32_t Reserved1;
    int32_t Hour;
    int32_t Minute;
    int32_t Second;
    int32_t LogID;        /* a page shown again: the page's number of entries */
    int32_t DeviceID;
    int32_t ChannelID;    /* client logs */
    char DeviceName[68];  /* device logs: the object of the entry; client logs: the device's name */
    char Info[256];       /* the entry's text or key word */
    int32_t Status;       /* device logs: the sub-code within the category */
} Tamber_LogInfo;

#ifdef __cplusplus
#define TAMBER_STATIC_ASSERT static_assert
#else
#define TAMBER_STATIC_ASSERT _Static_assert
#endif
TAMBER_STATIC_ASSERT(sizeof(Tamber_DeviceInfo) == 420, "Tamber_DeviceInfo is 420 bytes");
TAMBER_STATIC_ASSERT(offsetof(Tamber_DeviceInfo, UserName) == 136, "UserName at 136");
TAMBER_STATIC_ASSERT(offsetof(Tamber_DeviceInfo, MAC) == 264, "MAC at 264");
TAMBER_STATIC_ASSERT(offsetof(Tamber_DeviceInfo, Port) == 360, "Port at 360");
TAMBER_STATIC_ASSERT(offsetof(Tamber_DeviceInfo, DeviceType) == 392, "DeviceType at 392");
TAMBER_STATIC_ASSERT(offsetof(Tamber_DeviceInfo, RefCount) == 412, "RefCount at 412");
TAMBER_STATIC_ASSERT(offsetof(Tamber_DeviceInfo, Removed) == 416, "Removed at 416");
TAMBER_STATIC_ASSERT(sizeof(Tamber_DeviceGroupInfo) == 68, "Tamber_DeviceGroupInfo is 68 bytes");
TAMBER_STATIC_ASSERT(sizeof(Tamber_UserInfo) == 144, "Tamber_UserInfo is 144 bytes");
TAMBER_STATIC_ASSERT(offsetof(Tamber_UserInfo, AccountType) == 132, "AccountType at 132");
TAMBER_STATIC_ASSERT(sizeof(Tamber_LanDeviceInfo) == 264, "Tamber_LanDeviceInfo is 264 bytes");
TAMBER_STATIC_ASSERT(offsetof(Tamber_LanDeviceInfo, TCPPort) == 208, "TCPPort at 208");
TAMBER_STATIC_ASSERT(offsetof(Tamber_LanDeviceInfo, Flag) == 240, "Flag at 240");
TAMBER_STATIC_ASSERT(offsetof(Tamber_LanDeviceInfo, SearchVendor) == 244, "SearchVendor at 244");
TAMBER_STATIC_ASSERT(sizeof(Tamber_LogInfo) == 376, "Tamber_LogInfo is 376 bytes");
TAMBER_STATIC_ASSERT(offsetof(Tamber_LogInfo, DeviceName) == 48, "DeviceName at 48");
TAMBER_STATIC_ASSERT(offsetof(Tamber_LogInfo, Info) == 116, "Info at 116");
TAMBER_STATIC_ASSERT(offsetof(Tamber_LogInfo, Status) == 372, "Status at 372");

/* The default device record: all zero but UserName "admin", Port 34567,
 * DeviceType 2 and RefCount 1. */
static inline void Tamber_DeviceInfo_SetDefault(Tamber_DeviceInfo* d)
{
    memset(d, 0, sizeof *d);
    memcpy(d->UserName, "admin", 6);
    d->Port = 34567;
    d->DeviceType = 2;
    d->RefCount = 1;
}

/* The default search record: all zero but TCPPort 34567. */
static inline void Tamber_LanDeviceInfo_SetDefault(Tamber_LanDeviceInfo* d)
{
    memset(d, 0, sizeof *d);
    d->TCPPort = 34567;
}

/* Default member values in C++; plain fields in C (use the _SetDefault helpers). */
#ifdef __cplusplus
#define TAMBER_DEFAULT(v) = v
#else
#define TAMBER_DEFAULT(v)
#endif

/* One window of a tour or view project (16 bytes). */
typedef struct Tamber_ProjectWindow {
    uint8_t isValid;     /* 0 empty; non-zero shows the channel below */
    uint8_t Reserved[3];
    int32_t DeviceID;
    int32_t Channel;     /* 0-based */
    int32_t Stream;      /* 0 main stream, 1 sub stream */
} Tamber_ProjectWindow;

/* A step of a tour: a split, a stay time and up to 64 windows. */
typedef struct Tamber_TourProjectLayout {
    int32_t TourIndex;   /* the key, given by the store when appended */
    char Name[64];
    int32_t StayTime;    /* seconds on screen */
    Tamber_ProjectWindow Windows[64];
    int32_t WindowMode;  /* number of windows of the split */
} Tamber_TourProjectLayout;

/* A saved view: a split and the channels of up to 64 windows. */
typedef struct Tamber_ViewProjectLayout {
    int32_t ProjectID;   /* the key, given by the store when created */
    char Name[64];       /* unique among the user's views */
    int32_t Reserved;
    int32_t WindowMode;
    Tamber_ProjectWindow Windows[64];
} Tamber_ViewProjectLayout;

/* A tour or view project (1100 bytes): the same block read as either layout. */
typedef union Tamber_ProjectInfo {
    Tamber_TourProjectLayout Tour;
    Tamber_ViewProjectLayout View;
    uint8_t Bytes[1100];
} Tamber_ProjectInfo;

/* The local record plan of one live window (24 bytes). Begin and End are
 * seconds of the day, End included; 0 and 0 mean the whole day. */
typedef struct RecordPlanInfo {
    int32_t Wnd TAMBER_DEFAULT(0);        /* live window 0-255 */
    uint8_t Enable TAMBER_DEFAULT(0);
    uint8_t Reserved TAMBER_DEFAULT(0);
    int16_t DaysOfWeek TAMBER_DEFAULT(1); /* kept with the plan, not used by the check */
    int32_t Begin TAMBER_DEFAULT(0);
    int32_t End TAMBER_DEFAULT(86399);
    uint8_t bDaysWeek TAMBER_DEFAULT(0);  /* every day; the day flags are ignored */
    uint8_t bMon TAMBER_DEFAULT(0);
    uint8_t bTue TAMBER_DEFAULT(0);
    uint8_t bWedn TAMBER_DEFAULT(0);
    uint8_t bThur TAMBER_DEFAULT(0);
    uint8_t bFri TAMBER_DEFAULT(0);
    uint8_t bSat TAMBER_DEFAULT(0);
    uint8_t bSun TAMBER_DEFAULT(0);
} RecordPlanInfo;

TAMBER_STATIC_ASSERT(sizeof(Tamber_ProjectWindow) == 16, "Tamber_ProjectWindow is 16 bytes");
TAMBER_STATIC_ASSERT(sizeof(Tamber_ProjectInfo) == 1100, "Tamber_ProjectInfo is 1100 bytes");
TAMBER_STATIC_ASSERT(sizeof(Tamber_TourProjectLayout) == 1100, "tour layout is 1100 bytes");
TAMBER_STATIC_ASSERT(offsetof(Tamber_TourProjectLayout, StayTime) == 68, "StayTime at 68");
TAMBER_STATIC_ASSERT(offsetof(Tamber_TourProjectLayout, Windows) == 72, "tour windows at 72");
TAMBER_STATIC_ASSERT(offsetof(Tamber_TourProjectLayout, WindowMode) == 1096, "tour WindowMode at 1096");
TAMBER_STATIC_ASSERT(sizeof(Tamber_ViewProjectLayout) == 1100, "view layout is 1100 bytes");
TAMBER_STATIC_ASSERT(offsetof(Tamber_ViewProjectLayout, WindowMode) == 72, "view WindowMode at 72");
TAMBER_STATIC_ASSERT(offsetof(Tamber_ViewProjectLayout, Windows) == 76, "view windows at 76");
TAMBER_STATIC_ASSERT(sizeof(RecordPlanInfo) == 24, "RecordPlanInfo is 24 bytes");
TAMBER_STATIC_ASSERT(offsetof(RecordPlanInfo, DaysOfWeek) == 6, "DaysOfWeek at 6");
TAMBER_STATIC_ASSERT(offsetof(RecordPlanInfo, Begin) == 8, "Begin at 8");
TAMBER_STATIC_ASSERT(offsetof(RecordPlanInfo, bDaysWeek) == 16, "bDaysWeek at 16");
TAMBER_STATIC_ASSERT(offsetof(RecordPlanInfo, bSun) == 23, "bSun at 23");

/* The default plan: window 0, off, DaysOfWeek 1, 0 to 86399, no day flags. */
static inline void RecordPlanInfo_SetDefault(RecordPlanInfo* p)
{
#ifdef __cplusplus
    *p = RecordPlanInfo();
#else
    memset(p, 0, sizeof *p);
    p->DaysOfWeek = 1;
    p->End = 86399;
#endif
}

/* An entry of the shared local record plan (452 bytes): one device channel.
 * The device fields are copies of the device's own record. */
typedef struct RecordPlanDeviceInfo {
    int32_t ID;            /* entry number 1-36 */
    int32_t DeviceID;      /* -1 in an entry without a channel */
    char Name[64];
    char Address[64];
    int32_t Port;
    char CloudID[64];
    char MAC[32];
    char UserName[64];
    char Password[64];     /* clear here; enciphered in recordplan.db */
    int32_t RecordChannel; /* -1 in an entry without a channel */
    char ChannelName[64];
    int32_t DeviceType;
    int32_t LoginType;
    int32_t VendorType;
    int32_t RecordLen;
    int32_t AlarmRecordLen;
} RecordPlanDeviceInfo;

/* One week day of a channel's schedule: six periods (seconds of the day). */
typedef struct RecordPlanDayInfo {
    int32_t PeriodNum;
    struct {
        int32_t RecordType; /* bits: 1 alarm, 2 motion detection, 4 normal */
        int32_t StartTime;
        int32_t EndTime;
    } Periods[6];
} RecordPlanDayInfo;

/* The week schedule of a device channel (540 bytes); day 0 is Sunday. */
typedef struct RecordPlanTimeInfo {
    int32_t DeviceID;
    int32_t Channel;
    RecordPlanDayInfo Days[7];
} RecordPlanTimeInfo;

TAMBER_STATIC_ASSERT(sizeof(RecordPlanDeviceInfo) == 452, "RecordPlanDeviceInfo is 452 bytes");
TAMBER_STATIC_ASSERT(offsetof(RecordPlanDeviceInfo, Port) == 136, "Port at 136");
TAMBER_STATIC_ASSERT(offsetof(RecordPlanDeviceInfo, UserName) == 236, "UserName at 236");
TAMBER_STATIC_ASSERT(offsetof(RecordPlanDeviceInfo, RecordChannel) == 364, "RecordChannel at 364");
TAMBER_STATIC_ASSERT(offsetof(RecordPlanDeviceInfo, DeviceType) == 432, "DeviceType at 432");
TAMBER_STATIC_ASSERT(offsetof(RecordPlanDeviceInfo, AlarmRecordLen) == 448, "AlarmRecordLen at 448");
TAMBER_STATIC_ASSERT(sizeof(RecordPlanDayInfo) == 76, "a day block is 76 bytes");
TAMBER_STATIC_ASSERT(sizeof(RecordPlanTimeInfo) == 540, "RecordPlanTimeInfo is 540 bytes");

/* A point of a detected face. */
typedef struct Tamber_Pointf {
    float x;
    float y;
} Tamber_Pointf;

/* One detected face (4764 bytes): rectangle, pose, attributes, landmarks. */
typedef struct Tamber_AIFaceInfo_CV_Face {
    int32_t CV_Rect_left;
    int32_t CV_Rect_top;
    int32_t CV_Rect_right;   /* exclusive */
    int32_t CV_Rect_bottom;  /* exclusive */
    float CV_Rect_score;
    int32_t points_count;
    int32_t yaw;
    int32_t pitch;
    int32_t roll;
    int32_t eye_dist;
    int32_t FaceID;
    int32_t CV_Attribute_glasses;
    int32_t CV_Attribute_male;
    int32_t CV_Attribute_smiling;
    int32_t CV_Attribute_hat;
    int32_t CV_Attribute_age;
    int32_t CV_Attribute_glasses_count;
    int32_t CV_Attribute_male_count;
    Tamber_Pointf points_array[6];       /* key points */
    Tamber_Pointf points_wholearray[68]; /* outline points */
    float score;
    uint8_t Further[4096];               /* further data of the detector, carried along */
} Tamber_AIFaceInfo_CV_Face;

TAMBER_STATIC_ASSERT(sizeof(Tamber_AIFaceInfo_CV_Face) == 4764, "Tamber_AIFaceInfo_CV_Face is 4764 bytes");
TAMBER_STATIC_ASSERT(offsetof(Tamber_AIFaceInfo_CV_Face, CV_Attribute_glasses) == 44, "glasses at 44");
TAMBER_STATIC_ASSERT(offsetof(Tamber_AIFaceInfo_CV_Face, points_array) == 72, "points at 72");
TAMBER_STATIC_ASSERT(offsetof(Tamber_AIFaceInfo_CV_Face, score) == 664, "score at 664");

#ifdef __cplusplus
#include <list>
#include <string>

/* Local recording settings. Disks is a list of the standard library, so both
 * sides of the interface must be built with the same one. */
struct Tamber_RecordSettings {
    int32_t LeaveSpace = 5000;   /* MB to keep free on every record disk */
    int32_t PackageTime = 0;     /* minutes per plan recording file; 0 or less: 30 */
    uint8_t IsCover = 0;         /* overwrite the oldest recordings when space runs short */
    uint8_t Reserved[3] = {0, 0, 0};
    std::list<std::string> Disks; /* record disks: folder paths */
};

/* How the client reacts to one alarm type of a channel. */
struct AlarmSettingEntry {
    int32_t Type = 0;            /* alarm type 0-6: the entry's position */
    uint8_t Enable = 0;
    uint8_t Sound = 1;
    uint8_t MaxWnd = 0;
    uint8_t Reserved = 0;
    std::string SoundFile;       /* sound file path */
};

/* The alarm settings of one device channel: seven entries, types 0 to 6. */
struct AlarmSettings {
    enum { kTypes = 7 };
    int32_t DevID = 0;
    int32_t Channel = 0;
    AlarmSettingEntry Entries[kTypes];
    AlarmSettings()
    {
        for (int i = 0; i < kTypes; ++i)
            Entries[i].Type = i;
    }
};
#endif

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

/* Position callback of a playback, called about once a second from the core
 * library's progress thread: the window, the position in per mille of the
 * file (-1 when the playback or one of its files has ended), the time shown
 * (seconds since 1970) and the caller's user value. */
typedef void (*PlaybackPosCallback)(int window, int position, int64_t currentTime, intptr_t user);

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
    TAMBER_DEV_LOGIN_RESULT = 3,    /* login attempt ended; p3 1 logged in, else the failure (a negative
                                       result code) */
    TAMBER_DEV_CONNECTION_LOST = 4, /* connection lost; sent after (2, 3) and (3, 1) of its windows */
    TAMBER_DEV_TALK_STARTED = 5,    /* two-way talk started */
    TAMBER_DEV_TALK_STOPPED = 6,    /* a running two-way talk stopped */
    TAMBER_DEV_REBOOT_RESULT = 7,   /* p3 result */
    TAMBER_DEV_CONTROL_RESULT = 8,  /* two-way talk could not start: p3 the failure (-1 unknown device,
                                       -3 the device refused it) */
    TAMBER_DEV_TIME_SYNC_RESULT = 9,/* p3 1 set, 0 failed, -25 the device takes no clock setting; p4 what
                                       set it (TAMBER_TIME_SYNC_ codes) */
    TAMBER_DEV_LOG_PAGE = 10,       /* one device log entry: p3 the page's number of entries, p4
                                       Tamber_LogInfo* (an empty page: one zeroed record, p3 0) */
    TAMBER_DEV_LOG_RESULT = 11,     /* page state: p2 1 a previous page exists, p3 1 a next page exists */
    TAMBER_DEV_RECORD_FOUND = 12,   /* a record query on a device: p3 >= 0: one recording found, p2 0,
                                       p4 Tamber_RecordInfo*; p3 < 0: the query failed or found nothing,
                                       p2 the channel, p4 0 */
    TAMBER_DEV_RECORD_STARTED = 13, /* a local recording started: p2 channel, p3 window, p4 its kind
                                       (TAMBER_LOCAL_RECORD_ codes). Once per recording, however many
                                       files it is cut into */
    TAMBER_DEV_RECORD_STOPPED = 14, /* that recording ended: p2 channel, p3 -1, p4 its kind, p5 why
                                       (TAMBER_RECORD_ codes: 0 as asked; TAMBER_RECORD_NO_ROOM, TAMBER_RECORD_NO_DISK
                                       the record disks could take no more) */
    TAMBER_DEV_ADDRESS_CHANGED = 15 /* the automatic address change (Tamber_Client_EnableAutoModDeviceIP)
                                       gave a device that no longer answered at its address another one:
                                       p3 TAMBER_ADDRESS_FOLLOWED or TAMBER_ADDRESS_MOVED, p4 the old
                                       address, p5 the new one (texts; "address:port" when the port
                                       changed too). The record holds the new address already (event
                                       (1, 1) came before). p3 TAMBER_ADDRESS_ELSEWHERE: it left the
                                       address alone; p4 the record's address, p5 where a search finds
                                       the device */
};

/* p3 of event (1, 15). */
enum {
    TAMBER_ADDRESS_FOLLOWED = 0, /* the device answers where a search of the local network found it now
                                    (moved by another client or on the device itself) */
    TAMBER_ADDRESS_MOVED = 1,    /* it never answered where the search found it, for a sustained time:
                                    this client changed the device's own address to a free one */
    TAMBER_ADDRESS_ELSEWHERE = 2 /* the person gave the device its address (an edit) and it has not
                                    answered there: the search finds it elsewhere, and the record
                                    keeps the address given. Once per edit */
};

/* p4 of event (1, 9). */
enum {
    TAMBER_TIME_SYNC_ASKED = 0,   /* Tamber_Client_SycDeviceTime */
    TAMBER_TIME_SYNC_AT_LOGIN = 1 /* the device's login: the maker's and vendor3 devices' clocks are set to
                                     this computer's time at every login (p3 1 or 0 only) */
};

/* Category 2: p1 device id, p2 channel. */
enum ClientLiveEvent {
    TAMBER_LIVE_OPEN_RESULT = 0,    /* p3 stream type, p6 0 opened / -1 failed */
    TAMBER_LIVE_CLOSED = 1,         /* p3 window */
    TAMBER_LIVE_CLOSED_LOST = 3     /* p3 window, p6 stream type: the device's connection was lost and the
                                       window closed; also, in place of (2, 0), for a window whose open
                                       found the device's connection gone (the device not logged in, lost,
                                       or refused; or a stream refused on a login that is gone, which is
                                       then the device's lost connection, event (1, 4)). The core keeps the
                                       window's record (device, channel, stream, reconnect flag) but does
                                       not open it again: the GUI reopens it with
                                       Tamber_Client_StartPreview once the device is back online (event
                                       (1, 3) with p3 1). An edit that logs the device in anew closes its
                                       windows so too. */
};

/* Category 3. */
enum ClientWindowEvent {
    TAMBER_WND_OPENED = 0,          /* p1 device, p2 channel, p3 window, p6 open result */
    TAMBER_WND_CLOSED = 1,          /* p1 device, p2 channel, p3 window */
    TAMBER_WND_SNAPSHOT = 2,        /* p1 device, p2 channel, p3 window (-1 for a channel snapshot),
                                       p4 picture path (0 when not written), p5 the path a picture that was
                                       not written was to have (0 when written), p6 0 written / -1 failed */
    TAMBER_WND_RECORD_STATE = 3,    /* p1 device, p2 channel, p3 window, p4 1 recording started, 0 stopped */
    TAMBER_WND_RECORD_STOPPED = 4,  /* p1 device, p2 channel, p3 window, p4 1: a recording ended (its file was
                                       closed) or could not start; p5 why (TAMBER_RECORD_ codes) */
    TAMBER_WND_PICTURE_SIZE = 7,    /* p1 window, p2 width, p3 height */
    TAMBER_WND_PLAY_OPENED = 8,     /* p1 device, p2 channel, p3 window: a device playback or download
                                       opened its stream */
    TAMBER_WND_PLAY_CLOSED = 9,     /* p1 device, p2 channel, p3 window: that stream closed */
    TAMBER_WND_DOWNLOAD_FILE_PROGRESS = 10, /* p3 task id, p4 p5 texts, p6 progress (1000 = done) */
    TAMBER_WND_DOWNLOAD_TIME_PROGRESS = 11, /* as 10 */
    TAMBER_WND_DOWNLOAD_FILE_ENDED = 12,    /* p3 -1 refused: the channel is busy (a download by time runs on
                                               it, or this download runs already; nothing is stopped) /
                                               -2 stopped / -3 not started (p6 the reason,
                                               -25 the device cannot download, TAMBER_ERR_FOLDER the
                                               download folder takes no file) / -4 stalled (no data within
                                               the stall limit; the stop follows), p4 file record */
    TAMBER_WND_DOWNLOAD_TIME_ENDED = 13,    /* p3 -1 refused: the channel is busy (a download runs on it; nothing
                                               is stopped), p4 the running download's position / -3 not started,
                                               p6 the reason (as for 12) /
                                               -4 stalled */
    TAMBER_WND_PLAY_PAUSED = 14,    /* p3 1 paused, 0 resumed */
    TAMBER_WND_PLAY_STATE = 15,     /* p3 0 started, 1 stopped; p4 0, or the reason a device playback could
                                       not start (-25 the device cannot play back); p5 window;
                                       p6 1 device, 0 local */
    TAMBER_WND_PLAY_SPEED = 16,     /* p3 speed code; p6 1 device, 0 local */
    TAMBER_WND_TOUR_SWITCHED = 17,  /* p3 window mode */
    TAMBER_WND_PTZ_LOG = 18,        /* p1 device, p2 channel, p3 the PTZ command carried out, p4 0 */
    TAMBER_WND_SOUND_LOG = 19,      /* p1 device, p2 channel, p3 1 sound on / 0 off, p4 0 */
    TAMBER_WND_COLOR_LOG = 20,      /* p1 device, p2 channel, p3 -1: the colour was set */
    TAMBER_WND_USER_DATA_LOADED = 21, /* p1 p2 p3 -1 */
    TAMBER_WND_VIEW_REMOVED = 22,   /* p4 removed view project */
    TAMBER_WND_CONVERT_ENDED = 23,  /* p1 1 converted, 0 failed; p4 source, p5 target path */
    TAMBER_WND_PTZ_PRESET = 24,     /* p1 device, p2 channel, p3 the preset command (AddPoint, DelPoint or
                                       GotoPoint of Tamber_Client_SendPTZCommand), p4 the preset number,
                                       p5 1 the device did it, else 0 (it refused: for a go-to, most
                                       often a preset it does not hold; or it could not be reached) */
    TAMBER_WND_RECORD_DISK = 25     /* a record disk's state changed: p1 the state (TAMBER_DISK_ codes),
                                       p2 MiB free beyond its reserve (negative: below it), p4 the disk's
                                       path (UTF-8 text); with overwrite on, a full disk whose recordings
                                       cannot make the room (other files take the space) has p5 the MiB
                                       needed and p3 the MiB its recordings take, and none is deleted */
};

/* A record disk's state (p1 of event (3, 25)); each change is told once. */
enum {
    TAMBER_DISK_ROOM = 0, /* it can take recordings (or it left the record disks) */
    TAMBER_DISK_FULL = 1  /* no free space beyond its reserve: nothing is recorded there */
};

/* Why a window's recording ended or did not start (p5 of event (3, 4)). */
enum {
    TAMBER_RECORD_ASKED = 0,         /* stopped as asked, or cut into a new file */
    TAMBER_RECORD_NO_DISK = -1,      /* no record disk is set, or none is ready */
    TAMBER_RECORD_NO_ROOM = -2,      /* the record disks have no room beyond their reserve */
    TAMBER_RECORD_NOT_WRITTEN = -3,  /* the file could not be made or written */
    TAMBER_RECORD_CONNECTION_LOST = -4, /* the device's connection was lost (a recording by hand; the
                                          caller may start it again once the window plays again) */
    TAMBER_RECORD_WINDOW_CHANGED = -5 /* a recording by hand ended with its window, which closed or was given
                                         another channel (the file is whole and indexed) */
};

/* Category 4: p1 device id. */
enum ClientConfigEvent {
    TAMBER_CFG_READ = 0,            /* p2 channel, p3 type, p4 block, p5 size, p6 result */
    TAMBER_CFG_SAVED = 1,           /* p2 channel, p3 type, p4 result */
    TAMBER_CFG_BITRATE = 2,         /* p4 result block, p6 0 or 1 */
    TAMBER_CFG_COMPUTED = 3,        /* p4 result block, p6 result */
    TAMBER_CFG_CHANNEL_NAMES = 4,   /* p3 value, p4 names */
    TAMBER_CFG_FISHEYE = 5,         /* never sent: a fish-eye change ends without an event */
    TAMBER_CFG_UPGRADE_PROGRESS = 6 /* p2 stage, p3..p6 progress values; stage 2 with p4 1 or 0 ends an
                                       upgrade. A batch upgrade without a device left: p1 -1, p2 2,
                                       p3 0, p4 and p5 empty texts, p6 -1 */
};

/* Category 8: the code is the alarm type; p1 device id, p2 channel, p3 the alarm's time (seconds
 * since 1970, device clock), p4 the alarm's state as the device reports it (the maker's devices:
 * 0 the alarm begins, any other value it ends). */

/* Category 7: p4 text; p3 0 when a local database failed (the text is its error), else the
 * text's length in bytes. */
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

/* ------------------------------------------------------------------------- */
/* Devices and groups                                                        */
/* ------------------------------------------------------------------------- */
/* Texts are NUL-terminated; a text longer than its record field is cut.
 * "count" arguments are in: capacity, out: number copied. A device ID text is
 * the cloud serial, "_" and the MAC, each part at most 31 characters. */

/* Copies the groups in id order ("Default Group" first); the number copied, -1 on a bad array. */
TAMBER_API int Tamber_Client_GetGroupList(Tamber_DeviceGroupInfo* groups, int* count);
/* Adds a group; the new group id, -1 when the name exists or is null. */
TAMBER_API int Tamber_Client_AddGroup(const char* name);
/* Renames a group; 1, -1 the default group (0), a null or empty name, a
 * name with a control character or one that another group has, -6 unknown
 * group, 0 database failure. */
TAMBER_API int Tamber_Client_EditGroup(int groupId, const char* name);
/* Removes a group (its devices stay); 1, 0 when unknown. */
TAMBER_API int Tamber_Client_RemoveGroup(int groupId);
/* Does nothing; 0. */
TAMBER_API int Tamber_Client_RemoveGroupByName(const char* name);
/* Copies a group; 1, 0 when unknown, -1 on a null buffer. */
TAMBER_API int Tamber_Client_GetGroupInfo(int groupId, Tamber_DeviceGroupInfo* group);
/* Copies the devices of a group in id order; the number copied, -1 on a bad array. */
TAMBER_API int Tamber_Client_GetLocalDeviceList(int groupId, Tamber_DeviceInfo* devices, int* count);
/* Not supported; -25. */
TAMBER_API int Tamber_Client_GetCloudDeviceList(void* devices, int* count);
/* Copies a device; 1, -2 when unknown, -1 on a null buffer. */
TAMBER_API int Tamber_Client_GetDeviceInfo(int deviceId, Tamber_DeviceInfo* device);
/* Copies the device with that ID text; 1, 0 when unknown, -1 on bad arguments. */
TAMBER_API int Tamber_Client_GetDeviceByID(const char* idText, Tamber_DeviceInfo* device);
/* Device enumeration in id order through one shared cursor; 1, 0 at the end or on a null buffer. */
TAMBER_API int Tamber_Client_GetFirstDevice(Tamber_DeviceInfo* device, int reserved);
TAMBER_API int Tamber_Client_GetNextDevice(Tamber_DeviceInfo* device, int reserved);
/* Adds a device by ID text (login by cloud serial, or by address when a search
 * found it); the new id, -100 at 1000 devices, -1 bad ID text or a name,
 * address, user, MAC or serial with a control character, -6 no group,
 * -12 name exists, -13 a device reached at the same address and port (or by
 * the same serial) exists, 0 database failure. A cloud account adds it at the
 * cloud service after these checks: its failure as -1, -4, -5, -7 or -8. */
TAMBER_API int Tamber_Client_AddDeviceByID(const char* idText, const char* user, const char* password, int vendor,
                                           const char* name, int groupId);
/* Adds a device by address (a null name takes the address); results as above. */
TAMBER_API int Tamber_Client_AddDeviceByIP(const char* address, int port, const char* user, const char* password,
                                           int vendor, const char* name, int groupId);
/* Adds a device by cloud serial or UUID (login type 4); results as above. */
TAMBER_API int Tamber_Client_AddDeviceByUUID(const char* serial, const char* user, const char* password, int reserved,
                                             const char* name, int groupId);
/* Replaces user, password and name of the device with that ID text; 1 done,
 * -12 name held by another device, -2 unknown, 0 database failure, -1 bad
 * arguments or a text with a control character. */
TAMBER_API int Tamber_Client_EditDeviceByID(const char* idText, const char* user, const char* password,
                                            const char* name, int reserved);
/* Takes user, password, name, address, cloud id, login type, port and group
 * from the record; 1 done, -12 name held by another device, -13 a new
 * address and port (or serial) that another device has, -2 unknown,
 * 0 database failure, -1 null record or a text with a control character.
 * Sends event (1, 1). A cloud account
 * changes the device at the cloud service first (its failure as a code, and
 * nothing changes locally). */
TAMBER_API int Tamber_Client_EditDevice(int deviceId, const Tamber_DeviceInfo* device);
/* Removes a device; 0 removed, -2 unknown, -4 a logged-in device did not log
 * out within 5000 ms (it stays), or the negative logout result. A cloud
 * account removes it at the cloud service first (its failure as a code). */
TAMBER_API int Tamber_Client_RemoveDevice(int deviceId);
/* Removes the device with that ID text; 1, 0 when unknown or not logged out in time. */
TAMBER_API int Tamber_Client_RemoveDeviceByID(const char* idText);
/* Removes every device; 1. */
TAMBER_API int Tamber_Client_RemoveAllDevice(void);
/* Lets the login worker follow a device of the maker that does not answer at
 * its address to the address where a search of the local network finds it
 * answering, and move one that answers nowhere the search finds it to a free
 * address of this computer's loopback network (off by default); each is told
 * by event (1, 15). Returns 1, or 0 before Tamber_Client_Init. */
TAMBER_API int Tamber_Client_EnableAutoModDeviceIP(int enable);

/* ------------------------------------------------------------------------- */
/* Users and login                                                           */
/* ------------------------------------------------------------------------- */

/* Logs a user in: account type 0 local, 1 cloud (server "address" for port
 * 15010, or "address:port"). 1 logged in (event (3, 21) follows when the
 * user's data is loaded); -8 no such user, -7 wrong password, -1 bad
 * arguments or a name that cannot be a folder name, -5 no connection to the
 * cloud service, -25 type 2, 0 other types. */
TAMBER_API int Tamber_Client_UserLogin(const char* name, const char* password, int accountType, const char* server);
/* User enumeration in id order; 1, 0 at the end or on a null buffer. */
TAMBER_API int Tamber_Client_GetFirstUser(Tamber_UserInfo* user);
TAMBER_API int Tamber_Client_GetNextUser(Tamber_UserInfo* user);
/* Adds a user; the new id, -1 null texts, a name or password of 64 bytes or
 * more or not UTF-8, or a name unfit for a folder name, -38 name exists,
 * 0 failure. */
TAMBER_API int Tamber_Client_AddUser(const char* name, const char* password, int rights);
/* Removes a user; 1, -1 null, -8 unknown, 0 failure. */
TAMBER_API int Tamber_Client_RemoveUser(const char* name);
/* Renames a user and sets password and rights; 1, -1 null texts or texts
 * refused as by Tamber_Client_AddUser, -8 unknown,
 * -2 new name held by another user, 0 failure. */
TAMBER_API int Tamber_Client_EditUser(const char* name, const char* newName, const char* newPassword, int rights);
/* Bit n (0-31) of the logged-in user's rights. */
TAMBER_API int Tamber_Client_GetUserPower(int right);
/* 1 when a user of that name exists. */
TAMBER_API int Tamber_Client_CheckUserExist(const char* name);
/* Copies the logged-in user (all zero before a login); 1, -1 on null. */
TAMBER_API int Tamber_Client_GetLoginedUser(Tamber_UserInfo* user);
/* Not supported; -25. */
TAMBER_API int Tamber_Client_AddDeviceToUser(const char* name, int deviceId);
TAMBER_API int Tamber_Client_RemoveDeviceFromUser(const char* name, int deviceId);

/* ------------------------------------------------------------------------- */
/* Live view                                                                 */
/* ------------------------------------------------------------------------- */
/* Window numbers: 0-255 live view, 256-319 playback. Results of opening and
 * closing come as events (2, 0), (3, 0), (2, 1), (3, 1) and (3, 7). */

/* Binds a native X11 window to a live (type 0) or playback (type 1) window
 * record. A second call with another native window binds that one; a window
 * that plays draws there from the next picture on (its current picture at
 * once), without closing its channel or file: a paused playback stays
 * paused. 0. */
TAMBER_API int Tamber_Client_CreatePlayWindow(int window, intptr_t nativeWindow, int type);
/* Starts opening a device channel in a live window (stream 0 main, 1 extra).
 * When the device's connection is lost, or the open finds it gone, the window
 * closes with events (2, 3) and (3, 1); the core keeps the window's record
 * (device, channel, stream and its reconnect flag) until it is stopped, but
 * does not open it again: the GUI reopens it with this call when the device
 * is back. A device waiting for its next login try is tried at once. 1. */
TAMBER_API int Tamber_Client_StartPreview(int deviceId, int window, int channel, int stream);
/* Opens channel 0 of the devices in the live windows in order. 1. */
TAMBER_API int Tamber_Client_StartPreviewAll(int stream);
/* Stops the live video of a window. 1. */
TAMBER_API int Tamber_Client_StopPreviewByWnd(int window);
/* Stops every window that shows the channel. 1. */
TAMBER_API int Tamber_Client_StopPreview(int deviceId, int channel);
/* 1 while the live window plays or is being opened, else 0. */
TAMBER_API int Tamber_Client_IsWindowPlaying(int window);
/* Writes the window's device and channel; 1 when it plays, 0 when not, -1 on
 * a null output, -37 when no live window has that number. */
TAMBER_API int Tamber_Client_GetWndChannelInfo(int window, int* deviceId, int* channel);
/* Rendering on (1) or off (0) for the live (0-255) and playback (256-319)
 * windows from first up to end (excluded), or for the first alone when end is
 * -1. Off, a window goes on decoding (positions, file ends and downloads go
 * on) but draws nothing; on again, its next picture is drawn. A playback
 * window keeps the setting for the files it plays later. 1. */
TAMBER_API int Tamber_Client_SetPlayRenderStatus(int first, int end, int render);
/* A snapshot of a live window into a ".bmp" file (null: the capture folder
 * and the time name it); the result comes as event (3, 2). 1 asked, 0 when
 * the window does not show live video. A playback window (256 and up) is
 * taken at once from what it shows: event (3, 2) before the call returns;
 * 0 when it does not play. */
TAMBER_API int Tamber_Client_CaptureByWnd(int window, int reserved, const char* file);
/* A snapshot of a device channel, also when no window shows it. 1. */
TAMBER_API int Tamber_Client_CaptureByChannel(int deviceId, int channel, int reserved, const char* file);

/* Sound of a live window (a negative window: every live window); 1. The
 * worker's result comes as event (3, 19). A playback window (256 and up):
 * 1 done or asked while it plays, else 0. */
TAMBER_API int Tamber_Client_OpenSound(int window);
TAMBER_API int Tamber_Client_CloseSound(int window);
/* 1 while the live window's sound is on. */
TAMBER_API int Tamber_Client_isSounding(int window);
/* Colour of a live window: brightness, contrast, saturation, hue (0-128, 64
 * unchanged). Set: event (3, 20) follows. Both return 0. */
TAMBER_API int Tamber_Client_SetColorInfo(int window, const int32_t* colour);
TAMBER_API int Tamber_Client_GetColorInfo(int window, int32_t* colour);
/* Digital zoom of a live or playback window to the rectangle (x1, y1)-(x2,
 * y2) of the picture; enable 0 shows the whole picture again. 1 asked, 0 not
 * live (live windows) or no such window (playback windows). */
TAMBER_API int Tamber_Client_DisplayRegion(int window, int x1, int y1, int x2, int y2, int a, int b,
                                           unsigned char enable);
/* Picture size of a live or playing playback window; 1, 0 when nothing is
 * decoded yet, -1 on a null output. */
TAMBER_API int Tamber_Client_GetVideoSize(int window, int* width, int* height);

/* The length of the files a manual recording is cut into, in minutes (the
 * record settings' PackageTime is that of the planned recordings). */
enum { TAMBER_MANUAL_RECORD_MINUTES = 3 };
/* Manual recording of a live window's channel into folder/(window+1)/ as AVI
 * files (a stream that cannot be written as AVI: ".h264" files) cut every
 * TAMBER_MANUAL_RECORD_MINUTES minutes. A null or empty folder is the record path
 * (Tamber_Client_RecordPath), or else the record folder of the chosen record
 * disk ("<disk>/Records") while it has room; with neither, 0 and nothing
 * starts. Event (3, 3) with p4 1 when it started, (3, 4) with p4 1 when it
 * ended or could not start (p5 why). A negative window starts every
 * playing live window in order and returns -1 at the first that already
 * records. 1, -1 when the window already records.
 * A playback window (256 and up) that plays a device recording saves the
 * stream as it arrives into folder/<device id>_<channel + 1>_<yyyyMMddhhmmss>.h264
 * (event (3, 3) with p4 1) until it is stopped or the file or the playback
 * ends (event (3, 3) with p4 0): 1 started, -1 saving already, 0 not playing
 * a device recording or the file could not be opened; 1 for a window without
 * a record. */
TAMBER_API int Tamber_Client_StartManualRecord(int window, int reserved, const char* folder);
/* Stops the manual recording of a window (negative: of every live window),
 * or the saving of a playback window's stream (event (3, 3) with p4 0). 1. */
TAMBER_API int Tamber_Client_StopManualRecord(int window);
/* What the channel of the live window records: 1 by plan, 2 by hand
 * (Tamber_Client_StartManualRecord), 3 both, 0 nothing (a playback window:
 * 1 while it saves its stream, else 0). */
TAMBER_API int Tamber_Client_isRecording(int window);
/* Alarm recording: the five values go to the live-view worker, which
 * refuses it; 1. The stop does nothing; 1. */
TAMBER_API int Tamber_Client_StartAlarmRecord(int deviceId, int channel, int window, int start, int end);
TAMBER_API int Tamber_Client_StopAlarmRecord(int deviceId, int channel, int window, int start, int end);

/* PTZ command codes of Tamber_Client_SendPTZCommand. */
typedef enum Tamber_PTZCommand {
    Up = 0, Down = 1, Left = 2, Right = 3, LeftTop = 4, LeftDown = 5, RightTop = 6, RightDown = 7,
    Narrow = 8, Zoom = 9, FocusFar = 10, Near = 11, IRISOpen = 12, IRISClose = 13,
    Alarm = 14, LampOn = 15, LampOff = 16, AddPoint = 17, DelPoint = 18, GotoPoint = 19,
    SpanStart = 20, SpanStop = 21, ScanSetLeftBorder = 22, ScanSetRightBorder = 23, ScanStart = 24,
    ScanStop = 25, AddPointToLoop = 26, DelPointFromLoop = 27, LoopStart = 28, LoopStop = 29, DelLoop = 30,
    FastGoto = 31, ExtraSwitch = 32, Menu = 33, Reverse = 34, Reset = 35
} Tamber_PTZCommand;
/* A PTZ command for the channel of a playing live window; value 0 starts a move, 1 stops it (presets
 * and tours: the preset or tour numbers). 1; -25, nothing sent, when the window's device lacks it.
 * Whether the device set, deleted or went to a preset comes later as event (3, 24). */
TAMBER_API int Tamber_Client_SendPTZCommand(int window, int command, int speed, int value);

/* Tours: the tour projects one after the other in 64 live windows from the
 * first window on, each for its stay time; event (3, 17) at each switch.
 * Start and stop return 1; the stop stops every live window. */
TAMBER_API int Tamber_Client_StartTour(int firstWindow);
TAMBER_API int Tamber_Client_StopTour(void);
/* 1 while a tour runs. */
TAMBER_API int Tamber_Client_IsTouring(void);

/* ------------------------------------------------------------------------- */
/* Device control                                                            */
/* ------------------------------------------------------------------------- */

/* Starts two-way talk with a device of the maker (G.711 A-law to the device,
 * its audio to this computer's talk player); 1. Event (1, 5) reports the start.
 * A start that fails (unknown device, device not online, a vendor without
 * talk, the microphone already in use by another device's talk, the device
 * refusing) is reported by event (1, 8) with p3 < 0: -1 unknown device,
 * -3 talk could not start. Only one device talks at a time. */
TAMBER_API int Tamber_Client_StartTalk(int deviceId);
/* Stops the device's talk; 1. Event (1, 6) when a running talk stopped. */
TAMBER_API int Tamber_Client_StopTalk(int deviceId);
/* Reboots the device; 1. Event (1, 7): p3 1 done, 0 failed. */
TAMBER_API int Tamber_Client_RebootDevice(int deviceId);
/* Sets the device clock to this computer's; 1. Event (1, 9): p3 1 done, 0 failed. */
TAMBER_API int Tamber_Client_SycDeviceTime(int deviceId);
/* Reads a configuration block of the device at a 0-based position of the
 * device list (in id order) on the caller's thread: the connector's result;
 * -1 null buffer, -2 no device there, -3 not logged in, 0 no connector. */
TAMBER_API int Tamber_Client_DevGetConfig(int position, int command, void* buffer, int size);
/* Writes a configuration block the same way; the same results. */
TAMBER_API int Tamber_Client_DevSetConfig(int position, int command, const void* buffer, int size);

/* The application update question and answer (1184 bytes). */
typedef struct Tamber_AppUpdateInfo {
    char Version[32];       /* in: the running version; out: the offered version */
    char Download[128];     /* out: where the offered version is published */
    char Description[1024]; /* out: what it brings */
} Tamber_AppUpdateInfo;
TAMBER_STATIC_ASSERT(sizeof(Tamber_AppUpdateInfo) == 1184, "Tamber_AppUpdateInfo is 1184 bytes");

/* Asks the update service (OSTREL_UPDATE_SERVER, "address[:port]", default
 * 127.0.0.1:15010) whether a newer version exists: > 0 yes, 0 no; -1 on null
 * or when the service fails (the record is then unchanged). Nothing is
 * downloaded or run: only the texts come back. */
TAMBER_API int Tamber_Client_CheckAppUpdate(Tamber_AppUpdateInfo* info);

/* ------------------------------------------------------------------------- */
/* Tour and view projects                                                    */
/* ------------------------------------------------------------------------- */

/* Number of tour projects of the logged-in user. */
TAMBER_API int Tamber_Client_GetTourProjectsCount(void);
/* Copies the first / next tour project (one cursor for all callers); 1, -1 on null, -2 none (more). */
TAMBER_API int Tamber_Client_GetFirstTourProject(Tamber_ProjectInfo* project);
TAMBER_API int Tamber_Client_GetNextTourProject(Tamber_ProjectInfo* project);
/* Copies the tour project of that index; 1, -1 on null, 0 unknown. */
TAMBER_API int Tamber_Client_GetTourProject(int tourIndex, Tamber_ProjectInfo* project);
/* Appends a tour project (its TourIndex is set); 1, 0 failed, -1 on null. */
TAMBER_API int Tamber_Client_AppendTourProject(Tamber_ProjectInfo* project);
/* Replaces the tour project of that index; 1, 0 failed, -1 on null. */
TAMBER_API int Tamber_Client_EditTourProject(int tourIndex, const Tamber_ProjectInfo* project);
/* Removes the tour project; 1 or 0. */
TAMBER_API int Tamber_Client_RemoveTourProject(int tourIndex);
/* Saves the playing live windows first .. first + count - 1 as a view named
 * name: the new view's id (> 0); -1 bad arguments (count above 64, first +
 * count 500 or more), -33 the name exists, -23 none of the windows plays. */
TAMBER_API int Tamber_Client_CreateViewProject(const char* name, int first, int count);
/* Copies the first / next view project; 1, -1 on null, -2 none (more). */
TAMBER_API int Tamber_Client_GetFirstViewProject(Tamber_ProjectInfo* project);
TAMBER_API int Tamber_Client_GetNextViewProject(Tamber_ProjectInfo* project);
/* Copies the view project of that id; 1, -1 on null, 0 unknown. */
TAMBER_API int Tamber_Client_GetViewProject(int projectId, Tamber_ProjectInfo* project);
/* Removes the view project; event (3, 22) with p4 the removed record; 1 or 0. */
TAMBER_API int Tamber_Client_RemoveViewProject(int projectId);

/* ------------------------------------------------------------------------- */
/* Local record plans (kept for callers of older versions)                   */
/* ------------------------------------------------------------------------- */

/* Sets the live window's record plan (plan->Wnd 0-255) and saves it; 1, 0 not saved, -1 bad plan. */
TAMBER_API int Tamber_Client_SetRecordPlan(const RecordPlanInfo* plan);
/* Copies the window's record plan; 1, -1 when the window has none or plan is null. */
TAMBER_API int Tamber_Client_GetRecordPlan(int window, RecordPlanInfo* plan);
/* The shared record plan of the logged-in local user ("recordplan.db" in the
 * user's folder; apart from the window record plans and "storage.db"). It is
 * opened after the login's load and closed by Tamber_Client_UnInit and by the
 * login of another user; without it every call answers 0. */
/* Writes a plan entry under its ID (1-36; an ID without a row is inserted,
 * one with a row is rewritten and the schedule of the channel it named goes);
 * 1 stored, 0 not. */
TAMBER_API int Tamber_Client_AddRecordPlanDevice(RecordPlanDeviceInfo device);
/* Copies the entries that name a device (DeviceID above 0) in ID order, at
 * most *count; writes and returns the number copied (0 on null or *count < 1). */
TAMBER_API int Tamber_Client_GetAllRecordPlanDevices(RecordPlanDeviceInfo* devices, int* count);
/* Writes the week schedule of time->DeviceID and time->Channel; 1 stored, 0 not. */
TAMBER_API int Tamber_Client_AddRecordPlanTime(const RecordPlanTimeInfo* time);
/* Copies the stored week schedule of the channel; 1 copied, 0 none (time untouched). */
TAMBER_API int Tamber_Client_GetRecordPlanTimeByIDandChannel(int deviceId, int channel, RecordPlanTimeInfo* time);
/* Not supported: return 0. */
TAMBER_API int Tamber_Client_GetAlarmArmConfig(int deviceId, int channel, void* buffer, int size);
TAMBER_API int Tamber_Client_SetAlarmArmConfig(int deviceId, int channel, const void* buffer, int size);
/* Snapshot records are not kept: -25. */
TAMBER_API int Tamber_Client_SaveCaptureInfo(const void* info);
TAMBER_API int Tamber_Client_QueryCaptureInfo(int deviceId, int channel, int64_t from, int64_t to, void* infos,
                                              int* count);

/* ------------------------------------------------------------------------- */
/* Folders                                                                   */
/* ------------------------------------------------------------------------- */

/* Sets the snapshot folder and saves the three folders to the user's config.ini; 1, -1 on null. */
TAMBER_API int Tamber_Client_SetCapturePath(const char* folder);
/* Copies the snapshot folder (NUL-terminated, cut to size - 1); 1, -1 on a bad buffer. */
TAMBER_API int Tamber_Client_GetCapturePath(char* buffer, int size);
/* The same for the download folder. */
TAMBER_API int Tamber_Client_SetDownloadPath(const char* folder);
TAMBER_API int Tamber_Client_GetDownloadPath(char* buffer, int size);
/* set != 0: the record folder becomes the text (not saved here); 1, 0 when empty.
 * set == 0: copies the record folder into buffer (at least 256 bytes); 1. 0 on null. */
TAMBER_API int Tamber_Client_RecordPath(char* buffer, int set);

/* ------------------------------------------------------------------------- */
/* Recordings: search, playback, downloads                                   */
/* ------------------------------------------------------------------------- */

/* One recording file (160 bytes). In a record given to
 * Tamber_Client_DownloadByTime, offsets 16-23 hold the start and offsets
 * 24-31 the end of the range (64-bit seconds since 1970). */
typedef struct Tamber_RecordInfo {
    int32_t DeviceID;
    int32_t Channel;      /* 0-based */
    int32_t Window;       /* local files: the window that recorded the file */
    int32_t Location;     /* 0 a file on the local disk, 1 a file on the device */
    int32_t RecordType;
    int32_t Extra;        /* device files: the further value the device reports */
    int32_t FileSize;     /* device files: as reported; local files: KiB */
    int32_t Vendor;       /* local files: vendor code of the recording device */
    char FileName[112];   /* device file name or full local path, NUL-terminated */
    int64_t StartTime;    /* seconds since 1970, device local time */
    int64_t EndTime;
} Tamber_RecordInfo;
TAMBER_STATIC_ASSERT(sizeof(Tamber_RecordInfo) == 160, "Tamber_RecordInfo is 160 bytes");

/* RecordType of the local recordings, as the record search's types name
 * them: a recording of a window's record plan, or one started by hand.
 * Recordings indexed by older versions have 0. */
enum Tamber_LocalRecordKind {
    TAMBER_LOCAL_RECORD_PLAN = 3,
    TAMBER_LOCAL_RECORD_MANUAL = 4
};
TAMBER_STATIC_ASSERT(offsetof(Tamber_RecordInfo, StartTime) == 144, "StartTime at 144");

/* Playback speed codes of a playback window. */
enum Tamber_PlaySpeed {
    TAMBER_SPEED_1_8 = 128,
    TAMBER_SPEED_1_4 = 256,
    TAMBER_SPEED_1_2 = 512,
    TAMBER_SPEED_NORMAL = 1024,
    TAMBER_SPEED_2 = 2048,
    TAMBER_SPEED_4 = 4096,
    TAMBER_SPEED_8 = 8192
};

/* Progress of a download: task id, per mille (1000 at the end), 0, user. */
typedef PlaybackPosCallback DownloadPosCallback;

/* Searches a device channel's recordings between two times (type 0 any); each
 * found file comes as event (1, 12) with p4 a Tamber_RecordInfo, nothing found
 * as one event (1, 12) with p3 -1. The last value names the search. 0. */
TAMBER_API int Tamber_Client_QueryDeviceRecord(int deviceId, uint8_t channel, int64_t start, int64_t end,
                                               uint8_t recordType, int searchId);
/* Kept for callers of older versions: 0, nothing is searched. */
TAMBER_API int Tamber_Client_QureyDeviceRecordByWnd(int window, int64_t start, int64_t end, int recordType,
                                                    Tamber_RecordInfo* records, int* count, void* reserved,
                                                    intptr_t user);
/* Kept for callers of older versions: 0 when records and count are given, else -1; nothing is searched. */
TAMBER_API int Tamber_Client_QureyDeviceRecordByChannel(int deviceId, int channel, int64_t start, int64_t end,
                                                        int recordType, int window, int reserved,
                                                        Tamber_RecordInfo* records, int* count);
/* Local recordings of a device channel overlapping [from, to] (kind 0 any),
 * from the recording index. *count: in the capacity of records, out the number
 * copied. Returns the number found, which may exceed the number copied; -1
 * when records or count is null. */
TAMBER_API int Tamber_Client_QureyLocalRecordByChannel(int deviceId, int channel, int64_t from, int64_t to, int kind,
                                                       Tamber_RecordInfo* records, int* count);
/* A device channel that the recording index holds recordings of. */
typedef struct Tamber_LocalRecordChannel {
    int32_t DeviceID;
    int32_t Channel;      /* 0-based */
    int32_t Removed;      /* 1: the device is no longer in the device list */
    int32_t Reserved;
    char DeviceName[64];  /* the device's name; of a removed device the name it had when it last
                             recorded (NUL-terminated; empty when the index does not know it) */
} Tamber_LocalRecordChannel;
TAMBER_STATIC_ASSERT(sizeof(Tamber_LocalRecordChannel) == 80, "Tamber_LocalRecordChannel is 80 bytes");
/* The channels of the recording index, by device id and channel, so that the
 * recordings of a device since removed stay findable. *count: in the
 * capacity of list, out the number copied. Returns the number found; -1 when
 * list or count is null. */
TAMBER_API int Tamber_Client_GetLocalRecordChannels(Tamber_LocalRecordChannel* list, int* count);
/* Kept for callers of older versions: 0, nothing is searched. */
TAMBER_API int Tamber_Client_QureyLocalRecordByWnd(int window, int64_t from, int64_t to, int kind,
                                                   Tamber_RecordInfo* records, int* count, void* reserved,
                                                   intptr_t user);
/* Plays recordings (device or local files, in order) in a playback window from
 * a start second (0: the beginning). 1, -1 on null, -37 without that window. */
TAMBER_API int Tamber_Client_PlaybackByFile(int window, const Tamber_RecordInfo* records, int count, int64_t start,
                                            PlaybackPosCallback callback, intptr_t user);
/* Plays a device channel's time range in a playback window. 1, -1 on a bad
 * range, -37 without that window. */
TAMBER_API int Tamber_Client_PlaybackByTime(int window, int deviceId, int channel, int64_t start, int64_t end,
                                            PlaybackPosCallback callback, intptr_t user);
/* Stops the playback of a window (event (3, 15) with p3 1); a negative
 * window stops every playback window 256-319. A stream being saved ends
 * with it. 1. */
TAMBER_API int Tamber_Client_StopPlayback(int window);
/* -23 when the window does not play; else writes the play state (2 device,
 * 3 local) and returns the play status (1 playing, 2 paused, 4 stepping). */
TAMBER_API int Tamber_Client_GetPlayStatus(int window, int* state);
/* The speed code of a local playback; -23 for any other window. */
TAMBER_API int Tamber_Client_GetPlaySpeed(int window);
/* Pauses or resumes a playback (event (3, 14)). 1. */
TAMBER_API int Tamber_Client_PasuePlayback(int window);
/* One speed step faster or slower (event (3, 16)); 1 changed, 0 not. */
TAMBER_API int Tamber_Client_FastPlayback(int window);
TAMBER_API int Tamber_Client_SlowPlayback(int window);
/* Moves a playback to a position in per mille of the current file. 1. */
TAMBER_API int Tamber_Client_SeekPlayback(int window, int position);
/* The play status of a window (0 none, 1 playing, 2 paused, 4 stepping). */
TAMBER_API int Tamber_Client_GetPlaybackStatus(int window);
/* One frame forward or back; the window stays stepping until resumed. 1. */
TAMBER_API int Tamber_Client_PlaybackNextFrame(int window);
TAMBER_API int Tamber_Client_PlaybackPreFrame(int window);
/* Downloads a device file into the download folder; progress as events
 * (3, 10) with p3 the task id. 1. */
TAMBER_API int Tamber_Client_StartDownloadRecordFile(const Tamber_RecordInfo* record, DownloadPosCallback callback,
                                                     intptr_t user);
/* Downloads a device channel's time range (offsets 16 and 24 of the record)
 * into the download folder; progress as events (3, 11). 1, -1 on null. */
TAMBER_API int Tamber_Client_DownloadByTime(const Tamber_RecordInfo* record, DownloadPosCallback callback,
                                            intptr_t user);
/* Stops a download by file (event (3, 12) with p3 -2). 1. */
TAMBER_API int Tamber_Client_StopDownloadRecordFile(int taskId);

/* ------------------------------------------------------------------------- */
/* Device configuration, device logs, firmware and the local network         */
/* ------------------------------------------------------------------------- */
/*
 * Configuration blocks cross threads by copy; a caller's buffer is never
 * written or read by the library after an export has returned.
 *
 * Reading: Tamber_Client_GetDeviceConfig returns at once; the answer comes as
 * event (4, 0) with p1 device, p2 channel, p3 type, p4 the address of a block
 * of the library's own, p5 its size and p6 the result (1 success, -25 not
 * supported, other negative codes for failures). The block is valid only
 * during the callback: copy p5 bytes from p4 there (a GUI then copies it into
 * its page on its own thread, and only when device, channel and type are the
 * ones it asked for). p4 is 0 when nothing was read (a type without a read,
 * or a failure before the read); the caller's buffer stays as it was. The
 * same holds for the bit-rate lists of events (4, 2) and (4, 3) (p4, 128
 * bytes) and the channel names of event (4, 4) (p4, 4096 bytes).
 *
 * Writing: Tamber_Client_SetDeviceConfig copies the block when it is called;
 * the caller may reuse or free its buffer at once. The answer is event (4, 1)
 * with p4 the result; -100 means that the device took the block and applies
 * it after a reboot. An account command (types 51 to 57) that the device
 * refuses answers the refusal (TAMBER_ERR_ACCOUNT_...).
 *
 * Block sizes by type (0 to 67 and 93) are those of the configuration pages;
 * a buffer smaller than its type's block is refused (-1 in the event).
 */

/* Searches the local network (loopback here) for devices; found records go
 * into devices, *count in: capacity, out: number written. includeKnown 0
 * leaves out devices already added. Returns 0. */
TAMBER_API int Tamber_Client_SearchDevice(Tamber_LanDeviceInfo* devices, int* count, int includeKnown, int timeoutMs);
/* Asks for a configuration block; 1 posted, -1 null buffer or negative size. Answer: event (4, 0). */
TAMBER_API int Tamber_Client_GetDeviceConfig(int deviceId, int channel, int type, char* buffer, int size, int extra);
/* Saves a copy of a configuration block; 1 posted, -1 null buffer or negative size. Answer: event (4, 1). */
TAMBER_API int Tamber_Client_SetDeviceConfig(int deviceId, int channel, int type, const char* buffer, int size);
/* Reads the digital-channel block (type 59 only) into buffer on the caller's thread; the result, -1 otherwise. */
TAMBER_API int Tamber_Client_GetDeviceConfig_V2(int deviceId, int channel, int type, char* buffer, int size, int extra);
/* Saves the digital-channel block (type 59 only) on the caller's thread; the result, -1 otherwise. */
TAMBER_API int Tamber_Client_SetDeviceConfig_V2(int deviceId, int channel, int type, const char* buffer, int size);
/* Bit-rate choices of a stream of an encode block (type 37, copied at the call; list[7] is read at the call);
 * 1 posted, -1 bad arguments. Answer: event (4, 3) with p4 the list (the device's choices in kbit/s,
 * ascending, ended by a value below 1) and p6 the result: the suggested rate (above 0, one of the choices,
 * the nearest to the stream's own rate), or a negative error. */
TAMBER_API int Tamber_Client_GetDeviceEncodeConfigBitRateValue(int deviceId, int unused, const char* encodeBlock,
                                                               int channel, int stream, const int32_t* list);
/* Bit-rate choices after a frame-rate change (format: seven int32, copied at the call); events (4, 3) (as
 * above, for the block's new frame rate), (4, 0). */
TAMBER_API int Tamber_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(int deviceId, int unused,
                                                                              const char* encodeBlock, int channel,
                                                                              const int32_t* format, int valueE,
                                                                              int unused2);
/* Asks for the device's channel names; 1 posted, -1 on a null buffer (the names come only in the event).
 * Answer: event (4, 4) with p3 the result and p4 the names. */
TAMBER_API int Tamber_Client_GetChannelName(int deviceId, char* buffer);
/* Wi-Fi search through a device (a read of type 20); 1 posted, -1 on a null buffer. */
TAMBER_API int Tamber_Client_SearchWifiDevices(int deviceId, int channel, char* buffer);
/* Queries the log of the device of that name between two times (seconds since 1970); kind 0 a new query,
 * 1 previous page, 2 next page. Records arrive as events (1, 10) (p4 Tamber_LogInfo*), page states as
 * (1, 11) (p2 previous, p3 next available). 1; 0 when no device has that name. */
TAMBER_API int Tamber_Client_QueryDeviceLogInfo(const char* deviceName, int a, int b, int64_t start, int64_t end,
                                                int kind);
/* Sets a fish-eye mode (0-4) of one of the maker's devices; 1 posted. The change
 * ends without an event (event (4, 5) is never sent). */
TAMBER_API int Tamber_Client_SetFishEyeMode(int deviceId, int channel, int mode);
/* Upgrades a device's firmware: kind 0 a local file (path), 1 an online upgrade (144-byte block in place of
 * the path); progress arrives as event (4, 6): p2 kind, p3 percent, p4 state (2 started, 4 sending, 5 device
 * upgrading, 3 device downloading, 6 sent, 1 done, 0 failed), p5 error, p6 upgrade handle. 1 posted, -1 without
 * a file. */
TAMBER_API int Tamber_Client_StartDeviceUpgrade(int deviceId, const char* file, int value, int kind);
/* Upgrades the listed devices one after the other with one file (kind 2); event (4, 6) with p1 -1 ends the
 * batch. 1 started, -1 no device or no file. */
TAMBER_API int Tamber_Client_StartDeviceBatchUpgrade(const char* file, int value, const int* deviceIds, int count);
/* Changes a found device's network settings without logging in (user and password of the device); the
 * connector's result (1 success, -7 wrong password), 0 without connector, -1 bad arguments. On success the
 * stored search result takes the new address, and an added device with the record's ID text takes the new
 * address and port (and the new address as its name where its name was its address), is saved with event
 * (1, 1) and logged in again there (event (1, 3)). */
TAMBER_API int Tamber_Client_ModifyIPWithoutLogin(const Tamber_LanDeviceInfo* device, const char* user,
                                                  const char* password);

#ifdef __cplusplus
#include <QString>
/* Sets the local recording settings and writes their "Record" keys to the user's config.ini; 1, -1 on null. */
TAMBER_API int Tamber_Client_SetRecordSettings(const Tamber_RecordSettings* settings);
/* Copies the local recording settings; 1, 0 on null. */
TAMBER_API int Tamber_Client_GetRecordSettings(Tamber_RecordSettings* settings);
/* Sets the alarm reactions of the channel that live window `window` shows
 * (DevID and Channel of the record are not read) and writes them to
 * "alarmSetting.db"; 1, -1 when the window has no record or settings is null,
 * 0 when the database write failed (the settings in memory are unchanged). */
TAMBER_API int Tamber_Client_SetAlarmSettings(int window, const AlarmSettings* settings);
/* Copies the alarm reactions of the window's channel; 1, -2 null record or
 * unknown window, -1 when the channel has none. */
TAMBER_API int Tamber_Client_GetAlarmSettings(int window, AlarmSettings* settings);
/* Converts a recorded stream file into an AVI file in the background; its end,
 * or a start that failed, comes as event (3, 23). 1. */
TAMBER_API int Tamber_Client_ChangedRecordFormatFromH264ToAVI(QString source, QString target);
/* Writes folder + "/devices.backup" (UTF-8, one line per device) from the
 * device database; 0, -1 when not written or the folder is empty. A stored
 * device that the file cannot carry (a text with a control character, a
 * number outside 32 bits) refuses the whole export, named in the error log. */
TAMBER_API int Tamber_Client_ExportDevicesDB(QString folder);
/* Imports folder + "/devices.backup" into the device database in one
 * transaction; 0 imported, -1 missing file or a line that the export does not
 * write, or whose device id is below 1 (nothing is imported then). The file is
 * read as UTF-8. */
TAMBER_API int Tamber_Client_ImportDevicesDB(QString folder);
#endif

#endif /* TAMBER_CLIENT_H */
