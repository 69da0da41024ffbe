/*
 * Holds the live stream of one device channel and the window's decoding channel it feeds.
 * OpenVideo prepares the window's channel, then connects the device stream with the session as the
 * callback's user pointer. Blocks then arrive through realPlayDataCallback and OnStreamData on the
 * connector's thread. CloseVideo, or the destructor, stops the stream with the connector, login
 * handle and device type saved at the open, and then closes the channel. Manual and plan
 * recordings write through the current window's channel into a per-window folder, note each opened
 * file with the storage manager, and report plan state changes to the client.
 */
#include "CRealPlaySession.h"

#include "ISocketInterFace.h"

#include "bus/CRequestRouter.h"
#include "bus/DebugLog.h"
#include "decode/CDecodeChannelPool.h"
#include "store/CommonFunc.h"
#include "store/CDeviceInfoManager.h"
#include "store/CStorageManager.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <chrono>

namespace {

// The device volume scale: levels 0-10 map linearly onto 0-65535.
constexpr int kMaxVolume = 65535;
constexpr int kVolumeLevels = 10;

// False when the id has no record in the data store; the record is copied, so later store changes
// do not affect it.
bool deviceRecord(int id, Tamber_DeviceInfo* out) { return CDeviceInfoManager::getInstance()->copyDevice(id, out); }

// Named by the local start time; an AVI file where the stream can be written
// as one, else the stream as it comes.
QByteArray recordFileName(const QDateTime& now, int vendor)
{
    // The local time down to milliseconds, then ".avi" or ".h264" according to whether the
    // vendor's stream can be written as AVI.
    return now.toString("yyyyMMddhhmmsszzz").toLatin1()
           + (CDecodeChannel::streamWritesAvi(vendor) ? ".avi" : ".h264");
}

// The name of the file a channel's recording really wrote (an AVI file may
// have given way to a raw one), or `name` when it cannot tell.
QByteArray writtenName(const std::string& written, const QByteArray& name)
{
    // An empty report from the channel keeps the name the recording was started with.
    return written.empty() ? name : QFileInfo(QString::fromLocal8Bit(written.c_str())).fileName().toLocal8Bit();
}

} // namespace

CRealPlaySession::CRealPlaySession(int deviceId, int channel, int recordWindow)
    : m_deviceId(deviceId), m_channel(channel), m_recordWindow(recordWindow)
{
}

// A stream still open is stopped here, so the connector delivers no more blocks to a destroyed
// session.
CRealPlaySession::~CRealPlaySession()
{
    if (m_realHandle != 0)
        CloseVideo();
}

CDecodeChannel* CRealPlaySession::channelOf(int window) const
{
    // A negative window (no current window) gives no channel without asking the pool.
    return window < 0 ? nullptr : CDecodeChannelPool::getInstance()->getChannel(window);
}

bool CRealPlaySession::OpenVideo(intptr_t nativeWindow, int window)
{
    const int previous = m_currentWindow.load();
    if (m_realHandle != 0 && previous >= 0 && previous != window) {
        // The stream moves to another window: the old window's channel gets
        // none of it any more and shows nothing (its recordings were closed
        // by the caller).
        disconnectStream();
        closeChannel(previous);
    }
    // Stored before the stream connects, so OnStreamData sends the first blocks to the new window.
    // It stays set even when the open fails below.
    m_currentWindow.store(window);
    Tamber_DeviceInfo d;
    if (!deviceRecord(m_deviceId, &d))
        return false;
    ISocketInterFace* socket = ISocketInterFace::createConnector(d.DeviceType, d.Vendor);
    CDecodeChannel* ch = channelOf(window);
    if (!socket || !ch)
        return false;
    // The channel is opened and previewing before the stream connects, so the first blocks already
    // have a decoder.
    ch->SetWindowHandle(nativeWindow);
    ch->SetPlayerFlag(m_tourFlag ? 1 : 0);
    const bool opened = ch->open(0, d.Vendor, true);
    debugLine(QString("pChannel->open() result = %1").arg(opened));
    if (!opened)
        return false;
    const bool previewing = ch->StartPreview(0);
    debugLine(QString("pChannel->StartPreview() result = %1").arg(previewing));
    if (!previewing)
        return false;
    // A stream still open, e.g. a reopen in the same window, is stopped first, so only one stream
    // feeds this session.
    if (m_realHandle != 0)
        disconnectStream();
    // Clearing the last size makes the first decoded picture report its size again.
    m_lastWidth.store(0);
    m_lastHeight.store(0);
    const int32_t handle = socket->ConnectChanel(d.LoginHandle, m_channel, m_streamType, nativeWindow,
                                                 &CRealPlaySession::realPlayDataCallback, this);
    debugLine(QString("pSocket->ConnectChanel() result = %1").arg(handle));
    if (handle > 0) {
        // The silence clock starts at the open, so a stream that never delivers still counts as
        // silent.
        m_lastBlockMs.store(steadyNowMs());
        m_silenceReported.store(false);
        m_realHandle = handle;
        // The connector, vendor and login handle are kept so that disconnectStream stops this
        // stream even after the device record changes or disappears.
        m_streamVendor = d.Vendor;
        m_streamDeviceType = d.DeviceType;
        m_streamLogin = d.LoginHandle;
        return true;
    }
    // A refused connect undoes the channel's open and preview.
    ch->SetDisplayRegion(0, nullptr, 0, 0, false);
    ch->StopPreview(0, 0);
    ch->close(0);
    return false;
}

