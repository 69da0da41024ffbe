#pragma once
// Live-view worker module (messages 152-199): one real-play session per
// device channel shown live, opened and closed on the requests of the
// live-view handle; snapshots, sound, colour, display region and render
// switch of open sessions. Results go back as answers and notices.
//
// Handlers run on the module's thread under the work lock; the rotation
// thread, which cuts record files once a second and watches the live streams,
// takes the same lock, so a cut never overlaps a request. A live stream that
// delivers nothing for a while is its device's lost connection, reported as
// the device's library reports one: whatever the maker, and also for the
// libraries that report none. The session table's structure is changed
// under a short table lock, which is all that callers from other threads
// (isRecording) take: they never wait for a device call.

#include "api/TamberClient.h"
#include "bus/CWorkerModule.h"

#include <QByteArray>
#include <QMutex>
#include <QWaitCondition>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CLoginDeviceMdl;
class CRealPlaySession;
class QThread;

class CMonitorMdl : public CWorkerModule {
public:
    explicit CMonitorMdl(CProcessBase* parent);
    ~CMonitorMdl() override;

    int HandleRequest(ModuleMsg& msg) override;
    int HandleNotice(ModuleMsg& msg) override;
    int HandleAnswer(ModuleMsg& answer, ModuleMsg& request) override;

    // What the live-view session of the device channel records: bit 0 by
    // plan, bit 1 by hand; 0 nothing.
    static constexpr int kRecordingByPlan = 1;
    static constexpr int kRecordingByHand = 2;
    int isRecording(int deviceId, int channel) const;
    // Closes every running recording and enters its file in the index at
    // once, on the caller's thread (the library stops, another user logs
    // in). With post, the application side is told as for any stop. With
    // final (the library stops), the client is told that each recording
    // ended, and no recording starts any more. The number of files closed.
    int closeAllRecordings(bool post, bool final = false);
    // Number of sessions in the table (diagnostics and tests).
    size_t sessionCount() const;
    // Stream blocks that the live session of the device channel received
    // since it was made; -1 without a session (diagnostics and tests).
    int64_t streamBlocks(int deviceId, int channel) const;

    static QByteArray sessionKey(int deviceId, int channel);

    // Word 4 of notice 3 (the open's result): 0 opened, -1 failed, and
    // kOpenWaitsForDevice when the device's connection is gone (not logged
    // in, lost, or a login that answers no more): the window waits for the
    // device and opens when it is back, as after a lost connection.
    static constexpr int kOpenWaitsForDevice = -2;

    // Minutes after which a manual recording file is cut.
    static constexpr int kManualPeriodMinutes = TAMBER_MANUAL_RECORD_MINUTES;
    // Cuts the record files that reached their length (manual: 3 minutes,
    // planned: the record settings' file length) at `now` (seconds since 1970).
    void rotateRecordFiles(uint32_t now);

    // How long an open live stream may deliver nothing before its device's
    // connection is taken as lost. A device streams many blocks a second;
    // a stream that is not open (a window that shows nothing, a device that
    // is not logged in) is never watched.
    static constexpr int kStreamSilenceMs = 10000;
    // Tests shorten it; 0 or less restores kStreamSilenceMs.
    static void setStreamSilenceLimitMs(int ms);
    static int streamSilenceLimitMs();
    // Reports the lost connection of each online device one of whose open
    // live streams has delivered nothing for the limit at nowMs (steady-clock
    // milliseconds), once per stream; the number of devices reported.
    int reportSilentStreams(int64_t nowMs);

private:
    // replay: the message comes back after the login answer and must not ask
    // for a login again.
    void HandleOpenVideo(ModuleMsg& msg, bool replay);
    int HandleCapture(ModuleMsg& msg, bool replay);
    int HandleStopVideo(ModuleMsg& msg, bool byWindow);
    // Waits (bounded) until the window's decoding channel has a picture; with
    // settle a little longer, so that it is not the very first one.
    void waitForPicture(int window, bool settle);
    int HandleCloseDevice(ModuleMsg& msg);
    void HandleDeviceDisconnect(ModuleMsg& msg);
    void HandleSound(ModuleMsg& msg, bool on);
    void HandleSetColor(ModuleMsg& msg);
    void HandleSetVolume(ModuleMsg& msg);
    void HandleGetVolume(ModuleMsg& msg);
    void HandleDisplayRegion(ModuleMsg& msg);
    void HandleRenderStatus(ModuleMsg& msg);
    void HandleLoginAnswer(ModuleMsg& answer, ModuleMsg& request);
    int dispatchRequest(ModuleMsg& msg);
    int dispatchNotice(ModuleMsg& msg);
    int HandleStartManualRecord(ModuleMsg& msg);
    int HandleStopManualRecord(ModuleMsg& msg);
    int HandleStartRecordToFile(ModuleMsg& msg);
    int HandleStopRecordToFile(ModuleMsg& msg);
    int HandleStopAllRecord(const ModuleMsg& msg);
    // The record disk of the folder has room beyond its reserve (waits a
    // second first when no disk is configured).
    static bool recordDiskHasRoom(const QByteArray& folder);

