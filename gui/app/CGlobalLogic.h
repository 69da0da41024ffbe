#pragma once
// The GUI's one bridge to the core library: it starts the core when it is
// made and stops it when it goes, turns every core event into a Qt signal,
// wraps every export the pages use, writes the client's operation and alarm
// log and plays the alarm sounds.
//
// Every signal carries copies (QString, QByteArray, records by value): the
// event callback copies what a pointer parameter points to before it returns,
// so a receiver in the GUI thread never reads core memory or a stack buffer.
//
// Texts handed to the core are UTF-8 (the local 8-bit code of the program).

#include <TamberClient.h>

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMutex>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>

namespace playercore {
class SoundFilePlayer;
}

Q_DECLARE_METATYPE(Tamber_LanDeviceInfo)
Q_DECLARE_METATYPE(Tamber_DeviceInfo)
Q_DECLARE_METATYPE(Tamber_DeviceGroupInfo)
Q_DECLARE_METATYPE(Tamber_UserInfo)
Q_DECLARE_METATYPE(Tamber_LogInfo)
Q_DECLARE_METATYPE(Tamber_RecordInfo)
Q_DECLARE_METATYPE(Tamber_ProjectInfo)

class CGlobalLogic : public QObject {
    Q_OBJECT

public:
    // Created on first use (in the GUI thread, before any core thread runs).
    static CGlobalLogic* instance();
    // Records in a batch of detected faces.
    static constexpr int kAiFaceBatch = 30;
    // The client log's kind of row of a device whose clock was set.
    static constexpr int kClockSetLog = 22;
    // The kinds of row of a record disk that took no more recordings (its
    // path as the remark): full, and full where overwriting its recordings
    // could not make the room.
    static constexpr int kRecordDiskFullLog = 23;
    static constexpr int kCannotOverwriteLog = 24;
    // Stops the core library, then the client log; no callback arrives after.
    static void destroy();
    // True while an instance exists (for code that must not create one).
    static bool exists();

    // User texts of core result codes and of firmware-upgrade results.
    static QString errorText(int code);
    static QString upgradeResultText(int code);

    // The two callbacks handed to the core library.
    static int clientEventCallback(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4,
                                   intptr_t p5, intptr_t p6, intptr_t user);
    static void playbackPosCallback(int window, int position, int64_t currentTime, intptr_t user);

    // Progress helpers of the event dispatch; texts are copied before return.
    void notifyPlaybackTimePos(long window, long position, long time);
    void notifyDownloadFilesPos(long x1, int x2, int x3, const char* text1, const char* text2, long pos);
    void notifyDownloadByTimePos(long x1, int x2, int x3, const char* text1, const char* text2, long pos);
    // A batch of detected faces (any thread): the 30 records and the frame
    // (width x height x 3 bytes) are copied into emitSetAiFaceInfo.
    void notifyAiFaceInfo(int count, const Tamber_AIFaceInfo_CV_Face* faces, const unsigned char* frame, int width,
                          int height);

    // The live-view page that runs a tour (written by that page, read by the
    // event callback on core threads).
    void setTourOwner(QObject* owner) { m_tourOwner.store(owner); }
    QObject* tourOwner() const { return m_tourOwner.load(); }

    // ---- Rights ---------------------------------------------------------------
    // Every command that a user right guards is checked here, where it acts,
    // whatever page, menu or tile asks for it: without the right the fading
    // tip "Permission denied." shows, nothing reaches the core and the wrapper answers
    // TAMBER_ERR_NO_RIGHT (false where it answers a bool, nothing where it
    // answers nothing). The commands and the rights (UserRight bits):
    //   live view (0): live video opened, tours started, view and tour
    //     projects added, changed or removed;
    //   playback (1): device and local record searches, playback, downloads;
    //   PTZ (2): PTZ commands;
    //   device configuration (3): configuration written, reboot, clock sync,
    //     firmware upgrades of one device or a batch, decoder splits;
    //   device management (4): groups added, renamed or removed; devices
    //     added, edited or removed; a found device's address changed; the
    //     device list imported;
    //   client log (5): device log searches;
    //   alarm configuration (6): alarm arming and linkage, window alarm
    //     settings;
    //   client configuration (8): snapshot and download folders;
    //   record (9): recording switched, started or stopped, record settings.
    // Local users are added, changed and removed by an administrator only.
    // True when the logged-in user holds the right (a UserRight bit).
    bool holdsRight(int right);
    // The same, with the tip "Permission denied." when the user does not.
    bool permits(int right);
    // Whether the logged-in user is an administrator (with the tip when not).
    bool permitsAdministration();
    // The text of a refusal for want of a right.
    static QString noPowerText();
    // What is said when the device's maker offers no way to do what was asked.
    static QString notSupportedByDeviceText();

