/*
 * Binds one device to the configuration converter (Sablix) and moves typed configuration blocks
 * between callers and the converter. The constructor registers the two static callbacks with the
 * session as user value. The converter then calls them for each raw block, and they reach the
 * device through the connector of its record in the device store. readBlock and writeBlock pick
 * the converter call by type number and size the buffer from kSizeOfType. Results pass through
 * translated, except the account writes and the helpers that answer untranslated. The destructor
 * calls Sablix_UnInit for the same device id, ending the registration.
 */
#include "CDevConfigSession.h"

#include "ISocketInterFace.h"
#include "SdkError.h"

#include "store/CDeviceInfoManager.h"

#include "Sablix.h"
#include "Tarnix.h"

#include <cstring>
#include <map>

namespace {

// Net services of the configuration types: type -> service code.
const std::map<int, int> kNetServiceOfType = {
    {3, 22}, {4, 25}, {5, 3}, {6, 1006}, {7, 12}, {9, 6}, {11, 0}, {14, 5}, {15, 8}, {16, 9}, {17, 10},
    {18, 11}, {19, 13}, {21, 14}, {22, 29}, {23, 1005}, {24, 20}, {25, 21}, {26, 32}, {27, 24}, {28, -1004},
    {29, 23}, {30, 28}, {31, 26},
};
// Block size in bytes of each type. Types missing here get kNoBlock from blockSize, and
// kCallerSized marks types 61 and 93, whose size comes from the caller.
const std::map<int, int> kSizeOfType = {
    {0, 148}, {1, 632}, {2, 2980}, {3, 264}, {4, 84}, {5, 716}, {6, 716}, {7, 472}, {8, 2004}, {9, 212},
    {10, 2980}, {11, 516}, {14, 216}, {15, 1720}, {16, 332}, {17, 208}, {18, 16}, {19, 420}, {20, 4484},
    {21, 1380}, {22, 232}, {23, 4}, {24, 56}, {25, 140}, {26, 228}, {27, 140}, {28, 2104}, {29, 144},
    {30, 9064}, {31, 212}, {32, 10408}, {33, 1372}, {34, 1356}, {35, 8812}, {36, 13},
    {37, ConfigTypes::kEncodeBlock}, {38, 1376640}, {39, ConfigTypes::kEncodeBlock}, {40, 17172}, {41, 23288},
    {42, 12828}, {43, 2720}, {44, 2580}, {45, 2576}, {46, 166432}, {47, 528}, {48, 128}, {49, 128},
    {50, 721972}, {51, 6536}, {52, 6468}, {53, 6568}, {54, 6500}, {55, 96}, {56, 6536}, {57, 6468},
    {58, 721972}, {59, 1239336}, {60, 216}, {61, ConfigTypes::kCallerSized}, {62, 220}, {63, 3256}, {64, 3084},
    {65, 65604}, {66, 13696}, {67, 2188}, {93, ConfigTypes::kCallerSized},
};

// Same size as the type 35 general block, used for the scratch general reads before types 37, 39
// and 59.
constexpr int kGeneralSize = 8812;
constexpr int kDdnsHead = 324;       // type 8: service 1001, then service 2
constexpr int kRtspOffset = 2568;    // type 10: the RTSP part of the network block
// Offset of the general part inside the type 38 block: 1376640 - 1367824 leaves 8816 bytes, enough
// for the 8812-byte general block.
constexpr int kDisplayGeneral = 1367824;
constexpr int kMaintainHead = 96;
// Callers see 3256 bytes of type 63 while the converter works on this longer record, so reads are
// truncated and writes are padded with zeros.
constexpr int kUartRecord = 3308;    // the converter's serial-port record
// 6468 + 64 = 6532 bytes, inside the 6536-byte type 56 block, so the whole name field is readable.
constexpr int kUserNameAt = 6468;    // type 56: the user's name in the user record
constexpr int kGroupNameAt = 36;     // type 57: the group's name in the group record
constexpr int kNameField = 64;

// Maps a converter result to the program's result code, read as a result of the vendor maker.
int translated(int r) { return sdkErrorToResult(r, SdkVendorMaker); }

// A name field of a record as a terminated text, never read past the block.
std::string nameAt(const QByteArray& block, int at)
{
    // An offset at or past the end yields an empty name rather than a read outside the block.
    if (at >= block.size())
        return std::string();
    // The field is cut at the block's end: with a 6500-byte block and offset 6468, room is min(64,
    // 32) = 32 bytes.
    const int room = std::min(kNameField, block.size() - at);
    const char* p = block.constData() + at;
    return std::string(p, strnlen(p, static_cast<size_t>(room)));
}

// Copies a block into a zeroed record of type T. A short block leaves the rest of the record zero,
// and a long one is cut at sizeof(T), so neither side is read past its end.
template <typename T> T recordOf(const QByteArray& block)
{
    T rec;
    std::memset(&rec, 0, sizeof rec);
    std::memcpy(&rec, block.constData(), std::min<size_t>(sizeof rec, static_cast<size_t>(block.size())));
    return rec;
}

// The record and connector of a session's device. A missing device, login or
// connector is a failure of the raw call (an SDK code in *error), never a
// success with an empty block.
ISocketInterFace* connectorOfSession(void* user, Tamber_DeviceInfo* d, int* error)
{
    // Each step sets the code it fails with before its test, so the returned code names the first
    // missing piece. The last code stands when createConnector yields null.
    auto* self = static_cast<CDevConfigSession*>(user);
    *error = TARNIX_ERR_BAD_PARAMETER;
    if (!self)
        return nullptr;
    *error = TARNIX_ERR_NOT_FOUND;
    // Fills *d with a copy of the device record, which the callbacks use for the login handle and
    // id.
    if (!CDeviceInfoManager::getInstance()->copyDevice(self->getDeviceId(), d))
        return nullptr;
    *error = TARNIX_ERR_OFFLINE;
    // A login handle below 1 is taken as a device that is not logged in.
    if (d->LoginHandle < 1)
        return nullptr;
    *error = TARNIX_ERR_NOT_SUPPORTED;
    // The connector is chosen by vendor, with device type 0.
    return ISocketInterFace::createConnector(0, d->Vendor);
}

} // namespace

