/*
 * Bridges the client core and the Qt GUI. One C callback receives every core event as a category,
 * a code and six integer parameters, and dispatch hands them to per-category handlers that turn
 * them into Qt signals, client-log rows and tips. Work that touches GUI-owned state, such as
 * CGlobalData or the combined lost-connection tips, is posted with QMetaObject::invokeMethod onto
 * the object's own thread. The rest of the class wraps core calls, usually after a rights check,
 * and keeps bookkeeping that later events read: windows to reopen, recordings to resume, pending
 * downloads, logged playbacks and live channels. instance() creates the single object, whose
 * constructor starts the core; destroy() deletes it and so stops the core.
 */
#include "CGlobalLogic.h"

#include "AlarmSound.h"
#include "CAutoCapture.h"
#include "CGlobalData.h"
#include "CLocalSettings.h"
#include "CSqlLogManager.h"
#include "ClientLogRemarks.h"
#include "DataRoot.h"
#include "FixedText.h"
#include "FunctionId.h"
#include "shell/FancyMessageBox.h"
#include "shell/FolderCheck.h"

#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QUrl>
#include <QVector>

#include <SoundFile.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Set by instance() and cleared by destroy(). exists() lets callers ask about it without creating
// the object.
CGlobalLogic* g_logic = nullptr;

// Sizes of the blocks the core passes with events (4, 2), (4, 3) and (4, 4).
constexpr int kBitRateListSize = 128;
// blockOf copies exactly this many bytes from the core's address for the channel-name event, and
// kBitRateListSize bytes for the bit-rate events.
constexpr int kChannelNamesSize = 4096;

// The core passes text as an address packed into an integer parameter; this turns it back into a
// char pointer.
const char* asText(intptr_t p)
{
    return reinterpret_cast<const char*>(p);
}

// A NUL-terminated core text as a QString (UTF-8); empty for a null address.
QString textOf(intptr_t p)
{
    return p ? QString::fromUtf8(asText(p)) : QString();
}

// A copy of a core block of a known size; empty for a null address.
QByteArray blockOf(intptr_t p, int size)
{
    // The bytes are copied here, so a receiver, including a queued one, gets data owned by the
    // QByteArray rather than the core's address.
    return (p && size > 0) ? QByteArray(asText(p), size) : QByteArray();
}

// The device goes into the low 24 bits and the channel above them. For example, device 5 on
// channel 2 gives 5 | (2 << 24) = 33554437. Device bits above 0xFFFFFF are lost, and both the
// reopen and the resume maps compare these packed values.
long packWindow(intptr_t device, intptr_t channel)
{
    return static_cast<long>((device & 0xFFFFFF) | (channel << 24));
}

// A download by file, as its start and its events name it.
QString downloadKey(long device, int channel, const QString& file)
{
    // Both startDownloadRecordFile and the download events build the key this way. For example,
    // device 7, channel 0 and file a.h264 give "7/0/a.h264", so the events find the entry the
    // start made.
    return QStringLiteral("%1/%2/%3").arg(device).arg(channel).arg(file);
}

// An invalid QDateTime becomes 0 seconds, which the core receives as the time.
int64_t timeOf(const QDateTime& t)
{
    return t.isValid() ? static_cast<int64_t>(t.toSecsSinceEpoch()) : 0;
}

} // namespace

// ---- Life ---------------------------------------------------------------------

CGlobalLogic* CGlobalLogic::instance()
{
    // The first call constructs the object, and the constructor starts the core. There is no lock,
    // so the first call must not race with another thread.
    if (!g_logic)
        g_logic = new CGlobalLogic();
    return g_logic;
}

// Deleting the object runs the destructor, which stops the core. A second call, or a call before
// instance(), does nothing.
void CGlobalLogic::destroy()
{
    if (!g_logic)
        return;
    delete g_logic;
    g_logic = nullptr;
}

bool CGlobalLogic::exists()
{
    return g_logic != nullptr;
}

// The registered types can travel through queued signals. The connections below link the object's
// own signals to its slots, so with the automatic connection type a signal emitted from another
// thread runs its slot on the object's thread.
CGlobalLogic::CGlobalLogic(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<Tamber_LanDeviceInfo>("Tamber_LanDeviceInfo");
    qRegisterMetaType<Tamber_DeviceInfo>("Tamber_DeviceInfo");
    qRegisterMetaType<Tamber_DeviceGroupInfo>("Tamber_DeviceGroupInfo");
    qRegisterMetaType<Tamber_UserInfo>("Tamber_UserInfo");
    qRegisterMetaType<Tamber_LogInfo>("Tamber_LogInfo");
    qRegisterMetaType<Tamber_RecordInfo>("Tamber_RecordInfo");
    qRegisterMetaType<Tamber_ProjectInfo>("Tamber_ProjectInfo");

    // A single player serves every alarm sound; playSound replaces whatever it is still playing.
    m_alarmPlayer = std::make_unique<playercore::SoundFilePlayer>();

    connect(this, &CGlobalLogic::updateDeviceStatus, this, &CGlobalLogic::onUpdateDeviceStatus);
    connect(this, &CGlobalLogic::updateRealPlayStatus, this, &CGlobalLogic::onUpdateRealPlayStatus);
    connect(this, &CGlobalLogic::closeVideoByDeviceDisConnect, this,
            &CGlobalLogic::onCloseVideoByDeviceDisConnect);
    connect(this, &CGlobalLogic::alarmInfo, this, &CGlobalLogic::onAlarmInfo);
    connect(this, &CGlobalLogic::notifyRebootResult, this, &CGlobalLogic::onNotifyRebootResult);
    connect(this, &CGlobalLogic::notifyTimeSyncResult, this, &CGlobalLogic::onNotifyTimeSyncResult);

    // The core starts last: its first events find every connection in place.
    Tamber_Client_Init(0, &CGlobalLogic::clientEventCallback, reinterpret_cast<intptr_t>(this), 0);
}

// The order matters. Running video is logged first, while names and the log manager still exist.
// The core is stopped next, so no callback arrives after that. The log manager goes last.
CGlobalLogic::~CGlobalLogic()
{
    // What plays now ends with the core, which tells no one of it then.
    logRunningVideoStops();
    // No callback arrives after the core has stopped; then the client log goes.
    Tamber_Client_UnInit();
    CSqlLogManager::destroy();
}

// ---- Texts --------------------------------------------------------------------

QString CGlobalLogic::errorText(int code)
{
    // Maps core result codes to user text. -15 reuses noPowerText(), and any value not listed, 0
    // included, becomes "Unknown error".
    switch (code) {
    case -100:
        return tr("Saved. Takes effect after the device restarts.");
    case -28:
        return tr("Blocked");
    case -27:
        return tr("The user is locked");
    case -25:
        return tr("Function is not supported");
    case -15:
        return noPowerText();
    case -13:
        return tr("The device already exists.");
    case -12:
        return tr("A device with this name already exists.");
    case -8:
        return tr("The user does not exist.");
    case -7:
        return tr("Invalid Password");
    case -6:
        return tr("The group does not exist.");
    case -5:
        return tr("Could not connect to the server.");
    case -4:
        return tr("Timeout");
    case -3:
        return tr("Offline");
    case -2:
        return tr("The device does not exist.");
    case -1:
        return tr("Invalid parameter");
    case 1:
        return tr("Success");
    default:
        return tr("Unknown error");
    }
}

// The codes for firmware upgrade results; they are read separately from errorText, so -1 and -2
// mean different things here.
QString CGlobalLogic::upgradeResultText(int code)
{
    switch (code) {
    case 1:
        return tr("Success");
    case -1:
        return tr("Device is not connected");
    case -2:
        return tr("The device does not exist.");
    case -10008:
        return tr("Could not open the file");
    case -11804:
        return tr("Not enough memory");
    case -11805:
        return tr("Invalid Format");
    case -11806:
        return tr("Part of the update failed");
    case -11807:
        return tr("Invalid hardware");
    case -11808:
        return tr("Invalid vendor");
    case -11809:
        return tr("Incompatible firmware");
    case -11810:
        return tr("Invalid version");
    case -11811:
        return tr("Invalid Wi-Fi driver");
    default:
        return tr("Unknown error");
    }
}

// ---- Rights -------------------------------------------------------------------------

QString CGlobalLogic::noPowerText()
{
    return tr("Permission denied.");
}

QString CGlobalLogic::notSupportedByDeviceText()
{
    return tr("This device does not support it.");
}

// Any positive power value from the core counts as holding the right; 0 and negative values do
// not.
bool CGlobalLogic::holdsRight(int right)
{
    return getUserPower(right) > 0;
}

// A refusal is recorded in the test call log and shown as a tip, so callers only need to return
// TAMBER_ERR_NO_RIGHT without a message of their own.
bool CGlobalLogic::permits(int right)
{
    if (holdsRight(right))
        return true;
    recordCall(QStringLiteral("refused(%1)").arg(right));
    emit tipMessage(noPowerText());
    return false;
}

// The memset leaves the name empty when the read fails, so a failed read is refused.
// Administration needs a logged-in user with a non-empty name and Type 0.
bool CGlobalLogic::permitsAdministration()
{
    Tamber_UserInfo user;
    std::memset(&user, 0, sizeof user);
    if (getLoginedUser(&user) == 1 && user.Name[0] != '\0' && user.Type == 0)
        return true;
    recordCall(QStringLiteral("refused(administration)"));
    emit tipMessage(noPowerText());
    return false;
}

// ---- Event dispatch -------------------------------------------------------------

int CGlobalLogic::clientEventCallback(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4,
                                      intptr_t p5, intptr_t p6, intptr_t user)
{
    // user is the object address given to Tamber_Client_Init in the constructor. The callback
    // always answers 0 to the core.
    auto* self = reinterpret_cast<CGlobalLogic*>(user);
    if (self)
        self->dispatch(category, code, p1, p2, p3, p4, p5, p6);
    return 0;
}

// currentTime is narrowed to long before it reaches the signal.
void CGlobalLogic::playbackPosCallback(int window, int position, int64_t currentTime, intptr_t user)
{
    auto* self = reinterpret_cast<CGlobalLogic*>(user);
    if (!self)
        return;
    // The end of a playback (position -1) is logged by its stop event, which
    // names the window's device and channel.
    self->notifyPlaybackTimePos(window, position, static_cast<long>(currentTime));
}

void CGlobalLogic::dispatch(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5,
                            intptr_t p6)
{
    switch (category) {
    case TAMBER_CAT_DEVICE:
        dispatchDevice(code, p1, p2, p3, p4, p5, p6);
        break;
    case TAMBER_CAT_LIVE:
        if (code == TAMBER_LIVE_OPEN_RESULT) {
            // p3 carries the stream state, replaced by -1 when p6 is negative.
            // onUpdateRealPlayStatus logs a start only for states 0 and 1, so a failed open logs
            // nothing there; forgetFailedWindows then clears its windows.
            emit updateRealPlayStatus(p1, static_cast<int>(p2), p6 < 0 ? -1 : static_cast<int>(p3));
            if (p6 < 0)
                forgetFailedWindows(p1, static_cast<int>(p2));
        }
        else if (code == TAMBER_LIVE_CLOSED)
            emit updateRealPlayStatus(p1, static_cast<int>(p2), 2);
        else if (code == TAMBER_LIVE_CLOSED_LOST)
            emit closeVideoByDeviceDisConnect(p1, static_cast<int>(p2), static_cast<int>(p3), static_cast<int>(p6));
        break;
    case TAMBER_CAT_WINDOW:
        dispatchWindow(code, p1, p2, p3, p4, p5, p6);
        break;
    case TAMBER_CAT_CONFIG:
        dispatchConfig(code, p1, p2, p3, p4, p5, p6);
        break;
    case TAMBER_CAT_TIP:
        if (code == TAMBER_TIP_TEXT && p4) {
            // p3 gives the text's length when the core knows it.
            const char* text = asText(p4);
            // When p3 gives a length, strnlen stops at a NUL or after p3 bytes, whichever comes
            // first, so reading never goes past that length. Without a length, the text is read up
            // to its NUL.
            const QByteArray bytes = p3 > 0 ? QByteArray(text, static_cast<int>(strnlen(text, static_cast<size_t>(p3))))
                                            : QByteArray(text);
            emit tipMessage(QString::fromUtf8(bytes));
        }
        break;
    case TAMBER_CAT_ALARM:
        dispatchAlarm(code, p1, p2, p3, p4);
        break;
    default:
        break;
    }
}

