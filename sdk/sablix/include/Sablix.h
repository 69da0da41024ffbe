#pragma once
// Sablix: configuration converter of the maker's devices. Every call reads or
// writes one configuration block of a device through the two callbacks that
// Sablix_init registered for that device id; the callbacks run synchronously
// on the calling thread, only during a call, with the registered user value.
//
// Results: 0 or positive = success; negative = the maker's network library
// codes (-11400 / -11401: saved, takes effect after a reboot); -10002 for a bad
// argument or an unknown device id.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Reads a block: fill `block` (size bytes) and *bytesReturned.
typedef int (*Sablix_ReadCallback)(uint32_t command, int channel, char* block, uint32_t size, void* user,
                                   uint32_t* bytesReturned);
typedef int (*Sablix_WriteCallback)(uint32_t command, int channel, const char* block, uint32_t size, void* user);

// Device commands used for the blocks (a net service uses SABLIX_CMD_NET_SERVICE + its code).
#define SABLIX_CMD_NET_SERVICE 0x2000
#define SABLIX_CMD_IMPORT 29
#define SABLIX_CMD_SEARCH_LOCAL 65534
#define SABLIX_CMD_SEARCH_PROTOCOL0 65535
#define SABLIX_CMD_SEARCH_OTHER 65536
#define SABLIX_CMD_CHANNEL_NAMES 267
// The device's bit-rate table: 32 int32, per resolution index its highest
// rate in kbit/s at 30 frames a second.
#define SABLIX_CMD_BIT_RATES 268
#define SABLIX_BIT_RATE_TABLE_SIZE 128

// Searches through a device: the local search fills an array of up to 500
// 144-byte host records, a search by protocol a count and up to 256 400-byte
// entries. The caller's block must hold these sizes.
#define SABLIX_LOCAL_SEARCH_SIZE 72000
#define SABLIX_PROTOCOL_SEARCH_SIZE 102404
// Search protocols: the maker's own (by address or by MAC); any other value
// searches every protocol.
#define SABLIX_SEARCH_OWN 129
#define SABLIX_SEARCH_MAC 65535
#define SABLIX_CMD_UPGRADE_CONFIG 164

typedef struct SDK_VIDEO_FORMAT {  // 28 bytes
    int32_t compression;
    int32_t resolution;  // index into the resolution table, 0..31
    int32_t bitRateControl;
    int32_t quality;
    int32_t frameRate;
    int32_t bitRate;
    int32_t gop;
} SDK_VIDEO_FORMAT;

typedef struct BitRateValueList {  // 128 bytes
    int32_t values[6];  // kbit/s, ascending; unused entries 0
    int32_t done;       // set by the caller after the call
    int32_t flag;       // input flag of the caller
    int32_t reserved[24];
} BitRateValueList;

// Records passed by value (their layouts belong to the pages that fill them).
typedef struct Sablix_UserInfo { char bytes[6536]; } Sablix_UserInfo;
typedef struct Sablix_GroupInfo { char bytes[6468]; } Sablix_GroupInfo;
typedef struct Sablix_ModifyUser { char bytes[6568]; } Sablix_ModifyUser;
typedef struct Sablix_ModifyGroup { char bytes[6500]; } Sablix_ModifyGroup;
typedef struct Sablix_ModifyPsw { char bytes[96]; } Sablix_ModifyPsw;

int Sablix_init(Sablix_ReadCallback read, Sablix_WriteCallback write, void* user, int deviceId);
int Sablix_UnInit(int deviceId);