    // ---- Wrappers of the exports --------------------------------------------
    // Capabilities
    int getVendorCap();
    int getPlatformCap();

    // Windows and live view
    void createPlayWindow(int window, quintptr nativeWindow, int type);
    int getWndChannelInfo(int window, int* device, int* channel);
    bool isWindowPlaying(int window);
    // The region is given on the pages' 8192 x 8192 scale; it is turned into
    // picture pixels by the window's video size. -1 without calling the core
    // while no size is known.
    int displayRegion(int window, int x1, int y1, int x2, int y2, int a, int b, bool enable);
    int getVideoSize(int window, int* width, int* height);
    int startPreview(long device, int channel, int window, int stream);
    int stopPreviewByWnd(int window);
    int stopPreview(long device, int channel);
    int startPreviewByDevice(long device, int firstWindow, int windowBase, int stream, int windowCount);
    int stopPreviewByDevice(long device);
    // Reopens the windows of a device that came online: the windows saved in
    // the last run's preview file (once), else those closed by a disconnect.
    void reconnectPreview(long device);
    // True while the window shows a channel or is being opened at the GUI's
    // request (not for the idle window the core reserves for an added device).
    bool isWindowBusy(int window);
    int setPlayRenderStatus(int firstWindow, int endWindow, bool enable);
    int captureByWnd(int window, int reserved, const QString& file);
    int captureByChannel(long device, int channel, int reserved);
    int openSound(int window);
    int closeSound(int window);
    int switchSound(int window);
    bool isSounding(int window);
    int setColorInfo(int window, const int* values);
    int getColorInfo(int window, int* values);
    int sendPTZCommand(int window, int command, int speed, int value);
    int setFishEyeMode(int window, int mode);
    int startTour(int firstWindow);
    int stopTour();
    int isTouring();

    // Local recording
    // What Tamber_Client_isRecording tells of a live window.
    static constexpr int kRecordingByPlan = 1;
    static constexpr int kRecordingByHand = 2;
    bool isRecording(int window);
    // Whether a record plan records the streams of a device of that vendor:
    // the plan writes AVI files, which the streams of the maker's and ONVIF
    // devices give; the vendor2 and vendor3 devices' streams are recorded
    // only by hand (kept as their maker's stream).
    static bool planRecordsVendor(int vendor);
    // "<device name> channel <n>" for the person's notices.
    QString channelText(long device, int channel);
    // The kinds of recording of a live window: kRecordingByPlan,
    // kRecordingByHand, both, or 0.
    int recordingKinds(int window);
    // The window's plan switched on or off.
    int startRecord(int window);
    int stopRecord(int window);
    // The window's record button: a window that records stops (what was
    // started by hand ends; a planned recording ends with its plan switched
    // off); else recording starts at once (by hand, into the record folder),
    // whatever the window's plan says. The start's result is 0 when no
    // record disk is ready.
    int switchRecord(int window);
    // What the person is told when a recording ends or cannot start for a
    // TAMBER_RECORD_ reason (no record disk, no room, not written).
    static QString recordingPreventedText(int reason);
    // What the core last told of a record disk (event (3, 25)).
    struct RecordDiskState {
        int state = TAMBER_DISK_ROOM;
        qint64 roomMb = 0;       // free beyond the reserve
        qint64 recordingsMb = 0; // what its recordings take, and
        qint64 neededMb = 0;     // the room overwriting had to make and could not (0: not tried)
        QDateTime since;
    };
    // The record disks that take no recordings (full), by path (GUI thread).
    QMap<QString, RecordDiskState> recordDiskStates() const { return m_recordDisks; }
    // The sentence that says a disk's state; empty for TAMBER_DISK_ROOM.
    static QString recordDiskText(const QString& disk, const RecordDiskState& state);
    // The channels the index of local recordings holds recordings of
    // (Tamber_Client_GetLocalRecordChannels), with the devices since removed.
    QList<Tamber_LocalRecordChannel> localRecordChannels();
    // The name the index of local recordings keeps for a device; empty when
    // it keeps none.
    QString recordedDeviceName(long device);
    int startManualRecord(int window, const QString& folder);
    int stopManualRecord(int window);
    int startAlarmRecord(long device, int channel, int window);
    int stopAlarmRecord(long device, int channel, int window);
    void getRecordSettings(Tamber_RecordSettings* settings);
    int setRecordSettings(const Tamber_RecordSettings& settings);
    int getAlarmSettings(int window, AlarmSettings* settings);
    // The arm and linkage record of an alarm unit (a block of `size` bytes).
    // The export takes no unit kind: the kind is passed for the record's
    // owner and not sent.
    int getAlarmArmConfig(long device, int channel, int kind, void* record, int size);
    int setAlarmArmConfig(long device, int channel, int kind, const void* record, int size);
    int setAlarmSettings(int window, const AlarmSettings& settings);

