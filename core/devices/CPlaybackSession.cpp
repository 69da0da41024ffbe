/*
 * Runs one device playback or download. A start call looks up the device, then either opens a
 * decoder channel on a window (playback) or reserves a new file (download), and asks the device
 * connector for a stream handle. The connector then calls onProgress and onStreamData with the
 * session as user pointer: stream data goes to the window's decoder or to a picture file, and
 * progress becomes listener events. A background thread wakes about every 500 ms to report the
 * played position, detect a stalled download and spot a playback that sits near its end. The
 * connector, handle, window and state kept after a start are what the controls and stops use, and
 * reset returns them all to idle.
 */
#include "CPlaybackSession.h"

#include "ISocketInterFace.h"

#include "bus/CRequestRouter.h"
#include "bus/DebugLog.h"
#include "decode/CDecodeChannelPool.h"
#include "store/AppPaths.h"
#include "store/CDeviceInfoManager.h"
#include "store/TextField.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Pause between two progress passes, in milliseconds.
constexpr int kPassMs = 500;
// The pause is slept in slices of this length, so a stop request ends the loop within about 50 ms
// instead of 500.
constexpr int kSliceMs = 50;
// The value of done in onProgress that marks the end of a stream.
constexpr uint32_t kEndMark = 0xFFFFFFFFu;
// reserveDownloadPath tries the plain name and then numbered names up to _999 before it gives up.
constexpr int kMaxSuffix = 1000;

bool deviceRecord(int id, Tamber_DeviceInfo* out) { return CDeviceInfoManager::getInstance()->copyDevice(id, out); }

ISocketInterFace* connectorOf(const Tamber_DeviceInfo& d) { return ISocketInterFace::createConnector(d.DeviceType, d.Vendor); }

std::time_t nowSeconds() { return std::time(nullptr); }

// Shared by every session; read on each pass, so a change applies to downloads that are already
// running.
std::atomic<int> g_downloadStallSeconds{CPlaybackSession::kStallSeconds};

} // namespace

void CPlaybackSession::setDownloadStallSeconds(int seconds)
{
    // Zero or negative restores the default instead of turning stall detection off.
    g_downloadStallSeconds.store(seconds > 0 ? seconds : kStallSeconds);
}

int CPlaybackSession::downloadStallSeconds() { return g_downloadStallSeconds.load(); }

void fillPlaybackFileRecord(const PlaybackFileItem& item, PlaybackFileRecord* out)
{
    // Zeroing first leaves every field not set below at 0 and pads the file name with zeros. The
    // channel is narrowed to 8 bits and the times to 32 bits.
    std::memset(out, 0, sizeof *out);
    out->picture = item.picture;
    out->channel = static_cast<uint8_t>(item.channel);
    out->beginTime = static_cast<int32_t>(item.startTime);
    out->endTime = static_cast<int32_t>(item.endTime);
    setFieldBytes(out->fileName, sizeof out->fileName, item.path);
    out->fileSize = item.fileSize;
}

CPlaybackSession::CPlaybackSession(IPlaybackListener* listener) : m_listener(listener)
{
    // The thread starts at once, but progressPass does nothing while the session is not busy.
    reset();
    m_thread.setCallback(&CPlaybackSession::progressLoop, this);
    startProgressThread();
}

CPlaybackSession::~CPlaybackSession()
{
    // The thread is stopped first, so no pass runs while the stream is being torn down.
    stopProgressThread();
    if (busy())
        stopPlayback();
}

void CPlaybackSession::reset()
{
    m_download.store(false);
    m_paused.store(false);
    m_total.store(0);
    m_done.store(0);
    m_playHandle.store(0);
    m_deviceId.store(0);
    // A vendor of -1 means no connector is kept: streamConnector returns null, so pause, speed and
    // stop calls make no device call.
    m_vendor.store(-1);
    m_deviceType.store(0);
    m_channel.store(0);
    // A window of -1 means no decoder channel, so openChannel returns null.
    m_window.store(-1);
    m_taskId.store(0);
    m_lastReport = 0;
    m_state.store(0);
    m_rangeBegin.store(0);
    m_rangeEnd.store(0);
    m_lastProgress.store(0);
    m_lastPosition = 0;
    m_positionStamp = 0;
    m_endSeen = false;
    // The default is true: only a picture download sets it to false, so that stopPlayback ends it
    // with StopPlayBack.
    m_fileDownload = true;
    m_endReported.store(false);
    m_stallReported.store(false);
}