// Unknown types give kNoBlock (-1).
int ConfigTypes::blockSize(int type)
{
    const auto it = kSizeOfType.find(type);
    return it == kSizeOfType.end() ? kNoBlock : it->second;
}

CDevConfigSession::CDevConfigSession(const std::string& name, int deviceId) : CDeviceSession(name, deviceId)
{
    // The session pointer registered here comes back as the user value of each callback and is
    // cast back in connectorOfSession.
    Sablix_init(&CDevConfigSession::configReadCallback, &CDevConfigSession::configWriteCallback, this, deviceId);
}

CDevConfigSession::~CDevConfigSession() { Sablix_UnInit(getDeviceId()); }

int CDevConfigSession::configReadCallback(uint32_t command, int channel, char* buffer, uint32_t size, void* user,
                                          uint32_t* bytesReturned)
{
    Tamber_DeviceInfo d;
    int error = 0;
    ISocketInterFace* c = connectorOfSession(user, &d, &error);
    if (!c)
        return error;
    uint32_t got = 0;
    // got starts at 0 and is handed back through bytesReturned even when the read fails.
    int r = c->GetDevConfig(d.LoginHandle, d.ID, command, channel, buffer, size, &got, true);
    if (r == 0) {
        // A call that answered false (the channel searches) failed: the
        // converter must not take it for success.
        r = Tarnix_GetLastError();
        // Only a negative last error is kept as the failure, since a nonnegative value would read
        // as success to the converter.
        if (r >= 0)
            r = TARNIX_ERR_NOT_SUPPORTED;
    }
    if (bytesReturned)
        *bytesReturned = got;
    return r;
}

int CDevConfigSession::configWriteCallback(uint32_t command, int channel, const char* buffer, uint32_t size,
                                           void* user)
{
    Tamber_DeviceInfo d;
    int error = 0;
    ISocketInterFace* c = connectorOfSession(user, &d, &error);
    if (!c)
        return error;
    if (command == SABLIX_CMD_IMPORT) // a configuration import takes long on the device
        return Tarnix_SetDevConfig(d.LoginHandle, command, channel, buffer, size, 300000);
    // The connector's result goes back to the converter as is, not translated.
    return c->SetDevConfig(d.LoginHandle, d.ID, command, channel, buffer, size, true);
}

