/*
 * Forwards each exported getter or setter to read and write callbacks that are registered per
 * device id, pairing the call with a fixed command number and a fixed block size, so a block of
 * known length is exchanged with the callback. Sablix_init must run for a device id before any
 * other call on it. Otherwise every call returns kBadParameter, as it also does for a null block
 * or a missing callback. The registry is the one piece of shared state and sits behind a mutex.
 * fillBitRates computes six bit-rate choices for one stream, using the encode block the caller
 * already read and the device's bit-rate table.
 */
#include "Sablix.h"

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

// fillBitRates copies these 28 bytes straight out of each stream record of the encode block, so
// the struct layout has to match that record.
static_assert(sizeof(SDK_VIDEO_FORMAT) == 28, "video format layout");
// The caller's list is filled with six int32 values; this check pins the size of the whole list
// struct.
static_assert(sizeof(BitRateValueList) == 128, "bit-rate list layout");

namespace {

// This is returned for a null block, an unregistered device id, a missing callback, an unknown
// net-service code and out-of-range bit-rate input. Callback results are otherwise passed through
// unchanged.
constexpr int kBadParameter = -10002;

struct Callbacks {
    Sablix_ReadCallback read = nullptr;
    Sablix_WriteCallback write = nullptr;
    void* user = nullptr;
};

std::mutex g_mu;
std::map<int, Callbacks> g_devices;

// The entry is copied under the lock, so the callback runs without the lock held. A Sablix_UnInit
// that arrives after the copy does not stop a call already under way.
bool callbacksOf(int deviceId, Callbacks& out)
{
    std::lock_guard<std::mutex> lk(g_mu);
    const auto it = g_devices.find(deviceId);
    if (it == g_devices.end()) return false;
    out = it->second;
    return true;
}

// One block of the device: its command, size and whether it is per channel.
struct Block {
    // The command is handed to the callback as is; two blocks can share a command with different
    // sizes, as kUart and kUartSave do.
    uint32_t command;
    // This is the exact byte count the callback is told to fill or send, so the caller's buffer
    // must hold at least this many bytes.
    uint32_t size;
};

// Blocks by name; the net services come from their own table.
const Block kAbility{0, 148}, kVersion{1, 632}, kNetwork{2, 2980}, kWifiSearch{20, 4484}, kDisks{32, 10408},
    kRecord{33, 1372}, kSnapshot{34, 1356}, kGeneral{35, 8812}, kDefaults{36, 13}, kEncode{37, 3915212},
    kDisplay{38, 1376640}, kPtz{40, 17172}, kCamera{41, 23288}, kAbnormal{42, 12828}, kMotion{43, 2720},
    kShelter{44, 2580}, kVideoLoss{45, 2576}, kAlarmIn{46, 166432}, kAlarmOut{47, 528}, kUsers{50, 721972},
    kAddUser{51, 6536}, kAddGroup{52, 6468}, kModifyUser{53, 6568}, kModifyGroup{54, 6500}, kPassword{55, 96},
    kDeleteUser{56, 64}, kDeleteGroup{57, 64}, kDigital{59, 1239336}, kRemote{60, 216}, kModifyNet{62, 220},
    kUart{63, 3256}, kUartSave{63, 3308}, kMaintain{64, 3084}, kExport{65, 65604}, kImport{SABLIX_CMD_IMPORT, 65604},
    kDecoderState{66, 13696}, kChannelMode{67, 2188}, kChannelNames{SABLIX_CMD_CHANNEL_NAMES, 4096};
// Sablix_GetAutoMaintainConfigInfo reads only the first 96 bytes of the maintenance block.
// Sablix_GetUpgradeConfigInfo returns the 2988 bytes that follow them.
constexpr uint32_t kMaintainHead = 96;

// Net-service code -> block size.
const std::map<int, uint32_t> kNetServices = {
    {22, 264}, {25, 84}, {3, 716}, {1006, 716}, {12, 472}, {1001, 324}, {2, 1680}, {6, 212}, {19, 412},
    {0, 516}, {5, 216}, {8, 1720}, {9, 332}, {10, 208}, {11, 16}, {13, 420}, {14, 1380}, {29, 232},
    {1005, 4}, {20, 56}, {21, 140}, {32, 228}, {24, 140}, {-1004, 2104}, {23, 144}, {28, 9064}, {26, 212},
};

// The byte count the read callback reports through n is discarded. Only the callback's return
// value reaches the caller.
int readBlock(const Block& b, char* block, int channel, int deviceId)
{
    Callbacks cb;
    if (!block || !callbacksOf(deviceId, cb) || !cb.read) return kBadParameter;
    uint32_t n = 0;
    return cb.read(b.command, channel, block, b.size, cb.user, &n);
}

int writeBlock(const Block& b, const char* block, int channel, int deviceId)
{
    Callbacks cb;
    if (!block || !callbacksOf(deviceId, cb) || !cb.write) return kBadParameter;
    return cb.write(b.command, channel, block, b.size, cb.user);
}

// The command is SABLIX_CMD_NET_SERVICE plus the code. A code missing from kNetServices gives
// false, and the exported wrappers turn that into kBadParameter.
bool netService(int code, Block& out)
{
    const auto it = kNetServices.find(code);
    if (it == kNetServices.end()) return false;
    out = Block{uint32_t(SABLIX_CMD_NET_SERVICE + code), it->second};
    return true;
}

// The device's bit-rate table: per resolution index, its highest rate at 30
// frames a second (kbit/s).
const Block kBitRates{SABLIX_CMD_BIT_RATES, SABLIX_BIT_RATE_TABLE_SIZE};
// This is the byte offset of the first channel's first stream record inside an encode block. Each
// channel adds 396 bytes and each stream adds 132.
constexpr uint32_t kChannelRecords = 0x3B32CC;
constexpr uint32_t kChannelRecordSize = 396;
constexpr uint32_t kStreamRecordSize = 132;
constexpr int kMaxChannels = 64;
// The table holds one int32 per resolution index, so a format's resolution must be below this
// count.
constexpr int kResolutions = SABLIX_BIT_RATE_TABLE_SIZE / 4;

// The value is rounded to the nearest multiple of 32 with a floor of 32. For example, 10 gives 0,
// which is raised to 32, and 341.33 gives 352.
int32_t round32(double v)
{
    const int32_t r = int32_t(v / 32.0 + 0.5) * 32;
    return r < 32 ? 32 : r;
}

// Six choices for the stream of the encode block, ascending, from the
// device's table scaled to the stream's frame rate; the result is the
// suggested rate: the choice nearest the stream's own rate, else the fourth.
int fillBitRates(const char* encodeBlock, int channel, int stream, BitRateValueList* list, int deviceId)
{
    // Only streams 0 and 1 and channels 0..63 are accepted. The read for channel 63, stream 1 ends
    // at byte 3904736, which is inside a whole kEncode block of 3915212 bytes.
    if (!encodeBlock || !list || channel < 0 || channel >= kMaxChannels || stream < 0 || stream > 1)
        return kBadParameter;
    SDK_VIDEO_FORMAT f;
    std::memcpy(&f, encodeBlock + kChannelRecords + kChannelRecordSize * uint32_t(channel) +
                        kStreamRecordSize * uint32_t(stream),
                sizeof f);
    // The frame rate is checked because it scales the rate below, and the resolution because it
    // indexes the table.
    if (f.resolution < 0 || f.resolution >= kResolutions || f.frameRate < 1 || f.frameRate > 60)
        return kBadParameter;
    char table[SABLIX_BIT_RATE_TABLE_SIZE] = {};
    // The table is read fresh from the device on each call, as one device-wide block with channel
    // -1.
    const int r = readBlock(kBitRates, table, -1, deviceId);
    if (r < 0) return r;
    int32_t top;
    std::memcpy(&top, table + 4 * f.resolution, sizeof top);
    // A zero or negative top rate would make every choice collapse to the floor of 32, so it is
    // refused.
    if (top <= 0) return kBadParameter;
    // As an example, a top rate of 4096 at 15 frames a second scales to 2048.
    const double scaled = double(top) * f.frameRate / 30.0;
    for (int i = 0; i < 6; ++i) {
        // With 2048, the six steps round to 352, 672, 1024, 1376, 1696 and 2048.
        int32_t v = round32(scaled * (i + 1) / 6.0);
        // This keeps the list strictly ascending when rounding or the floor make neighbours equal.
        // A tiny scaled value of 2 yields 32, 64, 96, 128, 160 and 192.
        if (i > 0 && v <= list->values[i - 1]) v = list->values[i - 1] + 32;
        list->values[i] = v;
    }
    // The fourth choice, 1376 in the example, is suggested when the stream holds no rate of its
    // own.
    int32_t suggested = list->values[3];
    if (f.bitRate > 0) {
        for (int i = 0; i < 6; ++i) {
            const int64_t d = int64_t(list->values[i]) - f.bitRate, best = int64_t(suggested) - f.bitRate;
            // Only a strictly nearer value replaces the current pick, so a tie keeps the earlier
            // pick. With a stream rate of 1000, the choice 1024 wins with a distance of 24.
            if ((d < 0 ? -d : d) < (best < 0 ? -best : best)) suggested = list->values[i];
        }
    }
    return suggested;
}

}  // namespace