bool CRealPlaySession::disconnectStream()
{
    bool stopped = true;
    if (m_realHandle != 0) {
        // The device may have left the data store since the open: the stream
        // is stopped with what it was opened with, or its blocks would go on
        // reaching this session after it is destroyed.
        if (ISocketInterFace* socket = ISocketInterFace::createConnector(m_streamDeviceType, m_streamVendor))
            stopped = socket->DisconnectChanel(m_realHandle, m_streamLogin, m_channel);
    } else {
        Tamber_DeviceInfo d;
        if (deviceRecord(m_deviceId, &d)) {
            if (ISocketInterFace* socket = ISocketInterFace::createConnector(d.DeviceType, d.Vendor))
                stopped = socket->DisconnectChanel(0, d.LoginHandle, m_channel);
        }
    }
    // The saved stream state is cleared even when the connector refused, so the session counts as
    // streamless afterwards.
    m_realHandle = 0;
    m_streamVendor = -1;
    m_streamDeviceType = 0;
    m_streamLogin = 0;
    return stopped;
}

void CRealPlaySession::closeChannel(int window) const
{
    if (CDecodeChannel* ch = channelOf(window)) {
        ch->SetDisplayRegion(0, nullptr, 0, 0, false);
        ch->StopPreview(0, 0);
        ch->close(0);
    }
}

// Returns 0 or -100. The channel and the per-window settings are reset only when the current
// window still has a channel.
int CRealPlaySession::CloseVideo()
{
    // The stop returns once no block of this stream is being delivered.
    const int result = disconnectStream() ? 0 : -100;
    if (currentChannel()) {
        closeChannel(m_currentWindow.load());
        m_streamType = 0;
        m_manualRecording = false;
        m_currentWindow.store(-1);
        m_tourFlag = false;
    }
    return result;
}

void CRealPlaySession::SetWindowHandle(intptr_t nativeWindow)
{
    CDecodeChannel* ch = currentChannel();
    if (ch && ch->isOpened())
        ch->SetWindowHandle(nativeWindow);
}

bool CRealPlaySession::CapturePicture(const char* path)
{
    if (!path || !*path)
        return false;
    const QByteArray p(path);
    // The later of the last '\\' and '/' ends the folder. For "C:/a/b.jpg", cut is 4 and "C:/a" is
    // made; a cut of 0 or -1 makes no folder.
    const int cut = std::max(p.lastIndexOf('\\'), p.lastIndexOf('/'));
    if (cut > 0)
        makePath(p.left(cut));
    CDecodeChannel* ch = currentChannel();
    return ch && ch->CapturePicture(0, path);
}

bool CRealPlaySession::OpenSound()
{
    CDecodeChannel* ch = currentChannel();
    if (!ch)
        return false;
    // m_sound mirrors whether the channel opened the sound.
    m_sound = ch->OpenSound(0);
    return m_sound;
}

bool CRealPlaySession::CloseSound()
{
    CDecodeChannel* ch = currentChannel();
    if (!ch)
        return false;
    const bool closed = ch->CloseSound(0);
    // A failed close leaves m_sound true.
    m_sound = !closed;
    return closed;
}