QByteArray CPlaybackSession::name() const
{
    QMutexLocker l(&m_textMutex);
    return m_name;
}

QByteArray CPlaybackSession::target() const
{
    QMutexLocker l(&m_textMutex);
    return m_target;
}

int CPlaybackSession::downloadPerMille() const
{
    const uint32_t total = m_total.load();
    // The product is taken in 64 bits because done times 1000 overflows 32 bits above about 4.29
    // million bytes. Example: total 2000 and done 500 give 250.
    return total == 0 ? 0 : static_cast<int>(uint64_t(m_done.load()) * 1000 / total);
}

// ------------------------------------------------------------------ names

QByteArray CPlaybackSession::downloadName(const QByteArray& deviceName, int channel, const QDateTime& when,
                                          const char* suffix)
{
    // A device name becomes a path component only when it is safe as one;
    // otherwise its separators and control characters become "_".
    QString base = QString::fromLocal8Bit(deviceName);
    // Example of an unsafe name: "../x" becomes ".._x" after the separator is replaced, then
    // "___x" after ".." is replaced. A name left empty becomes "device".
    if (!AppPaths::isSafeComponent(base)) {
        for (QChar& c : base)
            if (c == '/' || c == '\\' || c.unicode() < 0x20)
                c = '_';
        base.replace("..", "__");
        while (base.startsWith('.'))
            base.remove(0, 1);
        if (base.isEmpty())
            base = "device";
    }
    // The channel is shown 1-based, so a device "cam" on channel 0 with suffix ".h264" gives
    // "cam_1_" followed by the 14-digit time and ".h264".
    return (base + "_" + QString::number(channel + 1) + "_" + when.toString("yyyyMMddhhmmss")).toLocal8Bit() + suffix;
}

QDateTime CPlaybackSession::recordingTime(int64_t seconds)
{
    // A recording without a known time is named by the moment of its download.
    return seconds > 0 ? QDateTime::fromSecsSinceEpoch(seconds) : QDateTime::currentDateTime();
}

QByteArray CPlaybackSession::reserveDownloadPath(const QByteArray& folder, const QByteArray& name)
{
    // A name containing '/' is refused, so the file always lands directly in the folder.
    if (folder.isEmpty() || name.isEmpty() || name.contains('/'))
        return QByteArray();
    QByteArray dir = folder;
    // Trailing slashes are dropped, but a lone "/" is kept so the root stays a valid folder.
    while (dir.size() > 1 && dir.endsWith('/'))
        dir.chop(1);
    AppPaths::makePrivateFolder(QString::fromLocal8Bit(dir));
    const int dot = name.lastIndexOf('.');
    // The split is at the last dot, and only when it is not the first character. "a.h264" gives
    // "a.h264", then "a_1.h264", "a_2.h264" and so on. ".h264" has no suffix and becomes
    // ".h264_1".
    const QByteArray stem = dot > 0 ? name.left(dot) : name;
    const QByteArray suffix = dot > 0 ? name.mid(dot) : QByteArray();
    for (int i = 0; i < kMaxSuffix; ++i) {
        const QByteArray path = dir + "/" + (i == 0 ? name : stem + "_" + QByteArray::number(i) + suffix);
        // "x": the name is ours only when this call created the file.
        if (FILE* f = AppPaths::openPrivateFile(path.constData(), "wbx")) {
            std::fclose(f);
            return path;
        }
        // Only "already exists" moves on to the next number; any other open failure ends the
        // search with an empty path.
        if (errno != EEXIST)
            return QByteArray();
    }
    return QByteArray();
}

// ------------------------------------------------------------------ channel

