#pragma once
// Playback handle: plays recordings in the playback windows (256-319) - local
// files straight through the window's decoding channel, device files through
// the playback worker - keeps each playback's task in the query result store,
// carries the play controls, reports positions once a second to the client's
// callback and goes on with the next file when one ends. It also starts and
// stops downloads and relays their progress, and converts recorded streams to
// AVI.

#include "PlaybackTasks.h"
#include "RequestMsg.h"
#include "Singleton.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>
#include <QThread>

#include <atomic>
#include <set>

class CMyThread;
class CPlayWindowInfo;

class CPlaybackHandle : public QObject {
    Q_OBJECT
public:
    // Longest wait of a local playback for the worker's answer to the stop of
    // the device playback it replaces.
    static constexpr int kStopWaitMs = 5000;

    static CPlaybackHandle* getInstance() { return Singleton<CPlaybackHandle>::getInstance(); }
    static CPlaybackHandle* instanceIfAny() { return Singleton<CPlaybackHandle>::instanceIfAny(); }
    static void destroyInstance() { Singleton<CPlaybackHandle>::destroyInstance(); }

    bool playLocalFile(PlaybackFileTask task, bool start);
    bool playDeviceFile(PlaybackFileTask task);
    bool playDeviceTime(PlaybackTimeTask task);
    void stopPlayback(int window);
    bool pausePlayback(int window);
    bool seekPlayback(int window, int position);
    int fastPlayback(int window);
    int slowPlayback(int window);
    bool nextFrame(int window);
    bool prevFrame(int window);
    int getPlaybackStatus(int window) const;
    // Sound of a playing window: 1 done or asked, 0 not.
    int openSound(int window);
    int closeSound(int window);
    // rect: the two corners; false without a record.
    bool setDisplayRegion(int window, const int32_t rect[4], int a, int b, bool enable);
    bool getVideoSize(int window, int* width, int* height) const;
    // The playback windows of the GUI.
    static constexpr int kFirstWindow = 256;
    static constexpr int kEndWindow = 320;
    // A snapshot of what a playing window shows, into path (or the capture
    // folder as "yyyyMMddhhmmsszzz.bmp"); the outcome comes as event (3, 2).
    // False when the window does not play.
    bool capturePicture(int window, const char* path);
    // Saves the stream of a window that plays a device recording, as it
    // arrives, into "<folder>/<device>_<channel + 1>_<yyyyMMddhhmmss>.h264"
    // (the record folder when folder is empty): 1 started (event (3, 3) with
    // p4 1), -1 saving already, 0 not playing a device recording or no file.
    int startSaveStream(int window, const char* folder);
    // Ends it (event (3, 3) with p4 0); false when the window saves nothing.
    bool stopSaveStream(int window);
    bool isSavingStream(int window) const;
    // Stops every playback window 256-319.
    void stopAllPlayback();

    // Downloads: the new task id.
    int32_t startDownloadByFile(PlaybackFileTask task, const QByteArray& folder);
    int32_t startDownloadByTime(PlaybackTimeTask task, const QByteArray& folder, const QByteArray& fileName);
    bool stopDownloadByFile(int32_t taskId);
    bool stopDownloadByTime(int32_t taskId);
    // Converts in the background; the end comes as event (3, 23).
    void convertToAvi(const QString& source, const QString& target);

    void onAnswer(const RequestMsg& request, const RequestMsg& answer);
    void onNotice(const RequestMsg& notice);

signals:
    void Sig_FileEnd(int window);

public slots:
    void Slot_FileEnd(int window);

private:
    friend class Singleton<CPlaybackHandle>;
    CPlaybackHandle();
    ~CPlaybackHandle() override;

    // Posts 404 for a device file task; when another file follows, moves the
    // task on (next index -1: the next file) and posts 403 for it. The stop
    // carries `token` in word 6 (0: nobody waits for its answer).
    void stopDeviceTask(int32_t taskId, bool last, int nextIndex, int32_t token = 0);
    // Stops the window; for a device playback the token of its stop request,
    // whose answer stopWaited() waits for; else 0.
    int32_t stopPlaybackFor(int window, bool wanted);
    // Waits up to ms for the answer to the stop with that token.
    bool waitStopAnswer(int32_t token, int ms);
    // Marks the window as playing from the device and asks the worker.
    void beginDevicePlayback(CPlayWindowInfo* rec, int window, int deviceId, int channel, int32_t taskId, bool byTime,
                             const PlaybackFileItem& current);
    void postPlay(int32_t taskId, int mode, const QByteArray& folder = QByteArray(),
                  const QByteArray& label = QByteArray());
    void post(RequestMsg& m);
    int switchSound(int window, bool on);
    bool postDownloadStop(int32_t taskId, int mode);
    static void progressLoop(void* user);
    void progressPass();
    static void fileEndCallback(int port, void* user);
    static void convertDone(int value, void* user);
    void watch(int window, bool on);
    std::set<int> watched() const;

    QMutex m_stopMutex;
    QWaitCondition m_stopAnswered;
    std::set<int32_t> m_stopsAwaited; // tokens of stops whose answers are awaited
    std::atomic<int32_t> m_stopToken{0};
    QThread m_eventThread; // runs Slot_FileEnd
    CMyThread* m_progress = nullptr;
    std::atomic<bool> m_stop{false};
    mutable QMutex m_mutex;
    std::set<int> m_localWindows;
    std::set<int> m_watched; // windows whose positions the progress thread reports
};
