#pragma once
// One playback or download of recordings of one device channel: a record file
// or a time range played into a playback window through its decoding channel,
// or downloaded into the download folder. It talks to the device through the
// connector of the device's vendor, takes the connector's position and stream
// callbacks, and runs a progress thread that reports positions, declares the
// end of a time playback that stands still and notices stalled downloads. It
// reports to its listener (the playback module), which owns it.

#include "bus/CProcessBase.h"
#include "bus/PlaybackTasks.h"

#include <QByteArray>
#include <QDateTime>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <ctime>

class CPlaybackSession;
class CDecodeChannel;
class ISocketInterFace;
struct PlaybackFileRecord;

// What a session does (word 5 of messages 403-407 and the session's state).
enum PlaybackSessionKind {
    PlaybackByFile = 0,
    PlaybackByTime = 1,
    DownloadByFile = 2,
    DownloadByTime = 3,
    DownloadByFileStopped = 5,
};

// What a session reports.
enum PlaybackEventType {
    PlaybackEventPosition = 3,    // per mille of a playback, or a stalled download near its end (1000)
    PlaybackEventDownload = 4,    // per mille of a download
    PlaybackEventStalled = 9,     // a download whose progress stopped below 95 %
};

class IPlaybackListener {
public:
    virtual ~IPlaybackListener() = default;
    virtual void onPlaybackEvent(int type, CPlaybackSession* session, int value) = 0;
};

class CPlaybackSession {
public:
    // Seconds without progress after which a download counts as stalled, and
    // a time playback standing still near its end counts as ended.
    static constexpr int kStallSeconds = 30;
    // The download's stall limit, kStallSeconds unless set (kept so that the
    // stall of a download can be seen without waiting the whole limit).
    static void setDownloadStallSeconds(int seconds);
    static int downloadStallSeconds();

    explicit CPlaybackSession(IPlaybackListener* listener);
    ~CPlaybackSession();
    CPlaybackSession(const CPlaybackSession&) = delete;
    CPlaybackSession& operator=(const CPlaybackSession&) = delete;

    // Play handle (> 0) or 0 on failure; -25 when the connector lacks the
    // operation (the session stays idle).
    int32_t startByFile(bool download, const PlaybackFileTask& task, int position, const QByteArray& folder);
    // As startByFile; -1 when the device is unknown.
    int32_t startByTime(bool download, const PlaybackTimeTask& task, int position, const QByteArray& folder,
                        const QByteArray& label);
    bool seekByFile(int position, const PlaybackFileTask& task, bool restart);
    bool seekByTime(int position, const PlaybackTimeTask& task, bool restart);
    bool pause();
    bool stopPlayback();
    bool stopDownload();
    // 0 normal, 1 one step slower, 2 one step faster.
    bool changeSpeed(int code);
    bool nextFrame();
    bool previousFrame();
    void setDisplayRegion(intptr_t nativeWindow, int x1, int y1, int x2, int y2, int a, int b, bool enable);
    void openSound();
    void closeSound();

    bool busy() const { return m_playHandle.load() != 0; }
    int32_t playHandle() const { return m_playHandle.load(); }
    int state() const { return m_state.load(); }
    void setState(int s) { m_state.store(s); }
    int downloadState() const { return m_downloadState.load(); }
    void setDownloadState(int s) { m_downloadState.store(s); }
    int32_t taskId() const { return m_taskId.load(); }
    int32_t deviceId() const { return m_deviceId.load(); }
    int32_t channel() const { return m_channel.load(); }
    int32_t window() const { return m_window.load(); }
    bool isDownload() const { return m_download.load(); }
    // Per mille of the running download (0 without a total).
    int downloadPerMille() const;
    QByteArray name() const;
    QByteArray target() const;
    int speedDirection() const { return m_speedDirection; }
    int speedLevel() const { return m_speedLevel; }

    // Connector callbacks (connector threads); user is the session.
    static void onProgress(int32_t handle, uint32_t total, uint32_t done, void* user);
    static void onStreamData(int32_t handle, int32_t type, const uint8_t* data, int32_t size, void* user);

    // The name of a download: the device name made safe, "_", channel + 1,
    // "_", the local time as "yyyyMMddhhmmss" and the suffix. A download is
    // named by the time of what it holds (the recording's start, or the
    // start of the range), so that its name tells which recording it is.
    static QByteArray downloadName(const QByteArray& deviceName, int channel, const QDateTime& when,
                                   const char* suffix);
    // The local time of a recording's start given in seconds since 1970;
    // the current time for an unknown one (0).
    static QDateTime recordingTime(int64_t seconds);
    // A free path for the name in the folder: the name itself, or the name
    // with "_1", "_2", ... before its suffix; the file is created empty so
    // that a second download started at once picks another name. Empty when
    // no file can be made there.
    static QByteArray reserveDownloadPath(const QByteArray& folder, const QByteArray& name);
    // End detection of a time playback: the position, or 1000 when the
    // position has stood still above 900 for more than kStallSeconds.
    int checkEnd(int position, std::time_t now);

private:
    void reset();
    void startProgressThread();
    void stopProgressThread();
    static void progressLoop(void* user);
    void progressPass(std::time_t now);
    // Per mille of a time playback from the picture shown; -1 when unknown.
    int playedPosition();
    // The connector the running playback or download was started with, also
    // when its device has left the data store since; null when none runs.
    ISocketInterFace* streamConnector() const;
    void keepConnector(const Tamber_DeviceInfo& d);
    CDecodeChannel* openChannel() const;
    bool openWindowChannel(const Tamber_DeviceInfo& d, int window, intptr_t handle);
    void closeWindowChannel(int window);
    void closePictureFile();
    // One frame forward or back on the window's channel; the session counts as paused.
    bool frameStep(bool next);

    IPlaybackListener* const m_listener;
    std::atomic<int> m_state{0};
    std::atomic<int32_t> m_taskId{0};
    std::atomic<int32_t> m_playHandle{0};
    std::atomic<bool> m_download{false};
    bool m_fileDownload = true;
    std::atomic<int32_t> m_deviceId{0};
    std::atomic<int> m_vendor{-1};
    std::atomic<int> m_deviceType{0};
    std::atomic<int32_t> m_channel{0};
    std::atomic<int32_t> m_window{-1};
    std::atomic<bool> m_paused{false};
    std::atomic<uint32_t> m_total{0};
    std::atomic<uint32_t> m_done{0};
    std::atomic<bool> m_endReported{false};
    std::atomic<bool> m_stallReported{false};
    // Held while a start calls the connector: callbacks that come before the
    // start has stored its handle and target wait for it.
    QMutex m_startGate;
    mutable QMutex m_textMutex;
    QByteArray m_name;
    QByteArray m_target;
    FILE* m_pictureFile = nullptr; // the ".bmp" of a picture record's download
    std::atomic<int> m_downloadState{0};
    int m_speedDirection = 0;
    int m_speedLevel = 0;

    CMyThread m_thread;
    std::atomic<bool> m_stop{false};
    std::time_t m_lastReport = 0;
    std::atomic<int64_t> m_rangeBegin{0};
    std::atomic<int64_t> m_rangeEnd{0};
    std::atomic<int64_t> m_lastProgress{0};
    int m_lastPosition = 0;
    std::time_t m_positionStamp = 0;
    bool m_endSeen = false;
};

// The 408-byte record of a task's file that the connector reads.
void fillPlaybackFileRecord(const PlaybackFileItem& item, PlaybackFileRecord* out);