ISocketInterFace* CPlaybackSession::streamConnector() const
{
    const int vendor = m_vendor.load();
    // The connector is rebuilt from the type and vendor saved at start, not from the device store.
    return vendor < 0 ? nullptr : ISocketInterFace::createConnector(m_deviceType.load(), vendor);
}

void CPlaybackSession::keepConnector(const Tamber_DeviceInfo& d)
{
    // Stops and controls of the running stream go through the connector it
    // was started with: the device may leave the data store meanwhile.
    m_deviceType.store(d.DeviceType);
    m_vendor.store(d.Vendor);
}

CDecodeChannel* CPlaybackSession::openChannel() const
{
    const int w = m_window.load();
    if (w < 0)
        return nullptr;
    CDecodeChannel* ch = CDecodeChannelPool::getInstance()->getChannel(w);
    // A channel that exists but is not open counts as no channel, so calls made after a stop or
    // close reach no decoder.
    return ch && ch->isOpened() ? ch : nullptr;
}

bool CPlaybackSession::openWindowChannel(const Tamber_DeviceInfo& d, int window, intptr_t handle)
{
    CDecodeChannel* ch = window < 0 ? nullptr : CDecodeChannelPool::getInstance()->getChannel(window);
    if (!ch)
        return false;
    ch->SetWindowHandle(handle);
    // If the open or the preview start fails, the channel is closed again so the window stays
    // free.
    if (!ch->open(0, d.Vendor, false) || !ch->StartPreview(0)) {
        ch->close(0);
        return false;
    }
    return true;
}

void CPlaybackSession::closeWindowChannel(int window)
{
    CDecodeChannel* ch = window < 0 ? nullptr : CDecodeChannelPool::getInstance()->getChannel(window);
    if (ch && ch->isOpened()) {
        ch->StopPreview(0, 1);
        ch->close(0);
    }
}

// ------------------------------------------------------------------ starts

