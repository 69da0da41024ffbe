/* Velnix: the maker's stream player, as used by this client.
 *
 * One library (libvelnix) carries both the player calls declared here and
 * the stream-file reader calls of Dornix.h.
 *
 * Ports: 0-1023. The client uses 0-319 for its play windows, 490 for the
 * hidden snapshot channel and 499 for the talk player (sound only).
 * Every int call answers non-zero on success and 0 on failure;
 * VELNIX_GetLastError(port) tells why (VELNIX_ERR_*).
 *
 * Callbacks run on the library's own threads. After VELNIX_Stop,
 * VELNIX_CloseStream or VELNIX_CloseFile returns, no callback comes for that
 * port; these calls may be made from inside that port's own callback.
 *
 * Windows are native X11 window ids (0 = no window: decode only).
 */
#ifndef VELNIX_H
#define VELNIX_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VELNIX_TALK_PORT 499
#define VELNIX_SNAPSHOT_PORT 490

enum {
    VELNIX_ERR_NONE = 0,
    VELNIX_ERR_PORT = 1,         /* port out of range */
    VELNIX_ERR_ORDER = 2,        /* call out of order (not opened, already opened, ...) */
    VELNIX_ERR_PARAM = 3,
    VELNIX_ERR_OPEN_FILE = 4,
    VELNIX_ERR_NO_PICTURE = 5,   /* nothing decoded yet */
    VELNIX_ERR_WRITE = 6,
    VELNIX_ERR_BUFFER_FULL = 7,  /* input dropped up to the next key frame */
    VELNIX_ERR_DECODER = 8,
    VELNIX_ERR_FORMAT = 9,       /* a file without pictures, or of pictures no decoder here reads */
};

enum { VELNIX_STREAM_REALTIME = 0, VELNIX_STREAM_FILE = 1 };
enum { VELNIX_SETTING_RENDER = 1 };

typedef struct VELNIX_Rect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} VELNIX_Rect;

typedef void (*VELNIX_FileEndCallback)(int port, void* user);
typedef void (*VELNIX_FileIndexCallback)(int port, void* user);
typedef void (*VELNIX_AudioCaptureCallback)(const uint8_t* data, uint32_t length, void* user);
typedef void (*VELNIX_ConvertCallback)(int value, void* user);

/* ---- stream input */
/* The header bytes are ignored (the private stream describes itself). */
int VELNIX_OpenStream(int port, const uint8_t* header, uint32_t headerLength, uint32_t bufferSize);
int VELNIX_SetStreamOpenMode(int port, int mode); /* VELNIX_STREAM_REALTIME / _FILE (paced) */
int VELNIX_CloseStream(int port);
int VELNIX_InputData(int port, const uint8_t* data, uint32_t length);
/* Both drop the queued input (before a seek); the next picture is a key frame. */
int VELNIX_ResetBuffer(int port, int bufferKind);
int VELNIX_ResetSourceBuffer(int port);

/* ---- local files: raw private-framed stream files and AVI files */
int VELNIX_OpenFile(int port, const char* path);
int VELNIX_CloseFile(int port);
/* Kept for the callers that register it; the index is built while opening. */
int VELNIX_SetFileIndexCallback(int port, VELNIX_FileIndexCallback fn, void* user);
int VELNIX_SetFileEndCallback(int port, VELNIX_FileEndCallback fn, void* user);
int VELNIX_Fast(int port); /* speed x2, up to x8 */
int VELNIX_Slow(int port); /* speed /2, down to 1/8 */
int VELNIX_SetPlayPos(int port, float position); /* 0.0 - 1.0 */
float VELNIX_GetPlayPos(int port);
int VELNIX_OneByOne(int port);
int VELNIX_OneByOneBack(int port);

/* ---- playing */
/* window 0 on a port that plays keeps its window (resume after a pause). */
int VELNIX_Play(int port, unsigned long window);
/* Draws a playing port into another window from now on; nothing else of the
 * port changes (a paused port stays paused). 0 when the port does not play. */
int VELNIX_SetPlayWindow(int port, unsigned long window);
int VELNIX_Stop(int port);
int VELNIX_Pause(int port, int pause);
int VELNIX_SetOption(int port, int value); /* stored */
int VELNIX_SetFlag(int port, int flag);    /* stored */
int VELNIX_GetLastError(int port);
int VELNIX_PlaySound(int port);
int VELNIX_StopSound(int port);
/* Stops the talk player's sound (first step of closing the talk player). */
int VELNIX_StopTalkSound(void);
int VELNIX_SetVolume(int port, uint16_t volume);
uint32_t VELNIX_GetVolume(int port); /* volume in the low 16 bits */
/* brightness, contrast, saturation, hue: 0-128, 64 = unchanged */
int VELNIX_SetColor(int port, int region, int brightness, int contrast, int saturation, int hue);
int VELNIX_GetColor(int port, int region, int* brightness, int* contrast, int* saturation, int* hue);
int VELNIX_GetPictureSize(int port, int* width, int* height);
/* Counters of a port since it was opened (diagnostics and benchmarks). */
typedef struct VELNIX_PortStats {
    uint64_t framesIn;      /* whole frames taken from the input */
    uint64_t framesDropped; /* dropped because the input ring was full */
    uint64_t framesDecoded;
    uint64_t framesDrawn;
} VELNIX_PortStats;
int VELNIX_GetPortStats(int port, VELNIX_PortStats* out);
/* Seconds since 1970 of the picture shown (local time of the key frames). */
int64_t VELNIX_GetCurrentFrameTime(int port);
/* The last picture as a 24-bit BMP at its own size; folders are made. */
int VELNIX_CapturePicture(int port, const char* path, int format);
/* Appends the raw input stream to the file. */
int VELNIX_StartDataRecord(int port, const char* path, int type);
int VELNIX_StopDataRecord(int port);
/* Digital zoom: draws only this part of the picture (null or enable 0: all). */
int VELNIX_SetDisplayRegion(int port, int region, const VELNIX_Rect* rect, unsigned long extraWindow, int enable);
/* VELNIX_SETTING_RENDER: *value non-zero draws, 0 decodes only. */
int VELNIX_SetPlayerSetting(int port, int setting, int* value);

/* ---- microphone: 16-bit mono 8000 Hz blocks on a capture thread */
int VELNIX_OpenAudioRecord(VELNIX_AudioCaptureCallback fn, int bits, int rate, int blockBytes, void* user);
int VELNIX_CloseAudioRecord(void);

/* ---- conversion of a private-framed stream file into AVI (type 2).
 * Answers at once; fn(100, user) when done or fn(-1, user) on failure comes
 * once, on a thread of the library. */
int VELNIX_ConvertToAvi(const char* source, const char* target, int type, VELNIX_ConvertCallback fn, void* user);

#ifdef __cplusplus
}
#endif

#endif