    // Users
    int userLogin(const QString& name, const QString& password, int accountType, const QString& server);
    // Whether the library has read the data of the user logged in last
    // (devices, views, tours, record plans, alarm settings); a program that
    // ends at once after a login waits for it, so that the user's files are
    // all made.
    bool userDataLoaded() const { return m_userDataLoaded.load(); }
    int getLoginedUser(Tamber_UserInfo* user);
    int getUsers();
    int addUser(const QString& name, const QString& password, int rights);
    int editUser(const QString& name, const QString& newName, const QString& password, int rights);
    bool removeUser(const QString& name);
    int getUserPower(int right);
    bool checkUserExist(const QString& name);

    // Devices and groups
    void searchDevice(int timeOut, int flag);
    int getLocalDeviceList();
    int getGroupList(Tamber_DeviceGroupInfo* groups, int* count);
    int getGroupInfo(int group, Tamber_DeviceGroupInfo* out);
    int addGroup(const QString& name);
    // Renames a group (not the default group); the core's result, and
    // groupRenamed after a rename.
    int renameGroup(int group, const QString& name);
    int removeGroup(int group);
    // The devices of a group as the core lists them (at most 512, in id
    // order); empty when it cannot list them.
    QList<Tamber_DeviceInfo> groupDevices(int group);
    int getDeviceInfo(long device, Tamber_DeviceInfo* out);
    int getFirstDevice(Tamber_DeviceInfo* out, int reserved);
    int getNextDevice(Tamber_DeviceInfo* out, int reserved);
    int addDevice(int group, int loginType, const QString& address, int port, const QString& serial,
                  const QString& user, const QString& password, const QString& name, int vendor);
    int editDevice(long device, const Tamber_DeviceInfo& record);
    int removeDevice(long device);
    void enableAutoModDeviceIP(bool enable);
    int modifyIPWithoutLogin(const Tamber_LanDeviceInfo& found, const QString& user, const QString& password);
    int exportDevicesDB(const QString& folder);
    int importDevicesDB(const QString& folder);

    // Device control
    void startTalk(long device);
    void stopTalk(long device);
    int rebootDevice(long device);
    // Sets the device's clock from this computer's; with `tell`, the device's
    // answer is said when it comes (a single device the person chose).
    int sycDeviceTime(long device, bool tell = false);

