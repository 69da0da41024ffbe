/* Network library of Hikvision devices, as used by this client (NET_DVR_*).
 *
 * User ids and real-play handles count from 0 (0 is valid; -1 is a failure).
 * NET_DVR_GetLastError tells why a call failed. The data callback runs on
 * the library's own threads; after NET_DVR_StopRealPlay returns no call
 * comes for that handle.
 */
#ifndef HCNETSDK_H
#define HCNETSDK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NET_DVR_NOERROR 0
#define NET_DVR_PASSWORD_ERROR 1
#define NET_DVR_NOENOUGHPRI 2
#define NET_DVR_NETWORK_FAIL_CONNECT 7
#define NET_DVR_PARAMETER_ERROR 17
#define NET_DVR_NOSUPPORT 23
#define NET_DVR_USERNOTEXIST 47
#define NET_DVR_USER_LOCKED 153

/* What a login learns (80 bytes). */
typedef struct NET_DVR_DEVICEINFO_V30 {
    uint8_t serial[48];
    uint8_t alarmOutChannels; /* byte 48 */
    uint8_t reserved1[3];
    uint8_t videoChannels; /* byte 52 */
    uint8_t reserved2[27];
} NET_DVR_DEVICEINFO_V30;

/* Preview request (20 bytes): channel counts from 1. */
typedef struct NET_DVR_CLIENTINFO {
    int32_t channel;
    int32_t stream; /* 0 main, 1 extra */
    int32_t reserved[3];
} NET_DVR_CLIENTINFO;

typedef void (*NET_DVR_RealDataCallback)(int32_t handle, int32_t dataType, const uint8_t* data, int32_t size,
                                         void* user);

int NET_DVR_Init(void);
int NET_DVR_Cleanup(void);
uint32_t NET_DVR_GetLastError(void);
int32_t NET_DVR_Login_V30(const char* ip, uint16_t port, const char* user, const char* password,
                          NET_DVR_DEVICEINFO_V30* info);
int NET_DVR_Logout(int32_t userId);
int32_t NET_DVR_RealPlay_V30(int32_t userId, const NET_DVR_CLIENTINFO* info, NET_DVR_RealDataCallback fn,
                             void* user, int blocked);
int NET_DVR_StopRealPlay(int32_t handle);
int NET_DVR_RebootDVR(int32_t userId);

/* Commands of NET_DVR_RemoteControl. */
#define NET_DVR_CHECK_USER_STATUS 20005
/* NET_DVR_CHECK_USER_STATUS: 1 while the user's connection to the device
 * stands and the device answers on it (within a second); 0 when it has
 * closed or the device does not answer (NET_DVR_NETWORK_FAIL_CONNECT), or
 * the user id is unknown (NET_DVR_USERNOTEXIST). Other commands: 0
 * (NET_DVR_NOSUPPORT). */
int NET_DVR_RemoteControl(int32_t userId, uint32_t command, const void* in, uint32_t inSize);

#ifdef __cplusplus
}
#endif

#endif
