/*
 * Builds request messages for configuration, channel names, device logs, fish-eye and upgrades and
 * posts them through the running dispatcher. Any caller buffer is copied into ConfigBlockTable
 * under a handle carried in word 8. Notices from the configuration worker come back through
 * onNotice, which takes the worker's block out of the same table and hands it to the client as a
 * category-4 event. The two V2 calls and the local-network search run on the caller's thread and
 * do not use the bus. Batch upgrades keep a queue under m_batchMutex: startBatchUpgrade fills it
 * and starts the first device, and each later call of startNextBatchUpgrade starts the next queued
 * device or, once the queue is empty, reports the end.
 */
#include "CConfigureHandle.h"

#include "CAppThread.h"
#include "CLogicMdl.h"
#include "CRequestRouter.h"
#include "ConfigBlockTable.h"

#include "devices/CConfigureMdl.h"
#include "devices/CDevConfigSession.h"
#include "devices/ISocketInterFace.h"
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"
#include "store/DeviceRecord.h"
#include "store/TextField.h"

#include <QNetworkInterface>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace {

// The only configuration type the V2 calls accept; it is compared with the type argument and also
// sizes the caller's buffer.
constexpr int kDigitalChannels = 59;
constexpr int kMacLength = 17; // "00:00:00:00:00:00"

// Common header of every request here: word 0 is the request number, word 1 the request kind and
// word 10 the device; callers fill the other words.
RequestMsg request(int number, int deviceId)
{
    RequestMsg m;
    m.w[0] = number;
    m.w[1] = MsgKindRequest;
    m.w[10] = deviceId;
    return m;
}

// Gives an event argument pointing at the block's bytes, or 0 for an empty block. The pointer
// stays valid only while the QByteArray lives, which is why onNotice keeps the block until its
// callback has returned.
intptr_t addressOf(const QByteArray& block)
{
    return block.isEmpty() ? 0 : reinterpret_cast<intptr_t>(block.constData());
}

} // namespace

// Maps the dispatcher's result to client codes: 0 becomes TAMBER_OK, and anything else becomes
// TAMBER_FAILED, including the -1 returned when no dispatcher runs.
int CConfigureHandle::post(RequestMsg& msg) { return CAppThread::postMessage(msg) == 0 ? TAMBER_OK : TAMBER_FAILED; }

// ------------------------------------------------------------------ local network