int CDevConfigSession::readBlock(int type, int channel, int extra, int callerSize, QByteArray* out, bool* read)
{
    *read = true;
    const int id = getDeviceId();
    // Unknown types get kNoBlock here and are stopped by the noRead test below.
    int size = ConfigTypes::blockSize(type);
    // The size check depends on extra: -1 means a local search and needs SABLIX_LOCAL_SEARCH_SIZE
    // bytes, any other value a protocol search.
    if (type == 61) {
        // A search answer fills a whole record list: a smaller block cannot hold it.
        if (callerSize < (extra == -1 ? SABLIX_LOCAL_SEARCH_SIZE : SABLIX_PROTOCOL_SEARCH_SIZE)) {
            *read = false;
            return TAMBER_ERR_PARAM;
        }
        size = callerSize;
    }
    // Looked up before the switch so the default case can read a plain net-service type.
    const auto service = kNetServiceOfType.find(type);
    // Types with no block, type 93 (caller-sized, size 0) and the listed write-only types return 0
    // with *read false and out untouched. Types 6 and 23 have net services in the map yet are
    // never read.
    const bool noRead = size <= 0 || type == 6 || type == 23 || (type >= 51 && type <= 57) || type == 62
        || type == 48 || type == 49 || type >= 68;
    if (noRead) {
        *read = false;
        return 0;
    }
    if (type == 46 && extra == -1) { // no alarm inputs asked for
        *read = false;
        return 0;
    }
    // The whole buffer is zeroed. For type 63 it is the converter's 3308-byte record, and for
    // every other type it is the type's size.
    out->fill('\0', type == 63 ? kUartRecord : size);
    char* b = out->data();
    // Scratch general block read before the encode and digital-channel reads. Only the type's own
    // block reaches out.
    QByteArray general(kGeneralSize, '\0');
    int r = 0;
    switch (type) {
    case 0: r = Sablix_GetSystemFunction(b, id); break;
    case 1: r = Sablix_GetSystemVirsionInfo(b, id); break;
    // Types 2 and 10 read the same whole network block. Type 10 is written back only from its RTSP
    // part.
    case 2: case 10: r = Sablix_GetNetCommonConfigInfo(b, id); break;
    case 8:
        // Service 1001 fills the head of the block and service 2 the part at kDdnsHead. Only the
        // second call's result is returned.
        Sablix_GetNetServiceConfigInfo(b, 1001, id);
        r = Sablix_GetNetServiceConfigInfo(b + kDdnsHead, 2, id);
        break;
    case 20: r = Sablix_SearchWifiDevices(b, id); break;
    case 32: r = Sablix_GetDiskInfo(b, id); break;
    case 33: r = Sablix_GetRecordConfigInfo(b, channel, id); break;
    case 34: r = Sablix_GetSnapshotConfigInfo(b, channel, id); break;
    case 35: r = Sablix_GetGeneralConfigInfo(b, id); break;
    case 36: r = Sablix_GetDefaultSetInfo(b, id); break;
    case 37: case 39:
        Sablix_GetGeneralConfigInfo(general.data(), id);
        r = Sablix_GetEncodeConfigInfo(b, channel, id);
        break;
    case 38:
        Sablix_GetDisplayConfigInfo(b, id);
        // The general block follows the display block at kDisplayGeneral. The display call's
        // result is not checked.
        r = Sablix_GetGeneralConfigInfo(b + kDisplayGeneral, id);
        break;
    case 40: r = Sablix_GetPTZConfigInfo(b, id); break;
    case 41: r = Sablix_GetCameraParamInfo(b, channel, id); break;
    case 42: r = Sablix_GetAbnormalAlarmConfigInfo(b, id); break;
    case 43: r = Sablix_GetMotionAlarmConfigInfo(b, channel, id); break;
    case 44: r = Sablix_GetShelterAlarmConfigInfo(b, channel, id); break;
    case 45: r = Sablix_GetVideoLossAlarmConfigInfo(b, channel, id); break;
    case 46:
        // extra selects the alarm inputs and is narrowed to 16 bits.
        r = Sablix_GetAlarmInConfigInfo(b, static_cast<int16_t>(extra), channel, id);
        // A -1 from the alarm-input read is returned as is, not translated.
        if (r == -1)
            return -1;
        break;
    case 47: r = Sablix_GetAlarmOutConfigInfo(b, id); break;
    case 50: case 58: r = Sablix_GetUserManagerConfigInfo(b, id); break;
    case 59:
        Sablix_GetGeneralConfigInfo(general.data(), id);
        r = Sablix_GetDigChannelInfo(b, id);
        break;
    case 60: r = Sablix_GetDigRemoteChannelInfo(b, id); break;
    case 61:
        // extra -1 picks the local search; any other value is passed to the protocol search.
        r = extra != -1 ? Sablix_SearchDeviceList(b, extra, id) : Sablix_SearchLocalDeviceList(b, -1, id);
        break;
    case 63:
        r = Sablix_GetUartConfigInfo(b, id);
        // Drops the converter's extra record bytes: 3308 becomes the type's 3256.
        out->truncate(size);
        break;
    case 64:
        Sablix_GetAutoMaintainConfigInfo(b, id);
        // The upgrade part follows the 96-byte auto-maintain head. Only the upgrade result is
        // returned.
        r = Sablix_GetUpgradeConfigInfo(b + kMaintainHead, id);
        break;
    case 65: r = Sablix_GetExportConfigInfo(b, id); break;
    case 66: r = Sablix_GetDecorderChannelState(b, id); break;
    case 67: r = Sablix_GetChannelModeConfigInfo(b, id); break;
    default:
        // A type with neither its own case nor a net service reads nothing: out is cleared and
        // *read is false.
        if (service == kNetServiceOfType.end()) {
            out->clear();
            *read = false;
            return 0;
        }
        r = Sablix_GetNetServiceConfigInfo(b, service->second, id);
        break;
    }
    return translated(r);
}