int32_t CPlaybackSession::startByFile(bool download, const PlaybackFileTask& task, int position,
                                      const QByteArray& folder)
{
    m_download.store(download);
    // The state and ids are stored before the device check, so a failed start can leave them set;
    // only a failed playback start calls reset.
    m_state.store(PlaybackByFile);
    Tamber_DeviceInfo d;
    if (!deviceRecord(task.deviceId, &d))
        return 0;
    m_deviceId.store(task.deviceId);
    m_channel.store(task.channel);
    m_taskId.store(task.taskId);
    const bool inList = task.currentFile >= 0 && task.currentFile < static_cast<int>(task.files.size());
    {
        QMutexLocker l(&m_textMutex);
        m_name = inList ? task.files[static_cast<size_t>(task.currentFile)].path : QByteArray();
        m_target = folder;
    }
    ISocketInterFace* socket = connectorOf(d);
    if (!socket)
        return 0;
    if (!inList)
        return 0;
    const PlaybackFileItem& item = task.files[static_cast<size_t>(task.currentFile)];
    PlaybackFileRecord rec;
    fillPlaybackFileRecord(item, &rec);

    if (!download) {
        if (!openWindowChannel(d, task.window, task.windowHandle))
            return 0;
        // A stream already running in this session is stopped through its own saved connector
        // before the new one starts; the decoder channel was reopened just above.
        if (busy()) {
            if (ISocketInterFace* running = streamConnector())
                running->StopPlayBack(m_playHandle.load(), 0, 0);
            m_playHandle.store(0);
        }
        m_window.store(task.window);
        // The gate is held until this function returns. onProgress locks it first, so callbacks
        // that arrive during the start wait until the handle and connector are stored.
        QMutexLocker gate(&m_startGate);
        const int32_t h = socket->PlayBackByRecordFile(d.LoginHandle, task.channel, &rec, &CPlaybackSession::onProgress,
                                                       &CPlaybackSession::onStreamData, this);
        if (h <= 0) {
            // No handle (or an operation the connector lacks): the window's
            // channel is free again.
            closeWindowChannel(task.window);
            reset();
            // A negative connector result is passed on to the caller; zero stays zero.
            return h < 0 ? h : 0;
        }
        keepConnector(d);
        m_playHandle.store(h);
        // The start position is applied only when the first file in the list plays, and only if it
        // lies strictly inside that file.
        if (task.currentFile == 0 && task.startPosition > item.startTime && task.startPosition < item.endTime) {
            const int seconds = static_cast<int>(task.startPosition - item.startTime);
            // The 64-bit product avoids overflow. Example: a 10,000,000-byte file at position 250
            // gives 2,500,000 bytes, and a start position 30 s after the file's start gives 30
            // seconds.
            const int bytes = static_cast<int>(int64_t(item.fileSize) * position / 1000);
            // A failing seek keeps the playback running from the file's start.
            if (!socket->PlayBackControl(h, seconds, bytes, 0, 0))
                debugLine(QString("PlayBackControl at start failed, handle %1").arg(h));
        }
        CRequestRouter::getInstance()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_OPENED, task.deviceId,
                                                    task.channel, task.window);
        startProgressThread();
        return h;
    }

    // A download never replaces a running stream; it returns 0 instead.
    if (busy())
        return 0;
    QMutexLocker gate(&m_startGate);
    m_state.store(DownloadByFile);
    const QByteArray devName = fieldBytes(d.Name);
    const QDateTime recorded = recordingTime(item.startTime);
    int32_t h = 0;
    if (!item.picture) {
        m_fileDownload = true;
        // The file is created empty here, and the connector writes the recording into that path.
        const QByteArray path = reserveDownloadPath(folder, downloadName(devName, task.channel, recorded, ".h264"));
        if (path.isEmpty())
            return TAMBER_ERR_FOLDER;
        {
            QMutexLocker l(&m_textMutex);
            m_target = path;
        }
        debugLine(QString("pInterFace->DownLoadByRecordFile %1").arg(d.LoginHandle));
        h = socket->DownLoadByRecordFile(d.LoginHandle, task.channel, &rec, path.constData(),
                                         &CPlaybackSession::onProgress, this);
        if (h <= 0)
            QFile::remove(QString::fromLocal8Bit(path));
    } else {
        // A picture record is fetched through a playback; its data goes into
        // the ".bmp" file (onStreamData).
        m_fileDownload = false;
        const QByteArray path = reserveDownloadPath(folder, downloadName(devName, task.channel, recorded, ".bmp"));
        if (path.isEmpty())
            return TAMBER_ERR_FOLDER;
        {
            QMutexLocker l(&m_textMutex);
            m_target = path;
            // The handle is set under the same lock that onStreamData writes under, so data never
            // meets a half-set file.
            m_pictureFile = std::fopen(path.constData(), "wb");
        }
        h = socket->PlayBackByRecordFile(d.LoginHandle, task.channel, &rec, &CPlaybackSession::onProgress,
                                         &CPlaybackSession::onStreamData, this);
        if (h <= 0) {
            closePictureFile();
            QFile::remove(QString::fromLocal8Bit(path));
        }
    }
    if (h <= 0) {
        // The session goes back to the playback-by-file state it had before the download state was
        // set.
        m_state.store(PlaybackByFile);
        return h < 0 ? h : 0;
    }
    keepConnector(d);
    m_playHandle.store(h);
    startProgressThread();
    return h;
}