void CConfigureHandle::searchDevice(Tamber_LanDeviceInfo* out, int* count, bool includeKnown, bool remember,
                                    int timeoutMs)
{
    // Null arguments leave *count untouched; a negative capacity is treated as zero, which returns
    // with *count 0.
    if (!out || !count)
        return;
    const int capacity = std::max(0, *count);
    *count = 0;
    std::vector<Tamber_LanDeviceInfo> work(static_cast<size_t>(capacity));
    for (auto& r : work)
        Tamber_LanDeviceInfo_SetDefault(&r);
    int found = 0;
    int makerFound = 0;
    struct Share {
        int vendor;
        int records;
        int ms;
    };
    // The maker's search gets half the capacity and half the timeout, ONVIF and Dahua a sixth
    // each. With *count 12 and 3000 ms that is 6 records in 1500 ms, then 2 in 500 ms and 2 in 500
    // ms, so at most 10 of the 12 slots are filled.
    const Share shares[] = {{VendorMaker, capacity / 2, timeoutMs / 2},
                            {VendorOnvif, capacity / 6, timeoutMs / 6},
                            {VendorDahua, capacity / 6, timeoutMs / 6}};
    for (const Share& s : shares) {
        ISocketInterFace* c = ISocketInterFace::createConnector(0, s.vendor);
        // Each vendor writes right after the earlier vendors' results and never past the capacity;
        // a missing connector or no room left skips that vendor.
        const int room = std::min(s.records, capacity - found);
        if (!c || room <= 0)
            continue;
        int n = 0;
        const bool ok = s.vendor == VendorMaker ? c->SearchDevice_V2(&work[static_cast<size_t>(found)], room, &n, s.ms)
                                                : c->SearchDevice(&work[static_cast<size_t>(found)], room, &n, s.ms);
        if (!ok)
            continue;
        // The connector's count is clamped to 0..room, so a bad count cannot push found past what
        // was actually written.
        n = std::max(0, std::min(n, room));
        for (int i = found; i < found + n; ++i)
            work[static_cast<size_t>(i)].SearchVendor = s.vendor;
        if (s.vendor == VendorOnvif) {
            // A device that answered both searches is the maker's.
            for (int i = found; i < found + n; ++i)
                for (int m = 0; m < makerFound; ++m)
                    if (fieldBytes(work[size_t(i)].IPAddress) == fieldBytes(work[size_t(m)].IPAddress)) {
                        // With serial and MAC cleared, this copy gets no key below and is dropped.
                        // Indices below makerFound hold the maker's results because that vendor
                        // runs first.
                        setField(work[size_t(i)].SerialNo, "");
                        setField(work[size_t(i)].MAC, "");
                    }
        }
        found += n;
        if (s.vendor == VendorMaker)
            makerFound = n;
    }
    // Keyed by MAC, else serial; a later result replaces an earlier one, but
    // a Dahua result never replaces one of the maker's.
    std::vector<QByteArray> order;
    std::map<QByteArray, Tamber_LanDeviceInfo> byKey;
    for (int i = 0; i < found; ++i) {
        const Tamber_LanDeviceInfo& r = work[size_t(i)];
        const QByteArray mac = fieldBytes(r.MAC), serial = fieldBytes(r.SerialNo);
        // A MAC counts only at its full 17 characters. The prefixes keep a MAC and a serial with
        // the same text apart, and a record with neither is skipped.
        const QByteArray key = mac.size() == kMacLength ? "m" + mac : !serial.isEmpty() ? "s" + serial : QByteArray();
        if (key.isEmpty())
            continue;
        const auto it = byKey.find(key);
        if (it == byKey.end()) {
            // order keeps the position where a key was first seen, even when a later record
            // replaces its value.
            order.push_back(key);
            byKey[key] = r;
        } else if (!(r.SearchVendor == VendorDahua && it->second.SearchVendor == VendorMaker)) {
            it->second = r;
        }
    }
    std::vector<Tamber_LanDeviceInfo> kept;
    for (const QByteArray& k : order)
        kept.push_back(byKey[k]);
    std::stable_sort(kept.begin(), kept.end(), [](const Tamber_LanDeviceInfo& a, const Tamber_LanDeviceInfo& b) {
        return fieldBytes(a.IPAddress) < fieldBytes(b.IPAddress);
    });
    CDataCenter* dc = CDataCenter::getInstance();
    int written = 0;
    for (const Tamber_LanDeviceInfo& r : kept) {
        const QByteArray key = lanDeviceIdText(r);
        // Every kept result is remembered, including those the includeKnown filter drops next.
        if (remember)
            dc->setSearchedDevice(key, r);
        // A device already added, meaning a nonzero id for its text id, is left out unless
        // includeKnown is set.
        if (!includeKnown && CDeviceInfoManager::getInstance()->idOfDeviceByIdText(key) != 0)
            continue;
        if (written < capacity)
            out[written++] = r;
    }
    *count = written;
}

int CConfigureHandle::modifyIPWithoutLogin(const Tamber_LanDeviceInfo& device, const char* user, const char* password)
{
    // Always the maker's connector, whichever vendor's search found the device.
    ISocketInterFace* c = ISocketInterFace::createConnector(0, VendorMaker);
    if (!c)
        return TAMBER_FAILED;
    AddressChangeRequest req;
    // Zeroing first leaves every field not set below, and the tails of the text fields, at zero.
    std::memset(&req, 0, sizeof req);
    req.device = device;
    setField(req.userName, user);
    setField(req.password, password);
    // Takes the hardware address of the first loopback interface; with none, hostMac stays zero.
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if (i.flags() & QNetworkInterface::IsLoopBack) {
            setField(req.hostMac, i.hardwareAddress().toLatin1());
            break;
        }
    req.flag = 1;
    const int result = c->ModifyIPWithoutLogin(&req);
    // The stored search result and an added device follow the device to its
    // new address; the device is logged in there.
    const QByteArray key = lanDeviceIdText(device);
    // Only a positive connector result updates the stored entry, and a device without an id text
    // is never stored.
    if (result > 0 && !key.isEmpty())
        CDataCenter::getInstance()->setSearchedDevice(key, device, true);
    return result;
}

// ------------------------------------------------------------------ blocks

int CConfigureHandle::getDeviceConfig(int deviceId, int channel, int type, int size, int extra)
{
    // A read carries only numbers; no buffer is stored in ConfigBlockTable for it.
    RequestMsg m = request(263, deviceId);
    m.w[4] = channel;
    m.w[5] = type;
    m.w[6] = size;
    m.w[7] = extra;
    return post(m);
}