int CDevConfigSession::writeBlock(int type, int channel, const QByteArray& block)
{
    const int id = getDeviceId();
    const int size = ConfigTypes::blockSize(type);
    // Rejects types with no block and blocks shorter than the type's size, for example a type 33
    // block under 1372 bytes. Caller-sized types 61 and 93 pass with any size.
    if (size == ConfigTypes::kNoBlock || (size > 0 && block.size() < size))
        return TAMBER_ERR_PARAM;
    const char* b = block.constData();
    const auto service = kNetServiceOfType.find(type);
    int r;
    switch (type) {
    case 2: r = Sablix_SaveNetCommonConfigInfo(b, id); break;
    // Only the service 2 part at kDdnsHead is saved; the service 1001 head read by readBlock is
    // not written.
    case 8: r = Sablix_SaveNetServiceConfigInfo(b + kDdnsHead, 2, id); break;
    // The RTSP part of the network block is saved as net service 19.
    case 10: r = Sablix_SaveNetServiceConfigInfo(b + kRtspOffset, 19, id); break;
    case 32: r = Sablix_SetDiskCtlInfo(b, id); break;
    case 33: r = Sablix_SaveRecordConfigInfo(b, channel, id); break;
    case 34: r = Sablix_SaveSnapshotConfigInfo(b, channel, id); break;
    case 35: r = Sablix_SaveGeneralConfigInfo(b, id); break;
    case 36: r = Sablix_ResumeDefault(b, id); break;
    case 37: case 39: r = Sablix_SaveEncodeConfigInfo(b, id); break;
    case 38: r = Sablix_SaveDisplayConfigInfo(b, id); break;
    case 40: r = Sablix_SavePTZConfigInfo(b, id); break;
    case 41: r = Sablix_SaveCameraParamInfo(b, channel, id); break;
    case 42: r = Sablix_SaveAbnormalAlarmConfigInfo(b, id); break;
    case 43: r = Sablix_SaveMotionAlarmConfigInfo(b, channel, id); break;
    case 44: r = Sablix_SaveShelterAlarmConfigInfo(b, channel, id); break;
    case 45: r = Sablix_SaveVideoLossAlarmConfigInfo(b, channel, id); break;
    // Saved with 0 in the place where readBlock passes extra.
    case 46: r = Sablix_SaveAlarmInConfigInfo(b, 0, channel, id); break;
    case 47: r = Sablix_SaveAlarmOutConfigInfo(b, id); break;
    // The account commands answer the device's refusal as an account result.
    case 51: return sdkAccountErrorToResult(Sablix_AddUserInfo(recordOf<Sablix_UserInfo>(block), id));
    case 52: return sdkAccountErrorToResult(Sablix_AddGroupInfo(recordOf<Sablix_GroupInfo>(block), id));
    case 53: return sdkAccountErrorToResult(Sablix_ModifyUserInfo(recordOf<Sablix_ModifyUser>(block), id));
    case 54: return sdkAccountErrorToResult(Sablix_ModifyGroupInfo(recordOf<Sablix_ModifyGroup>(block), id));
    case 55: return sdkAccountErrorToResult(Sablix_ModifyPassword(recordOf<Sablix_ModifyPsw>(block), id));
    // Deletions pass only the name, read as at most 64 bytes from its field in the record.
    case 56: return sdkAccountErrorToResult(Sablix_DeleteUserInfo(nameAt(block, kUserNameAt).c_str(), id));
    case 57: return sdkAccountErrorToResult(Sablix_DeleteGroupInfo(nameAt(block, kGroupNameAt).c_str(), id));
    case 59: r = Sablix_SaveDigChannelInfo(b, id); break;
    case 62: r = Sablix_ModifyDeviceCommNetInfo(b, id); break;
    case 63: {
        QByteArray rec(kUartRecord, '\0'); // the caller's 3256 bytes, then zeros
        // Copies exactly the type's 3256 bytes, which the size check above guarantees the block
        // holds.
        std::memcpy(rec.data(), b, static_cast<size_t>(size));
        r = Sablix_SaveUartConfigInfo(rec.constData(), id);
        break;
    }
    case 64: r = Sablix_SaveAutoMaintainConfigInfo(b, id); break;
    case 65: r = Sablix_SaveImportConfigInfo(b, id); break;
    case 67: r = Sablix_SaveChannelModeConfigInfo(b, id); break;
    case 93: {
        Tamber_DeviceInfo d;
        ISocketInterFace* c = nullptr;
        // Type 93 looks up the device itself and uses the connector of its device type and vendor.
        // A missing record or connector answers NOT_SUPPORTED.
        if (CDeviceInfoManager::getInstance()->copyDevice(id, &d))
            c = ISocketInterFace::createConnector(d.DeviceType, d.Vendor);
        if (!c)
            return TAMBER_ERR_NOT_SUPPORTED;
        // The connector's result is returned untranslated.
        return c->SetDevConfig(d.LoginHandle, id, 93, channel, b, static_cast<uint32_t>(block.size()), false);
    }
    default:
        // Types without a net service are not writable, and that includes 61.
        if (service == kNetServiceOfType.end() || type == 20)
            return TAMBER_ERR_NOT_SUPPORTED;
        r = Sablix_SaveNetServiceConfigInfo(b, service->second, id);
        break;
    }
    return translated(r);
}