// A snapshot that was not saved, told in the GUI thread: with the folder and
// why it takes no file, when that is the cause. A timed snapshot is told once
// per run of failures.
void CGlobalLogic::reportCaptureFailure(const QString& path)
{
    // takeTimedFailure decides through tell whether this failure is reported. Timed and other
    // captures differ only in their wording; when no reason is found, the short form without the
    // reason is shown.
    bool tell = true;
    const bool timed = CAutoCapture::takeTimedFailure(path, &tell);
    if (!tell)
        return;
    const QString why = FolderCheck::sentence(FolderCheck::diagnose(FolderCheck::folderOf(path)));
    if (timed)
        emit tipMessage(why.isEmpty() ? tr("Auto capture failed!") : tr("Auto capture failed! %1").arg(why));
    else
        emit tipMessage(why.isEmpty() ? tr("Capture Failed!") : tr("Capture Failed! %1").arg(why));
}

// Said in the GUI thread, where the device record is read.
void CGlobalLogic::tellRecordingEnded(long device, int channel)
{
    // Ends that arrive while the previous tip can still be seen (within FancyMessageBox::kFadeMs)
    // are gathered, and each end restarts that time. For example, a second channel ending 1 s
    // after the first yields "CamA channel 1, CamA channel 2: the recordings ended ...", and a
    // repeated channel is not listed twice.
    QMetaObject::invokeMethod(this, [this, device, channel] {
        // While the tip of an earlier end shows, this end joins it.
        if (!m_endedTold.isValid() || m_endedTold.hasExpired(FancyMessageBox::kFadeMs))
            m_endedRecordings.clear();
        m_endedTold.start();
        const QString ended = channelText(device, channel);
        if (!m_endedRecordings.contains(ended))
            m_endedRecordings.append(ended);
        if (m_endedRecordings.size() == 1)
            emit tipMessage(tr("%1: the recording ended with its window, which closed or shows another channel.")
                                .arg(ended));
        else
            emit tipMessage(tr("%1: the recordings ended with their windows, which closed or show other channels.")
                                .arg(m_endedRecordings.join(QLatin1String(", "))));
    });
}

// A live window whose open failed plays nothing: it leaves the list of playing
// windows (in the GUI thread, which owns the list). Windows of the channel that
// play or are still opening stay.
void CGlobalLogic::forgetFailedWindows(long device, int channel)
{
    // previewWindows() returns a copy, so removing entries inside the loop does not disturb it.
    // The resume call with window -1 and opened false drops this channel's pending hand recordings
    // whose windows do not play, and reports them as stopped.
    QMetaObject::invokeMethod(this, [this, device, channel] {
        CGlobalData* data = CGlobalData::instance();
        for (const PreviewWndInfo& r : data->previewWindows()) {
            if (r.DeviceID == device && r.Channel == channel && !isWindowPlaying(r.WndNo))
                data->removePreviewWindow(r.WndNo);
        }
        resumeLostRecording(device, channel, -1, false);
    });
}

bool CGlobalLogic::planRecordsVendor(int vendor) { return vendor == 0 || vendor == 1; }

QString CGlobalLogic::channelText(long device, int channel)
{
    // Channels are shown counted from 1, so channel 0 reads "channel 1". trimmed() removes the
    // leading space left when the device has no name.
    return tr("%1 channel %2").arg(loggedDeviceName(device)).arg(channel + 1).trimmed();
}

// This runs queued after the window-close events of the same loss, so the windows closed by it are
// already in the reconnect list when waitsForDevice asks.
void CGlobalLogic::tellDeviceLost(long device)
{
    // A window that recorded by hand joins the tip, after this.
    if (CGlobalData::instance()->waitsForDevice(static_cast<int>(device)))
        tellLost(&LostTip::devices, loggedDeviceName(device));
}

void CGlobalLogic::tellDeviceRefused(long device)
{
    // Each waiting window shows the note, and one tip repeats it. With no waiting window, nothing
    // is shown.
    const QList<PreviewWndInfo> waiting = CGlobalData::instance()->reconnectWindowsOf(static_cast<int>(device));
    if (waiting.isEmpty())
        return;
    const QString text = waitingNote(device);
    for (const PreviewWndInfo& r : waiting)
        emit liveWindowNote(r.WndNo, text);
    emit tipMessage(text);
}

QString CGlobalLogic::waitingNote(long device)
{
    Tamber_DeviceInfo record;
    Tamber_DeviceInfo_SetDefault(&record);
    // The note names a refused login only when the record can be read and its LoginResult is a
    // password or unknown-user error; otherwise it uses the lost-connection text.
    const bool refused = getDeviceInfo(device, &record) > 0
                         && (record.LoginResult == TAMBER_ERR_PASSWORD || record.LoginResult == TAMBER_ERR_NO_USER);
    if (refused)
        return tr("%1: the device refused the user name or password; its live video plays again once it is logged "
                  "in with OK in Edit Device.")
            .arg(loggedDeviceName(device));
    return lostDeviceText(loggedDeviceName(device));
}

QString CGlobalLogic::lostDeviceText(const QString& device)
{
    return tr("%1: the connection to the device was lost; its live video plays again when the device is back.")
        .arg(device);
}

// part selects which of the three name lists gets the name. Within the fade time of the last tip
// the lists accumulate; after it they start empty. The tip is always rebuilt in the order devices,
// recordings going on, recordings stopped, with singular or plural wording chosen by each list's
// size.
void CGlobalLogic::tellLost(QStringList LostTip::*part, const QString& name)
{
    if (!m_lostTold.isValid() || m_lostTold.hasExpired(FancyMessageBox::kFadeMs))
        m_lostTip = LostTip();
    m_lostTold.start();
    QStringList& names = m_lostTip.*part;
    if (!names.contains(name))
        names.append(name);
    const QString list = QLatin1String(", ");
    QStringList sentences;
    const QStringList& devices = m_lostTip.devices;
    if (devices.size() == 1)
        sentences << lostDeviceText(devices.first());
    else if (devices.size() > 1)
        sentences << tr("%1: the connections to the devices were lost; their live video plays again when the "
                        "devices are back.")
                         .arg(devices.join(list));
    const QStringList& goOn = m_lostTip.goOn;
    if (goOn.size() == 1)
        sentences << tr("%1: the connection to the device was lost; the recording goes on when the device is back.")
                         .arg(goOn.first());
    else if (goOn.size() > 1)
        sentences << tr("%1: the connections to the devices were lost; the recordings go on when the devices are "
                        "back.")
                         .arg(goOn.join(list));
    const QStringList& stopped = m_lostTip.stopped;
    if (stopped.size() == 1)
        sentences << tr("%1: the connection to the device was lost; the recording stopped.").arg(stopped.first());
    else if (stopped.size() > 1)
        sentences << tr("%1: the connections to the devices were lost; the recordings stopped.")
                         .arg(stopped.join(list));
    emit tipMessage(sentences.join(QLatin1Char(' ')));
}

// There are three outcomes. The window still waits for its device, so it is marked to record
// again. The window was already reopened, so recording resumes. Or neither holds, and the
// recording is reported as stopped.
void CGlobalLogic::onRecordingLostWithConnection(long device, int channel, int window)
{
    // The window waits for its device (it reopens when the device is back):
    // its recording goes on then, in a new file.
    if (CGlobalData::instance()->markReconnectRecording(static_cast<int>(device), channel, window)) {
        tellLost(&LostTip::goOn, channelText(device, channel));
        return;
    }
    // On a busy machine the device can be back, and the window opened again,
    // before this end of its recording arrives: the recording starts again
    // as after any reopen, at once when the window plays already.
    const long videoId = packWindow(device, channel);
    // take() removes the reopen entry whether or not it matches. A match means this window was
    // reopened for the same device and channel, compared as packed values.
    if (m_reopenedWindows.take(window) == videoId) {
        m_resumeRecording.insert(window, videoId);
        if (isWindowPlaying(window))
            resumeLostRecording(device, channel, window, true);
        tellLost(&LostTip::goOn, channelText(device, channel));
        return;
    }
    tellLost(&LostTip::stopped, channelText(device, channel));
}

// An entry is skipped when it belongs to another channel, to another window (when a window is
// given), or, when opened is false, to a window that is playing. A matching entry is always
// erased. With opened true, a manual recording is started and no stop tip follows, even if the
// start fails. With opened false, each dropped entry is reported as stopped.
void CGlobalLogic::resumeLostRecording(long device, int channel, int window, bool opened)
{
    const long videoId = packWindow(device, channel);
    for (auto it = m_resumeRecording.begin(); it != m_resumeRecording.end();) {
        if (it.value() != videoId || (window >= 0 && it.key() != window)
            || (!opened && isWindowPlaying(it.key()))) {
            ++it;
            continue;
        }
        const int w = it.key();
        it = m_resumeRecording.erase(it);
        if (opened && startManualRecord(w, QString()) > 0)
            continue; // the window's button shows it when it has started (event (3, 3))
        if (!opened)
            tellLost(&LostTip::stopped, channelText(device, channel));
    }
}

void CGlobalLogic::dispatchDevice(int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5, intptr_t)
{
    switch (code) {
    case TAMBER_DEV_EDITED:
    case TAMBER_DEV_LOGIN_RESULT: {
        if (code == TAMBER_DEV_LOGIN_RESULT) {
            // A positive login result becomes status 1, meaning connected. Otherwise the error
            // code itself is passed on, and onUpdateDeviceStatus treats any status other than 1 as
            // disconnected.
            emit updateDeviceStatus(p1, p3 > 0 ? 1 : static_cast<int>(p3));
            if (p3 == TAMBER_ERR_PASSWORD || p3 == TAMBER_ERR_NO_USER)
                QMetaObject::invokeMethod(this, [this, p1] { tellDeviceRefused(p1); });
        }
        Tamber_DeviceInfo record;
        Tamber_DeviceInfo_SetDefault(&record);
        // Both an edit and a login re-read the device, and the updated record is sent only when it
        // can be read.
        if (getDeviceInfo(p1, &record) > 0)
            emit updateDeviceInfo(record);
        break;
    }
    case TAMBER_DEV_CONNECTION_LOST:
        // Status 0 makes onUpdateDeviceStatus report the device as disconnected.
        emit updateDeviceStatus(p1, 0);
        // After the windows that the device's loss closed (their events come
        // first) are kept for reopening.
        QMetaObject::invokeMethod(this, [this, p1] { tellDeviceLost(p1); });
        break;
    case TAMBER_DEV_TALK_STARTED:
        onUpdateTalkStatus(p1, 1);
        break;
    case TAMBER_DEV_TALK_STOPPED:
        onUpdateTalkStatus(p1, 0);
        break;
    case TAMBER_DEV_REBOOT_RESULT:
        emit notifyRebootResult(p1, static_cast<int>(p3));
        break;
    case TAMBER_DEV_TIME_SYNC_RESULT:
        // Every clock that was set is in the client log; only a setting the
        // person asked for is answered (the login sets the clock of the
        // maker's and vendor3 devices each time).
        if (p3 > 0)
            writeClockLog(p1, p4 == TAMBER_TIME_SYNC_AT_LOGIN);
        // Only results of settings not made at login reach onNotifyTimeSyncResult, which in turn
        // answers only devices that sycDeviceTime was asked to report.
        if (p4 != TAMBER_TIME_SYNC_AT_LOGIN)
            emit notifyTimeSyncResult(p1, static_cast<int>(p3));
        break;
    case TAMBER_DEV_CONTROL_RESULT:
        // Only a negative control result is passed on, as a failed talk start carrying the code.
        if (p3 < 0)
            emit talkStartFailed(p1, static_cast<int>(p3));
        break;
    case TAMBER_DEV_LOG_PAGE: {
        Tamber_LogInfo log;
        // The record is zeroed first, so an event without a block still sends a cleared record
        // rather than stack contents.
        std::memset(&log, 0, sizeof log);
        if (p4)
            std::memcpy(&log, reinterpret_cast<const void*>(p4), sizeof log);
        emit deviceLogInfoSearch(log, static_cast<int>(p3));
        break;
    }
    case TAMBER_DEV_LOG_RESULT:
        emit emitLoginfoDeviceBtnState(p1, static_cast<int>(p2), static_cast<int>(p3));
        break;
    case TAMBER_DEV_RECORD_FOUND: {
        Tamber_RecordInfo record;
        std::memset(&record, 0, sizeof record);
        if (p4)
            std::memcpy(&record, reinterpret_cast<const void*>(p4), sizeof record);
        emit recordSearched(p1, static_cast<long>(p2), record, static_cast<int>(p3));
        break;
    }
    case TAMBER_DEV_RECORD_STARTED:
        // Subtype 5 logs a started recording and 6 a stopped one. p4 gives the recording kind, and
        // on a stop p5 gives why it ended.
        writeRecordLog(p1, static_cast<int>(p2), 5, static_cast<int>(p4));
        break;
    case TAMBER_DEV_RECORD_STOPPED:
        writeRecordLog(p1, static_cast<int>(p2), 6, static_cast<int>(p4), static_cast<int>(p5));
        break;
    case TAMBER_DEV_ADDRESS_CHANGED: {
        // Both addresses are copied into QStrings here, so the queued call does not read the
        // core's addresses later.
        const QString from = textOf(p4), to = textOf(p5);
        const int how = static_cast<int>(p3);
        QMetaObject::invokeMethod(this, [this, p1, from, to, how] { tellAddressChanged(p1, from, to, how); });
        break;
    }
    default:
        break;
    }
}