int CConfigureHandle::setDeviceConfig(int deviceId, int channel, int type, const char* buffer, int size)
{
    if (!buffer || size < 0)
        return TAMBER_ERR_PARAM;
    // Only the type's block is taken, never more than the caller gave.
    const int typeSize = ConfigTypes::blockSize(type);
    // A type with no known size (blockSize 0 or less) takes the whole buffer. For example, a
    // 100-byte type given 120 bytes stores 100 bytes, while word 6 still carries 120.
    const int take = typeSize > 0 ? std::min(size, typeSize) : size;
    RequestMsg m = request(264, deviceId);
    m.w[4] = channel;
    m.w[5] = type;
    m.w[6] = size;
    // The copy stays in ConfigBlockTable under the handle in word 8 until it is taken.
    m.w[8] = ConfigBlockTable::put(QByteArray(buffer, take));
    const int r = post(m);
    // Nothing will take the block of a message that was never posted, so it is taken back here to
    // free it.
    if (r != TAMBER_OK)
        ConfigBlockTable::take(m.w[8]);
    return r;
}

int CConfigureHandle::getDeviceConfigV2(int deviceId, int, int type, char* buffer, int size)
{
    // Runs synchronously and ignores the channel. Only type 59 is accepted, and the buffer must
    // hold that type's whole block; the configuration module is called directly, not through the
    // dispatcher.
    if (!buffer || type != kDigitalChannels || size < ConfigTypes::blockSize(kDigitalChannels))
        return TAMBER_ERR_PARAM;
    CLogicMdl* logic = CRequestRouter::getInstance()->getLogicMdl();
    // Passes false here and true in setDeviceConfigV2. The result is the module's own code, or
    // TAMBER_ERR_PARAM when there is no logic or configuration module.
    return logic && logic->configureMdl() ? logic->configureMdl()->digitalChannels(deviceId, buffer, false)
                                          : TAMBER_ERR_PARAM;
}

int CConfigureHandle::setDeviceConfigV2(int deviceId, int, int type, const char* buffer, int size)
{
    if (!buffer || type != kDigitalChannels || size < ConfigTypes::blockSize(kDigitalChannels))
        return TAMBER_ERR_PARAM;
    CLogicMdl* logic = CRequestRouter::getInstance()->getLogicMdl();
    return logic && logic->configureMdl()
        ? logic->configureMdl()->digitalChannels(deviceId, const_cast<char*>(buffer), true)
        : TAMBER_ERR_PARAM;
}

int CConfigureHandle::getBitRateValue(int deviceId, const char* encodeBlock, int channel, int stream,
                                      const int32_t* list)
{
    if (!encodeBlock || !list)
        return TAMBER_ERR_PARAM;
    RequestMsg m = request(265, deviceId);
    m.w[4] = channel;
    // Word 5 always carries 48, and word 11 carries only list[7], the eighth entry; no other entry
    // of list is read.
    m.w[5] = 48;
    m.w[6] = stream;
    m.w[11] = list[7];
    // Copies exactly ConfigTypes::kEncodeBlock bytes, so encodeBlock must be at least that long.
    m.w[8] = ConfigBlockTable::put(QByteArray(encodeBlock, ConfigTypes::kEncodeBlock));
    return post(m);
}

int CConfigureHandle::getBitRateValueByFrame(int deviceId, const char* encodeBlock, int channel,
                                             const int32_t* format, int valueE)
{
    if (!encodeBlock || !format)
        return TAMBER_ERR_PARAM;
    RequestMsg m = request(266, deviceId);
    m.w[4] = channel;
    // Word 5 always carries 49; the seven format integers are copied raw into the text area
    // starting at kTextWord.
    m.w[5] = 49;
    m.w[6] = valueE;
    std::memcpy(m.textAt(RequestMsg::kTextWord), format, 7 * sizeof(int32_t));
    m.w[8] = ConfigBlockTable::put(QByteArray(encodeBlock, ConfigTypes::kEncodeBlock));
    return post(m);
}

int CConfigureHandle::getChannelName(int deviceId)
{
    RequestMsg m = request(267, deviceId);
    return post(m);
}

int CConfigureHandle::queryDeviceLog(int deviceId, int a, int b, uint32_t start, uint32_t end, int kind)
{
    RequestMsg m = request(271, deviceId);
    m.w[4] = a;
    m.w[5] = b;
    m.w[6] = kind;
    // The unsigned times travel in signed words with their bit pattern kept, so a value above
    // INT32_MAX shows as negative in the word.
    m.w[11] = static_cast<int32_t>(start);
    m.w[12] = static_cast<int32_t>(end);
    return post(m);
}

int CConfigureHandle::setFishEyeMode(int deviceId, int channel, int mode)
{
    RequestMsg m = request(269, deviceId);
    m.w[4] = channel;
    m.w[5] = mode;
    // The post result is not passed on; the call reports TAMBER_OK in every case.
    post(m);
    return TAMBER_OK;
}

// ------------------------------------------------------------------ upgrades