    // Recordings, playback and downloads
    int queryDeviceRecord(long device, int channel, const QDateTime& start, const QDateTime& end, int recordType,
                          int searchId);
    int qureyLocalRecordByChannel(long device, int channel, const QDateTime& start, const QDateTime& end, int type);
    int playbackByFile(int window, const QList<Tamber_RecordInfo>& records, const QDateTime& start);
    int playbackByTime(int window, long device, int channel, const QDateTime& start, const QDateTime& end);
    int stopPlayback(int window);
    int pasuePlayback(int window);
    int fastPlayback(int window);
    int slowPlayback(int window);
    int seekPlayback(int window, int position);
    int getPlaybackStatus(int window);
    int getPlayStatus(int window, int* state);
    int getPlaySpeed(int window);
    int playbackNextFrame(int window);
    int playbackPreFrame(int window);
    int startDownloadRecordFile(const Tamber_RecordInfo& record);
    int downloadByTime(const Tamber_RecordInfo& range);
    int stopDownloadRecordFile(int taskId);
    int changedRecordFormatFromH264ToAVI(const QString& source, const QString& target);

    // Folders
    int setCapturePath(const QString& folder);
    int setDownloadPath(const QString& folder);
    QString getCapturePath();
    QString getDownloadPath();

    // Device configuration, logs and firmware
    int getDeviceConfig(long device, int channel, int type, char* buffer, int size, int extra);
    int setDeviceConfig(long device, int channel, int type, const char* buffer, int size);
    int getDeviceConfigV2(long device, int channel, int type, char* buffer, int size, int extra);
    int setDeviceConfigV2(long device, int channel, int type, const char* buffer, int size);
    int getDeviceEncodeConfigBitRateValue(long device, int unused, const char* encodeBlock, int channel, int stream,
                                          const int32_t* list);
    int getDeviceEncodeConfigBitRateValueByFrameChanged(long device, int unused, const char* encodeBlock,
                                                        int channel, const int32_t* format, int valueE,
                                                        int unused2);
    int setSplitMode(long device, int windowCount, int value);
    int searchWifiDevices(long device, int channel, char* buffer);
    int queryDeviceLogInfo(const QString& deviceName, int a, int b, const QDateTime& start, const QDateTime& end,
                           int kind);
    int startDeviceUpgrade(long device, const QString& file, int value, int kind);
    // The same with the data as bytes: a local file's 8-bit path (kind 0) or
    // the 144-byte online-upgrade record (kind 1, refused when shorter).
    int startDeviceUpgradeData(long device, const QByteArray& data, int kind);
    int startDeviceBatchUpgrade(const QString& file, int value, const QList<int>& devices);
    bool checkAppUpdate(Tamber_AppUpdateInfo* info);

    // Tour and view projects
    int getTourProjectsCount();
    int getTourProjects();
    int getTourProject(int index, Tamber_ProjectInfo* out);
    int appendTourProject(Tamber_ProjectInfo* project);
    int editTourProject(int index, const Tamber_ProjectInfo* project);
    int removeTourProject(int index);
    int getViewProjects();
    int createViewProject(const QString& name, int firstWindow, int windowCount);
    int getViewProject(int index, Tamber_ProjectInfo* out);
    int removeViewProject(int index);

    // ---- Client log writers (any thread) ------------------------------------
    // kind: the recording's TAMBER_LOCAL_RECORD_ code, written as the remark
    // with why it ended when it was not asked (a TAMBER_RECORD_ code).
    void writeRecordLog(long device, int channel, int subType, int kind, int why = 0);
    // A playback's start (kind 0) or stop in a window: the stop is logged
    // once, and only of a playback whose start was.
    void writePlaybackLog(long device, int channel, int kind, int source, int window);
    // The "Stop Preview" and "Stop Playback" rows of the live videos and
    // playbacks that run as the program ends (GUI thread): their windows
    // close with the library, which tells no one by then.
    void logRunningVideoStops();
    // The "Set Device Time" row of a device whose clock was set (any thread).
    void writeClockLog(long device, bool atLogin);
    void writePtzLog(long device, int channel, int unused1, int unused2);
    void writeSoundLog(long device, int channel, int state, int unused);
    void writeVideoColorLog(long device, int channel, int unused);
    void writeRemoveViewLog(const Tamber_ProjectInfo& project);
    void updateLogSavingDays();

    // Plays a sound file once through the one alarm player, without waiting
    // (a sound still playing is cut off); an empty path plays nothing. The
    // sound goes to the player's ALSA output (OSTREL_AUDIO_OUTPUT, "default"
    // when unset); silent without an audio device. Recorded as
    // "playSound(<file name>)".
    void playSound(const QString& path);