// Said in the GUI thread, where the device record is read; the device list
// shows the new address already (event (1, 1) came first).
void CGlobalLogic::tellAddressChanged(long device, const QString& from, const QString& to, int how)
{
    // An unreadable device record leaves the name empty. how selects one of three texts, and the
    // same text is also sent with addressChangeTold.
    Tamber_DeviceInfo record;
    Tamber_DeviceInfo_SetDefault(&record);
    const QString name = getDeviceInfo(device, &record) > 0 ? FixedText::read(record.Name) : QString();
    QString text;
    if (how == TAMBER_ADDRESS_MOVED)
        text = tr("%1 did not answer at %2; the program changed the device's address to %3.").arg(name, from, to);
    else if (how == TAMBER_ADDRESS_ELSEWHERE)
        text = tr("%1 does not answer at %2, the address it was given; the search on the local network finds it "
                  "at %3. The address stays as given.")
                   .arg(name, from, to);
    else
        text = tr("%1 has moved from %2 to %3; the program now reaches it there.").arg(name, from, to);
    emit tipMessage(text);
    emit addressChangeTold(device, text);
}

void CGlobalLogic::dispatchWindow(int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5,
                                  intptr_t p6)
{
    // For window events, p3 carries the window number.
    const int window = static_cast<int>(p3);
    switch (code) {
    case TAMBER_WND_OPENED:
        // The open is reported with the packed device and channel. The queued resume then starts
        // any hand recording that waited for this window.
        emit showVideoRsp(window, packWindow(p1, p2));
        emit showFishEyeEnable(window, p1, static_cast<int>(p2));
        QMetaObject::invokeMethod(this, [this, p1, p2, window] {
            resumeLostRecording(p1, static_cast<int>(p2), window, true);
        });
        break;
    case TAMBER_WND_CLOSED:
        emit closeVideoRsp(window);
        emit showFishEyeEnable(window, p1, static_cast<int>(p2));
        break;
    case TAMBER_WND_SNAPSHOT: {
        // A null p4 means no picture was saved. Without a target path only the short message is
        // shown; otherwise the folder is checked in the object's thread.
        if (!p4) {
            // The path the picture was to have (p5) tells where it failed.
            const QString path = textOf(p5);
            if (path.isEmpty())
                emit tipMessage(tr("Capture Failed!"));
            else
                QMetaObject::invokeMethod(this, [this, path] { reportCaptureFailure(path); });
            break;
        }
        const QString path = textOf(p4);
        // A non-negative window number marks a capture from a window; otherwise the capture was
        // requested by the device configuration.
        if (p3 >= 0)
            emit capturePicture(p1, static_cast<int>(p2), window, path);
        else
            emit capturePictureByDeviceConfig(p1, static_cast<int>(p2), window, path);
        break;
    }
    case TAMBER_WND_RECORD_STATE:
        emit updateRecordStatus(p1, static_cast<int>(p2), window, p4 != 0);
        break;
    case TAMBER_WND_RECORD_STOPPED:
        emit updateRecordStatus(p1, static_cast<int>(p2), window, p4 == 0);
        // A recording lost with the connection is handled in the object's thread, where the
        // reconnect and reopen maps are read.
        if (p5 == TAMBER_RECORD_CONNECTION_LOST) {
            QMetaObject::invokeMethod(this, [this, p1, p2, window] {
                onRecordingLostWithConnection(p1, static_cast<int>(p2), window);
            });
            break;
        }
        // A recording by hand ended with its window (closed, or given
        // another channel by a view, a tour, a double click): whole and
        // indexed, and the person is told.
        if (p5 == TAMBER_RECORD_WINDOW_CHANGED) {
            tellRecordingEnded(p1, static_cast<int>(p2));
            break;
        }
        // Something keeps the window (p3 -1: every window) from recording:
        // the person is told, wherever the program shows.
        if (p5 < 0) {
            emit tipMessage(recordingPreventedText(static_cast<int>(p5)));
            emit recordingPrevented(window, static_cast<int>(p5));
        }
        break;
    case TAMBER_WND_RECORD_DISK: {
        // The disk state is stamped with the current time here, before being posted.
        // recordDiskText later shows this time as when the disk became full.
        RecordDiskState state;
        state.state = static_cast<int>(p1);
        state.roomMb = p2;
        state.recordingsMb = p3;
        state.neededMb = p5;
        state.since = QDateTime::currentDateTime();
        const QString disk = textOf(p4);
        QMetaObject::invokeMethod(this, [this, disk, state] { onRecordDiskState(disk, state); });
        break;
    }
    case TAMBER_WND_PICTURE_SIZE:
        emit resolutionChanged(static_cast<int>(p1), static_cast<int>(p2), static_cast<int>(p3));
        break;
    case TAMBER_WND_PLAY_OPENED:
        emit openPlaybackRsp(window, packWindow(p1, p2));
        break;
    case TAMBER_WND_PLAY_CLOSED:
        emit closePlayBackRsp(window);
        break;
    case TAMBER_WND_DOWNLOAD_FILE_PROGRESS:
        // The progress is first counted for the download's log row, then passed to the GUI.
        writeDownloadLog(p1, static_cast<int>(p2), textOf(p4), false, 0, 0, static_cast<long>(p6));
        notifyDownloadFilesPos(p1, static_cast<int>(p2), window, asText(p4), asText(p5), static_cast<long>(p6));
        break;
    case TAMBER_WND_DOWNLOAD_TIME_PROGRESS:
        // The path written (p5) comes first.
        notifyDownloadByTimePos(p1, static_cast<int>(p2), window, asText(p5), asText(p4), static_cast<long>(p6));
        break;
    case TAMBER_WND_DOWNLOAD_FILE_ENDED: {
        QString fileName;
        if (p4)
            fileName = FixedText::read(reinterpret_cast<const Tamber_RecordInfo*>(p4)->FileName);
        writeDownloadLog(p1, static_cast<int>(p2), fileName, true, static_cast<int>(p3), static_cast<int>(p6), 0);
        emit updateDownloadFileState(p1, static_cast<int>(p2), fileName, static_cast<int>(p3));
        emit downloadFileEnded(p1, static_cast<int>(p2), fileName, static_cast<int>(p3),
                               p3 == -3 ? static_cast<int>(p6) : 0);
        break;
    }
    case TAMBER_WND_DOWNLOAD_TIME_ENDED:
        emit downloadByTimeState(p1, static_cast<int>(p2), static_cast<int>(p3), p3 == -1 ? static_cast<int>(p4) : 0,
                                 static_cast<int>(p6));
        break;
    case TAMBER_WND_PLAY_STATE:
        // A non-zero p3 is sent as stopped, and zero as paused style. A non-zero p4 is a start
        // failure for the window in p5. The log row follows in every case.
        emit playbackStoped(p3 != 0, p1, static_cast<int>(p2), static_cast<int>(p5));
        emit emitChangedPausedStyle(p3 == 0);
        if (p4 != 0)
            emit playbackStartFailed(static_cast<int>(p5), static_cast<int>(p4));
        writePlaybackLog(p1, static_cast<int>(p2), static_cast<int>(p3), static_cast<int>(p6), static_cast<int>(p5));
        break;
    case TAMBER_WND_PLAY_SPEED:
        // Both speed signals carry the same value p3.
        emit playbackFastedSpeed(static_cast<int>(p3));
        emit playbackSlowedSpeed(static_cast<int>(p3));
        break;
    case TAMBER_WND_TOUR_SWITCHED:
        // The tour switch is passed on only while m_tourOwner is set.
        if (m_tourOwner.load())
            emit tourChangeWindowMode(static_cast<int>(p3));
        break;
    case TAMBER_WND_PTZ_PRESET:
        emit ptzPresetAnswered(p1, static_cast<int>(p2), static_cast<int>(p3), static_cast<int>(p4), p5 == 1);
        break;
    case TAMBER_WND_PTZ_LOG:
        writePtzLog(p1, static_cast<int>(p2), static_cast<int>(p3), static_cast<int>(p4));
        break;
    case TAMBER_WND_SOUND_LOG:
        writeSoundLog(p1, static_cast<int>(p2), static_cast<int>(p3), static_cast<int>(p4));
        break;
    case TAMBER_WND_COLOR_LOG:
        writeVideoColorLog(p1, static_cast<int>(p2), static_cast<int>(p3));
        break;
    case TAMBER_WND_USER_DATA_LOADED:
        // The log retention is set first, and then the flag tells other threads that the user's
        // data is loaded.
        updateLogSavingDays();
        m_userDataLoaded.store(true);
        break;
    case TAMBER_WND_VIEW_REMOVED:
        if (p4)
            writeRemoveViewLog(*reinterpret_cast<const Tamber_ProjectInfo*>(p4));
        break;
    case TAMBER_WND_CONVERT_ENDED:
        emit recordFormatChanged(p1 != 0, textOf(p4), textOf(p5));
        break;
    default:
        break;
    }
}

void CGlobalLogic::dispatchConfig(int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5,
                                  intptr_t p6)
{
    // For configuration events, p2 carries the channel.
    const int channel = static_cast<int>(p2);
    switch (code) {
    case TAMBER_CFG_READ:
        emit deviceConfigUpdated(p1, channel, static_cast<int>(p3), blockOf(p4, static_cast<int>(p5)),
                                 static_cast<int>(p5), static_cast<int>(p6));
        break;
    case TAMBER_CFG_SAVED:
        if (p3 == 38)
            emit outputModeConfigChanged(p1, channel);
        emit deviceConfigSaved(p1, channel, static_cast<int>(p3), static_cast<int>(p4));
        break;
    case TAMBER_CFG_BITRATE:
        // The bit-rate list is copied at its fixed size, whatever p5 says.
        emit getQualifiedRate(p1, channel, static_cast<int>(p6), blockOf(p4, kBitRateListSize));
        break;
    case TAMBER_CFG_COMPUTED:
        emit deviceConfigGetEncodeBitRateValue(p1, channel, static_cast<int>(p3), blockOf(p4, kBitRateListSize),
                                               static_cast<int>(p6));
        break;
    case TAMBER_CFG_CHANNEL_NAMES:
        emit updateChannelNames(p1, blockOf(p4, kChannelNamesSize), static_cast<int>(p3));
        break;
    case TAMBER_CFG_FISHEYE:
        emit updateFishEyeEnable(p1, p6 != 0, channel, static_cast<int>(p3));
        break;
    case TAMBER_CFG_UPGRADE_PROGRESS:
        if (p2 == 2)
            emit updateDeviceBatchUpgradeProgress(p1, static_cast<long>(p6), static_cast<int>(p2),
                                                  static_cast<int>(p3), static_cast<int>(p4), static_cast<int>(p5));
        else
            emit updateDeviceUpgradeProgress(p1, static_cast<long>(p6), static_cast<int>(p2), static_cast<int>(p3),
                                             static_cast<int>(p4), static_cast<int>(p5));
        break;
    default:
        break;
    }
}

// Only alarm codes 0, 1, 2 and 4 can pass, each gated by its own local setting; every other code
// is dropped. The log row uses LogType 1, the code as its subtype, p3 as epoch seconds and p4 as
// its status, with LogID -1.
void CGlobalLogic::dispatchAlarm(int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4)
{
    bool passed = false;
    switch (code) {
    case 0:
        passed = CLocalSettings::getVideoLoss();
        break;
    case 1:
        passed = CLocalSettings::getIOAlarm();
        break;
    case 2:
        passed = CLocalSettings::getMotionDetect();
        break;
    case 4:
        passed = CLocalSettings::getBlindDetect();
        break;
    default:
        break;
    }
    if (!passed)
        return;
    Tamber_LogInfo log;
    std::memset(&log, 0, sizeof log);
    log.LogType = 1;
    log.SubLogType = code;
    CSqlLogManager::setLogTime(&log, QDateTime::fromSecsSinceEpoch(static_cast<qint64>(p3)));
    log.DeviceID = static_cast<int32_t>(p1);
    log.ChannelID = static_cast<int32_t>(p2);
    log.LogID = -1;
    log.Status = static_cast<int32_t>(p4);
    emit alarmInfo(log);
}

