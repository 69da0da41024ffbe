/* Dahua's stream player, as used by this client (DHPLAY_*).
 *
 * Ports 0-1023; windows are native X11 window ids (0: decode only). Every int
 * call answers non-zero on success. Callbacks run on the player's threads;
 * after DHPLAY_Stop, DHPLAY_CloseStream or DHPLAY_CloseFile returns no
 * callback comes for that port.
 */
#ifndef DHPLAY_H
#define DHPLAY_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { DHPLAY_STREAM_REALTIME = 0, DHPLAY_STREAM_FILE = 1 };
/* DHPLAY_QueryInfo type: the picture's time as six int32 (year, month, day,
 * hour, minute, second). */
enum { DHPLAY_QUERY_TIME = 1 };
/* DHPLAY_ResetBuffer kinds. */
enum { DHPLAY_BUF_VIDEO_SOURCE = 1, DHPLAY_BUF_VIDEO_RENDER = 3 };

typedef void (*DHPLAY_FileEndCallback)(int port, void* user);

int DHPLAY_SetStreamOpenMode(int port, int mode);
int DHPLAY_OpenStream(int port, const uint8_t* header, uint32_t headerLength, uint32_t bufferSize);
int DHPLAY_CloseStream(int port);
int DHPLAY_InputData(int port, const uint8_t* data, uint32_t length);
int DHPLAY_OpenFile(int port, const char* path);
int DHPLAY_CloseFile(int port);
int DHPLAY_SetFileEndCallback(int port, DHPLAY_FileEndCallback fn, void* user);
int DHPLAY_Play(int port, unsigned long window);
int DHPLAY_Stop(int port);
int DHPLAY_PlaySound(int port);
int DHPLAY_StopSound(int port);
int DHPLAY_CatchPic(int port, const char* path);
int DHPLAY_SetColor(int port, int region, int brightness, int contrast, int saturation, int hue);
int DHPLAY_GetColor(int port, int region, int* brightness, int* contrast, int* saturation, int* hue);
int DHPLAY_Fast(int port);
int DHPLAY_Slow(int port);
int DHPLAY_Pause(int port, int pause);
int DHPLAY_SetPlayPos(int port, float position);
float DHPLAY_GetPlayPos(int port);
int DHPLAY_OneByOne(int port);
int DHPLAY_OneByOneBack(int port);
/* Drops the queued input before a seek. */
int DHPLAY_ResetBuffer(int port, int kind);
int DHPLAY_ResetSourceBuffer(int port);
int DHPLAY_QueryInfo(int port, int type, char* buffer, int size, int* needed);
int DHPLAY_StartDataRecord(int port, const char* path, int type);
int DHPLAY_StopDataRecord(int port);
int DHPLAY_SetVolume(int port, uint16_t volume);
uint32_t DHPLAY_GetVolume(int port);
int DHPLAY_GetPictureSize(int port, int* width, int* height);

#ifdef __cplusplus
}
#endif

#endif