    // ---- For tests ------------------------------------------------------------
    // The one player of the alarm sounds (silent without an audio device).
    playercore::SoundFilePlayer* alarmPlayer() const { return m_alarmPlayer.get(); }
    // Calls whose effect no getter shows ("enableAutoModDeviceIP(1)" ...),
    // recorded while enabled.
    void setCallLogEnabled(bool enabled);
    QStringList callLog() const;

signals:
    // Device search (searchDevice)
    void searchDeviceStarted();
    void searchedOneDevice(Tamber_LanDeviceInfo device);
    void searchDeviceEnded();

    // Device and group wrappers
    void clearAddedDevice();
    void groupAdded(Tamber_DeviceGroupInfo group);
    void deviceAdded(Tamber_DeviceInfo device);
    void deviceRemoved(Tamber_DeviceInfo device);
    void groupRemoved(long group);
    void groupRenamed(Tamber_DeviceGroupInfo group);

    // Category 1
    void updateDeviceInfo(Tamber_DeviceInfo device);
    void updateDeviceStatus(long device, int status);
    void deviceConnected(long device);
    void deviceDisconected(long device);
    void updateDeviceDisconnectStatus(long device, int status);
    void notifyRebootResult(long device, int result);
    void notifyTimeSyncResult(long device, int result);
    // What the automatic address change did to a device, as its tip said it.
    void addressChangeTold(long device, QString text);
    void deviceLogInfoSearch(Tamber_LogInfo log, int count);
    void emitLoginfoDeviceBtnState(long device, int previous, int next);
    void recordSearched(long device, long channel, Tamber_RecordInfo record, int result);
    // A talk start that failed: -1 unknown device, -3 could not start.
    void talkStartFailed(long device, int result);

    // Category 2
    void updateRealPlayStatus(long device, int channel, int state);
    void closeVideoByDeviceDisConnect(long device, int channel, int window, int stream);
    // What a live window that waits for its device says in its cell until
    // it opens again (empty: nothing).
    void liveWindowNote(int window, QString text);
    void realPlayStarted(long device, int channel, int stream);
    void realPlayStoped(long device, int channel);

    // Category 3
    void showVideoRsp(int window, long packed);
    void closeVideoRsp(int window);
    void showFishEyeEnable(int window, long device, int channel);
    void capturePicture(long device, int channel, int window, QString path);
    void capturePictureByDeviceConfig(long device, int channel, int window, QString path);
    void updateRecordStatus(long device, int channel, int window, bool recording);
    // A window's recording ended or could not start because of its disk
    // (window -1: every recording on the record disks); reason is a
    // TAMBER_RECORD_ code.
    void recordingPrevented(int window, int reason);
    // A record disk's state changed (recordDiskStates).
    void recordDiskStateChanged(QString disk);
    void resolutionChanged(int window, int width, int height);
    // What the device made of a preset command (AddPoint, DelPoint or
    // GotoPoint) on its channel: done, or refused.
    void ptzPresetAnswered(long device, int channel, int command, int preset, bool done);
    void openPlaybackRsp(int window, long packed);
    void closePlayBackRsp(int window);
    // Record-file download progress: p1, p2, task id, two texts, per mille.
    void updateDownloadFilesPos(long x1, int x2, int taskId, QString text1, QString text2, long pos);
    // Time-range download progress: the path written (p5) comes first.
    void downloadByTimePosChanged(long x1, int x2, int taskId, QString path, QString text2, long pos);
    // A record-file download ended (p3 -1 replaced, -2 stopped, -3 not
    // started, -4 stalled): the file record's FileName.
    void updateDownloadFileState(long x1, int x2, QString fileName, int state);
    // The same end with the reason of a download that did not start (p6 of
    // state -3, else 0).
    void downloadFileEnded(long device, int channel, QString fileName, int state, int reason);
    // A time-range download ended: state p3 (-1 replaced, -3 not started,
    // -4 stalled), the per mille reached (p4) and the reason (p6).
    void downloadByTimeState(long x1, int x2, int state, int perMille, int reason);
    // Playback stopped or started (receivers may connect to playbackStoped(bool)).
    void playbackStoped(bool stopped, long device = 0, int channel = 0, int window = 0);
    // Why a device playback did not start (3/15's p4), when it is not 0.
    void playbackStartFailed(int window, int reason);
    void emitChangedPausedStyle(bool paused);
    void emitChangedStopedStyle(bool stopped);
    void playbackFastedSpeed(int speed);
    void playbackSlowedSpeed(int speed);
    void playbackTimePos(long window, long position, long time);
    void tourChangeWindowMode(int mode);
    // A conversion of a recorded stream into AVI ended.
    void recordFormatChanged(bool done, QString source, QString target);
    // Kept for its receivers; the core sends no picture event.
    void showVideoPicture(int window, QByteArray picture, int width, int height, int type);

