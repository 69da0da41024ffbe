#pragma once
// Live-view handle: starts and stops live video in the play windows and turns
// the live-view worker's answers and notices into events. It keeps the live
// window records of the router up to date; every record access is a short
// lock of that record, never held across a post or a device call.

#include "RequestMsg.h"
#include "Singleton.h"

#include <QByteArray>
#include <QString>

#include <QThread>

#include <atomic>
#include <cstdint>

class CPlayWindowInfo;
struct LocalRecordInfo;

// The tour: shows the stored tour projects one after the other in a block of
// 64 live windows, each for its stay time, then starts again.
class CMonitorProcess : public QThread {
public:
    static constexpr int kStepMs = 100;
    std::atomic<bool> runFlag{false};
    std::atomic<int> firstWindow{0};

    // The clock the stay times are counted by, in whole seconds since the
    // epoch: the system's (nullptr), or one that a test drives so that a
    // project stays until the test moves the clock on. A test outside the
    // library names a file in OSTREL_TOUR_CLOCK before the start and writes
    // the seconds into it.
    using Clock = int64_t (*)();
    static void setClock(Clock clock);

protected:
    void run() override;

private:
    // Shows the projects whose time has come; returns at the end of the list
    // or when the run flag is cleared.
    void advance();
    // Sleeps one step, or less when the run flag is cleared meanwhile.
    void step();
    // The live window shows the channel with that stream (or is opening it).
    static bool showsAlready(int window, int deviceId, int channel, int stream);
};

class CMonitorHandle {
public:
    // Words of notice 10 (a record file was closed): 1 when the file is a
    // manual recording and 0 when it is a planned one; 1 when the worker has
    // indexed the file itself; the vendor code of the device that recorded it.
    static constexpr int kRecordFileManualWord = 8;
    static constexpr int kRecordFileIndexedWord = 9;
    static constexpr int kRecordFileVendorWord = 13;

    // The index record of a closed recording file: <folder>/<window + 1>/<name>.
    static LocalRecordInfo closedRecording(int deviceId, int channel, int window, int type, int32_t start,
                                           int32_t end, const QString& folder, const QString& name, int vendor);

    static CMonitorHandle* getInstance() { return Singleton<CMonitorHandle>::getInstance(); }
    static void destroyInstance() { Singleton<CMonitorHandle>::destroyInstance(); }

    // Binds device, channel and stream to the live window and asks the worker
    // to open it (notice 166).
    void startPreview(int deviceId, int channel, int window, int stream, int pendingOpen, int reserved,
                      uint8_t tourFlag);
    // Request 152 for a window that shows live video; the record is reset.
    void stopPreviewByWnd(int window, int callerFlag);
    // Request 153 when a live or auxiliary window shows the channel.
    void stopPreviewByChannel(int deviceId, int channel);
    // Request 152 for every live window that shows live video.
    void stopAllPreview();
    // A removed device: closes its windows when it is logged in, then stops
    // its talk.
    void closeDevice(int deviceId);
    void closeDeviceWindows(int deviceId, int logoutFlag);
    void stopTalk(int deviceId);
    void requestLogin(int deviceId);
    void releaseDevice(int deviceId);
    // The device is logged in anew (its record was edited): its live windows
    // close and wait for it as after a lost connection (events (2, 3) and
    // (3, 1)), their recordings end as for a lost connection, and they are
    // opened again when the device is back.
    void closeWindowsForRelogin(int deviceId);

    // Snapshots (request 168); 1 posted, 0 not (window not live).
    int captureByWnd(int window, const char* path);
    int captureByChannel(int deviceId, int channel, const char* path);

    // Manual recording of the window's channel (requests 157, 158) into the
    // folder given, else the data store's record path, else the record
    // folder of the first record disk with room (as the disk watch chooses);
    // false (nothing posted, event (3, 4) with the reason) when there is none.
    bool startManualRecord(CPlayWindowInfo* rec, const char* folder);
    // That folder; empty with *why a TAMBER_RECORD_ code when there is none.
    static QByteArray manualRecordFolder(const char* folder, int* why);
    void stopManualRecord(CPlayWindowInfo* rec);
    // Planned recording into a folder (requests 159, 160) for a window that
    // shows live video; true when the request was posted.
    bool startRecordToFile(int window, const QByteArray& folder);
    bool stopRecordToFile(int window);
    // Stops every planned recording, and the recordings by hand on the record
    // disks (request 161), for the reason given (TAMBER_RECORD_NO_ROOM,
    // TAMBER_RECORD_NO_DISK), which each recording's end reports.
    void stopAllRecording(int reason);
    // Request 162 with the caller's five values.
    void startAlarmRecord(int a, int b, int c, int d, int e);
    // PTZ command of a live window (requests 253-262); codes that carry no
    // message post nothing. TAMBER_ERR_NOT_SUPPORTED, with nothing posted,
    // when the connector of the window's device lacks the command; else 1.
    int sendPtzCommand(int window, int code, int speed, int value);

    // Tours.
    bool startTour(int firstWindow);
    bool stopTour();
    int isTouring() const;

    void onAnswer(const RequestMsg& request, const RequestMsg& answer);
    void onNotice(const RequestMsg& notice);

private:
    friend class Singleton<CMonitorHandle>;
    CMonitorHandle() = default;
    ~CMonitorHandle();

    // Request 152 for a live window, whose record is reset; nothing for a
    // window that shows no live video.
    void stopWindow(int window, int callerFlag, bool sendManualFlag);
    void onOpenResult(const RequestMsg& n);
    void onRecordFile(const RequestMsg& n);
    void copyManualFlag(const RequestMsg& request);
    void onConnectionLost(const RequestMsg& n);
    // Flags a live window of the device that is open or being opened (the
    // open of that token, when not 0) to wait for the device, and raises
    // (2, 3); false when it does not show the device or waits already.
    static bool keepForReopening(CPlayWindowInfo* rec, int window, int deviceId, int32_t token);
    // Every live window of the device; each also gets (3, 1).
    static void keepWindowsForReopening(int deviceId);
    void onStopAnswer(const RequestMsg& request);
    void onStopChannelAnswer(const RequestMsg& request);
    static bool channelPlays(int deviceId, int channel);
    static void postSnapshot(int deviceId, int channel, int window, int state, const char* path);

    CMonitorProcess m_tour;
};