void CGlobalLogic::notifyPlaybackTimePos(long window, long position, long time)
{
    emit playbackTimePos(window, position, time);
}

// A null text pointer becomes an empty QString.
void CGlobalLogic::notifyDownloadFilesPos(long x1, int x2, int x3, const char* text1, const char* text2, long pos)
{
    emit updateDownloadFilesPos(x1, x2, x3, text1 ? QString::fromUtf8(text1) : QString(),
                                text2 ? QString::fromUtf8(text2) : QString(), pos);
}

void CGlobalLogic::notifyAiFaceInfo(int count, const Tamber_AIFaceInfo_CV_Face* faces, const unsigned char* frame,
                                    int width, int height)
{
    // The buffer always holds kAiFaceBatch records, zero-filled when faces is null, whatever count
    // says. The picture is copied as three bytes per pixel only when the frame and both sizes are
    // given.
    QByteArray records(int(sizeof(Tamber_AIFaceInfo_CV_Face)) * kAiFaceBatch, '\0');
    if (faces)
        std::memcpy(records.data(), faces, size_t(records.size()));
    QByteArray picture;
    if (frame && width > 0 && height > 0)
        picture = QByteArray(reinterpret_cast<const char*>(frame), width * height * 3);
    emit emitSetAiFaceInfo(count, records, picture, width, height);
}

void CGlobalLogic::notifyDownloadByTimePos(long x1, int x2, int x3, const char* text1, const char* text2, long pos)
{
    emit downloadByTimePosChanged(x1, x2, x3, text1 ? QString::fromUtf8(text1) : QString(),
                                  text2 ? QString::fromUtf8(text2) : QString(), pos);
}

// ---- Slots ----------------------------------------------------------------------

void CGlobalLogic::onUpdateDeviceStatus(long device, int status)
{
    // Only status 1 counts as connected and starts reopening the device's windows. Every other
    // status, error codes included, is reported as a disconnect.
    if (status == 1) {
        emit deviceConnected(device);
        reconnectPreview(device);
    } else {
        emit deviceDisconected(device);
    }
    emit updateDeviceDisconnectStatus(device, status);
}

// The check must come before stopPreviewByWnd, which removes the window from the playing list that
// the check reads.
void CGlobalLogic::onCloseVideoByDeviceDisConnect(long device, int channel, int window, int stream)
{
    // Only a window the GUI asked to play is opened again when the device is
    // back; the idle window the core reserves for an added device is not.
    bool asked = false;
    for (const PreviewWndInfo& r : CGlobalData::instance()->previewWindows()) {
        if (r.WndNo == window && r.DeviceID == device && r.Channel == channel)
            asked = true;
    }
    stopPreviewByWnd(window);
    if (!asked)
        return;
    PreviewWndInfo r;
    r.DeviceID = static_cast<int>(device);
    r.Channel = channel;
    r.WndNo = window;
    r.Stream = stream;
    CGlobalData::instance()->addReconnectWindow(r);
    // The window says what it waits for until it opens again.
    emit liveWindowNote(window, waitingNote(device));
}

// A positive result means the restart began; otherwise the result code is explained through
// errorText.
void CGlobalLogic::onNotifyRebootResult(long, int result)
{
    if (result > 0)
        emit tipMessage(tr("The device is restarting."));
    else
        emit tipMessage(tr("Restart failed: %1").arg(errorText(result)));
}

// remove() answers whether this device was asked to report, so each request gets at most one tip.
void CGlobalLogic::onNotifyTimeSyncResult(long device, int result)
{
    if (!m_tellTimeSync.remove(device))
        return;
    if (result == TAMBER_ERR_NOT_SUPPORTED) {
        emit tipMessage(notSupportedByDeviceText());
        return;
    }
    Tamber_DeviceInfo record;
    Tamber_DeviceInfo_SetDefault(&record);
    const QString name = getDeviceInfo(device, &record) > 0 ? FixedText::read(record.Name) : QString();
    if (result > 0)
        emit tipMessage(tr("The clock of %1 was set to this computer's time.").arg(name));
    else
        emit tipMessage(tr("The clock of %1 could not be set.").arg(name));
}

void CGlobalLogic::onGetChannelName(long device)
{
    // The core answers asynchronously, through the channel-names event.
    char unused[1] = {0}; // the core answers with event (4, 4) and never writes it
    Tamber_Client_GetChannelName(static_cast<int>(device), unused);
}

// ---- Log writers ----------------------------------------------------------------

void CGlobalLogic::writeOperateLog(int subType, long device, int channel, const QString& info, int maxInfoBytes)
{
    // The record is zeroed first. LogType 0 marks an operation row, and the time is the current
    // local time.
    Tamber_LogInfo log;
    std::memset(&log, 0, sizeof log);
    log.LogType = 0;
    log.SubLogType = subType;
    CSqlLogManager::setLogTime(&log, QDateTime::currentDateTime());
    log.DeviceID = static_cast<int32_t>(device);
    log.ChannelID = channel;
    // The row keeps the device's name of the moment: it still names the
    // device once the device is removed (and perhaps added again).
    if (device > 0)
        FixedText::write(log.DeviceName, loggedDeviceName(device), FixedText::Overflow::Cut);
    if (!info.isEmpty())
        FixedText::write(log.Info, info, FixedText::Overflow::Cut, static_cast<std::size_t>(maxInfoBytes));
    CSqlLogManager::instance()->addLog(log);
}

// The name is looked up in three places, in order: the live device record, the name kept when the
// device was removed, and the index of local recordings. If all three fail, the result is an empty
// name.
QString CGlobalLogic::loggedDeviceName(long device)
{
    Tamber_DeviceInfo record;
    Tamber_DeviceInfo_SetDefault(&record);
    if (getDeviceInfo(device, &record) > 0)
        return FixedText::read(record.Name);
    {
        QMutexLocker lock(&m_removedNamesMutex);
        const auto removed = m_removedNames.constFind(static_cast<int>(device));
        if (removed != m_removedNames.cend())
            return removed.value();
    }
    // A recording of a device removed earlier, played from local playback.
    return recordedDeviceName(device);
}

// Worked trace: starting a download adds entry A. Progress 200 writes A's row and sets logged.
// Progress 1000 drops A. Its end event then finds no entry and writes nothing. An end with state
// -1 takes the last entry, the request just made, as a failure. Any other end takes the first
// entry, and it fails on -3 or -4. The lock covers only the map; rows are written after it is
// released.
void CGlobalLogic::writeDownloadLog(long device, int channel, const QString& file, bool ended, int state, int reason,
                                    long progress)
{
    const QString key = downloadKey(device, channel, file);
    PendingDownload download;
    bool failed = false;
    {
        QMutexLocker lock(&m_downloadLogMutex);
        const auto it = m_pendingDownloads.find(key);
        if (it == m_pendingDownloads.end() || it->isEmpty())
            return; // not asked for through startDownloadRecordFile, or logged and done
        if (!ended) {
            // It runs: its row is written once; at its end it is done.
            PendingDownload& running = it->first();
            // Progress below 1000 on a logged entry writes nothing more.
            if (running.logged && progress < 1000)
                return;
            download = running;
            running.logged = true;
            if (progress >= 1000)
                it->removeFirst();
        } else if (state == -1) {
            // Refused, the channel downloads already: the request just made.
            download = it->takeLast();
            failed = true;
        } else {
            download = it->takeFirst();
            failed = state == -3 || state == -4;
        }
        if (it->isEmpty())
            m_pendingDownloads.erase(it);
    }
    if (!failed) {
        // Running, finished, or stopped by the person: a download was made.
        if (!download.logged)
            writeOperateLog(9, device, channel, download.range, 255);
        return;
    }
    // The log keeps the English remark (shown translated by the log page).
    const char* form = ClientLogRemarks::kDownloadFailed;
    if (state == -1)
        form = ClientLogRemarks::kDownloadChannelBusy;
    else if (state == -4)
        form = ClientLogRemarks::kDownloadStalled;
    else if (reason == TAMBER_ERR_FOLDER)
        form = ClientLogRemarks::kDownloadFolderFailed;
    else if (reason == TAMBER_ERR_NOT_SUPPORTED)
        form = ClientLogRemarks::kDownloadNotSupported;
    writeOperateLog(9, device, channel, QString::fromLatin1(form).arg(download.range), 255);
}

// Manual and plan recordings get a remark, which may be extended with the end reason, for example
// "Manual, disk full". Any other kind is logged without a remark, even when a reason is given.
void CGlobalLogic::writeRecordLog(long device, int channel, int subType, int kind, int why)
{
    // The log keeps the English remark (shown translated by the log page):
    // the record types of the playback page, and why a recording ended when
    // nobody asked.
    QString info;
    if (kind == TAMBER_LOCAL_RECORD_MANUAL)
        info = QStringLiteral("Manual");
    else if (kind == TAMBER_LOCAL_RECORD_PLAN)
        info = QStringLiteral("Regular");
    if (!info.isEmpty() && why == TAMBER_RECORD_NO_ROOM)
        info += QStringLiteral(", disk full");
    else if (!info.isEmpty() && why == TAMBER_RECORD_NO_DISK)
        info += QStringLiteral(", no record disk");
    writeOperateLog(subType, device, channel, info);
}

namespace {

// The log keeps the English remark of a playback's source; the log page
// shows it in the language of the moment (CLogInfoClient::remarkText).
QString playbackRemark(int source)
{
    // Source 0 is local playback and 1 is device playback; any other value gets the fallback
    // remark.
    if (source == 0)
        return QStringLiteral("Local Playback");
    if (source == 1)
        return QStringLiteral("Device Playback");
    return QStringLiteral("Unknow");
}

} // namespace

void CGlobalLogic::writeClockLog(long device, bool atLogin)
{
    // The log keeps the English remark; the log page shows it translated.
    writeOperateLog(kClockSetLog, device, -1, atLogin ? QStringLiteral("At Login") : QString());
}

// Rows for device ids of 0 or less are skipped. A start (kind 0) is remembered per window. Any
// other kind is logged as a stop only when the window has a remembered start, so each playback
// gets one stop row. Subtype 7 marks a start and 8 a stop.
void CGlobalLogic::writePlaybackLog(long device, int channel, int kind, int source, int window)
{
    if (device <= 0)
        return;
    {
        QMutexLocker lock(&m_playbackLogMutex);
        if (kind == 0)
            m_loggedPlaybacks.insert(window, {device, channel, source});
        else if (!m_loggedPlaybacks.remove(window))
            return; // its stop was logged as the program ended, or it never started
    }
    writeOperateLog(kind == 0 ? 7 : 8, device, channel, playbackRemark(source));
}

// Live channels are logged in key order, which is device then channel, each with a stop row of
// subtype 4. The playbacks are copied under the lock and logged after it is released. Both sets
// are emptied, so any stop event that arrives later finds nothing to log.
void CGlobalLogic::logRunningVideoStops()
{
    QList<quint64> live = m_liveChannels.values();
    m_liveChannels.clear();
    std::sort(live.begin(), live.end());
    for (quint64 key : qAsConst(live))
        writeOperateLog(4, static_cast<qint32>(key >> 32), static_cast<qint32>(key & 0xffffffffu));
    QMap<int, LoggedPlayback> playing;
    {
        QMutexLocker lock(&m_playbackLogMutex);
        for (auto it = m_loggedPlaybacks.cbegin(); it != m_loggedPlaybacks.cend(); ++it)
            playing.insert(it.key(), it.value());
        m_loggedPlaybacks.clear();
    }
    for (const LoggedPlayback& p : qAsConst(playing))
        writeOperateLog(8, p.device, p.channel, playbackRemark(p.source));
}

void CGlobalLogic::writePtzLog(long device, int channel, int, int)
{
    writeOperateLog(14, device, channel);
}

void CGlobalLogic::writeSoundLog(long device, int channel, int state, int)
{
    // State 1 logs subtype 10, state 0 subtype 11, and any other state subtype 0.
    writeOperateLog(state == 1 ? 10 : (state == 0 ? 11 : 0), device, channel);
}