int CConfigureHandle::startUpgrade(int deviceId, const char* file, int value, int kind)
{
    if (!file)
        return TAMBER_ERR_PARAM;
    RequestMsg m = request(268, deviceId);
    m.w[4] = value;
    m.w[5] = kind;
    // Kind 1 sends a fixed 144-byte block; any other kind sends file as text.
    if (kind == 1)
        std::memcpy(m.textAt(RequestMsg::kTextWord), file, 144); // the online-upgrade block
    else
        m.setText(file);
    post(m);
    // As in setFishEyeMode, the result is TAMBER_OK whether or not the post went through.
    return TAMBER_OK;
}

int CConfigureHandle::startBatchUpgrade(const char* file, int value, const int* deviceIds, int count)
{
    if (!file || !deviceIds || count < 1)
        return TAMBER_ERR_PARAM;
    int first;
    {
        // A new batch replaces any queue still pending. The first id is taken out here, and the
        // rest wait in m_batch.
        QMutexLocker l(&m_batchMutex);
        m_batch.assign(deviceIds, deviceIds + count);
        first = m_batch.front();
        m_batch.pop_front();
        m_batchFile = QByteArray(file);
        m_batchValue = value;
        m_batchRunning = true;
    }
    // Started outside the lock, with kind 2, the same kind startNextBatchUpgrade passes.
    return startUpgrade(first, file, value, 2);
}

void CConfigureHandle::startNextBatchUpgrade()
{
    int next = 0;
    bool more = false;
    QByteArray file;
    int value = 0;
    {
        QMutexLocker l(&m_batchMutex);
        if (!m_batchRunning)
            return; // an upgrade that no batch started ends nothing more
        if (m_batch.empty()) {
            // The empty queue ends the batch here, so any further call returns at once.
            m_batchRunning = false;
        } else {
            next = m_batch.front();
            m_batch.pop_front();
            more = true;
            // File and value are copied under the lock so the upgrade can start after unlocking.
            file = m_batchFile;
            value = m_batchValue;
        }
    }
    if (more) {
        startUpgrade(next, file.constData(), value, 2);
        return;
    }
    // Static, so the two pointers handed to the client stay valid after this returns.
    static const char kEmpty[] = "";
    // The batch's end is reported as an upgrade-progress event with device -1 and value 2.
    CRequestRouter::getInstance()->notifyClient(TAMBER_CAT_CONFIG, TAMBER_CFG_UPGRADE_PROGRESS, -1, 2, 0,
                                                reinterpret_cast<intptr_t>(kEmpty),
                                                reinterpret_cast<intptr_t>(kEmpty), -1);
}

// ------------------------------------------------------------------ answers and notices

void CConfigureHandle::onAnswer(const RequestMsg&, const RequestMsg&)
{
    // Answers 273-279 belong to requests that nothing in this library posts.
}

void CConfigureHandle::onNotice(const RequestMsg& n)
{
    CRequestRouter* router = CRequestRouter::getInstance();
    const int32_t* w = n.w;
    // The worker's block of this notice, freed when the callback has returned.
    const QByteArray block = (w[0] == 16 || w[0] == 18 || w[0] == 19 || w[0] == 21) && w[8] > 0
        ? ConfigBlockTable::take(w[8])
        : QByteArray();
    switch (w[0]) {
    case 16:
        // The size is the block's own length, or word 6 when no block came.
        router->notifyClient(TAMBER_CAT_CONFIG, TAMBER_CFG_READ, w[10], w[4], w[5], addressOf(block),
                             block.isEmpty() ? w[6] : block.size(), w[7]);
        break;
    case 17:
        router->notifyClient(TAMBER_CAT_CONFIG, TAMBER_CFG_SAVED, w[10], w[4], w[5], w[6]);
        break;
    case 18:
        router->notifyClient(TAMBER_CAT_CONFIG, TAMBER_CFG_BITRATE, w[10], w[4], w[5], addressOf(block), 0, w[6]);
        break;
    case 21:
        router->notifyClient(TAMBER_CAT_CONFIG, TAMBER_CFG_COMPUTED, w[10], w[4], w[5], addressOf(block), 0, w[6]);
        break;
    case 19:
        // Channel names pass 0 first and word 4 second, unlike the other events.
        router->notifyClient(TAMBER_CAT_CONFIG, TAMBER_CFG_CHANNEL_NAMES, w[10], 0, w[4], addressOf(block));
        break;
    case 20:
        // Fish-eye passes words 6, 4 and 5 in that order; notices not listed are ignored.
        router->notifyClient(TAMBER_CAT_CONFIG, TAMBER_CFG_FISHEYE, w[10], w[6], w[4], 0, 0, w[5]);
        break;
    default:
        break;
    }
}