int32_t CPlaybackSession::startByTime(bool download, const PlaybackTimeTask& task, int position,
                                      const QByteArray& folder, const QByteArray& label)
{
    m_download.store(download);
    Tamber_DeviceInfo d;
    if (!deviceRecord(task.deviceId, &d))
        return -1;
    m_state.store(PlaybackByTime);
    m_deviceId.store(task.deviceId);
    m_channel.store(task.channel);
    m_taskId.store(task.taskId);
    {
        QMutexLocker l(&m_textMutex);
        m_name = label;
    }
    ISocketInterFace* socket = connectorOf(d);
    if (!socket)
        return 0;
    if (download) {
        if (busy())
            return 0;
        QMutexLocker gate(&m_startGate);
        m_state.store(DownloadByTime);
        // The file is named like a file download: device, channel and the
        // time the range begins; the connector writes the range into it.
        const QByteArray path = reserveDownloadPath(
            folder, downloadName(fieldBytes(d.Name), task.channel, recordingTime(task.startTime), ".h264"));
        // The path is copied into a 256-byte buffer that must keep its terminating zero, so 256
        // bytes or more is refused and the reserved file removed.
        if (path.isEmpty() || path.size() >= 256) {
            if (!path.isEmpty())
                QFile::remove(QString::fromLocal8Bit(path));
            m_state.store(PlaybackByTime);
            return path.isEmpty() ? TAMBER_ERR_FOLDER : 0;
        }
        char target[256] = {};
        std::memcpy(target, path.constData(), static_cast<size_t>(path.size()));
        const int32_t h = socket->DownLoadByTime(d.LoginHandle, task.channel, task.startTime, task.endTime, target,
                                                 folder.constData(), &CPlaybackSession::onProgress, 0, this);
        {
            QMutexLocker l(&m_textMutex);
            // The target is read back from the buffer after the call, so it is whatever the buffer
            // holds once the connector returns.
            m_target = fieldBytes(target);
        }
        if (h <= 0) {
            QFile::remove(QString::fromLocal8Bit(path));
            m_state.store(PlaybackByTime);
            return h < 0 ? h : 0;
        }
        keepConnector(d);
        m_playHandle.store(h);
        startProgressThread();
        return h;
    }
    if (!openWindowChannel(d, task.window, task.windowHandle))
        return 0;
    int64_t from = task.startTime;
    // The start is moved by the position in per mille of the range. Example: range 1000 to 4600
    // and position 500 give a start at 2800. An empty or reversed range starts at its beginning.
    if (task.endTime > task.startTime)
        from += (task.endTime - task.startTime) * position / 1000;
    m_window.store(task.window);
    QMutexLocker gate(&m_startGate);
    const int32_t h = socket->PlayBackByTime(d.LoginHandle, task.channel, from, task.endTime,
                                             &CPlaybackSession::onProgress, &CPlaybackSession::onStreamData, this, 0);
    if (h <= 0) {
        closeWindowChannel(task.window);
        reset();
        return h < 0 ? h : 0;
    }
    CRequestRouter::getInstance()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_OPENED, task.deviceId, task.channel,
                                                task.window);
    // Only time playback sets the range. With a zero range, playedPosition returns -1, so file
    // playbacks get no position reports from the thread.
    m_rangeBegin.store(task.startTime);
    m_rangeEnd.store(task.endTime);
    keepConnector(d);
    m_playHandle.store(h);
    startProgressThread();
    return h;
}

// ------------------------------------------------------------------ controls

bool CPlaybackSession::seekByFile(int position, const PlaybackFileTask& task, bool restart)
{
    if (!busy())
        return false;
    // A restart stops the stream and starts the same task anew at the position. The result is true
    // only for a positive handle.
    if (restart) {
        stopPlayback();
        return startByFile(false, task, position, QByteArray()) > 0;
    }
    m_state.store(PlaybackByFile);
    m_deviceId.store(task.deviceId);
    m_channel.store(task.channel);
    m_taskId.store(task.taskId);
    Tamber_DeviceInfo d;
    if (!deviceRecord(task.deviceId, &d))
        return false;
    ISocketInterFace* socket = connectorOf(d);
    if (!socket || task.currentFile < 0 || task.currentFile >= static_cast<int>(task.files.size()))
        return false;
    // The decoder channel gets PlayerCodeCall and PlayerPortCall with 0 before the seek, so data
    // queued before it is not part of the new position.
    if (CDecodeChannel* ch = openChannel()) {
        ch->PlayerCodeCall(0);
        ch->PlayerPortCall(0);
    }
    // The position is per mille of the file that plays now.
    const PlaybackFileItem& item = task.files[static_cast<size_t>(task.currentFile)];
    // Example: a file running 600 s, at position 500, seeks to 300 seconds and to half of its
    // bytes.
    const int seconds = static_cast<int>((item.endTime - item.startTime) * position / 1000);
    const int bytes = static_cast<int>(int64_t(item.fileSize) * position / 1000);
    return socket->PlayBackControl(m_playHandle.load(), seconds, bytes, 0, 0);
}