void CGlobalLogic::writeVideoColorLog(long device, int channel, int)
{
    writeOperateLog(15, device, channel);
}

void CGlobalLogic::writeRemoveViewLog(const Tamber_ProjectInfo& project)
{
    writeOperateLog(17, -1, -1, QStringLiteral("View Name : ") + FixedText::read(project.View.Name));
}

// A login writes subtype 1 and then sets the retention. Fewer than 30 days is raised to 30: a
// setting of 7 or a missing value gives 30, while 90 stays 90.
void CGlobalLogic::updateLogSavingDays()
{
    writeOperateLog(1, -1, -1);
    int days = 0;
    const QString file = DataRoot::currentUserFile(QStringLiteral("config.ini"));
    if (!file.isEmpty()) {
        QSettings s(file, QSettings::IniFormat);
        days = s.value(QStringLiteral("System/LogSavingdays"), 0).toInt();
    }
    CSqlLogManager::instance()->setLogSavingDays(days < 30 ? 30 : days);
}

void CGlobalLogic::onUpdateRealPlayStatus(long device, int channel, int state)
{
    // The device goes in the high 32 bits and the channel in the low 32, the same layout that
    // logRunningVideoStops splits apart.
    const quint64 key = (static_cast<quint64>(static_cast<quint32>(device)) << 32) | static_cast<quint32>(channel);
    // Every start of state 0 or 1 is logged, but the set keeps the channel once, so the stop below
    // is logged once per channel however many windows started it.
    if (state == 0 || state == 1) {
        emit realPlayStarted(device, channel, state);
        m_liveChannels.insert(key);
        writeOperateLog(3, device, channel,
                        state == 0 ? QStringLiteral("Stream Type:Main Stream")
                                   : QStringLiteral("Stream Type:Sub Stream"));
    } else if (state == 2) {
        emit realPlayStoped(device, channel);
        // The core also reports the stop of windows that showed nothing of
        // the channel (one it keeps for a device just added, one whose open
        // was still pending): the channel's stop is logged once, after a start.
        if (m_liveChannels.remove(key))
            writeOperateLog(4, device, channel);
    }
}

void CGlobalLogic::onUpdateTalkStatus(long device, int status)
{
    if (status == 1)
        writeOperateLog(12, device, 0);
    else if (status == 0)
        writeOperateLog(13, device, 0);
}

void CGlobalLogic::onAlarmInfo(Tamber_LogInfo alarm)
{
    // Alarms of subtype 2 are not stored here; their sound below still plays.
    if (alarm.SubLogType != 2)
        CSqlLogManager::instance()->addLog(alarm);
    bool on = false;
    const char* file = nullptr;
    switch (alarm.SubLogType) {
    case 0:
        on = CLocalSettings::getSoundVL();
        file = "lost.wav";
        break;
    case 1:
        on = CLocalSettings::getSoundIOAlarm();
        file = "outAlarm.wav";
        break;
    case 2:
        on = CLocalSettings::getSoundMD();
        file = "motion.wav";
        break;
    case 4:
        on = CLocalSettings::getSoundBD();
        file = "cover.wav";
        break;
    default:
        break;
    }
    // A subtype without a sound file, or with its sound setting off, plays nothing.
    if (!on || !file)
        return;
    playSound(AlarmSound::file(QLatin1String(file)));
}

void CGlobalLogic::playSound(const QString& path)
{
    if (path.isEmpty())
        return;
    recordCall(QStringLiteral("playSound(%1)").arg(QFileInfo(path).fileName()));
    // One player: a new sound replaces one still playing.
    m_alarmPlayer->play(QFile::encodeName(path).toStdString());
}

// ---- Test call log ----------------------------------------------------------------

void CGlobalLogic::setCallLogEnabled(bool enabled)
{
    // Both enabling and disabling empty the log, so each test starts with an empty log.
    m_callLogEnabled.store(enabled);
    QMutexLocker lock(&m_callLogMutex);
    m_callLog.clear();
}

QStringList CGlobalLogic::callLog() const
{
    QMutexLocker lock(&m_callLogMutex);
    return m_callLog;
}

void CGlobalLogic::recordCall(const QString& call)
{
    if (!m_callLogEnabled.load())
        return;
    QMutexLocker lock(&m_callLogMutex);
    m_callLog.append(call);
}

// ---- Wrappers: capabilities, windows and live view --------------------------------

int CGlobalLogic::getVendorCap() { return Tamber_Client_GetVendorCap(); }
int CGlobalLogic::getPlatformCap() { return Tamber_Client_GetPlatformCap(); }

void CGlobalLogic::createPlayWindow(int window, quintptr nativeWindow, int type)
{
    Tamber_Client_CreatePlayWindow(window, static_cast<intptr_t>(nativeWindow), type);
}

int CGlobalLogic::getWndChannelInfo(int window, int* device, int* channel)
{
    return Tamber_Client_GetWndChannelInfo(window, device, channel);
}

bool CGlobalLogic::isWindowPlaying(int window) { return Tamber_Client_IsWindowPlaying(window) != 0; }

int CGlobalLogic::getVideoSize(int window, int* width, int* height)
{
    return Tamber_Client_GetVideoSize(window, width, height);
}

int CGlobalLogic::displayRegion(int window, int x1, int y1, int x2, int y2, int a, int b, bool enable)
{
    int width = 0;
    int height = 0;
    // No video size means no call to the core, and the answer is -1.
    if (Tamber_Client_GetVideoSize(window, &width, &height) != 1 || width <= 0 || height <= 0)
        return -1;
    // Coordinates come on a 0-8192 scale and are converted to picture pixels. For example, x 4096
    // on a 1920-wide picture becomes 960. The product is taken in qint64 to avoid overflow.
    auto sx = [width](int v) { return static_cast<int>(static_cast<qint64>(v) * width / 8192); };
    auto sy = [height](int v) { return static_cast<int>(static_cast<qint64>(v) * height / 8192); };
    return Tamber_Client_DisplayRegion(window, sx(x1), sy(y1), sx(x2), sy(y2), a, b, enable ? 1 : 0);
}

int CGlobalLogic::startPreview(long device, int channel, int window, int stream)
{
    // The window stops counting as reopened, and its record is replaced before the core starts it,
    // so the playing list holds at most one record per window.
    if (!permits(RightMonitorProj))
        return TAMBER_ERR_NO_RIGHT;
    m_reopenedWindows.remove(window);
    CGlobalData* data = CGlobalData::instance();
    data->removePreviewWindow(window);
    data->addPreviewWindow(static_cast<int>(device), channel, window, stream, false, false);
    return Tamber_Client_StartPreview(static_cast<int>(device), window, channel, stream);
}

int CGlobalLogic::stopPreviewByWnd(int window)
{
    m_reopenedWindows.remove(window);
    CGlobalData::instance()->removePreviewWindow(window);
    return Tamber_Client_StopPreviewByWnd(window);
}

int CGlobalLogic::stopPreview(long device, int channel)
{
    CGlobalData::instance()->removePreviewChannel(static_cast<int>(device), channel);
    return Tamber_Client_StopPreview(static_cast<int>(device), channel);
}

int CGlobalLogic::startPreviewByDevice(long device, int firstWindow, int windowBase, int stream, int windowCount)
{
    if (!permits(RightMonitorProj))
        return TAMBER_ERR_NO_RIGHT;
    Tamber_DeviceInfo record;
    Tamber_DeviceInfo_SetDefault(&record);
    const int result = getDeviceInfo(device, &record);
    if (result <= 0)
        return result;
    // Channel i goes to window firstWindow + i while that window stays below windowBase +
    // windowCount. For example, with first window 6, base 0, count 9 and 8 channels, windows 6 to
    // 8 get channels 0 to 2. The answer is the device lookup result, not the results of the
    // previews.
    const int channels = record.AnalogChan + record.DigitalChan;
    for (int i = 0; i < channels; ++i) {
        const int window = firstWindow + i;
        if (window >= windowBase + windowCount)
            break;
        startPreview(device, i, window, stream);
    }
    return result;
}

int CGlobalLogic::stopPreviewByDevice(long device)
{
    Tamber_DeviceInfo record;
    Tamber_DeviceInfo_SetDefault(&record);
    const int result = getDeviceInfo(device, &record);
    if (result > 0) {
        const int channels = record.AnalogChan + record.DigitalChan;
        // Each channel is stopped through stopPreview, so its records also leave the playing list.
        for (int i = 0; i < channels; ++i)
            stopPreview(device, i);
    }
    return result;
}

// A window plays when the core shows a channel in it, or is being opened when
// the GUI asked for it. The idle window the core reserves for a device it adds
// answers "playing" without either, and counts as free.
bool CGlobalLogic::isWindowBusy(int window)
{
    int device = 0;
    int channel = 0;
    // A window the core reports as showing a channel is always busy; otherwise a playing window is
    // busy only when the GUI asked for it.
    if (Tamber_Client_GetWndChannelInfo(window, &device, &channel) == 1)
        return true;
    if (!isWindowPlaying(window))
        return false;
    for (const PreviewWndInfo& r : CGlobalData::instance()->previewWindows()) {
        if (r.WndNo == window)
            return true;
    }
    return false;
}

void CGlobalLogic::reconnectPreview(long device)
{
    // Windows come back by themselves only for a user who may watch them.
    if (!holdsRight(RightMonitorProj))
        return;
    Tamber_DeviceInfo record;
    Tamber_DeviceInfo_SetDefault(&record);
    if (getDeviceInfo(device, &record) <= 0)
        return;
    CGlobalData* data = CGlobalData::instance();
    const int channels = record.AnalogChan + record.DigitalChan;
    for (int i = 0; i < channels; ++i) {
        int window = -1;
        int stream = -1;
        // A window of the last run (its views resumed, or it records by its
        // plan) gets its channel back.
        if (data->takeSavedWindow(static_cast<int>(device), i, &window, &stream)) {
            // A saved window that is busy is still removed from the saved list, without being
            // started.
            if (!isWindowBusy(window))
                startPreview(device, i, window, stream);
            continue;
        }
        bool record = false;
        const bool found = data->findReconnectWindow(static_cast<int>(device), i, &window, &stream, &record);
        qDebug() << "device " << device << "channel " << i << "WndNo " << window
                 << "need reconnect real play = " << found;
        if (!found)
            continue;
        // The waiting record is removed even when its window is busy and is not reopened.
        data->removeReconnectWindow(static_cast<int>(device), i);
        if (isWindowBusy(window)) {
            qDebug() << "window playing " << window;
        } else {
            startPreview(device, i, window, stream);
            // The reopen entry lets a late recording-end event of this window resume recording
            // rather than report it stopped.
            m_reopenedWindows.insert(window, packWindow(device, i));
            qDebug() << "start real play window no = " << window;
            // Its recording by hand, ended with the connection, starts again
            // once the window plays.
            if (record)
                m_resumeRecording.insert(window, packWindow(device, i));
        }
    }
}

int CGlobalLogic::setPlayRenderStatus(int firstWindow, int endWindow, bool enable)
{
    return Tamber_Client_SetPlayRenderStatus(firstWindow, endWindow, enable ? 1 : 0);
}

int CGlobalLogic::captureByWnd(int window, int reserved, const QString& file)
{
    // An empty file passes a null path to the core; otherwise the UTF-8 bytes stay alive in path
    // until the call returns.
    if (file.isEmpty())
        return Tamber_Client_CaptureByWnd(window, reserved, nullptr);
    const QByteArray path = file.toUtf8();
    return Tamber_Client_CaptureByWnd(window, reserved, path.constData());
}

int CGlobalLogic::captureByChannel(long device, int channel, int reserved)
{
    return Tamber_Client_CaptureByChannel(static_cast<int>(device), channel, reserved, nullptr);
}

int CGlobalLogic::openSound(int window) { return Tamber_Client_OpenSound(window); }
int CGlobalLogic::closeSound(int window) { return Tamber_Client_CloseSound(window); }

bool CGlobalLogic::isSounding(int window) { return Tamber_Client_isSounding(window) > 0; }

int CGlobalLogic::switchSound(int window)
{
    // Closes the sound when the window is sounding and opens it otherwise, answering the result of
    // that call.
    return Tamber_Client_isSounding(window) ? closeSound(window) : openSound(window);
}

int CGlobalLogic::setColorInfo(int window, const int* values)
{
    // Both color calls answer -1 for a null array without calling the core.
    if (!values)
        return -1;
    return Tamber_Client_SetColorInfo(window, reinterpret_cast<const int32_t*>(values));
}