    // Category 4 (blocks are copies of the core's, valid as long as held)
    void deviceConfigUpdated(long device, int channel, int type, QByteArray block, int size, int result);
    void deviceConfigSaved(long device, int channel, int type, int result);
    void outputModeConfigChanged(long device, int channel);
    void getQualifiedRate(long device, int channel, int stream, QByteArray list);
    void deviceConfigGetEncodeBitRateValue(long device, int channel, int stream, QByteArray list, int result);
    void updateChannelNames(long device, QByteArray names, int value);
    void updateFishEyeEnable(long device, bool enabled, int channel, int value);
    void updateDeviceUpgradeProgress(long device, long handle, int kind, int percent, int state, int error);
    void updateDeviceBatchUpgradeProgress(long device, long handle, int kind, int percent, int state, int error);

    // Category 7 and failed snapshots: a tip to show in the GUI thread (the
    // fading tip connects to it).
    void tipMessage(QString text);

    // Category 8
    void alarmInfo(Tamber_LogInfo alarm);
    // A batch of faces: count, kAiFaceBatch records (copies) and the frame.
    void emitSetAiFaceInfo(int count, QByteArray faces, QByteArray frame, int width, int height);

    // Users and projects
    void userAdded(Tamber_UserInfo user);
    void projectAdded(Tamber_ProjectInfo project);
    void projectRemoved(int index);
    void viewProjectAdded(int id, QString name);
    void clearViewProjects();

    // Re-emitted for the main window (the device tree connects its own config(long)).
    void config(long device);

public slots:
    void onUpdateDeviceStatus(long device, int status);
    void onUpdateRealPlayStatus(long device, int channel, int state);
    void onCloseVideoByDeviceDisConnect(long device, int channel, int window, int stream);
    void onAlarmInfo(Tamber_LogInfo alarm);
    void onNotifyRebootResult(long device, int result);
    void onNotifyTimeSyncResult(long device, int result);
    void onGetChannelName(long device);
    void onUpdateTalkStatus(long device, int status);

private:
    explicit CGlobalLogic(QObject* parent = nullptr);
    ~CGlobalLogic() override;