int CDevConfigSession::getChannelName(QByteArray* out)
{
    // The buffer is zeroed to 4096 bytes before the converter fills it.
    out->fill('\0', ConfigTypes::kChannelNames);
    return translated(Sablix_GetChannelName(out->data(), getDeviceId()));
}

int CDevConfigSession::getCodeStreamValue(const char* encodeBlock, int channel, int stream, BitRateValueList* list)
{
    if (!encodeBlock || !list)
        return -1;
    // Null arguments give -1, and the converter's result is returned untranslated.
    return Sablix_GetCodeStreamValue(encodeBlock, channel, stream, list, getDeviceId());
}

int CDevConfigSession::frameChange(const char* encodeBlock, int channel, const SDK_VIDEO_FORMAT* format, int stream,
                                   BitRateValueList* list)
{
    if (!encodeBlock || !format || !list)
        return -1;
    return Sablix_FrameChange(encodeBlock, channel, *format, stream, list, getDeviceId());
}

int CDevConfigSession::getDigChannelInfo(char* block)
{
    if (!block)
        return -1;
    // Same order as readBlock type 59: the general block is read first into a scratch buffer, then
    // the digital channels.
    QByteArray general(kGeneralSize, '\0');
    Sablix_GetGeneralConfigInfo(general.data(), getDeviceId());
    return translated(Sablix_GetDigChannelInfo(block, getDeviceId()));
}

int CDevConfigSession::saveDigChannelInfo(const char* block)
{
    if (!block)
        return -1;
    return translated(Sablix_SaveDigChannelInfo(block, getDeviceId()));
}
