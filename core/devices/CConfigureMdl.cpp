/*
 * Serves the application's configuration requests: HandleRequest picks a handler by the number in
 * word 0, and each handler either answers the request itself or posts its outcome as notices, with
 * bulk data parked in ConfigBlockTable under the id in word 8. Per-device CDevConfigSession
 * objects, made on demand, do the block work. A tour for an offline device first goes through the
 * login module and resumes in HandleAnswer from the saved context. Upgrade progress from library
 * callbacks is queued back to this module as a notice and finished in HandleNotice; the device log
 * caches fetched pages so that paging back replays them.
 */
#include "CConfigureMdl.h"

#include "store/CommonFunc.h"

#include "CDevConfigSession.h"
#include "ISocketInterFace.h"

#include "bus/ConfigBlockTable.h"
#include "bus/DebugLog.h"
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"

#include "Sablix.h"
#include "Tarnix.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <ctime>

// postLogRecord copies the whole record into a notice's text payload, so its size is pinned.
static_assert(sizeof(Tamber_LogInfo) == 376, "Tamber_LogInfo is 376 bytes");

namespace {

// Entries per device log answer; a full page of 128 means more may follow.
constexpr int kLogPage = 128;
constexpr int kFishEyeCommand = 224;
constexpr int kFishEyeBlock = 64;
constexpr int kLoggedInNow = 100; // the login worker's answer to a login it has just made

// One entry of the device's log answer (160 bytes).
struct DeviceLogItem {
    char type[24];
    char user[32];
    char data[68];
    DeviceTime time;
    // The device's own index of the entry; fetchLogPage starts the next page one past the last
    // entry's index.
    int32_t position;
};
static_assert(sizeof(DeviceLogItem) == 160, "DeviceLogItem is 160 bytes");
struct DeviceLogAnswer {
    int32_t count;
    DeviceLogItem items[kLogPage];
};
// 4 bytes of count plus 128 entries of 160 bytes give 20484, the room the library is told to fill.
static_assert(sizeof(DeviceLogAnswer) == kDeviceLogAnswerSize, "DeviceLogAnswer is 20484 bytes");

// Data-center key of a channel: device 12, channel 3 gives "12:3".
QByteArray channelKey(int device, int channel) { return QByteArray::number(device) + ':' + QByteArray::number(channel); }

// Fills d with a copy of the device's record; false when the id is unknown.
bool deviceOf(int id, Tamber_DeviceInfo* d) { return CDeviceInfoManager::getInstance()->copyDevice(id, d); }

// A copy of the device's record and its connector; null when the device is
// unknown, not logged in (where a login is needed) or has no connector.
ISocketInterFace* connectorOf(int id, Tamber_DeviceInfo* d, bool needLogin = true)
{
    if (!deviceOf(id, d) || (needLogin && d->LoginHandle <= 0))
        return nullptr;
    return ISocketInterFace::createConnector(d->DeviceType, d->Vendor);
}

DeviceTime toDeviceTime(int64_t secs)
{
    std::tm tm{};
    DeviceTime d{};
    // A time outside years 1..9999 (a device's broken clock) gives an empty
    // record rather than an overflowing year.
    if (!localTimeInRange(secs, &tm))
        return d;
    // tm counts years from 1900 and months from 0; the device record holds the calendar year and
    // months 1-12.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    return d;
}

int64_t fromDeviceTime(const DeviceTime& d)
{
    // Anything that mktime cannot take from a device reads as no time (0).
    if (!calendarFieldsInRange(d.year, d.month, d.day, d.hour, d.minute, d.second))
        return 0;
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    tm.tm_hour = d.hour;
    tm.tm_min = d.minute;
    tm.tm_sec = d.second;
    // -1 lets mktime decide whether daylight saving applies to that local time.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

void copyText(char* dst, size_t room, const std::string& s)
{
    // Truncates to room - 1 bytes and always terminates; room must be at least 1.
    const size_t n = std::min(room - 1, s.size());
    std::memcpy(dst, s.data(), n);
    dst[n] = '\0';
}

// The shorter of word and data is a prefix of the other.
bool prefixMatch(const std::string& word, const std::string& data)
{
    const size_t n = std::min(word.size(), data.size());
    return word.compare(0, n, data, 0, n) == 0;
}

// A notice of the module with its device, channel and fifth word.
ModuleMsg makeNotice(int number, int device, int channel = 0, int w5 = 0)
{
    ModuleMsg n;
    n.w[0] = number;
    n.w[10] = device;
    n.w[4] = channel;
    n.w[5] = w5;
    return n;
}

// Index of the first word, in list order, that prefix-matches data, or -1. Because the shorter
// string decides, empty data matches index 0 and "Man" matches "Manual".
int firstMatch(const std::vector<const char*>& words, const std::string& data)
{
    for (size_t i = 0; i < words.size(); ++i)
        if (prefixMatch(words[i], data))
            return static_cast<int>(i);
    return -1;
}

} // namespace

CConfigureMdl::CConfigureMdl(CProcessBase* parent) : CWorkerModule(parent), m_logQuery(new DeviceLogQuery())
{
    // The query starts all zero, the same state that deviceLog's reset leaves.
    std::memset(m_logQuery.get(), 0, sizeof(DeviceLogQuery));
}

CConfigureMdl::~CConfigureMdl()
{
    // Running upgrades report nothing more once the module is gone.
    std::map<int32_t, Upgrade> running;
    {
        // Swapping the map out under the lock makes any later callback find no entry and return.
        // The closes and logouts then run without the lock held. The map key is the upgrade login.
        QMutexLocker l(&m_upgradeMutex);
        running.swap(m_upgrades);
    }
    for (const auto& kv : running) {
        if (kv.second.handle > 0)
            Tarnix_UpgradeClose(kv.second.handle);
        Tarnix_Logout(kv.first);
    }
    QMutexLocker l(&m_sessionMutex);
    m_sessions.clear();
}

CDevConfigSession* CConfigureMdl::sessionFor(int deviceId)
{
    // One session per device id, keyed by its decimal text and made on the first request for that
    // device.
    const std::string name = std::to_string(deviceId);
    QMutexLocker l(&m_sessionMutex);
    auto& s = m_sessions[name];
    if (!s)
        s.reset(new CDevConfigSession(name, deviceId));
    return s.get();
}

int CConfigureMdl::digitalChannels(int deviceId, char* block, bool save)
{
    CDevConfigSession* s = sessionFor(deviceId);
    // save picks the write path; otherwise the device's block is read into block.
    return save ? s->saveDigChannelInfo(block) : s->getDigChannelInfo(block);
}

void CConfigureMdl::postNotice(ModuleMsg& n)
{
    // Every notice of this module goes to the application module.
    n.w[1] = MsgKindNotice;
    n.source = ModuleConfigure;
    n.destination = ModuleApplication;
    postRequest(n);
}

int CConfigureMdl::HandleRequest(ModuleMsg& msg)
{
    // Requests whose handler reports through notices are wrapped in answered; the rest either
    // answer themselves or return a nonzero code.
    switch (msg.w[0]) {
    case 253: case 254: case 255: case 257: case 258: case 259: case 260: case 261:
        return ptz(msg);
    case 262:
        return tour(msg);
    case 263:
        return answered(msg, readConfig(msg));
    case 264:
        return answered(msg, writeConfig(msg));
    case 265: case 266:
        return answered(msg, bitRates(msg));
    case 267:
        return answered(msg, channelNames(msg));
    case 268:
        return upgrade(msg);
    case 269:
        return fishEye(msg);
    case 271:
        return deviceLog(msg);
    default:
        return kNotSupported;
    }
}

int CConfigureMdl::answered(ModuleMsg& msg, int result)
{
    // A handler's 0 means that its outcome went out as notices: the request
    // is answered with 0 so that nothing stays pending.
    if (result != 0)
        return result;
    // Reached only for 0; a nonzero result went back unchanged, and no answer is posted here.
    ModuleMsg a = makeAnswer(msg, 0);
    postRequest(a);
    return 0;
}

int CConfigureMdl::HandleNotice(ModuleMsg& msg)
{
    // Only the upgrade steps this module queued to itself are handled; other notices are ignored.
    if (msg.w[0] == kUpgradeStep && msg.source == ModuleConfigure)
        upgradeStep(msg);
    return 0;
}

// ------------------------------------------------------------------ blocks

int CConfigureMdl::readConfig(ModuleMsg& msg)
{
    // Words of a read: 10 is the device, 4 the channel, 5 the block type, 6 the caller's room and
    // 7 an extra argument for the session.
    const int device = msg.w[10], channel = msg.w[4], type = msg.w[5], size = msg.w[6], extra = msg.w[7];
    ModuleMsg n = makeNotice(16, device, channel, type);
    n.w[6] = size;
    const int typeSize = ConfigTypes::blockSize(type);
    QByteArray block;
    bool read = false;
    int result = 0;
    // A known type size larger than the caller's room is refused before the device is asked: type
    // size 100 with room 64 gives TAMBER_ERR_PARAM, and the notice still goes out with word 6 at
    // 64.
    if (size < 0 || (typeSize > 0 && size < typeSize) || (type == 61 && size == 0)) {
        result = TAMBER_ERR_PARAM; // the caller's block cannot hold the type's block
    } else {
        result = sessionFor(device)->readBlock(type, channel, extra, size, &block, &read);
    }
    // On a read, word 6 becomes the real block size and word 8 the table id under which the
    // application finds the block.
    if (read) {
        n.w[6] = block.size();
        n.w[8] = ConfigBlockTable::put(block);
    }
    // The result goes out in word 7 on success and failure alike; the handler then returns 0, so
    // answered closes the request.
    n.w[7] = result;
    postNotice(n);
    if (read && type == 37) {
        // The bit-rate choices of both streams of the block just read.
        for (int stream = 0; stream < 2; ++stream) {
            // One notice 18 per stream, 0 then 1, with the stream in word 6 and the list in the
            // block table; flag is set to 1 before each query.
            BitRateValueList list;
            std::memset(&list, 0, sizeof list);
            list.flag = 1;
            sessionFor(device)->getCodeStreamValue(block.constData(), channel, stream, &list);
            postBitRateList(18, device, channel, 37, stream, list);
        }
    }
    return 0;
}

int CConfigureMdl::writeConfig(ModuleMsg& msg)
{
    const int device = msg.w[10], channel = msg.w[4], type = msg.w[5];
    // The block the application placed in the table under word 8.
    const QByteArray block = ConfigBlockTable::take(msg.w[8]);
    const int typeSize = ConfigTypes::blockSize(type);
    int result;
    // Types 0 and 1 and types without a block are never written. An empty block is always refused,
    // and the size check applies only when the type has a known positive size.
    if (type == 0 || type == 1 || typeSize == ConfigTypes::kNoBlock)
        result = TAMBER_ERR_NOT_SUPPORTED;
    else if (block.isEmpty() || (typeSize > 0 && block.size() < typeSize))
        result = TAMBER_ERR_PARAM;
    else
        result = sessionFor(device)->writeBlock(type, channel, block);
    // Notice 17 carries the write's result in word 6.
    ModuleMsg n = makeNotice(17, device, channel, type);
    n.w[6] = result;
    postNotice(n);
    return 0;
}

void CConfigureMdl::postBitRateList(int number, int device, int channel, int w5, int w6,
                                    const BitRateValueList& list)
{
    ModuleMsg n = makeNotice(number, device, channel, w5);
    n.w[6] = w6;
    // The list travels as its raw bytes through the block table.
    n.w[8] = ConfigBlockTable::put(QByteArray(reinterpret_cast<const char*>(&list), sizeof list));
    postNotice(n);
}

int CConfigureMdl::bitRates(ModuleMsg& msg)
{
    const int device = msg.w[10], channel = msg.w[4], stream = msg.w[6];
    const QByteArray encode = ConfigBlockTable::take(msg.w[8]);
    // With a block shorter than the encode block, the session is not asked and the result is -1.
    const bool whole = encode.size() >= ConfigTypes::kEncodeBlock;
    BitRateValueList list;
    std::memset(&list, 0, sizeof list);
    int result;
    if (msg.w[0] == 265) {
        // Request 265 asks for the values of one stream; flag is 1 only for stream 1 when word 11
        // is 1.
        list.flag = (stream == 1 && msg.w[11] == 1) ? 1 : 0;
        result = whole ? sessionFor(device)->getCodeStreamValue(encode.constData(), channel, stream, &list) : -1;
    } else {
        SDK_VIDEO_FORMAT format;
        // Request 266 takes the new video format from the request's text payload.
        std::memcpy(&format, msg.textAt(RequestMsg::kTextWord), sizeof format);
        result = whole ? sessionFor(device)->frameChange(encode.constData(), channel, &format, stream, &list) : -1;
    }
    // done is set on failure too, so the receiver always gets a finished list.
    list.done = 1;
    // Notice 21: word 5 the stream, word 6 the result.
    ModuleMsg n = makeNotice(21, device, channel, stream);
    n.w[6] = result;
    n.w[8] = ConfigBlockTable::put(QByteArray(reinterpret_cast<const char*>(&list), sizeof list));
    postNotice(n);
    if (msg.w[0] == 266) {
        // Request 266 also reports as a read of type 49, with the stream in word 6 and the result
        // in word 7.
        ModuleMsg r = makeNotice(16, device, channel, 49);
        r.w[6] = stream;
        r.w[7] = result;
        postNotice(r);
    }
    return 0;
}

int CConfigureMdl::channelNames(ModuleMsg& msg)
{
    const int device = msg.w[10];
    Tamber_DeviceInfo d;
    // Vendor 7 is refused here; the nonzero result reaches answered, which hands it back without a
    // notice.
    if (!deviceOf(device, &d) || d.Vendor == 7)
        return TAMBER_ERR_NOT_FOUND; // answered; no notice
    QByteArray names;
    int result;
    // Only another maker gets a connector here. The maker's own devices, and makers without a
    // connector, fall back to the session.
    ISocketInterFace* c = d.Vendor != VendorMaker ? ISocketInterFace::createConnector(d.DeviceType, d.Vendor) : nullptr;
    if (c) {
        // Another maker's library says the names itself, where it can.
        names.fill('\0', ConfigTypes::kChannelNames);
        // An offline device is not asked and gets TAMBER_ERR_OFFLINE, but the zero-filled names
        // still go out in the notice.
        result = d.LoginHandle > 0 ? c->GetChannelNames(d.LoginHandle, names.data(), names.size()) : TAMBER_ERR_OFFLINE;
    } else {
        result = sessionFor(device)->getChannelName(&names);
    }
    // Notice 19 carries the result in word 4 rather than word 6, and it carries the names whatever
    // the result.
    ModuleMsg n;
    n.w[0] = 19;
    n.w[10] = device;
    n.w[4] = result;
    n.w[8] = ConfigBlockTable::put(names);
    postNotice(n);
    return result != 0 ? result : 0;
}

// ------------------------------------------------------------------ PTZ

int CConfigureMdl::ptz(ModuleMsg& msg)
{
    // Words: 10 is the device, 4 the channel, 5 the library's PTZ command.
    const int device = msg.w[10], channel = msg.w[4], command = msg.w[5];
    Tamber_DeviceInfo d;
    ISocketInterFace* c = connectorOf(device, &d);
    if (!c)
        return -1;
    // A command the device's connector lacks never reaches its library.
    if (!c->carriesPtzCommand(command))
        return TAMBER_ERR_NOT_SUPPORTED;
    PtzParams p{0, 0, 0, 0};
    // The four parameters per request number: word 11 goes first for 253 to 255, 257 sends words
    // 6, 7 and 11, and 260 sends word 6 twice; for 260 and 261, word 12 becomes a 0 or 1 flag.
    switch (msg.w[0]) {
    case 253: case 254: case 255: p = {msg.w[11], 2, 3, 0}; break;
    case 257: p = {msg.w[6], msg.w[7], msg.w[11], 0}; break;
    case 258: p = {msg.w[6], msg.w[7], 3, 0}; break;
    case 259: p = {msg.w[6], 2, 3, 0}; break;
    case 260: p = {msg.w[6], msg.w[6], 0, static_cast<uint8_t>(msg.w[12] != 0)}; break;
    case 261: p = {0, msg.w[6], 0, static_cast<uint8_t>(msg.w[12] != 0)}; break;
    default: break;
    }
    const bool ok = c->PtzControl(d.LoginHandle, command, channel, &p, nullptr, 0, 0);
    // Request 260 with word 12 at 0 also posts notice 25 with 0 or -1, before the answer and even
    // on failure.
    if (msg.w[0] == 260 && msg.w[12] == 0) {
        ModuleMsg n = makeNotice(25, device, channel, command);
        n.w[6] = ok ? 0 : -1;
        postNotice(n);
    }
    if (!ok)
        return -1;
    // Only commands the device accepted reach the data center.
    rememberPtz(msg);
    ModuleMsg answer = makeAnswer(msg, 0);
    postRequest(answer);
    return 0;
}

// The data center keeps the presets and tours that the device accepted.
void CConfigureMdl::rememberPtz(const ModuleMsg& msg)
{
    CDataCenter* dc = CDataCenter::getInstance();
    const QByteArray key = channelKey(msg.w[10], msg.w[4]);
    PtzPresetInfo preset;
    std::memset(&preset, 0, sizeof preset);
    // Channel, preset and tour numbers are cut to 8 bits.
    preset.Channel = static_cast<uint8_t>(msg.w[4]);
    PtzTourPresetInfo item;
    std::memset(&item, 0, sizeof item);
    item.Tour = static_cast<uint8_t>(msg.w[6]);
    // Requests 255, 260 and 261 store nothing.
    switch (msg.w[0]) {
    case 253:
        preset.Preset = static_cast<uint8_t>(msg.w[11]);
        dc->setPtzPreset(key, preset);
        break;
    case 254:
        preset.Preset = static_cast<uint8_t>(msg.w[11]);
        dc->removePtzPreset(key, preset);
        // A deleted preset is also dropped from every tour of the channel.
        dc->removePresetFromTours(key, preset);
        break;
    case 257:
        // The stored preset when there is one, else only its number.
        if (!dc->ptzCache()->getPtzPreset(key, msg.w[7], &item.Preset))
            item.Preset.Preset = static_cast<uint8_t>(msg.w[7]);
        dc->addTourPreset(key, item);
        break;
    case 258:
        item.Preset.Preset = static_cast<uint8_t>(msg.w[7]);
        dc->removeTourPreset(key, item, -1);
        break;
    case 259:
        // Clears the tour numbered by word 6.
        dc->clearPtzTour(key, msg.w[6]);
        break;
    default:
        break;
    }
}

int CConfigureMdl::tour(ModuleMsg& msg)
{
    const int device = msg.w[10];
    Tamber_DeviceInfo d;
    if (!deviceOf(device, &d))
        return -1;
    // A device in state DeviceStateNone is logged in first: a copy of the request becomes login
    // request 202 to the login module, with the saved context's id in word 142.
    if (CDataCenter::getInstance()->getDeviceState(device) == DeviceStateNone) {
        // Log the device in first; the tour command follows the login's answer.
        ModuleMsg login(msg);
        login.w[0] = 202;
        login.w[1] = MsgKindRequest;
        login.w[142] = saveContext(msg);
        login.source = ModuleConfigure;
        login.destination = ModuleLoginDevice;
        postRequest(login);
        return 0;
    }
    ISocketInterFace* c = ISocketInterFace::createConnector(d.DeviceType, d.Vendor);
    if (!c)
        return -1;
    if (!c->carriesPtzCommand(msg.w[5]))
        return TAMBER_ERR_NOT_SUPPORTED;
    // The tour number from word 6 goes first; the other three values are fixed.
    const PtzParams p{msg.w[6], 1, 3, 0};
    if (!c->PtzControl(d.LoginHandle, msg.w[5], msg.w[4], &p, nullptr, 0, 0))
        return -1;
    ModuleMsg answer = makeAnswer(msg, 0);
    postRequest(answer);
    return 0;
}

int CConfigureMdl::HandleAnswer(ModuleMsg& answer, ModuleMsg& request)
{
    ModuleMsg saved;
    // A context that cannot be taken ends here with -1 and no answer.
    if (takeContext(request.w[142], saved) != 0)
        return -1;
    // Only tours wait on a login; any other saved request is dropped with 0.
    if (saved.w[0] != 262)
        return 0;
    int r = -1;
    // The login worker answers 100 for a device it has just logged in and 1
    // for one that was online already (0: its maker has no connector, which
    // the connector lookup below refuses); any other answer is a failed login.
    if (answer.w[3] == kLoggedInNow || answer.w[3] == 0 || answer.w[3] == 1) {
        // The login module has the device now; run the tour command once.
        Tamber_DeviceInfo d;
        // No login check here: the login module's answer, not the cached handle, decides whether
        // to go on.
        ISocketInterFace* c = connectorOf(saved.w[10], &d, false);
        const PtzParams p{saved.w[6], 1, 3, 0};
        // Without a connector, the command counts as failed (-1).
        if (c && !c->carriesPtzCommand(saved.w[5]))
            r = TAMBER_ERR_NOT_SUPPORTED;
        else
            r = (c && c->PtzControl(d.LoginHandle, saved.w[5], saved.w[4], &p, nullptr, 0, 0)) ? 0 : -1;
    }
    // The saved tour request is answered in every case, with -1 after a failed login.
    ModuleMsg a = makeAnswer(saved, r);
    postRequest(a);
    return 0;
}

// ------------------------------------------------------------------ fish eye

int CConfigureMdl::fishEye(ModuleMsg& msg)
{
    const int device = msg.w[10], mode = msg.w[5];
    Tamber_DeviceInfo d;
    ISocketInterFace* c = connectorOf(device, &d);
    // Unreachable devices are answered 0 too, with nothing changed.
    if (!c || d.Vendor != VendorMaker) { // only the maker's devices have a fish-eye mode
        ModuleMsg answer = makeAnswer(msg, 0);
        postRequest(answer);
        return 0;
    }
    // 16 words. Only word 1 is changed; the rest goes back as the device sent it.
    int32_t block[kFishEyeBlock / 4] = {};
    uint32_t got = 0;
    // Without the device's block there is nothing to change: never write a
    // block of zeros over the device's settings.
    if (c->GetDevConfig(d.LoginHandle, device, kFishEyeCommand, -1, reinterpret_cast<char*>(block), kFishEyeBlock,
                        &got, false) < 1)
        return -1;
    switch (mode) {
    // Mode 0 keeps 2 when word 0 is 2 and otherwise writes 9; modes above 4 write the block back
    // unchanged.
    case 0: block[1] = block[0] == 2 ? 2 : 9; break;
    case 1: block[1] = 10; break;
    case 2: block[1] = 6; break;
    case 3: block[1] = 0; break;
    case 4: block[1] = 3; break;
    default: break;
    }
    if (c->SetDevConfig(d.LoginHandle, device, kFishEyeCommand, -1, reinterpret_cast<const char*>(block),
                        kFishEyeBlock, false) < 1)
        return -1;
    ModuleMsg answer = makeAnswer(msg, 0);
    postRequest(answer);
    return 0;
}

// ------------------------------------------------------------------ device log

LogPageEntry CConfigureMdl::decodeLogItem(const char* typeField, size_t typeSize, const char* dataField,
                                          size_t dataSize)
{
    // Both fields come from the device: read them within their sizes.
    const std::string type(typeField, strnlen(typeField, typeSize));
    // A field that fills its room with no terminator yields all of it: 24 bytes of type, 68 of
    // data.
    const std::string data(dataField, strnlen(dataField, dataSize));
    LogPageEntry e;
    // The first comma, shared by split and the branches below.
    const size_t comma = data.find(',');
    // The object is the text before the first comma and the info is the rest; with no comma, the
    // whole data is the info.
    auto split = [&]() {
        if (comma == std::string::npos) {
            e.info = data;
        } else {
            e.object = data.substr(0, comma);
            e.info = data.substr(comma + 1);
        }
    };
    struct Word {
        const char* word;
        int category;
        int subCode;
    };
    static const Word kWords[] = {
        {"ShutDown", 1, 0}, {"TimeChanged", 1, 1}, {"ModifyTime", 1, 2}, {"RecoverTime", 1, 3}, {"NTP", 1, 4},
        {"ClearLog", 1, 5}, {"Reboot", 1, 6}, {"Upgrade", 1, 7}, {"Update", 1, 8}, {"SetTime", 1, 9},
        {"NatServer", 1, 10}, {"SaveSystemState", 1, 11}, {"SaveConfig", 2, 0}, {"SetDriverType", 3, 0},
        {"ClearDriver", 3, 1}, {"DiskOver", 3, 2}, {"DiskChanged", 3, 3}, {"StorageDeviceError", 3, 4},
        {"EventStart", 4, 0}, {"EventStop", 4, 0}, {"EventLatch", 4, 0}, {"Record", 5, 0}, {"LogIn", 6, 0},
        {"LogOut", 6, 1}, {"AccountRestore", 6, 2}, {"AddUser", 6, 3}, {"ModifyUser", 6, 4},
        {"DeleteUser", 6, 5}, {"ModifyPassword", 6, 6}, {"AddGroup", 6, 7}, {"DeleteGroup", 6, 8},
        {"ModifyGroup", 6, 9}, {"FileAccessError", 7, 0}, {"FileSearch", 7, 1}, {"FileAccess", 7, 2},
    };
    // Only an exact type match sets the category and sub-code; an unknown type gets category 8 and
    // a split of its data.
    e.category = 8;
    for (const Word& w : kWords) {
        if (type == w.word) {
            e.category = w.category;
            e.subCode = w.subCode;
            break;
        }
    }
    // Fixed texts of single type words.
    static const std::map<std::string, const char*> kFixedInfo = {
        {"TimeChanged", "TimeChanged"}, {"ModifyTime", "TimeChanged"}, {"RecoverTime", "RecoverTime"},
        {"NTP", "ServerError"}, {"Update", "UpdateFailed"}, {"ClearDriver", "ClearDriver"},
        {"DiskOver", "DiskOver"}, {"DiskChanged", "DiskChanged"}, {"StorageDeviceError", "StorageDeviceError"},
        {"AccountRestore", "AccountManual"},
    };
    static const char* const kDataInfo[] = {"ClearLog", "Reboot", "Upgrade", "SetTime", "SaveSystemState",
                                            "AddUser", "ModifyUser", "DeleteUser", "ModifyPassword", "AddGroup",
                                            "DeleteGroup", "ModifyGroup"};
    // A fixed text wins over the data, and the object stays empty.
    const auto fixed = kFixedInfo.find(type);
    if (fixed != kFixedInfo.end()) {
        e.info = fixed->second;
        return e;
    }
    // These types show their whole data as info.
    for (const char* w : kDataInfo) {
        if (type == w) {
            e.info = data;
            return e;
        }
    }
    if (type == "ShutDown") {
        // With a bracket, the info is "Abnormal" when that word appears anywhere and otherwise the
        // text before the bracket: "Normal[x]" gives "Normal".
        const size_t bracket = data.find('[');
        if (bracket != std::string::npos)
            e.info = data.find("Abnormal") != std::string::npos ? "Abnormal" : data.substr(0, bracket);
        else
            split();
    } else if (type == "NatServer") {
        // The object is "&" followed by the matched phrase; the info stays empty.
        const int i = firstMatch({"Reboot for update host ip", "Update host ip", "Register Status switch"}, data);
        if (i >= 0)
            e.object = std::string("&") + (i == 0 ? "Reboot for update host ip"
                                                  : i == 1 ? "Update host ip" : "Register Status switch");
    } else if (type == "SaveConfig") {
        const size_t colon = data.find(':');
        if (colon != std::string::npos) {
            e.object = data.substr(0, colon);
            // The info keeps the colon: "Encode:Main" gives object "Encode" and info ":Main".
            e.info = data.substr(colon);
        } else {
            e.info = data;
        }
    } else if (type == "SetDriverType") {
        // Without a comma, nothing is set but the category.
        if (comma != std::string::npos)
            e.object = e.info = data.substr(comma + 1);
    } else if (type == "EventStart" || type == "EventStop" || type == "EventLatch") {
        static const std::vector<const char*> kAlarms = {
            "LocalAlarm", "AlarmNet", "AlarmManual", "MotionDetect", "LossDetect", "BlindDetect",
            "VideoSplit", "StorageFailure", "StorageLowSpace", "NetAbort", "StorageNotExist", "NetIPConflict"};
        const int state = type == "EventStart" ? 0 : type == "EventStop" ? 1 : 2;
        const int i = firstMatch(kAlarms, data);
        if (i >= 0) {
            // Sub-codes run 0-11 for starts, 12-23 for stops and 24-35 for latches: "EventStop"
            // with "MotionDetect" gives 1 * 12 + 3 = 15.
            e.subCode = state * 12 + i;
            const size_t len = std::strlen(kAlarms[static_cast<size_t>(i)]);
            // Only the first six alarms keep the text after the alarm word as info.
            if (i <= 5 && data.size() > len)
                e.info = data.substr(len);
        }
    } else if (type == "Record") {
        if (comma != std::string::npos) {
            const int i = firstMatch({"Manual", "Timing", "Close"}, data);
            // The sub-code is the index of Manual, Timing or Close, or 0 when none matches;
            // without a comma, the data is dropped.
            e.subCode = i < 0 ? 0 : i;
            e.info = data.substr(comma + 1);
        }
    } else if (type == "LogIn") {
        // The code is the number after the first ",2" from the first comma on: "admin,203" gives
        // object "admin" and code 203, so "Userislocked!". Other codes leave the info empty; with
        // no ",2", the data is split.
        const size_t code = comma == std::string::npos ? std::string::npos : data.find(",2", comma);
        if (code != std::string::npos) {
            e.object = data.substr(0, comma);
            const int n = std::atoi(data.c_str() + code + 1);
            if (n == 203 || n == 205)
                e.info = "Userislocked!";
            else if (n == 206)
                e.info = "Ipaddressintheblacklist!";
            else if (n == 207)
                e.info = "Userhaslanded!";
            else if (n == 208)
                e.info = "LogOut";
        } else {
            split();
        }
    } else if (type == "LogOut") {
        if (comma != std::string::npos) {
            e.object = data.substr(0, comma);
            e.info = "LogOut";
        } else {
            e.info = data;
        }
    } else if (type == "FileAccessError") {
        const char c = data.empty() ? '\0' : data[0];
        // The first character picks the text; any other character gives empty info.
        e.info = c == 'R' ? "ReadFileFailed" : c == 'W' ? "IWriteFileFailed" : c == 'D' ? "DeleteFileFailed" : "";
    } else if (type == "FileSearch") {
        int v[7];
        char mark = 0;
        // All eight fields must parse; the mark is the character after the seventh number.
        if (std::sscanf(data.c_str(), "%d-%d-%d %d:%d:%d, %d, %c", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                        &mark) == 8) {
            e.info = (mark == '*' || mark == '?') ? "SearchAll"
                : mark == 'A'                     ? "SearchAlarm"
                : mark == 'H'                     ? "SearchHand"
                : mark == 'M'                     ? "SearchDetect"
                                                  : "";
        } else {
            split();
        }
    } else if (type == "FileAccess") {
        if (comma != std::string::npos) {
            // Object and info both name the mode; an unmatched mode leaves them empty.
            static const std::vector<const char*> kModes = {"Backup", "PlayBack", "Download"};
            const int i = firstMatch(kModes, data);
            if (i >= 0)
                e.object = e.info = kModes[static_cast<size_t>(i)];
        } else {
            split();
        }
    } else {
        split();
    }
    return e;
}

void CConfigureMdl::postLogRecord(int device, int count, const LogPageEntry& e, bool replayed, const void* fresh)
{
    Tamber_LogInfo rec;
    std::memset(&rec, 0, sizeof rec);
    rec.DeviceID = device;
    // fresh points at the entry's time as the device sent it; a replay converts the cached seconds
    // back instead.
    if (fresh) {
        const DeviceTime& t = *static_cast<const DeviceTime*>(fresh);
        rec.Year = t.year;
        rec.Month = t.month;
        rec.Day = t.day;
        rec.Hour = t.hour;
        rec.Minute = t.minute;
        rec.Second = t.second;
    } else if (replayed) {
        const DeviceTime t = toDeviceTime(e.time);
        rec.Year = t.year;
        rec.Month = t.month;
        rec.Day = t.day;
        rec.Hour = t.hour;
        rec.Minute = t.minute;
        rec.Second = t.second;
    }
    // Replays are marked with LogType 1 and with the page's entry count as LogID.
    if (replayed) {
        rec.LogType = 1;
        rec.LogID = count;
    }
    // With neither, only the device id goes out, which marks a page with no entries.
    if (fresh || replayed) {
        rec.SubLogType = e.category;
        rec.Status = e.subCode;
        copyText(rec.DeviceName, 64, e.object);
        copyText(rec.Info, sizeof rec.Info, e.info);
    }
    ModuleMsg n;
    n.w[0] = 271;
    n.w[10] = device;
    // Word 4 carries the number of entries on the page.
    n.w[4] = count;
    static_assert(sizeof(Tamber_LogInfo) <= RequestMsg::kTextBytes, "the record fits the payload");
    std::memcpy(n.textAt(RequestMsg::kTextWord), &rec, sizeof rec);
    postNotice(n);
}

void CConfigureMdl::postLogPage(int device, int previous, int next)
{
    // Notice 272: word 4 is 1 when a page lies before this one, and word 5 is 1 when one may
    // follow.
    ModuleMsg n = makeNotice(272, device, previous, next);
    postNotice(n);
}

void CConfigureMdl::replayPage(int device, int page)
{
    // Reposts the cached entries of a page, each with the page's count.
    const auto& entries = m_pages[page];
    const int count = static_cast<int>(entries.size());
    for (const LogPageEntry& e : entries)
        postLogRecord(device, count, e, true, nullptr);
}

// Asks the device for the page at the query's position and stores it as the
// next cached page; false when the device could not be asked.
bool CConfigureMdl::fetchLogPage(int device, int* result)
{
    Tamber_DeviceInfo d;
    ISocketInterFace* c = connectorOf(device, &d);
    // No connector (unknown device, no login or no connector for its maker) reports -1.
    if (!c) {
        *result = -1;
        return false;
    }
    std::unique_ptr<DeviceLogAnswer> answer(new DeviceLogAnswer());
    std::memset(answer.get(), 0, sizeof(DeviceLogAnswer));
    *result = c->FindDeviceLog(d.LoginHandle, m_logQuery.get(), reinterpret_cast<char*>(answer.get()),
                               kDeviceLogAnswerSize, 0);
    // Only the library's 1 counts as success; any other value is left in result.
    if (*result != 1)
        return false;
    // The device's count is clamped to 0..128 before its items are read.
    const int count = std::max(0, std::min(answer->count, kLogPage));
    // The page goes into the next free slot and becomes the current one.
    const int page = m_cachedPages;
    std::vector<LogPageEntry>& entries = m_pages[page];
    entries.clear();
    for (int i = 0; i < count; ++i) {
        const DeviceLogItem& item = answer->items[i];
        LogPageEntry e = decodeLogItem(item.type, sizeof item.type, item.data, sizeof item.data);
        e.time = fromDeviceTime(item.time);
        // Each entry is posted as it is decoded, then cached for replays.
        postLogRecord(device, count, e, false, &item.time);
        entries.push_back(e);
    }
    if (count == 0) {
        LogPageEntry none;
        postLogRecord(device, 0, none, false, nullptr);
    }
    ++m_cachedPages;
    m_currentPage = page;
    // Only a full page moves the query on, to one past its last entry; a short page is the last
    // one.
    if (count >= kLogPage)
        m_logQuery->position = answer->items[kLogPage - 1].position + 1;
    return true;
}

int CConfigureMdl::deviceLog(ModuleMsg& msg)
{
    const int device = msg.w[10];
    // Replays leave 1, so their answer matches that of a successful fetch.
    int result = 1;
    // Word 6 picks the action: 0 starts a new query, 2 goes to the next page and 1 to the previous
    // one.
    switch (msg.w[6]) {
    case 0: {
        m_cachedPages = 0;
        m_currentPage = -1;
        m_knownPages = -1;
        m_pages.clear();
        std::memset(m_logQuery.get(), 0, sizeof(DeviceLogQuery));
        m_logQuery->type = msg.w[5];
        // Words 11 and 12 are the time span in seconds, read as unsigned.
        m_logQuery->start = toDeviceTime(static_cast<uint32_t>(msg.w[11]));
        m_logQuery->end = toDeviceTime(static_cast<uint32_t>(msg.w[12]));
        if (!fetchLogPage(device, &result))
            return result == 0 ? -1 : result;
        // A full first page announces that a next one may exist; a short one is the whole log and
        // sends no page notice.
        if (m_pages[0].size() >= static_cast<size_t>(kLogPage))
            postLogPage(device, 0, 1);
        else
            m_knownPages = 1;
        break;
    }
    case 2:
        if (m_currentPage < 0)
            return -1;
        // At the end of the cache, a new page is fetched; a short one fixes the page count and
        // announces no next page.
        if (m_cachedPages == m_currentPage + 1) {
            if (!fetchLogPage(device, &result))
                return result == 0 ? -1 : result;
            if (m_pages[m_currentPage].size() < static_cast<size_t>(kLogPage)) {
                m_knownPages = m_cachedPages;
                postLogPage(device, 1, 0);
            } else {
                postLogPage(device, 1, 1);
            }
        } else {
            // Otherwise the next cached page is replayed. With three known pages and page 1
            // current, moving on makes page 2 current, posts (1, 1) and then (1, 0), since page 2
            // is the last.
            ++m_currentPage;
            replayPage(device, m_currentPage);
            postLogPage(device, 1, 1);
            if (m_knownPages == m_currentPage + 1)
                postLogPage(device, 1, 0);
        }
        break;
    case 1:
        if (m_currentPage < 1)
            return -1; // nothing before the first page
        --m_currentPage;
        replayPage(device, m_currentPage);
        // Back on page 0, the notice says there is nothing before it.
        postLogPage(device, m_currentPage > 0 ? 1 : 0, 1);
        break;
    default:
        return -1;
    }
    ModuleMsg answer = makeAnswer(msg, result);
    postRequest(answer);
    return 0;
}

// ------------------------------------------------------------------ firmware upgrade

namespace {
// Notice 28: one step of a firmware upgrade.
ModuleMsg upgradeNotice(int device, int handle, int kind, int percent, int state, int error)
{
    ModuleMsg n;
    n.w[0] = 28;
    n.w[10] = device;
    n.w[11] = handle;
    n.w[4] = kind;
    n.w[5] = percent;
    n.w[6] = state;
    n.w[7] = error;
    return n;
}
} // namespace

void CConfigureMdl::postUpgrade(int device, int handle, int kind, int percent, int state, int error)
{
    ModuleMsg n = upgradeNotice(device, handle, kind, percent, state, error);
    postNotice(n);
}

int CConfigureMdl::upgrade(ModuleMsg& msg)
{
    const int device = msg.w[10], kind = msg.w[5];
    Tamber_DeviceInfo d;
    // Failures before the upgrade login post notice 28 with handle -1 and state 0: an unknown
    // device returns -2, an offline one -3 and a failed upgrade login -1.
    if (!deviceOf(device, &d)) {
        postUpgrade(msg.w[10], -1, kind, 0, 0, 0);
        return -2;
    }
    if (d.LoginHandle <= 0) {
        postUpgrade(device, -1, kind, 0, 0, -1);
        return -3;
    }
    Tarnix_DeviceInfo info;
    std::memset(&info, 0, sizeof info);
    int error = 0;
    // The record's text fields may fill their arrays without a terminator, so each is read within
    // its size.
    const QByteArray address(d.Address, static_cast<int>(strnlen(d.Address, sizeof d.Address)));
    const QByteArray user(d.UserName, static_cast<int>(strnlen(d.UserName, sizeof d.UserName)));
    const QByteArray password(d.Password, static_cast<int>(strnlen(d.Password, sizeof d.Password)));
    // The upgrade runs on a login of its own, apart from the device's session login.
    const int32_t login = Tarnix_LoginUpgrade(address.constData(), static_cast<uint16_t>(d.Port), user.constData(),
                                              password.constData(), &info, 0, &error);
    if (login <= 0) {
        postUpgrade(device, -1, kind, 0, 0, -1);
        return -1;
    }
    // The login is noted on the device record; upgradeStep clears it only while it still matches.
    CDeviceInfoManager::getInstance()->modifyDevice(device, [login](Tamber_DeviceInfo& r) { r.UpgradeHandle = login; });
    {
        // The entry is in place before the upgrade starts, so the first callback finds it.
        QMutexLocker l(&m_upgradeMutex);
        Upgrade& u = m_upgrades[login];
        u.device = device;
        u.kind = kind;
        u.request = msg;
    }
    int32_t handle = 0;
    // Kinds 0 and 2 upgrade from a file and kind 1 online, with the text payload as the library's
    // argument; any other kind starts nothing and fails as not supported.
    if (kind == 0 || kind == 2)
        handle = Tarnix_UpgradeFile(login, msg.textAt(RequestMsg::kTextWord), 0, &CConfigureMdl::upgradeCallback, this);
    else if (kind == 1)
        handle = Tarnix_UpgradeOnline(login, msg.textAt(RequestMsg::kTextWord), 0, &CConfigureMdl::upgradeCallback,
                                      this);
    if (handle > 0) {
        {
            QMutexLocker l(&m_upgradeMutex);
            const auto it = m_upgrades.find(login);
            if (it != m_upgrades.end())
                it->second.handle = handle;
        }
        // State 2 reports the start; the request stays open until upgradeStep answers it.
        postUpgrade(device, -1, kind, 0, 2, -1);
        return 0; // answered when the upgrade ends
    }
    const int sdkError = (kind == 0 || kind == 1 || kind == 2) ? Tarnix_GetLastError() : TARNIX_ERR_NOT_SUPPORTED;
    postUpgrade(device, -1, kind, 0, 0, sdkError);
    {
        // The failed upgrade's entry is removed before its login is closed.
        QMutexLocker l(&m_upgradeMutex);
        m_upgrades.erase(login);
    }
    Tarnix_Logout(login);
    return -1;
}

void CConfigureMdl::upgradeCallback(int32_t loginId, int32_t handle, int32_t total, int32_t sent, void* user)
{
    // The library's thread enters here; user is the module, and login ids below 1 are ignored.
    if (user && loginId >= 1)
        static_cast<CConfigureMdl*>(user)->onUpgradeProgress(loginId, handle, total, sent);
}

void CConfigureMdl::onUpgradeProgress(int32_t loginId, int32_t handle, int32_t total, int32_t sent)
{
    int device, kind;
    {
        // Device and kind are copied under the lock, which is released before the library is asked
        // for the state.
        QMutexLocker l(&m_upgradeMutex);
        const auto it = m_upgrades.find(loginId);
        if (it == m_upgrades.end())
            return; // ended already, or not ours
        device = it->second.device;
        kind = it->second.kind;
    }
    const int status = Tarnix_UpgradeState(handle);
    debugLine(QStringLiteral("Upgrade  nStatus:%1   lUpgradechannel:%2  nTotalSize:%3  nSendSize:%4")
                  .arg(status).arg(handle).arg(total).arg(sent));
    auto step = [&](int percent, int state, int error, bool ended) {
        relayUpgrade(loginId, device, handle, kind, percent, state, error, ended);
    };
    // A finished upgrade reports 100% with state 1 and ends.
    if (status == TARNIX_UPGRADE_DONE) {
        step(100, 1, 0, true);
    } else if (status == TARNIX_UPGRADE_FAILED) {
        if (sent != -2 && total == 0)
            debugLine(QStringLiteral("Upgrade Failed :%1").arg(sent));
        // The error is the sent value only when total is 0 and sent is not -2; otherwise it is 0.
        step(0, 0, (sent != -2 && total == 0) ? sent : 0, true);
    } else if (status == TARNIX_UPGRADE_RUNNING) {
        // While the upgrade runs, sent and total select the step: sent -1 gives 100% with state 6,
        // sent -2 ends it, total -1 and -2 report sent as the percent with states 5 and 3, and
        // total 0 ends it with sent as the error.
        if (sent == -1) {
            step(100, 6, 0, false);
        } else if (sent == -2) {
            step(0, 0, 0, true);
        } else if (total == -1) {
            step(sent, 5, 0, false);
        } else if (total == -2) {
            step(sent, 3, 0, false);
        } else if (total == 0) {
            debugLine(QStringLiteral("Upgrade Failed :%1").arg(sent));
            step(0, 0, sent, true);
        } else if (total > 0) {
            // The product is taken in 64 bits so that large files do not overflow: 2500000 of
            // 10000000 bytes gives 25.
            step(static_cast<int>(int64_t(sent) * 100 / total), 4, 0, false);
        }
    }
}

void CConfigureMdl::relayUpgrade(int32_t login, int device, int handle, int kind, int percent, int state, int error,
                                 bool ended)
{
    // Queued to this module itself rather than to the application, so the notice goes out from the
    // module's own thread; word 8 carries the login and word 9 whether the upgrade ended.
    ModuleMsg n = upgradeNotice(device, handle, kind, percent, state, error);
    n.w[0] = kUpgradeStep;
    n.w[1] = MsgKindNotice;
    n.w[8] = login;
    n.w[9] = ended ? 1 : 0;
    n.source = ModuleConfigure;
    n.destination = ModuleConfigure;
    pushMessage(n);
}

void CConfigureMdl::upgradeStep(const ModuleMsg& step)
{
    // The worker posted the upgrade's start before it took this step from its
    // queue, so the client sees the start first.
    postUpgrade(step.w[10], step.w[11], step.w[4], step.w[5], step.w[6], step.w[7]);
    // A step that did not end only reports.
    if (step.w[9] == 0)
        return;
    // The clean-up (closing the upgrade, logging its login out and answering
    // the request) of an ended upgrade.
    const int32_t handle = step.w[11], login = step.w[8];
    Upgrade u;
    {
        QMutexLocker l(&m_upgradeMutex);
        const auto it = m_upgrades.find(login);
        // A second ending step, or one after the destructor emptied the map, finds no entry and
        // does nothing more.
        if (it == m_upgrades.end())
            return;
        u = it->second;
        m_upgrades.erase(it);
    }
    Tarnix_UpgradeClose(handle);
    Tarnix_Logout(login);
    CDeviceInfoManager::getInstance()->modifyDevice(u.device, [login](Tamber_DeviceInfo& r) {
        if (r.UpgradeHandle == login)
            r.UpgradeHandle = 0;
    });
    // The request is answered 0 whatever the outcome; the notices carry the outcome.
    ModuleMsg answer = makeAnswer(u.request, 0);
    postRequest(answer);
}