int CGlobalLogic::getColorInfo(int window, int* values)
{
    if (!values)
        return -1;
    return Tamber_Client_GetColorInfo(window, reinterpret_cast<int32_t*>(values));
}

int CGlobalLogic::sendPTZCommand(int window, int command, int speed, int value)
{
    if (!permits(RightPTZ))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_SendPTZCommand(window, command, speed, value);
}

int CGlobalLogic::setFishEyeMode(int window, int mode)
{
    int device = 0;
    int channel = 0;
    Tamber_Client_GetWndChannelInfo(window, &device, &channel);
    return Tamber_Client_SetFishEyeMode(device, channel, mode);
}

int CGlobalLogic::startTour(int firstWindow)
{
    if (!permits(RightMonitorProj))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_StartTour(firstWindow);
}
int CGlobalLogic::stopTour() { return Tamber_Client_StopTour(); }
int CGlobalLogic::isTouring() { return Tamber_Client_IsTouring(); }

// ---- Local recording ----------------------------------------------------------------

bool CGlobalLogic::isRecording(int window) { return recordingKinds(window) != 0; }
int CGlobalLogic::recordingKinds(int window) { return Tamber_Client_isRecording(window); }

QString CGlobalLogic::recordingPreventedText(int reason)
{
    switch (reason) {
    case TAMBER_RECORD_NO_DISK:
        return tr("No record disk is set or ready: nothing is recorded.");
    case TAMBER_RECORD_NOT_WRITTEN:
        return tr("The recording could not be written to the record disk.");
    default:
        return tr("The record disks have no free space beyond the reserve: nothing is recorded.");
    }
}

// Only a full disk has a text. When neededMb is positive, the text explains that overwriting
// cannot make room; otherwise the shorter text is used. Both show the time the state was seen.
QString CGlobalLogic::recordDiskText(const QString& disk, const RecordDiskState& s)
{
    if (s.state != TAMBER_DISK_FULL)
        return QString();
    const QString since = QLocale().toString(s.since.time(), QLocale::ShortFormat);
    if (s.neededMb > 0)
        return tr("%1 is full: it has no free space beyond its reserve, and overwriting cannot make room there: all "
                  "its recordings take %2 MB, less than the %3 MB needed, as other files take the space. No "
                  "recording is deleted and nothing is recorded there (since %4). Free space on it, lower the disk "
                  "reserve space or choose another disk.")
            .arg(disk)
            .arg(s.recordingsMb)
            .arg(s.neededMb)
            .arg(since);
    return tr("%1 is full: it has no free space beyond its reserve, so nothing is recorded there (since %2). Free "
              "space on it, lower the disk reserve space or choose another disk.")
        .arg(disk, since);
}

void CGlobalLogic::onRecordDiskState(const QString& disk, const RecordDiskState& state)
{
    // The earlier state is read before the map changes. A disk with room is removed from the map,
    // and any other state is stored.
    const RecordDiskState before = m_recordDisks.value(disk);
    if (state.state == TAMBER_DISK_ROOM)
        m_recordDisks.remove(disk);
    else
        m_recordDisks.insert(disk, state);
    // The log keeps each turn for the worse, with the disk as its remark.
    const bool cannotOverwrite = state.neededMb > 0;
    // A row is written on entering full, or when a full disk switches between overwritable and
    // not. For example, full with 0 needed followed by full with 500 needed logs
    // kCannotOverwriteLog, while two identical full reports log once.
    if (state.state == TAMBER_DISK_FULL
        && (before.state != TAMBER_DISK_FULL || (before.neededMb > 0) != cannotOverwrite))
        writeOperateLog(cannotOverwrite ? kCannotOverwriteLog : kRecordDiskFullLog, 0, -1, disk);
    emit recordDiskStateChanged(disk);
}

QList<Tamber_LocalRecordChannel> CGlobalLogic::localRecordChannels()
{
    // Asks with room for 256 entries. When the core reports more entries than fit, the vector
    // grows to that number and the call repeats. A negative answer gives an empty list.
    std::vector<Tamber_LocalRecordChannel> list(256);
    for (;;) {
        int count = static_cast<int>(list.size());
        const int found = Tamber_Client_GetLocalRecordChannels(list.data(), &count);
        if (found < 0)
            return {};
        if (found <= count) {
            QList<Tamber_LocalRecordChannel> out;
            for (int i = 0; i < count; ++i)
                out.append(list[static_cast<size_t>(i)]);
            return out;
        }
        list.resize(static_cast<size_t>(found));
    }
}

QString CGlobalLogic::recordedDeviceName(long device)
{
    for (const Tamber_LocalRecordChannel& c : localRecordChannels()) {
        if (c.DeviceID == device)
            return FixedText::read(c.DeviceName);
    }
    return QString();
}

// The current plan is read first, so only the window number and the enable flag change.
static int setRecordPlanEnabled(int window, bool enable)
{
    RecordPlanInfo plan;
    RecordPlanInfo_SetDefault(&plan);
    Tamber_Client_GetRecordPlan(window, &plan); // a window without a plan keeps the defaults
    plan.Wnd = window;
    plan.Enable = enable ? 1 : 0;
    return Tamber_Client_SetRecordPlan(&plan);
}

int CGlobalLogic::startRecord(int window)
{
    if (!permits(RightRecord))
        return TAMBER_ERR_NO_RIGHT;
    return setRecordPlanEnabled(window, true);
}

int CGlobalLogic::stopRecord(int window)
{
    if (!permits(RightRecord))
        return TAMBER_ERR_NO_RIGHT;
    return setRecordPlanEnabled(window, false);
}

int CGlobalLogic::switchRecord(int window)
{
    if (!permits(RightRecord))
        return TAMBER_ERR_NO_RIGHT;
    // A window that records stops: what the person started by hand ends,
    // and a recording of the window's plan ends with the plan switched off.
    // Else a recording starts at once, whatever the plan says.
    const int recording = recordingKinds(window);
    if (recording == 0)
        return startManualRecord(window, QString());
    int result = 1;
    if (recording & kRecordingByHand)
        result = stopManualRecord(window);
    if (recording & kRecordingByPlan)
        result = stopRecord(window);
    return result;
}

int CGlobalLogic::startManualRecord(int window, const QString& folder)
{
    if (!permits(RightRecord))
        return TAMBER_ERR_NO_RIGHT;
    const QByteArray path = folder.toUtf8();
    // An empty folder passes a null path.
    return Tamber_Client_StartManualRecord(window, 0, folder.isEmpty() ? nullptr : path.constData());
}

int CGlobalLogic::stopManualRecord(int window)
{
    if (!permits(RightRecord))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_StopManualRecord(window);
}

int CGlobalLogic::startAlarmRecord(long device, int channel, int window)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The range starts the pre-record time before now and ends 15 s after now. For example, a
    // pre-record time of 10 gives [now - 10, now + 15] in epoch seconds.
    const QDateTime begin = now.addSecs(-CLocalSettings::getPreRecordTime());
    const QDateTime end = now.addSecs(15);
    const int from = static_cast<int>(begin.toSecsSinceEpoch());
    const int to = static_cast<int>(end.toSecsSinceEpoch());
    recordCall(QStringLiteral("startAlarmRecord(%1,%2,%3,%4,%5)").arg(device).arg(channel).arg(window).arg(from).arg(to));
    return Tamber_Client_StartAlarmRecord(static_cast<int>(device), channel, window, from, to);
}

int CGlobalLogic::stopAlarmRecord(long device, int channel, int window)
{
    recordCall(QStringLiteral("stopAlarmRecord(%1,%2,%3,0,0)").arg(device).arg(channel).arg(window));
    return Tamber_Client_StopAlarmRecord(static_cast<int>(device), channel, window, 0, 0);
}

void CGlobalLogic::getRecordSettings(Tamber_RecordSettings* settings)
{
    if (settings)
        Tamber_Client_GetRecordSettings(settings);
}

int CGlobalLogic::setRecordSettings(const Tamber_RecordSettings& settings)
{
    if (!permits(RightRecord))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_SetRecordSettings(&settings);
}

int CGlobalLogic::getAlarmArmConfig(long device, int channel, int, void* record, int size)
{
    return Tamber_Client_GetAlarmArmConfig(static_cast<int>(device), channel, record, size);
}

int CGlobalLogic::setAlarmArmConfig(long device, int channel, int, const void* record, int size)
{
    if (!permits(RightAlarmConfig))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_SetAlarmArmConfig(static_cast<int>(device), channel, record, size);
}

int CGlobalLogic::getAlarmSettings(int window, AlarmSettings* settings)
{
    return Tamber_Client_GetAlarmSettings(window, settings);
}

int CGlobalLogic::setAlarmSettings(int window, const AlarmSettings& settings)
{
    if (!permits(RightAlarmConfig))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_SetAlarmSettings(window, &settings);
}

// ---- Users ------------------------------------------------------------------------

int CGlobalLogic::userLogin(const QString& name, const QString& password, int accountType, const QString& server)
{
    const QByteArray n = name.toUtf8();
    const QByteArray p = password.toUtf8();
    const QByteArray s = server.toUtf8();
    // The flag is cleared before login and set again by the user-data-loaded event.
    m_userDataLoaded.store(false);
    return Tamber_Client_UserLogin(n.constData(), p.constData(), accountType, s.constData());
}

int CGlobalLogic::getLoginedUser(Tamber_UserInfo* user) { return Tamber_Client_GetLoginedUser(user); }

int CGlobalLogic::getUsers()
{
    Tamber_UserInfo user;
    std::memset(&user, 0, sizeof user);
    // No first user means 0 and no signal. Otherwise each user is sent in core order, and the
    // answer is 1.
    if (Tamber_Client_GetFirstUser(&user) <= 0)
        return 0;
    emit userAdded(user);
    while (Tamber_Client_GetNextUser(&user) > 0)
        emit userAdded(user);
    return 1;
}

int CGlobalLogic::addUser(const QString& name, const QString& password, int rights)
{
    if (!permitsAdministration())
        return TAMBER_ERR_NO_RIGHT;
    const QByteArray n = name.toUtf8();
    const QByteArray p = password.toUtf8();
    const int result = Tamber_Client_AddUser(n.constData(), p.constData(), rights);
    if (result > 0) {
        Tamber_UserInfo user;
        std::memset(&user, 0, sizeof user);
        // A positive result is the new user's id. The signal carries a record built locally with
        // Type 1, not one read back from the core.
        user.ID = result;
        FixedText::write(user.Name, name);
        FixedText::write(user.Password, password);
        user.Type = 1;
        user.Right = rights;
        emit userAdded(user);
    }
    return result;
}

int CGlobalLogic::editUser(const QString& name, const QString& newName, const QString& password, int rights)
{
    if (!permitsAdministration())
        return TAMBER_ERR_NO_RIGHT;
    const QByteArray n = name.toUtf8();
    const QByteArray nn = newName.toUtf8();
    const QByteArray p = password.toUtf8();
    return Tamber_Client_EditUser(n.constData(), nn.constData(), p.constData(), rights);
}

bool CGlobalLogic::removeUser(const QString& name)
{
    if (!permitsAdministration())
        return false;
    const QByteArray n = name.toUtf8();
    return Tamber_Client_RemoveUser(n.constData()) != 0;
}

int CGlobalLogic::getUserPower(int right) { return Tamber_Client_GetUserPower(right); }

bool CGlobalLogic::checkUserExist(const QString& name)
{
    const QByteArray n = name.toUtf8();
    return Tamber_Client_CheckUserExist(n.constData()) == 1;
}

// ---- Devices and groups ------------------------------------------------------------

void CGlobalLogic::searchDevice(int timeOut, int flag)
{
    // The core gets room for 1024 found devices and reports the count back. The loop also stops at
    // the capacity in case the count is larger.
    std::vector<Tamber_LanDeviceInfo> found(1024);
    for (Tamber_LanDeviceInfo& d : found)
        Tamber_LanDeviceInfo_SetDefault(&d);
    int count = static_cast<int>(found.size());
    Tamber_Client_SearchDevice(found.data(), &count, flag, timeOut);
    emit searchDeviceStarted();
    for (int i = 0; i < count && i < static_cast<int>(found.size()); ++i)
        emit searchedOneDevice(found[static_cast<size_t>(i)]);
    emit searchDeviceEnded();
}

