/* Dornix: splits a private-framed stream, fed in arbitrary blocks, into
 * frames (for the local recorder). Part of libvelnix. */
#ifndef DORNIX_H
#define DORNIX_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { DORNIX_FRAME_VIDEO = 1, DORNIX_FRAME_AUDIO = 2, DORNIX_FRAME_OTHER = 3 };
enum { DORNIX_VIDEO_KEY = 0, DORNIX_VIDEO_P = 1 };

typedef struct DORNIX_FrameInfo {
    const uint8_t* data;    /* @0  the frame's private header */
    uint32_t length;        /* @8  header + payload */
    int32_t valid;          /* @12 0: data was lost before this frame */
    int32_t frameType;      /* @16 DORNIX_FRAME_* */
    int32_t subType;        /* @20 video: DORNIX_VIDEO_KEY / _P */
    int32_t encoding;       /* @24 2 H.264, 5 H.264 kept as a raw file; P frames: their key frame's */
    int32_t width;          /* @28 key frames: pixels */
    int32_t height;         /* @32 */
    int32_t fps;            /* @36 */
    uint32_t dateWord;      /* @40 key frames */
    int32_t audioBits;      /* @44 16: the PCM that A-law decodes to */
    int32_t audioRate;      /* @48 8000 */
    int32_t audioChannels;  /* @52 1 */
} DORNIX_FrameInfo;

/* A reader holding at most bufferSize bytes; 0 on failure. */
int32_t DORNIX_Create(uint32_t bufferSize);
int DORNIX_Destroy(int32_t handle);
/* 0 when the block does not fit: take frames first. */
int DORNIX_PutData(int32_t handle, const uint8_t* data, uint32_t length);
/* The next whole frame, valid until the next call on this handle; null when none. */
const DORNIX_FrameInfo* DORNIX_GetNextFrame(int32_t handle);

#ifdef __cplusplus
}
#endif

#endif