bool CRealPlaySession::SetColor(int brightness, int contrast, int saturation, int hue)
{
    CDecodeChannel* ch = currentChannel();
    return ch && ch->isOpened() && ch->SetColor(0, brightness, contrast, saturation, hue);
}

bool CRealPlaySession::SetDisplayRegion(int x1, int y1, int x2, int y2, bool enable)
{
    CDecodeChannel* ch = currentChannel();
    if (!ch || !ch->isOpened())
        return false;
    const int32_t rect[4] = {x1, y1, x2, y2};
    return ch->SetDisplayRegion(0, rect, 0, 0, enable);
}

bool CRealPlaySession::SetRenderStatus(bool render)
{
    CDecodeChannel* ch = currentChannel();
    return ch && ch->SetRenderStatus(render);
}

bool CRealPlaySession::SetVolume(int level)
{
    CDecodeChannel* ch = currentChannel();
    if (!ch)
        return false;
    if (level < 0)
        level = 0;
    // Out-of-range levels are clamped. Level 3 gives 3 * 65535 / 10 = 19660.
    if (level > kVolumeLevels)
        level = kVolumeLevels;
    return ch->SetVolume(0, static_cast<uint16_t>(level * kMaxVolume / kVolumeLevels));
}

bool CRealPlaySession::GetVolume(int* level)
{
    CDecodeChannel* ch = currentChannel();
    if (!ch || !level)
        return false;
    // Rounded back to the nearest level, so every level reads back as itself.
    const uint32_t raw = ch->GetVolume(0);
    *level = static_cast<int>((raw * kVolumeLevels + kMaxVolume / 2) / kMaxVolume);
    return true;
}

QByteArray CRealPlaySession::recordFolder(const QByteArray& root) const
{
    // The folder is numbered from 1: record window 0 writes into root/1.
    return root + '/' + QByteArray::number(m_recordWindow + 1);
}

CDecodeChannel* CRealPlaySession::recordChannel(const QByteArray& folder)
{
    makePath(folder);
    Tamber_DeviceInfo d;
    if (!deviceRecord(m_deviceId, &d))
        return nullptr;
    // The vendor is remembered for the file name's suffix and for the note of the open file.
    m_recordVendor = d.Vendor;
    return currentChannel();
}

void CRealPlaySession::noteOpenFile(const QByteArray& folder, const QByteArray& name, uint32_t start, int kind) const
{
    LocalRecordInfo r;
    r.DevID = m_deviceId;
    r.Type = kind;
    r.Channel = m_channel;
    r.Wnd = m_recordWindow;
    r.StartTime = start;
    r.FilePath = folder + '/' + name;
    r.Provider = m_recordVendor;
    if (!CStorageManager::getInstance()->noteOpenRecording(r))
        warningLine(QString("recording %1 not noted as open").arg(QString::fromUtf8(r.FilePath)));
}

bool CRealPlaySession::StartManualRecord(int type, const QByteArray& root)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The root is kept even when the start fails below.
    m_manualRoot = root;
    const QByteArray folder = recordFolder(root);
    CDecodeChannel* ch = recordChannel(folder);
    if (!ch)
        return false;
    const QByteArray name = recordFileName(now, m_recordVendor);
    const bool ok = ch->StartSaveStream(0, (folder + '/' + name).constData(), type);
    m_manualRecording = ok;
    if (ok) {
        m_manualFile = name;
        m_manualStart = static_cast<uint32_t>(now.toSecsSinceEpoch());
        noteOpenFile(folder, name, m_manualStart, TAMBER_LOCAL_RECORD_MANUAL);
    }
    return ok;
}

void CRealPlaySession::StopManualRecord()
{
    CDecodeChannel* ch = currentChannel();
    if (!ch)
        return;
    m_manualRecording = false;
    m_manualEnd = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    // The report names the file that was really written.
    m_manualFile = writtenName(ch->CurrentSaveFile(), m_manualFile);
    ch->StopSaveStream(0);
}