    void startRotationThread();
    void stopRotationThread();
    void rotationLoop();

    void requestLogin(const ModuleMsg& msg);
    // After a stream that could not be opened on an online device: when the
    // device's login is gone (its library may tell of no lost connection),
    // the device's connection is reported lost, as its library reports one,
    // and true.
    bool reportLostLogin(int deviceId);
    // A device that is not online is asked for at once when it waits for
    // its next try: a window waits for it.
    void hurryLogin(int deviceId);
    CLoginDeviceMdl* loginModule() const;
    // token: the open's token from the request, returned with its result.
    void postOpenResult(int deviceId, int channel, int window, int stream, int result, int32_t token);
    void postNotice(ModuleMsg& n);
    void answer(const ModuleMsg& request, int result);
    // Stops a running manual (when asked) and planned recording and reports
    // each closed file; why: the manual recording's TAMBER_RECORD_ code.
    void stopRecordings(CRealPlaySession* s, bool manual, int why = 0);
    // Events (1, 13) and (1, 14): once at a recording's start and once at its
    // end, whatever cuts it into files in between.
    void logRecordingStarted(CRealPlaySession* s, bool manual);
    // why: the TAMBER_RECORD_ code of an end that was not asked for.
    void logRecordingEnded(CRealPlaySession* s, bool manual, int why = 0);
    // A planned recording that a cut left waiting for its next file, and
    // that gets none, has ended.
    void endWaitingPlanRecording(CRealPlaySession* s);
    // Closes every session other than `keep` that still shows in the window:
    // its recordings end whole and reported, its stream stops, and the
    // client learns that the channel no longer plays.
    void closeOthersIn(int window, const QByteArray& keep);
    // The live window that a channel left for another one shows nothing: its
    // record is cleared when it still waits for or shows the open that put
    // the channel there (token), and the client is told that the window
    // closed. A window given the channel again since keeps its new open.
    void reportWindowLeft(int window, int deviceId, int channel, int32_t token);
    // Event of a manual recording that started or ended; reason (when it
    // ended or did not start): 0 asked for, else a TAMBER_RECORD_ code.
    void notifyManualRecording(CRealPlaySession* s, bool on, int reason = 0);
    // Enters the file just closed in the index; with post, notice 10 follows
    // marked as indexed.
    void indexClosedFile(CRealPlaySession* s, bool manual, bool post);
    // Notice 10 for the file just closed; state 0 stopped, 1 cut by rotation.
    void postRecordFileNotice(CRealPlaySession* s, bool manual, int state = 0);
    static ModuleMsg recordFileNotice(CRealPlaySession* s, bool manual, int state);

    CRealPlaySession* find(const QByteArray& key) const;
    CRealPlaySession* findOrCreate(const QByteArray& key, int deviceId, int channel, int window, bool* created);
    // Keys of the device's sessions that have a stream, in key order.
    std::vector<QByteArray> streamingSessionsOf(int deviceId) const;
    // Takes the session out of the table and destroys it outside the lock.
    void remove(const QByteArray& key);

    QMutex m_workLock;
    mutable QMutex m_tableLock;
    // Rotation thread: started with the first recording or the first live
    // stream, stopped by the destructor.
    QMutex m_rotationLock;
    QWaitCondition m_rotationWake;
    bool m_rotationStop = false;
    QThread* m_rotation = nullptr;
    std::map<QByteArray, std::unique_ptr<CRealPlaySession>> m_sessions;
    // The library is stopping: its recordings were closed, none starts again.
    bool m_recordingClosed = false;
};