bool CPlaybackSession::seekByTime(int position, const PlaybackTimeTask& task, bool restart)
{
    // Time playback has no in-stream seek: without restart, nothing happens and the result is
    // false.
    if (!busy() || !restart)
        return false;
    stopPlayback();
    return startByTime(false, task, position, QByteArray(), QByteArray()) > 0;
}

bool CPlaybackSession::pause()
{
    if (!busy())
        return false;
    ISocketInterFace* socket = streamConnector();
    if (!socket)
        return false;
    // Each call toggles the pause. The flag changes only when the connector accepts it.
    const bool newPaused = !m_paused.load();
    const bool ok = socket->PausePlayBack(m_playHandle.load(), 0, 0, newPaused);
    if (ok)
        m_paused.store(newPaused);
    if (m_download.load() || !ok)
        return ok;
    CDecodeChannel* ch = openChannel();
    // For a playback, the decoder must pause too, or the result is false even though the stream
    // state has changed. A pause also returns the speed to normal.
    if (!ch || !ch->Pause(0, newPaused))
        return false;
    m_speedDirection = 0;
    m_speedLevel = 0;
    return true;
}

bool CPlaybackSession::stopPlayback()
{
    bool result = true;
    const int32_t h = m_playHandle.load();
    ISocketInterFace* socket = streamConnector();
    if (m_download.load()) {
        if (h != 0 && socket)
            result = m_fileDownload ? socket->StopDownLoad(h, 0, 0) : socket->StopPlayBack(h, 0, 0);
        closePictureFile();
    } else {
        const int window = m_window.load();
        if (h != 0 && socket)
            result = socket->StopPlayBack(h, 0, 0);
        // The thread is stopped before the channel closes, so no pass queries a closing decoder.
        stopProgressThread();
        closeWindowChannel(window);
        // The client hears of the close only when a running stream was stopped successfully.
        if (h != 0 && socket && result)
            CRequestRouter::getInstance()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_CLOSED, m_deviceId.load(),
                                                        m_channel.load(), window);
    }
    // Reset runs even when the stop failed, so the session is idle afterwards either way.
    reset();
    return result;
}

bool CPlaybackSession::stopDownload()
{
    const int32_t h = m_playHandle.load();
    // With no handle or no saved connector there is nothing to stop, and that counts as success.
    // Unlike stopPlayback, no reset follows.
    if (h == 0)
        return true;
    ISocketInterFace* socket = streamConnector();
    if (!socket)
        return true;
    const bool ok = socket->StopDownLoad(h, m_deviceId.load(), m_channel.load());
    if (ok)
        m_playHandle.store(0);
    return ok;
}

bool CPlaybackSession::changeSpeed(int code)
{
    if (!busy())
        return false;
    ISocketInterFace* socket = streamConnector();
    if (!socket)
        return false;
    const int32_t h = m_playHandle.load();
    const int ch = m_channel.load();
    auto call = [&](int direction, int level) {
        return direction == 2 ? socket->PlayBackFast(h, ch, level) : socket->PlayBackSlow(h, ch, level);
    };
    // Code 0 returns to normal speed as a fast call at level 0. Code 1 steps slower and code 2
    // steps faster.
    if (code == 0) {
        m_speedDirection = 0;
        m_speedLevel = 0;
        return call(2, 0);
    }
    if (code != 1 && code != 2)
        return false;
    // Against the current direction a step lowers the level; with it, it
    // raises the level, and a fourth level makes no call.
    const int other = code == 1 ? 2 : 1;
    // Example: at fast level 3, one slow step gives fast level 2. From fast level 1, a slow step
    // reaches level 0, clears the direction and calls fast with 0, which is normal speed.
    if (m_speedDirection == other) {
        if (--m_speedLevel <= 0) {
            m_speedLevel = 0;
            m_speedDirection = 0;
        }
        return call(other, m_speedLevel);
    }
    m_speedDirection = code;
    ++m_speedLevel;
    // Three steps in one direction call levels 1, 2 and 3. The fourth raises the level to 4 but
    // makes no call and returns false.
    return m_speedLevel < 4 && call(code, m_speedLevel);
}