bool CRealPlaySession::StartPlanRecord(const QByteArray& root)
{
    const QDateTime now = QDateTime::currentDateTime();
    m_planRoot = root;
    QByteArray folder = recordFolder(root);
    // A root ending in '/' would give "root//1". It is collapsed to "root/1".
    folder.replace("//", "/");
    // Only a stream in the maker's framing can be written as AVI; for other
    // vendors nothing would be written, so the recording is refused.
    Tamber_DeviceInfo d;
    if (!deviceRecord(m_deviceId, &d) || !CDecodeChannel::streamWritesAvi(d.Vendor))
        return false;
    CDecodeChannel* ch = recordChannel(folder);
    if (!ch)
        return false;
    const QByteArray name = recordFileName(now, m_recordVendor);
    bool ok = true;
    bool started = false;
    // A channel that already records keeps its file. ok stays true and nothing new is noted.
    if (!ch->IsRecording()) {
        ok = ch->StartRecord(0, (folder + '/' + name).constData());
        if (ok) {
            started = true;
            m_planFile = name;
            m_planStart = static_cast<uint32_t>(now.toSecsSinceEpoch());
            noteOpenFile(folder, name, m_planStart, TAMBER_LOCAL_RECORD_PLAN);
        }
    }
    // A recording started here is always told: a question of the window's
    // state (IsPlanRecording, from any thread) may have set the flag since
    // the channel began to record.
    if (m_planRecording.exchange(ok) != ok || started)
        CRequestRouter::getInstance()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STATE, m_deviceId, m_channel,
                                                    m_recordWindow, ok ? 1 : 0);
    return ok;
}

bool CRealPlaySession::StopPlanRecord(int why)
{
    CDecodeChannel* ch = currentChannel();
    if (!ch)
        return false;
    // The flag is cleared whatever the stop's result. The client is told only of a stop the
    // channel accepted.
    m_planRecording.store(false);
    m_planEnd = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    // The channel may have given the AVI file up for a raw ".h264" file: the
    // report names the file that was really written.
    m_planFile = writtenName(ch->CurrentRecordFile(), m_planFile);
    const bool ok = ch->StopRecord(0);
    if (ok)
        CRequestRouter::getInstance()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STOPPED, m_deviceId,
                                                    m_channel, m_recordWindow, 1, why);
    return ok;
}

bool CRealPlaySession::IsPlanRecording()
{
    CDecodeChannel* ch = currentChannel();
    if (!ch)
        return false;
    // The flag is refreshed from the channel, so it reflects recordings the channel itself ended.
    m_planRecording.store(ch->IsRecording());
    return m_planRecording.load();
}

void CRealPlaySession::realPlayDataCallback(int32_t handle, int32_t dataType, const uint8_t* data, int32_t size,
                                            void* user)
{
    // Without a user pointer, the block is dropped.
    if (user)
        static_cast<CRealPlaySession*>(user)->OnStreamData(handle, dataType, data, size);
}

int64_t CRealPlaySession::steadyNowMs()
{
    // A steady clock, so changes of the wall clock do not make a stream look silent or alive.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t CRealPlaySession::silentForMs(int64_t nowMs) const
{
    return m_realHandle == 0 ? 0 : nowMs - m_lastBlockMs.load();
}

void CRealPlaySession::OnStreamData(int32_t, int32_t dataType, const uint8_t* data, int32_t size)
{
    // The stamp and the count come before the checks below, so even an empty block or a block with
    // no channel counts as a sign of life.
    m_lastBlockMs.store(steadyNowMs(), std::memory_order_relaxed);
    m_blocks.fetch_add(1, std::memory_order_relaxed);
    const int window = m_currentWindow.load();
    CDecodeChannel* ch = channelOf(window);
    if (!ch || !data || size <= 0)
        return;
    ch->InputData(0, data, static_cast<uint32_t>(size), dataType, 0, 0, 0);
    // The hidden snapshot channel shows nothing: its size concerns no window.
    if (window == kSnapshotWindow)
        return;
    int width = 0, height = 0;
    if (!ch->GetVideoSize(0, &width, &height))
        return;
    // Only a change of size is reported, e.g. the first picture after an open or a stream
    // switching resolution.
    if (width == m_lastWidth.load() && height == m_lastHeight.load())
        return;
    m_lastWidth.store(width);
    m_lastHeight.store(height);
    // The size is reported under the record window, not the decoding window.
    CRequestRouter::getInstance()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_PICTURE_SIZE, m_recordWindow, width,
                                                height);
}