int CGlobalLogic::getLocalDeviceList()
{
    // The GUI's list is emptied before it is filled again. Up to 128 groups and 512 devices per
    // group are read, a group whose device list fails is skipped, and the answer is always 0.
    emit clearAddedDevice();
    std::vector<Tamber_DeviceGroupInfo> groups(128);
    std::memset(groups.data(), 0, groups.size() * sizeof(Tamber_DeviceGroupInfo));
    int groupCount = static_cast<int>(groups.size());
    if (getGroupList(groups.data(), &groupCount) < 0)
        return 0;
    std::vector<Tamber_DeviceInfo> devices(512);
    for (int g = 0; g < groupCount && g < static_cast<int>(groups.size()); ++g) {
        emit groupAdded(groups[static_cast<size_t>(g)]);
        for (Tamber_DeviceInfo& d : devices)
            Tamber_DeviceInfo_SetDefault(&d);
        int count = static_cast<int>(devices.size());
        if (Tamber_Client_GetLocalDeviceList(groups[static_cast<size_t>(g)].ID, devices.data(), &count) < 0)
            continue;
        for (int i = 0; i < count && i < static_cast<int>(devices.size()); ++i)
            emit deviceAdded(devices[static_cast<size_t>(i)]);
    }
    return 0;
}

int CGlobalLogic::getGroupList(Tamber_DeviceGroupInfo* groups, int* count)
{
    if (!groups || !count)
        return -1;
    return Tamber_Client_GetGroupList(groups, count);
}

int CGlobalLogic::getGroupInfo(int group, Tamber_DeviceGroupInfo* out)
{
    if (!out)
        return -1;
    return Tamber_Client_GetGroupInfo(group, out);
}

int CGlobalLogic::addGroup(const QString& name)
{
    if (!permits(RightDeviceManger))
        return TAMBER_ERR_NO_RIGHT;
    const QByteArray n = name.toUtf8();
    const int result = Tamber_Client_AddGroup(n.constData());
    // A positive result is the new group's id, and the signal carries a locally built record.
    if (result > 0) {
        Tamber_DeviceGroupInfo group;
        std::memset(&group, 0, sizeof group);
        group.ID = result;
        FixedText::write(group.Name, name);
        emit groupAdded(group);
    }
    return result;
}

int CGlobalLogic::renameGroup(int group, const QString& name)
{
    if (!permits(RightDeviceManger))
        return TAMBER_ERR_NO_RIGHT;
    const QByteArray n = name.toUtf8();
    const int result = Tamber_Client_EditGroup(group, n.constData());
    if (result > 0) {
        Tamber_DeviceGroupInfo renamed;
        std::memset(&renamed, 0, sizeof renamed);
        // The renamed record is re-read from the core and sent only when that read succeeds.
        if (Tamber_Client_GetGroupInfo(group, &renamed) > 0)
            emit groupRenamed(renamed);
    }
    return result;
}

QList<Tamber_DeviceInfo> CGlobalLogic::groupDevices(int group)
{
    std::vector<Tamber_DeviceInfo> devices(512);
    for (Tamber_DeviceInfo& d : devices)
        Tamber_DeviceInfo_SetDefault(&d);
    int count = static_cast<int>(devices.size());
    QList<Tamber_DeviceInfo> out;
    if (Tamber_Client_GetLocalDeviceList(group, devices.data(), &count) < 0)
        return out;
    for (int i = 0; i < count && i < static_cast<int>(devices.size()); ++i)
        out.append(devices[static_cast<size_t>(i)]);
    return out;
}

int CGlobalLogic::removeGroup(int group)
{
    if (!permits(RightDeviceManger))
        return TAMBER_ERR_NO_RIGHT;
    // The group's devices, read before the group goes.
    const QList<Tamber_DeviceInfo> devices = groupDevices(group);
    const int result = Tamber_Client_RemoveGroup(group);
    if (result > 0) {
        for (const Tamber_DeviceInfo& d : devices)
            removeDevice(d.ID);
        emit groupRemoved(group);
    }
    return result;
}

int CGlobalLogic::getDeviceInfo(long device, Tamber_DeviceInfo* out)
{
    if (!out)
        return -1;
    return Tamber_Client_GetDeviceInfo(static_cast<int>(device), out);
}

int CGlobalLogic::getFirstDevice(Tamber_DeviceInfo* out, int reserved)
{
    return Tamber_Client_GetFirstDevice(out, reserved);
}

int CGlobalLogic::getNextDevice(Tamber_DeviceInfo* out, int reserved)
{
    return Tamber_Client_GetNextDevice(out, reserved);
}

int CGlobalLogic::addDevice(int group, int loginType, const QString& address, int port, const QString& serial,
                            const QString& user, const QString& password, const QString& name, int vendor)
{
    if (!permits(RightDeviceManger))
        return TAMBER_ERR_NO_RIGHT;
    const QByteArray a = address.toUtf8();
    const QByteArray s = serial.toUtf8();
    const QByteArray u = user.toUtf8();
    const QByteArray p = password.toUtf8();
    const QByteArray n = name.toUtf8();
    int result;
    // Login type 0 or any vendor other than 0 adds by address. Otherwise login type 4 adds by
    // UUID, and any other type adds by ID.
    if (loginType == 0 || vendor != 0)
        result = Tamber_Client_AddDeviceByIP(a.constData(), port, u.constData(), p.constData(), vendor, n.constData(),
                                             group);
    else if (loginType == 4)
        result = Tamber_Client_AddDeviceByUUID(s.constData(), u.constData(), p.constData(), vendor, n.constData(),
                                               group);
    else
        result = Tamber_Client_AddDeviceByID(s.constData(), u.constData(), p.constData(), vendor, n.constData(),
                                             group);
    if (result > 0) {
        Tamber_DeviceInfo record;
        Tamber_DeviceInfo_SetDefault(&record);
        if (getDeviceInfo(result, &record) > 0)
            emit deviceAdded(record);
    }
    return result;
}

int CGlobalLogic::editDevice(long device, const Tamber_DeviceInfo& record)
{
    if (!permits(RightDeviceManger))
        return TAMBER_ERR_NO_RIGHT;
    // An edit that logs the device in anew closes its windows in the core,
    // which keeps them, as after a lost connection, for the device's return;
    // any other edit leaves them playing.
    return Tamber_Client_EditDevice(static_cast<int>(device), &record);
}

int CGlobalLogic::removeDevice(long device)
{
    if (!permits(RightDeviceManger))
        return TAMBER_ERR_NO_RIGHT;
    Tamber_DeviceInfo record;
    Tamber_DeviceInfo_SetDefault(&record);
    // The name is kept before removal, so the stop rows logged after the device is gone can still
    // name it.
    int result = Tamber_Client_GetDeviceInfo(static_cast<int>(device), &record);
    if (result > 0) {
        // The stops of its live video are logged after it has gone.
        {
            QMutexLocker lock(&m_removedNamesMutex);
            m_removedNames.insert(static_cast<int>(device), FixedText::read(record.Name));
        }
        result = Tamber_Client_RemoveDevice(static_cast<int>(device));
        if (result >= 0) {
            // Its windows wait for it no more.
            CGlobalData* data = CGlobalData::instance();
            // reconnectWindowsOf returns a copy, so removing entries inside the loop is allowed.
            // Each window's note is cleared.
            for (const PreviewWndInfo& r : data->reconnectWindowsOf(static_cast<int>(device))) {
                data->removeReconnectWindow(r.DeviceID, r.Channel);
                emit liveWindowNote(r.WndNo, QString());
            }
            emit deviceRemoved(record);
        }
    }
    return result;
}

void CGlobalLogic::enableAutoModDeviceIP(bool enable)
{
    Tamber_Client_EnableAutoModDeviceIP(enable ? 1 : 0);
    recordCall(QStringLiteral("enableAutoModDeviceIP(%1)").arg(enable ? 1 : 0));
}

int CGlobalLogic::modifyIPWithoutLogin(const Tamber_LanDeviceInfo& found, const QString& user,
                                       const QString& password)
{
    if (!permits(RightDeviceManger))
        return TAMBER_ERR_NO_RIGHT;
    const QByteArray u = user.toUtf8();
    const QByteArray p = password.toUtf8();
    return Tamber_Client_ModifyIPWithoutLogin(&found, u.constData(), p.constData());
}

int CGlobalLogic::exportDevicesDB(const QString& folder) { return Tamber_Client_ExportDevicesDB(folder); }
int CGlobalLogic::importDevicesDB(const QString& folder)
{
    if (!permits(RightDeviceManger))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_ImportDevicesDB(folder);
}

// ---- Device control ------------------------------------------------------------------

void CGlobalLogic::startTalk(long device) { Tamber_Client_StartTalk(static_cast<int>(device)); }
void CGlobalLogic::stopTalk(long device) { Tamber_Client_StopTalk(static_cast<int>(device)); }
int CGlobalLogic::rebootDevice(long device)
{
    if (!permits(RightDeviceConfig))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_RebootDevice(static_cast<int>(device));
}

int CGlobalLogic::sycDeviceTime(long device, bool tell)
{
    if (!permits(RightDeviceConfig))
        return TAMBER_ERR_NO_RIGHT;
    // The device is marked before the call, because the result event may arrive before the call
    // returns. A failed call removes the mark again.
    if (tell)
        m_tellTimeSync.insert(device);
    const int result = Tamber_Client_SycDeviceTime(static_cast<int>(device));
    if (result < 0)
        m_tellTimeSync.remove(device);
    return result;
}

// ---- Recordings, playback and downloads ----------------------------------------------

int CGlobalLogic::queryDeviceRecord(long device, int channel, const QDateTime& start, const QDateTime& end,
                                    int recordType, int searchId)
{
    if (!permits(RightPlayback))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_QueryDeviceRecord(static_cast<int>(device), static_cast<uint8_t>(channel), timeOf(start),
                                           timeOf(end), static_cast<uint8_t>(recordType), searchId);
}

int CGlobalLogic::qureyLocalRecordByChannel(long device, int channel, const QDateTime& start, const QDateTime& end,
                                            int type)
{
    if (!permits(RightPlayback))
        return TAMBER_ERR_NO_RIGHT;
    // A device removed and added again has a new id: the index keeps its
    // earlier recordings under the id it had then, with the name it had.
    // Those of the same name and channel are the device's as well.
    QList<long> ids{device};
    const QString name = [&] {
        Tamber_DeviceInfo record;
        Tamber_DeviceInfo_SetDefault(&record);
        return getDeviceInfo(device, &record) > 0 ? FixedText::read(record.Name) : QString();
    }();
    if (!name.isEmpty()) {
        for (const Tamber_LocalRecordChannel& c : localRecordChannels())
            if (c.Removed && c.Channel == channel && FixedText::read(c.DeviceName) == name)
                ids.append(c.DeviceID);
    }
    QList<Tamber_RecordInfo> found;
    int result = 0;
    for (long id : qAsConst(ids)) {
        // Each id is queried with room for 1024 records, and ids whose query gives no positive
        // result are skipped.
        std::vector<Tamber_RecordInfo> records(1024);
        std::memset(records.data(), 0, records.size() * sizeof(Tamber_RecordInfo));
        int count = static_cast<int>(records.size());
        const int n = Tamber_Client_QureyLocalRecordByChannel(static_cast<int>(id), channel, timeOf(start),
                                                              timeOf(end), type, records.data(), &count);
        if (n <= 0)
            continue;
        result += n;
        for (int i = 0; i < count && i < static_cast<int>(records.size()); ++i)
            found.append(records[static_cast<size_t>(i)]);
    }
    // In the order of time, whichever id recorded them.
    std::stable_sort(found.begin(), found.end(), [](const Tamber_RecordInfo& a, const Tamber_RecordInfo& b) {
        return a.StartTime < b.StartTime;
    });
    for (const Tamber_RecordInfo& r : qAsConst(found))
        emit recordSearched(device, channel, r, 0);
    // With no records at all, one zeroed record carrying state -1 tells the receiver that the
    // search is over.
    if (found.isEmpty()) {
        Tamber_RecordInfo none;
        std::memset(&none, 0, sizeof none);
        emit recordSearched(device, channel, none, -1);
    }
    return result;
}

int CGlobalLogic::playbackByFile(int window, const QList<Tamber_RecordInfo>& records, const QDateTime& start)
{
    if (!permits(RightPlayback))
        return TAMBER_ERR_NO_RIGHT;
    // The core receives a contiguous array, so the list is copied into a QVector first.
    const QVector<Tamber_RecordInfo> array = records.toVector();
    return Tamber_Client_PlaybackByFile(window, array.constData(), array.size(), timeOf(start),
                                        &CGlobalLogic::playbackPosCallback, reinterpret_cast<intptr_t>(this));
}