bool CPlaybackSession::nextFrame() { return frameStep(true); }
bool CPlaybackSession::previousFrame() { return frameStep(false); }

bool CPlaybackSession::frameStep(bool next)
{
    CDecodeChannel* ch = openChannel();
    if (!ch)
        return false;
    // A frame step marks the session paused, so the progress thread stops reporting positions, and
    // the speed returns to normal.
    m_paused.store(true);
    m_speedDirection = 0;
    m_speedLevel = 0;
    return next ? ch->NextFrame(0) : ch->PrevFrame(0);
}

void CPlaybackSession::setDisplayRegion(intptr_t nativeWindow, int x1, int y1, int x2, int y2, int a, int b,
                                        bool enable)
{
    if (CDecodeChannel* ch = openChannel()) {
        ch->SetWindowHandle(nativeWindow);
        const int32_t rect[4] = {x1, y1, x2, y2};
        ch->SetDisplayRegion(0, rect, a, b, enable);
    }
}

void CPlaybackSession::openSound()
{
    if (CDecodeChannel* ch = openChannel())
        ch->OpenSound(0);
}

void CPlaybackSession::closeSound()
{
    if (CDecodeChannel* ch = openChannel())
        ch->CloseSound(0);
}

void CPlaybackSession::closePictureFile()
{
    QMutexLocker l(&m_textMutex);
    if (m_pictureFile) {
        // Closed under the lock that onStreamData writes under, so no write meets a closed file.
        std::fclose(m_pictureFile);
        m_pictureFile = nullptr;
    }
}

// ------------------------------------------------------------------ callbacks

void CPlaybackSession::onProgress(int32_t, uint32_t total, uint32_t done, void* user)
{
    auto* s = static_cast<CPlaybackSession*>(user);
    // A report with a total of 0 is dropped, since no share can be computed from it.
    if (!s || !s->m_listener || total == 0)
        return;
    {
        // Locked and released at once: this only waits until a start running on another thread has
        // stored its handle.
        QMutexLocker gate(&s->m_startGate);
    }
    int perMille;
    if (done == kEndMark) {
        s->m_total.store(total);
        s->m_done.store(total);
        // Clearing the last-progress time turns off stall detection for a finished stream.
        s->m_lastProgress.store(0);
        perMille = 1000;
    } else {
        s->m_lastProgress.store(nowSeconds());
        s->m_total.store(total);
        s->m_done.store(done);
        // Clamped so that done above total still gives 1000. Example: total 2000 and done 1500
        // give 750.
        perMille = static_cast<int>(std::min<uint64_t>(1000, uint64_t(done) * 1000 / total));
    }
    if (perMille == 1000) {
        // The connector may report the last bytes and then its end mark:
        // the end is reported once.
        if (s->m_endReported.exchange(true))
            return;
        // The picture file is complete once the end is reported, so it is closed here, before the
        // listener hears of it.
        s->closePictureFile();
    }
    s->m_listener->onPlaybackEvent(s->m_download.load() ? PlaybackEventDownload : PlaybackEventPosition, s, perMille);
}

void CPlaybackSession::onStreamData(int32_t, int32_t type, const uint8_t* data, int32_t size, void* user)
{
    auto* s = static_cast<CPlaybackSession*>(user);
    if (!s || !data || size <= 0)
        return;
    // In a download, only a picture download has a file open; a file download gets its data
    // through the connector, and any data is dropped here.
    if (s->m_download.load()) {
        QMutexLocker l(&s->m_textMutex);
        if (s->m_pictureFile)
            std::fwrite(data, 1, static_cast<size_t>(size), s->m_pictureFile);
        return;
    }
    if (CDecodeChannel* ch = s->openChannel())
        ch->InputData(0, data, static_cast<uint32_t>(size), type, 0, 0, 0);
}

