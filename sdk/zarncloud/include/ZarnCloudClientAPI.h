#pragma once
// Cloud client: the device list of a cloud account, device changes of the
// account and the application update check, over the cloud service of the
// device simulator (127.0.0.0/8 only).
//
// Results: 1 (or a count) on success; 0 or negative on failure:
//   -21 unknown account, -22 wrong account password, -9 no connection or
//   the device is already in the account, -10 the device is not in the
//   account, -12 time-out, -30 bad request, -100 not initialised.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZARNCLOUD_MAX_DEVICES 100

// One device of an account (180 bytes); also the record of a change.
typedef struct ZarnCloudDeviceEntry {
    char serial[20];
    char name[128];  // texts of up to 63 bytes are used
    char user[16];
    char password[16];
} ZarnCloudDeviceEntry;

// A device to add to an account (256 bytes, passed by value).
typedef struct ZarnCloudAddRecord {
    char serial[32];
    char name[64];
    char reserved1[64];
    char address[32];
    char port[32];
    char user[16];
    char password[16];
} ZarnCloudAddRecord;

// The update question and answer (1188 bytes).
typedef struct ZarnCloudUpdateQuery {
    int32_t result;  // written by the service: > 0 a newer version is offered
    char version[32];
    char download[128];
    char description[1024];
} ZarnCloudUpdateQuery;

// The client's own description sent with the update question (71936 bytes);
// only its first texts are read.
typedef struct ZarnCloudClientRecord {
    char reserved0[4];
    char kind[64];
    char build[64];
    char reserved1[71936 - 132];
} ZarnCloudClientRecord;

// Connects to the service at host (a dotted 127.x.y.z address) and port.
int ZarnCloudClient_Init(const char* host, int port, int timeoutMs);
int ZarnCloudClient_TestUpdate(ZarnCloudUpdateQuery* query, const ZarnCloudClientRecord* client, int flag);
// Fills buffer (18000 bytes: up to 100 entries) and returns the count.
int ZarnCloudClient_GetDeviceByUserName(char* buffer, const char* account, const char* password);
int ZarnCloudClient_AddDevice(ZarnCloudAddRecord record, const char* account, const char* password);
int ZarnCloudClient_ChangeDevInfo(const ZarnCloudDeviceEntry* record, const char* account, const char* password);
int ZarnCloudClient_DeleteDevice(const char* cloudId, const char* account, const char* password);

#ifdef __cplusplus
}
#endif