    void dispatch(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5,
                  intptr_t p6);
    void dispatchDevice(int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5, intptr_t p6);
    void dispatchWindow(int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5, intptr_t p6);
    void dispatchConfig(int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5, intptr_t p6);
    void dispatchAlarm(int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4);
    void forgetFailedWindows(long device, int channel);
    void reportCaptureFailure(const QString& path);
    // A record disk's state as the core told it (GUI thread): kept, logged
    // when it turns full, and signalled.
    void onRecordDiskState(const QString& disk, const RecordDiskState& state);
    // A window's recording by hand ended because its device's connection was
    // lost (GUI thread): it is taken up again when the window reopens with
    // the device, and the person is told either way.
    void onRecordingLostWithConnection(long device, int channel, int window);
    // A window opened (GUI thread): a recording lost with the connection
    // starts again in it.
    void resumeLostRecording(long device, int channel, int window, bool opened);
    // A device whose connection was lost (GUI thread): when windows of it
    // wait for it, the person is told which device they wait for.
    void tellDeviceLost(long device);
    // A device that refused the user name or password (GUI thread): it is
    // not tried again by itself, so windows that wait for it are told what
    // brings them back, in the tip and in each of their cells.
    void tellDeviceRefused(long device);
    // What a window waiting for the device says: that it plays again when
    // the device is back, or, when the device refused the user name or
    // password, what brings it back.
    QString waitingNote(long device);
    static QString lostDeviceText(const QString& device);
    // The tip of lost connections (GUI thread): the devices lost, the
    // recordings by hand that go on when their devices are back and those
    // that stopped. What is lost while the tip shows joins it, so one tip
    // names every device and every recording lost together, as each tip
    // takes the place of the one before.
    struct LostTip {
        QStringList devices;
        QStringList goOn;
        QStringList stopped;
    };
    void tellLost(QStringList LostTip::*part, const QString& name);
    // The tip that the channel's recording by hand ended with its window.
    // Ends that come while the tip of an earlier one shows (a tour's start
    // or a view ends several) are named together in one tip, as each tip
    // takes the place of the one before.
    void tellRecordingEnded(long device, int channel);
    // The tip that the automatic address change followed or moved a device
    // to another address, or left an address the person gave it (how: the
    // TAMBER_ADDRESS_ code); the device list keeps the text too.
    void tellAddressChanged(long device, const QString& from, const QString& to, int how);
    void writeOperateLog(int subType, long device, int channel, const QString& info = QString(),
                         int maxInfoBytes = 64);
    // The name a log row keeps for a device: its name now, else the name it
    // had when this program removed it, else the one its local recordings
    // were made under (any thread).
    QString loggedDeviceName(long device);
    // A download by file's "Download Record" row (any thread): written once
    // the download runs (its first progress, `ended` false) or, when it ends
    // without having run or fails (`ended` true, the end event's state and
    // reason), as a failure.
    void writeDownloadLog(long device, int channel, const QString& file, bool ended, int state, int reason,
                          long progress);
    void recordCall(const QString& call);

    std::atomic<QObject*> m_tourOwner{nullptr};
    // The channels of the recordings whose end the last tip names, and when
    // that tip was raised (GUI thread).
    QStringList m_endedRecordings;
    QMap<QString, RecordDiskState> m_recordDisks; // GUI thread
    QElapsedTimer m_endedTold;
    // What the lost-connection tip shows now, and when it was raised.
    LostTip m_lostTip;
    QElapsedTimer m_lostTold;
    // Windows reopened after their device came back whose recording by hand
    // starts again once they play: window -> device | channel << 24 (GUI thread).
    QHash<int, long> m_resumeRecording;
    // Windows that the return of their device opened again, with the channel
    // they play (window -> device | channel << 24, GUI thread): the end of
    // their recording by hand with the lost connection can reach the program
    // after the reopen, and the recording then starts again from here.
    QHash<int, long> m_reopenedWindows;
    // Channels whose live video started and has not stopped since, device
    // << 32 | channel: each stop is logged once, and only of a channel that
    // played (GUI thread).
    QSet<quint64> m_liveChannels;
    // Playbacks whose start was logged and whose stop was not, by window.
    struct LoggedPlayback {
        long device = 0;
        int channel = 0;
        int source = 0;
    };
    QMutex m_playbackLogMutex;
    QHash<int, LoggedPlayback> m_loggedPlaybacks;
    // The names of the devices this program removed, by id: rows written
    // after a removal (its live video's stop) still name the device.
    QMutex m_removedNamesMutex;
    QHash<int, QString> m_removedNames;
    // Downloads by file asked for and not yet ended, by device, channel and
    // file name, oldest first: the range their row names and whether the
    // row that it runs is written.
    struct PendingDownload {
        QString range;
        bool logged = false;
    };
    QMutex m_downloadLogMutex;
    QHash<QString, QList<PendingDownload>> m_pendingDownloads;
    // Devices whose clock setting is said when the device answers (GUI thread).
    QSet<long> m_tellTimeSync;
    std::unique_ptr<playercore::SoundFilePlayer> m_alarmPlayer;
    std::atomic<bool> m_callLogEnabled{false};
    std::atomic<bool> m_userDataLoaded{false};
    mutable QMutex m_callLogMutex;
    QStringList m_callLog;
};