// ------------------------------------------------------------------ progress thread

void CPlaybackSession::startProgressThread()
{
    if (m_thread.isRunning())
        return;
    m_stop.store(false);
    m_thread.start();
}

void CPlaybackSession::stopProgressThread()
{
    m_stop.store(true);
    if (m_thread.isRunning())
        m_thread.wait();
}

void CPlaybackSession::progressLoop(void* user)
{
    auto* s = static_cast<CPlaybackSession*>(user);
    while (!s->m_stop.load()) {
        // The current time is taken once per pass and passed in, so all checks in a pass see the
        // same second.
        s->progressPass(nowSeconds());
        for (int waited = 0; waited < kPassMs && !s->m_stop.load(); waited += kSliceMs)
            CMyThread::msleep(kSliceMs);
    }
}

void CPlaybackSession::progressPass(std::time_t now)
{
    // At most one pass per second does work: m_lastReport holds the second of the last position
    // report.
    if (!busy() || !m_listener || now == m_lastReport)
        return;
    const int64_t last = m_lastProgress.load();
    // A download counts as stalled when no progress has arrived for the configured number of
    // seconds, and only after a first progress call has set the time.
    if (last != 0 && now - last >= downloadStallSeconds() && m_download.load()) {
        // Each is reported once: the application side ends the download.
        if (downloadPerMille() > 950) {
            if (!m_endReported.exchange(true))
                m_listener->onPlaybackEvent(PlaybackEventPosition, this, 1000);
        } else if (!m_stallReported.exchange(true)) {
            m_listener->onPlaybackEvent(PlaybackEventStalled, this, 0);
        }
    }
    if (m_download.load())
        return;
    // While paused, the stamp keeps moving, so time spent paused never counts toward checkEnd's
    // end detection.
    if (m_paused.load()) {
        m_positionStamp = now;
        return;
    }
    const int position = playedPosition();
    if (position < 0)
        return;
    m_listener->onPlaybackEvent(PlaybackEventPosition, this, checkEnd(position, now));
    m_lastReport = now;
}

int CPlaybackSession::playedPosition()
{
    CDecodeChannel* ch = openChannel();
    const int64_t begin = m_rangeBegin.load();
    const int64_t end = m_rangeEnd.load();
    if (!ch || begin <= 0 || end <= begin)
        return -1;
    int32_t v[6] = {};
    int needed = 0;
    if (!ch->QueryPlayInfo(0, 1, reinterpret_cast<char*>(v), sizeof v, &needed))
        return -1;
    // The decoder's time comes as year, month, day, hour, minute and second. A year before 1971 or
    // a zero month or day means there is no time yet.
    if (v[0] < 1971 || v[1] == 0 || v[2] == 0)
        return -1;
    const QDateTime when(QDate(v[0], v[1], v[2]), QTime(v[3], v[4], v[5]), Qt::LocalTime);
    if (!when.isValid())
        return -1;
    const int64_t t = when.toSecsSinceEpoch();
    if (t <= begin)
        return 0;
    if (t >= end)
        return 1000;
    // Example: range 1000 to 4600 with a played time of 1900 gives 250.
    return static_cast<int>((t - begin) * 1000 / (end - begin));
}

int CPlaybackSession::checkEnd(int position, std::time_t now)
{
    // A position above 900 that has not moved for more than kStallSeconds is taken as the end. It
    // is reported once as 1000, and the tracking is cleared.
    if (position == m_lastPosition && position > 900 && !m_endSeen && now - m_positionStamp > kStallSeconds) {
        m_positionStamp = 0;
        m_lastPosition = 0;
        m_endSeen = true;
        return 1000;
    }
    // The stamp restarts only when the position changes, or after a clear, so it measures how long
    // one position has lasted.
    if (position != m_lastPosition || m_positionStamp == 0) {
        m_lastPosition = position;
        m_positionStamp = now;
    }
    return position;
}
