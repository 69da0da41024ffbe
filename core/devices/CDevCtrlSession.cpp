#include "CDevCtrlSession.h"

#include "ISocketInterFace.h"

#include "decode/CDecodeChannelPool.h"
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"

#include <algorithm>
#include <cstring>

namespace {

bool deviceRecord(int id, Tamber_DeviceInfo* out) { return CDeviceInfoManager::getInstance()->copyDevice(id, out); }

CDecodeChannelPool* pool() { return CDecodeChannelPool::getInstance(); }

} // namespace

CDevCtrlSession::CDevCtrlSession(const QByteArray& name, int deviceId) : m_name(name), m_deviceId(deviceId) {}

CDevCtrlSession::~CDevCtrlSession() { stopTalk(); }

void CDevCtrlSession::clearTalkDevice()
{
    m_vendor.store(-1);
    m_deviceType.store(0);
}

bool CDevCtrlSession::startTalk()
{
    Tamber_DeviceInfo d;
    if (!deviceRecord(m_deviceId, &d))
        return false;
    // The microphone capture and the talk player exist for the maker's own
    // player only; other vendors' connectors cannot talk.
    if (d.Vendor != VendorMaker)
        return false;
    ISocketInterFace* socket = ISocketInterFace::createConnector(d.DeviceType, d.Vendor);
    if (!socket || CDataCenter::getInstance()->getDeviceState(m_deviceId) != DeviceStateOnline)
        return false;
    if (m_talkHandle.load() != 0)
        return true; // already talking with this device
    m_vendor.store(d.Vendor);
    m_deviceType.store(d.DeviceType);
    m_sampleBits = 0;
    m_sampleRate = 0;

    if (!pool()->startPlayerCapture(&CDevCtrlSession::captureProc, kCaptureBits, kCaptureRate, kCaptureBlockBytes, 0,
                                    this, d.Vendor)) {
        clearTalkDevice();
        return false;
    }
    if (!pool()->openTalkPlayer(kTalkPort, d.Vendor)) {
        pool()->stopPlayerCapture(d.Vendor);
        clearTalkDevice();
        return false;
    }
    uint8_t audio[16] = {};
    const int32_t handle = socket->StartTalk(d.LoginHandle, audio, &CDevCtrlSession::talkDataProc, this);
    if (handle == 0 || handle < 0) {
        pool()->closeTalkPlayer(kTalkPort, d.Vendor);
        pool()->stopPlayerCapture(d.Vendor);
        clearTalkDevice();
        return false;
    }
    m_talkHandle.store(handle);
    return true;
}

bool CDevCtrlSession::stopTalk()
{
    Tamber_DeviceInfo d;
    const bool known = deviceRecord(m_deviceId, &d);
    const int vendor = m_vendor.load();
    // A running talk is ended with the vendor and connector it was started
    // with: the device may have left the data store (its removal, another
    // user's login) or its id may now name another user's device.
    if (m_talkHandle.load() != 0 && vendor >= 0) {
        // The capture stops first, so no block is framed for a closed talk.
        // For a device that is gone the talk is ended whatever fails, so that
        // the shared capture and talk player are free again.
        if (!pool()->stopPlayerCapture(vendor) && known)
            return false;
        pool()->closeTalkPlayer(kTalkPort, vendor);
        if (ISocketInterFace* socket = ISocketInterFace::createConnector(m_deviceType.load(), vendor)) {
            if (!socket->StopTalk(m_talkHandle.load(), 0) && known)
                return false;
        }
        m_talkHandle.store(0);
        clearTalkDevice();
        return true;
    }
    if (known && d.Vendor != VendorMaker)
        return false;
    // The capture and the talk player are shared by the whole process: a
    // session that does not talk leaves them to the one that does.
    clearTalkDevice();
    return true;
}

namespace {
// Runs a command on the device through its connector while it is logged in:
// false without a record, a login handle or a connector.
bool onLoggedInDevice(int deviceId, bool (ISocketInterFace::*command)(int32_t))
{
    Tamber_DeviceInfo d;
    if (!deviceRecord(deviceId, &d) || d.LoginHandle <= 0)
        return false;
    ISocketInterFace* socket = ISocketInterFace::createConnector(d.DeviceType, d.Vendor);
    return socket && (socket->*command)(d.LoginHandle);
}
} // namespace

bool CDevCtrlSession::reboot() { return onLoggedInDevice(m_deviceId, &ISocketInterFace::RebootDevice); }

int CDevCtrlSession::syncTime()
{
    Tamber_DeviceInfo d;
    if (!deviceRecord(m_deviceId, &d) || d.LoginHandle <= 0)
        return 0;
    ISocketInterFace* socket = ISocketInterFace::createConnector(d.DeviceType, d.Vendor);
    if (!socket || !socket->carriesTimeSync())
        return TAMBER_ERR_NOT_SUPPORTED;
    return socket->SyncDeviceTime(d.LoginHandle) ? 1 : 0;
}

void CDevCtrlSession::captureProc(const uint8_t* data, uint32_t length, void* user)
{
    if (user)
        static_cast<CDevCtrlSession*>(user)->sendTalkAudio(data, static_cast<int>(std::min<uint32_t>(length, 1u << 30)));
}

void CDevCtrlSession::talkDataProc(int32_t handle, const char* data, int32_t length, int8_t type, void* user)
{
    if (user)
        static_cast<CDevCtrlSession*>(user)->onTalkData(handle, data, length, type);
}

void CDevCtrlSession::sendTalkAudio(const uint8_t* data, int length)
{
    const int32_t handle = m_talkHandle.load();
    if (!data || length <= 0 || handle == 0)
        return;
    ISocketInterFace* socket = ISocketInterFace::createConnector(m_deviceType.load(), m_vendor.load());
    const int frame = frameBlock(m_audioFormat.load(), m_sampleBits, data, length, m_sendBuffer, m_block);
    if (!socket)
        return;
    if (socket->SendTalkData(handle, reinterpret_cast<const char*>(m_sendBuffer.data()), frame))
        m_framesSent.fetch_add(1);
}

int CDevCtrlSession::frameBlock(int32_t format, int32_t sampleBits, const uint8_t* data, int length,
                                std::vector<uint8_t>& frame, std::vector<uint8_t>& scratch)
{
    if (frame.size() != size_t(kSendBufferBytes))
        frame.assign(kSendBufferBytes, 0);
    if (scratch.size() != size_t(kSendBufferBytes - kHeaderBytes))
        scratch.assign(kSendBufferBytes - kHeaderBytes, 0);
    // A frame holds the header and at most the whole block (PCM); an even
    // count keeps the samples whole.
    const int n = std::min(length, kSendBufferBytes - kHeaderBytes) & ~1;
    if (!data || n <= 0)
        return 0;
    std::fill(frame.begin(), frame.end(), 0);
    std::memcpy(scratch.data(), data, static_cast<size_t>(n));
    return buildTalkFrame(format, sampleBits, scratch.data(), n, frame.data());
}

void CDevCtrlSession::onTalkData(int32_t talkHandle, const char* data, int32_t length, int8_t)
{
    const int32_t mine = m_talkHandle.load();
    if (mine == 0 || talkHandle != mine || !data || length <= 0)
        return;
    if (pool()->inputTalkData(kTalkPort, m_vendor.load(), reinterpret_cast<const uint8_t*>(data),
                              static_cast<uint32_t>(length)))
        m_blocksPlayed.fetch_add(1);
}