int Sablix_GetSystemFunction(char* block, int deviceId);
int Sablix_GetSystemVirsionInfo(char* block, int deviceId);
int Sablix_GetNetCommonConfigInfo(char* block, int deviceId);
int Sablix_SaveNetCommonConfigInfo(const char* block, int deviceId);
int Sablix_GetNetServiceConfigInfo(char* block, int serviceCode, int deviceId);
int Sablix_SaveNetServiceConfigInfo(const char* block, int serviceCode, int deviceId);
int Sablix_SearchWifiDevices(char* block, int deviceId);
int Sablix_GetDiskInfo(char* block, int deviceId);
int Sablix_SetDiskCtlInfo(const char* block, int deviceId);
int Sablix_GetRecordConfigInfo(char* block, int channel, int deviceId);
int Sablix_SaveRecordConfigInfo(const char* block, int channel, int deviceId);
int Sablix_GetSnapshotConfigInfo(char* block, int channel, int deviceId);
int Sablix_SaveSnapshotConfigInfo(const char* block, int channel, int deviceId);
int Sablix_GetGeneralConfigInfo(char* block, int deviceId);
int Sablix_SaveGeneralConfigInfo(const char* block, int deviceId);
int Sablix_GetDefaultSetInfo(char* block, int deviceId);
int Sablix_ResumeDefault(const char* block, int deviceId);
int Sablix_GetEncodeConfigInfo(char* block, int channel, int deviceId);
int Sablix_SaveEncodeConfigInfo(const char* block, int deviceId);
int Sablix_GetDisplayConfigInfo(char* block, int deviceId);
int Sablix_SaveDisplayConfigInfo(const char* block, int deviceId);
int Sablix_GetPTZConfigInfo(char* block, int deviceId);
int Sablix_SavePTZConfigInfo(const char* block, int deviceId);
int Sablix_GetCameraParamInfo(char* block, int channel, int deviceId);
int Sablix_SaveCameraParamInfo(const char* block, int channel, int deviceId);
int Sablix_GetAbnormalAlarmConfigInfo(char* block, int deviceId);
int Sablix_SaveAbnormalAlarmConfigInfo(const char* block, int deviceId);
int Sablix_GetMotionAlarmConfigInfo(char* block, int channel, int deviceId);
int Sablix_SaveMotionAlarmConfigInfo(const char* block, int channel, int deviceId);
int Sablix_GetShelterAlarmConfigInfo(char* block, int channel, int deviceId);
int Sablix_SaveShelterAlarmConfigInfo(const char* block, int channel, int deviceId);
int Sablix_GetVideoLossAlarmConfigInfo(char* block, int channel, int deviceId);
int Sablix_SaveVideoLossAlarmConfigInfo(const char* block, int channel, int deviceId);
int Sablix_GetAlarmInConfigInfo(char* block, int16_t extra, int channel, int deviceId);
int Sablix_SaveAlarmInConfigInfo(const char* block, int16_t extra, int channel, int deviceId);
int Sablix_GetAlarmOutConfigInfo(char* block, int deviceId);
int Sablix_SaveAlarmOutConfigInfo(const char* block, int deviceId);
// The bit-rate choices of a stream of the encode block, from the device's
// bit-rate table scaled to the stream's frame rate, in ascending order; the
// result is the suggested rate (above 0), or a negative error.
int Sablix_GetCodeStreamValue(const char* encodeBlock, int channel, int stream, BitRateValueList* list, int deviceId);
int Sablix_FrameChange(const char* encodeBlock, int channel, SDK_VIDEO_FORMAT previous, int stream,
                       BitRateValueList* list, int deviceId);
int Sablix_GetUserManagerConfigInfo(char* block, int deviceId);
int Sablix_AddUserInfo(Sablix_UserInfo user, int deviceId);
int Sablix_AddGroupInfo(Sablix_GroupInfo group, int deviceId);
int Sablix_ModifyUserInfo(Sablix_ModifyUser user, int deviceId);
int Sablix_ModifyGroupInfo(Sablix_ModifyGroup group, int deviceId);
int Sablix_ModifyPassword(Sablix_ModifyPsw password, int deviceId);
int Sablix_DeleteUserInfo(const char* name, int deviceId);
int Sablix_DeleteGroupInfo(const char* name, int deviceId);
int Sablix_GetDigChannelInfo(char* block, int deviceId);
int Sablix_SaveDigChannelInfo(const char* block, int deviceId);
int Sablix_GetDigRemoteChannelInfo(char* block, int deviceId);
int Sablix_SearchDeviceList(char* block, int protocol, int deviceId);
int Sablix_SearchLocalDeviceList(char* block, int reserved, int deviceId);
int Sablix_ModifyDeviceCommNetInfo(const char* block, int deviceId);
int Sablix_GetUartConfigInfo(char* block, int deviceId);
int Sablix_SaveUartConfigInfo(const char* block, int deviceId);
int Sablix_GetAutoMaintainConfigInfo(char* block, int deviceId);
int Sablix_GetUpgradeConfigInfo(char* block, int deviceId);
int Sablix_SaveAutoMaintainConfigInfo(const char* block, int deviceId);
int Sablix_GetExportConfigInfo(char* block, int deviceId);
int Sablix_SaveImportConfigInfo(const char* block, int deviceId);
int Sablix_GetDecorderChannelState(char* block, int deviceId);
int Sablix_GetChannelModeConfigInfo(char* block, int deviceId);
int Sablix_SaveChannelModeConfigInfo(const char* block, int deviceId);
int Sablix_GetChannelName(char* buffer, int deviceId);

#ifdef __cplusplus
}
#endif