int CGlobalLogic::playbackByTime(int window, long device, int channel, const QDateTime& start, const QDateTime& end)
{
    if (!permits(RightPlayback))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_PlaybackByTime(window, static_cast<int>(device), channel, timeOf(start), timeOf(end),
                                        &CGlobalLogic::playbackPosCallback, reinterpret_cast<intptr_t>(this));
}

int CGlobalLogic::stopPlayback(int window)
{
    const int result = Tamber_Client_StopPlayback(window);
    // Any positive result sends a stop with device, channel and window all 0.
    if (result >= 1)
        emit playbackStoped(true, 0, 0, 0);
    return result;
}

int CGlobalLogic::pasuePlayback(int window)
{
    const int result = Tamber_Client_PasuePlayback(window);
    if (result > 0)
        emit emitChangedPausedStyle(Tamber_Client_GetPlaybackStatus(window) == 2);
    else
        emit emitChangedStopedStyle(true);
    return result;
}

int CGlobalLogic::fastPlayback(int window) { return Tamber_Client_FastPlayback(window); }
int CGlobalLogic::slowPlayback(int window) { return Tamber_Client_SlowPlayback(window); }
int CGlobalLogic::seekPlayback(int window, int position) { return Tamber_Client_SeekPlayback(window, position); }
int CGlobalLogic::getPlaybackStatus(int window) { return Tamber_Client_GetPlaybackStatus(window); }
int CGlobalLogic::getPlayStatus(int window, int* state) { return Tamber_Client_GetPlayStatus(window, state); }
int CGlobalLogic::getPlaySpeed(int window) { return Tamber_Client_GetPlaySpeed(window); }
int CGlobalLogic::playbackNextFrame(int window) { return Tamber_Client_PlaybackNextFrame(window); }
int CGlobalLogic::playbackPreFrame(int window) { return Tamber_Client_PlaybackPreFrame(window); }

int CGlobalLogic::startDownloadRecordFile(const Tamber_RecordInfo& record)
{
    if (!permits(RightPlayback))
        return TAMBER_ERR_NO_RIGHT;
    // The download's row is written once the core has answered its start
    // (writeDownloadLog): as a download when it runs, as a failure when it
    // cannot. The core may answer before the export returns.
    const QString key = downloadKey(record.DeviceID, record.Channel, FixedText::read(record.FileName));
    PendingDownload download;
    // The remark has the form "yyyy-MM-dd hh:mm:ss-hh:mm:ss", with the date given only for the
    // start.
    download.range = QDateTime::fromSecsSinceEpoch(record.StartTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                     + QLatin1Char('-')
                     + QDateTime::fromSecsSinceEpoch(record.EndTime).toString(QStringLiteral("hh:mm:ss"));
    {
        QMutexLocker lock(&m_downloadLogMutex);
        m_pendingDownloads[key].append(download);
    }
    const int result = Tamber_Client_StartDownloadRecordFile(&record, nullptr, 0);
    if (result <= 0) {
        QMutexLocker lock(&m_downloadLogMutex);
        const auto it = m_pendingDownloads.find(key);
        if (it != m_pendingDownloads.end() && !it->isEmpty()) {
            it->removeLast();
            if (it->isEmpty())
                m_pendingDownloads.erase(it);
        }
    }
    return result;
}

int CGlobalLogic::downloadByTime(const Tamber_RecordInfo& range)
{
    if (!permits(RightPlayback))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_DownloadByTime(&range, nullptr, 0);
}

int CGlobalLogic::stopDownloadRecordFile(int taskId) { return Tamber_Client_StopDownloadRecordFile(taskId); }

int CGlobalLogic::changedRecordFormatFromH264ToAVI(const QString& source, const QString& target)
{
    return Tamber_Client_ChangedRecordFormatFromH264ToAVI(source, target);
}

// ---- Folders -------------------------------------------------------------------------

int CGlobalLogic::setCapturePath(const QString& folder)
{
    if (!permits(RightClientConfig))
        return TAMBER_ERR_NO_RIGHT;
    const QByteArray f = folder.toUtf8();
    return Tamber_Client_SetCapturePath(f.constData());
}

int CGlobalLogic::setDownloadPath(const QString& folder)
{
    if (!permits(RightClientConfig))
        return TAMBER_ERR_NO_RIGHT;
    const QByteArray f = folder.toUtf8();
    return Tamber_Client_SetDownloadPath(f.constData());
}

QString CGlobalLogic::getCapturePath()
{
    // The zeroed buffer keeps the text terminated even if the core writes nothing.
    char buffer[512] = {0};
    Tamber_Client_GetCapturePath(buffer, sizeof buffer);
    return FixedText::read(buffer);
}

QString CGlobalLogic::getDownloadPath()
{
    char buffer[512] = {0};
    Tamber_Client_GetDownloadPath(buffer, sizeof buffer);
    return FixedText::read(buffer);
}

// ---- Device configuration, logs and firmware ---------------------------------------

int CGlobalLogic::getDeviceConfig(long device, int channel, int type, char* buffer, int size, int extra)
{
    return Tamber_Client_GetDeviceConfig(static_cast<int>(device), channel, type, buffer, size, extra);
}

int CGlobalLogic::setDeviceConfig(long device, int channel, int type, const char* buffer, int size)
{
    if (!permits(RightDeviceConfig))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_SetDeviceConfig(static_cast<int>(device), channel, type, buffer, size);
}

int CGlobalLogic::getDeviceConfigV2(long device, int channel, int type, char* buffer, int size, int extra)
{
    return Tamber_Client_GetDeviceConfig_V2(static_cast<int>(device), channel, type, buffer, size, extra);
}

int CGlobalLogic::setDeviceConfigV2(long device, int channel, int type, const char* buffer, int size)
{
    if (!permits(RightDeviceConfig))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_SetDeviceConfig_V2(static_cast<int>(device), channel, type, buffer, size);
}

int CGlobalLogic::getDeviceEncodeConfigBitRateValue(long device, int unused, const char* encodeBlock, int channel,
                                                    int stream, const int32_t* list)
{
    return Tamber_Client_GetDeviceEncodeConfigBitRateValue(static_cast<int>(device), unused, encodeBlock, channel,
                                                           stream, list);
}

int CGlobalLogic::getDeviceEncodeConfigBitRateValueByFrameChanged(long device, int unused, const char* encodeBlock,
                                                                  int channel, const int32_t* format, int valueE,
                                                                  int unused2)
{
    return Tamber_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(static_cast<int>(device), unused,
                                                                         encodeBlock, channel, format, valueE,
                                                                         unused2);
}

int CGlobalLogic::setSplitMode(long device, int windowCount, int value)
{
    if (!permits(RightDeviceConfig))
        return TAMBER_ERR_NO_RIGHT;
    int code;
    // The window count is mapped to a split code. For example, 1 or fewer gives 1, 4 gives 2, 9
    // gives 4, 16 gives 5, 25 gives 6 and 36 gives 7.
    if (windowCount > 25)
        code = 7;
    else if (windowCount >= 17)
        code = 6;
    else if (windowCount >= 10)
        code = 5;
    else if (windowCount == 9)
        code = 4;
    else if (windowCount >= 5)
        code = 3;
    else if (windowCount >= 2)
        code = 2;
    else
        code = 1;
    // The core copies the block at the call.
    const int32_t block[2] = {code, value};
    return Tamber_Client_SetDeviceConfig(static_cast<int>(device), 0, 0, reinterpret_cast<const char*>(block),
                                         sizeof block);
}

int CGlobalLogic::searchWifiDevices(long device, int channel, char* buffer)
{
    return Tamber_Client_SearchWifiDevices(static_cast<int>(device), channel, buffer);
}

int CGlobalLogic::queryDeviceLogInfo(const QString& deviceName, int a, int b, const QDateTime& start,
                                     const QDateTime& end, int kind)
{
    if (!permits(RightClientLog))
        return TAMBER_ERR_NO_RIGHT;
    const QByteArray n = deviceName.toUtf8();
    return Tamber_Client_QueryDeviceLogInfo(n.constData(), a, b, timeOf(start), timeOf(end), kind);
}

int CGlobalLogic::startDeviceUpgrade(long device, const QString& file, int value, int kind)
{
    if (!permits(RightDeviceConfig))
        return TAMBER_ERR_NO_RIGHT;
    const QByteArray f = file.toUtf8();
    return Tamber_Client_StartDeviceUpgrade(static_cast<int>(device), f.constData(), value, kind);
}

int CGlobalLogic::startDeviceUpgradeData(long device, const QByteArray& data, int kind)
{
    if (!permits(RightDeviceConfig))
        return TAMBER_ERR_NO_RIGHT;
    constexpr int kOnlineRecord = 144;
    // Kind 1 needs at least kOnlineRecord bytes; anything shorter answers -1 without a core call.
    if (kind == 1 && data.size() < kOnlineRecord)
        return -1;
    // A path goes with its NUL (QByteArray keeps one behind its data).
    return Tamber_Client_StartDeviceUpgrade(static_cast<int>(device), data.constData(), data.size(), kind);
}

int CGlobalLogic::startDeviceBatchUpgrade(const QString& file, int value, const QList<int>& devices)
{
    if (!permits(RightDeviceConfig))
        return TAMBER_ERR_NO_RIGHT;
    const QByteArray f = file.toUtf8();
    const QVector<int> ids = devices.toVector();
    return Tamber_Client_StartDeviceBatchUpgrade(f.constData(), value, ids.constData(), ids.size());
}

bool CGlobalLogic::checkAppUpdate(Tamber_AppUpdateInfo* info) { return Tamber_Client_CheckAppUpdate(info) > 0; }

// ---- Tour and view projects ----------------------------------------------------------

int CGlobalLogic::getTourProjectsCount() { return Tamber_Client_GetTourProjectsCount(); }

int CGlobalLogic::getTourProjects()
{
    Tamber_ProjectInfo project;
    std::memset(&project, 0, sizeof project);
    // Sends each tour project until the core answers 0 or less, and always answers 1.
    for (int r = Tamber_Client_GetFirstTourProject(&project); r > 0; r = Tamber_Client_GetNextTourProject(&project))
        emit projectAdded(project);
    return 1;
}

int CGlobalLogic::getTourProject(int index, Tamber_ProjectInfo* out) { return Tamber_Client_GetTourProject(index, out); }

int CGlobalLogic::appendTourProject(Tamber_ProjectInfo* project)
{
    if (!permits(RightMonitorProj))
        return TAMBER_ERR_NO_RIGHT;
    const int result = Tamber_Client_AppendTourProject(project);
    if (result > 0 && project)
        emit projectAdded(*project);
    return result;
}

int CGlobalLogic::editTourProject(int index, const Tamber_ProjectInfo* project)
{
    if (!permits(RightMonitorProj))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_EditTourProject(index, project);
}

int CGlobalLogic::removeTourProject(int index)
{
    if (!permits(RightMonitorProj))
        return TAMBER_ERR_NO_RIGHT;
    const int result = Tamber_Client_RemoveTourProject(index);
    // Only a result of 1 or more removes the project from the GUI.
    if (result >= 1)
        emit projectRemoved(index);
    return result;
}

int CGlobalLogic::getViewProjects()
{
    emit clearViewProjects();
    Tamber_ProjectInfo project;
    std::memset(&project, 0, sizeof project);
    for (int r = Tamber_Client_GetFirstViewProject(&project); r > 0; r = Tamber_Client_GetNextViewProject(&project))
        emit viewProjectAdded(project.View.ProjectID, FixedText::read(project.View.Name));
    return 1;
}

int CGlobalLogic::createViewProject(const QString& name, int firstWindow, int windowCount)
{
    if (!permits(RightMonitorProj))
        return TAMBER_ERR_NO_RIGHT;
    const QByteArray n = name.toUtf8();
    const int result = Tamber_Client_CreateViewProject(n.constData(), firstWindow, windowCount);
    if (result > 0) {
        emit viewProjectAdded(result, name);
        writeOperateLog(16, -1, -1, QStringLiteral("View Name : ") + name);
    }
    return result;
}

int CGlobalLogic::getViewProject(int index, Tamber_ProjectInfo* out)
{
    const int result = Tamber_Client_GetViewProject(index, out);
    // Each successful read of a view is logged with subtype 18 and the view's name.
    if (result > 0 && out)
        writeOperateLog(18, -1, -1, QStringLiteral("View Name : ") + FixedText::read(out->View.Name));
    return result;
}

int CGlobalLogic::removeViewProject(int index)
{
    if (!permits(RightMonitorProj))
        return TAMBER_ERR_NO_RIGHT;
    return Tamber_Client_RemoveViewProject(index);
}