extern "C" {

int Sablix_init(Sablix_ReadCallback read, Sablix_WriteCallback write, void* user, int deviceId)
{
    std::lock_guard<std::mutex> lk(g_mu);
    // A repeated init for the same id replaces the earlier callbacks and user pointer. The
    // function always returns 1.
    g_devices[deviceId] = Callbacks{read, write, user};
    return 1;
}

int Sablix_UnInit(int deviceId)
{
    std::lock_guard<std::mutex> lk(g_mu);
    // This returns 1 when the id was registered and 0 otherwise.
    return g_devices.erase(deviceId) ? 1 : 0;
}

// Blocks without a channel pass -1 as the channel to the callback.
#define SABLIX_GET(fn, blk) \
    int fn(char* block, int deviceId) { return readBlock(blk, block, -1, deviceId); }
#define SABLIX_SAVE(fn, blk) \
    int fn(const char* block, int deviceId) { return writeBlock(blk, block, -1, deviceId); }
// The channel is passed to the callback unchecked.
#define SABLIX_GET_CH(fn, blk) \
    int fn(char* block, int channel, int deviceId) { return readBlock(blk, block, channel, deviceId); }
#define SABLIX_SAVE_CH(fn, blk) \
    int fn(const char* block, int channel, int deviceId) { return writeBlock(blk, block, channel, deviceId); }

SABLIX_GET(Sablix_GetSystemFunction, kAbility)
SABLIX_GET(Sablix_GetSystemVirsionInfo, kVersion)
SABLIX_GET(Sablix_GetNetCommonConfigInfo, kNetwork)
SABLIX_SAVE(Sablix_SaveNetCommonConfigInfo, kNetwork)
SABLIX_GET(Sablix_SearchWifiDevices, kWifiSearch)
SABLIX_GET(Sablix_GetDiskInfo, kDisks)
SABLIX_SAVE(Sablix_SetDiskCtlInfo, kDisks)
SABLIX_GET_CH(Sablix_GetRecordConfigInfo, kRecord)
SABLIX_SAVE_CH(Sablix_SaveRecordConfigInfo, kRecord)
SABLIX_GET_CH(Sablix_GetSnapshotConfigInfo, kSnapshot)
SABLIX_SAVE_CH(Sablix_SaveSnapshotConfigInfo, kSnapshot)
SABLIX_GET(Sablix_GetGeneralConfigInfo, kGeneral)
SABLIX_SAVE(Sablix_SaveGeneralConfigInfo, kGeneral)
SABLIX_GET(Sablix_GetDefaultSetInfo, kDefaults)
SABLIX_SAVE(Sablix_ResumeDefault, kDefaults)
SABLIX_GET_CH(Sablix_GetEncodeConfigInfo, kEncode)
SABLIX_SAVE(Sablix_SaveEncodeConfigInfo, kEncode)
SABLIX_GET(Sablix_GetDisplayConfigInfo, kDisplay)
SABLIX_SAVE(Sablix_SaveDisplayConfigInfo, kDisplay)
SABLIX_GET(Sablix_GetPTZConfigInfo, kPtz)
SABLIX_SAVE(Sablix_SavePTZConfigInfo, kPtz)
SABLIX_GET_CH(Sablix_GetCameraParamInfo, kCamera)
SABLIX_SAVE_CH(Sablix_SaveCameraParamInfo, kCamera)
SABLIX_GET(Sablix_GetAbnormalAlarmConfigInfo, kAbnormal)
SABLIX_SAVE(Sablix_SaveAbnormalAlarmConfigInfo, kAbnormal)
SABLIX_GET_CH(Sablix_GetMotionAlarmConfigInfo, kMotion)
SABLIX_SAVE_CH(Sablix_SaveMotionAlarmConfigInfo, kMotion)
SABLIX_GET_CH(Sablix_GetShelterAlarmConfigInfo, kShelter)
SABLIX_SAVE_CH(Sablix_SaveShelterAlarmConfigInfo, kShelter)
SABLIX_GET_CH(Sablix_GetVideoLossAlarmConfigInfo, kVideoLoss)
SABLIX_SAVE_CH(Sablix_SaveVideoLossAlarmConfigInfo, kVideoLoss)
SABLIX_GET(Sablix_GetAlarmOutConfigInfo, kAlarmOut)
SABLIX_SAVE(Sablix_SaveAlarmOutConfigInfo, kAlarmOut)
SABLIX_GET(Sablix_GetUserManagerConfigInfo, kUsers)
SABLIX_GET(Sablix_GetDigChannelInfo, kDigital)
SABLIX_SAVE(Sablix_SaveDigChannelInfo, kDigital)
SABLIX_GET(Sablix_GetDigRemoteChannelInfo, kRemote)
SABLIX_SAVE(Sablix_ModifyDeviceCommNetInfo, kModifyNet)
SABLIX_GET(Sablix_GetUartConfigInfo, kUart)
SABLIX_SAVE(Sablix_SaveUartConfigInfo, kUartSave)
SABLIX_SAVE(Sablix_SaveAutoMaintainConfigInfo, kMaintain)
SABLIX_GET(Sablix_GetExportConfigInfo, kExport)
SABLIX_SAVE(Sablix_SaveImportConfigInfo, kImport)
SABLIX_GET(Sablix_GetDecorderChannelState, kDecoderState)
SABLIX_GET(Sablix_GetChannelModeConfigInfo, kChannelMode)
SABLIX_SAVE(Sablix_SaveChannelModeConfigInfo, kChannelMode)

int Sablix_GetNetServiceConfigInfo(char* block, int serviceCode, int deviceId)
{
    Block b;
    // The block size comes from kNetServices, so the buffer must match the size listed for that
    // code.
    return netService(serviceCode, b) ? readBlock(b, block, -1, deviceId) : kBadParameter;
}

int Sablix_SaveNetServiceConfigInfo(const char* block, int serviceCode, int deviceId)
{
    Block b;
    return netService(serviceCode, b) ? writeBlock(b, block, -1, deviceId) : kBadParameter;
}

// The extra value selects nothing on these devices: the block is per channel.
int Sablix_GetAlarmInConfigInfo(char* block, int16_t, int channel, int deviceId)
{
    return readBlock(kAlarmIn, block, channel, deviceId);
}

int Sablix_SaveAlarmInConfigInfo(const char* block, int16_t, int channel, int deviceId)
{
    return writeBlock(kAlarmIn, block, channel, deviceId);
}

int Sablix_GetCodeStreamValue(const char* encodeBlock, int channel, int stream, BitRateValueList* list, int deviceId)
{
    return fillBitRates(encodeBlock, channel, stream, list, deviceId);
}

int Sablix_FrameChange(const char* encodeBlock, int channel, SDK_VIDEO_FORMAT, int stream, BitRateValueList* list,
                       int deviceId)
{
    // The block already holds the new frame rate; the previous format is
    // not needed to compute the new choices.
    return fillBitRates(encodeBlock, channel, stream, list, deviceId);
}

// Each account record is passed by value, and its bytes array is sent with the size of the
// matching block.
int Sablix_AddUserInfo(Sablix_UserInfo user, int deviceId) { return writeBlock(kAddUser, user.bytes, -1, deviceId); }
int Sablix_AddGroupInfo(Sablix_GroupInfo group, int deviceId)
{
    return writeBlock(kAddGroup, group.bytes, -1, deviceId);
}
int Sablix_ModifyUserInfo(Sablix_ModifyUser user, int deviceId)
{
    return writeBlock(kModifyUser, user.bytes, -1, deviceId);
}
int Sablix_ModifyGroupInfo(Sablix_ModifyGroup group, int deviceId)
{
    return writeBlock(kModifyGroup, group.bytes, -1, deviceId);
}
int Sablix_ModifyPassword(Sablix_ModifyPsw password, int deviceId)
{
    return writeBlock(kPassword, password.bytes, -1, deviceId);
}

namespace {
// The name travels as a zero-filled 64-byte field, so names of 1 to 63 characters are accepted.
// For an empty name, strnlen gives 0; for one of 64 characters or more it stops at 64; both are
// refused.
int deleteByName(const Block& b, const char* name, int deviceId)
{
    if (!name) return kBadParameter;
    char field[64] = {};
    const size_t len = strnlen(name, sizeof field);
    if (len == 0 || len >= sizeof field) return kBadParameter;
    std::memcpy(field, name, len);
    return writeBlock(b, field, -1, deviceId);
}
}  // namespace

int Sablix_DeleteUserInfo(const char* name, int deviceId) { return deleteByName(kDeleteUser, name, deviceId); }
int Sablix_DeleteGroupInfo(const char* name, int deviceId) { return deleteByName(kDeleteGroup, name, deviceId); }

int Sablix_SearchDeviceList(char* block, int protocol, int deviceId)
{
    // Protocol 0, SABLIX_SEARCH_OWN and SABLIX_SEARCH_MAC share one command, and every other value
    // uses the other one. Both read a block of SABLIX_PROTOCOL_SEARCH_SIZE bytes.
    const bool own = protocol == 0 || protocol == SABLIX_SEARCH_OWN || protocol == SABLIX_SEARCH_MAC;
    const Block b{uint32_t(own ? SABLIX_CMD_SEARCH_PROTOCOL0 : SABLIX_CMD_SEARCH_OTHER), SABLIX_PROTOCOL_SEARCH_SIZE};
    return readBlock(b, block, -1, deviceId);
}

// The second argument is ignored; the local search has a single command and size.
int Sablix_SearchLocalDeviceList(char* block, int, int deviceId)
{
    return readBlock(Block{SABLIX_CMD_SEARCH_LOCAL, SABLIX_LOCAL_SEARCH_SIZE}, block, -1, deviceId);
}

int Sablix_GetAutoMaintainConfigInfo(char* block, int deviceId)
{
    return readBlock(Block{kMaintain.command, kMaintainHead}, block, -1, deviceId);
}

int Sablix_GetUpgradeConfigInfo(char* block, int deviceId)
{
    // The upgrade part is the tail of the maintenance block.
    if (!block) return kBadParameter;
    // The full 3084 bytes are read into a scratch buffer because the callback is always given
    // whole blocks.
    std::vector<char> whole(kMaintain.size, 0);
    const int r = readBlock(kMaintain, whole.data(), -1, deviceId);
    // The caller's buffer receives bytes 96..3083 only on success and is left untouched on
    // failure.
    if (r >= 0) std::memcpy(block, whole.data() + kMaintainHead, kMaintain.size - kMaintainHead);
    return r;
}

int Sablix_GetChannelName(char* buffer, int deviceId)
{
    if (!buffer) return kBadParameter;
    // The 4096-byte buffer is zeroed first, so anything the callback leaves unwritten reads as
    // empty names.
    std::memset(buffer, 0, kChannelNames.size);
    return readBlock(kChannelNames, buffer, -1, deviceId);
}

}  // extern "C"
