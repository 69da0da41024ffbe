/* Hikvision's stream player, as used by this client (PlayM4_*).
 *
 * Ports 0-1023; windows are native X11 window ids (0: decode only). Every int
 * call answers non-zero on success. The stream header given to
 * PlayM4_OpenStream only names the stream kind; the stream describes itself.
 */
#ifndef PLAYM4_H
#define PLAYM4_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { STREAME_REALTIME = 0, STREAME_FILE = 1 };

int PlayM4_OpenStream(int port, const uint8_t* header, uint32_t headerLength, uint32_t bufferSize);
int PlayM4_SetStreamOpenMode(int port, uint32_t mode);
int PlayM4_InputData(int port, const uint8_t* data, uint32_t length);
int PlayM4_Play(int port, unsigned long window);
int PlayM4_Stop(int port);
int PlayM4_CloseStream(int port);
int PlayM4_OpenFile(int port, const char* path);
int PlayM4_CloseFile(int port);
/* Saves the stream of an open stream port into the file as it comes
 * (appended), from its next key frame on, until PlayM4_StopDataRecord. The
 * type is not used. */
int PlayM4_StartDataRecord(int port, const char* path, int type);
int PlayM4_StopDataRecord(int port);

#ifdef __cplusplus
}
#endif

#endif
