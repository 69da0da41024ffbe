#include "CMonitorHandle.h"

#include "CAppThread.h"
#include "CRequestRouter.h"

#include "devices/CMonitorMdl.h"
#include "devices/ISocketInterFace.h"
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"
#include "store/CRecordSettingCache.h"
#include "store/CStorageManager.h"
#include "store/CTourInfoManager.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <atomic>

namespace {

constexpr int kWindowLookups = 5;
constexpr int kWindowLookupSleepMs = 5;
constexpr int kTourWindows = 64;

CRequestRouter* router() { return CRequestRouter::getInstance(); }

// Every live open gets a fresh token, kept in the window's playHandle and
// carried by the open request and its result. A result or a stop answer
// changes a window only when it belongs to what the window asked last: a
// window stopped or given another channel meanwhile is left as it is.
std::atomic<int32_t> g_lastOpenToken{0};

int32_t nextOpenToken()
{
    int32_t t = g_lastOpenToken.fetch_add(1) + 1;
    if (t <= 0) {
        // Wrapped after 2^31 opens: start again at 1.
        g_lastOpenToken.store(1);
        t = 1;
    }
    return t;
}

QByteArray channelKey(int deviceId, int channel) { return QByteArray::number(deviceId) + ':' + QByteArray::number(channel); }

RequestMsg message(int number, MsgKind kind)
{
    RequestMsg m;
    m.w[0] = number;
    m.w[1] = kind;
    return m;
}

void post(RequestMsg& m) { CAppThread::postMessage(m); }

// The live window's fields when it shows live video.
bool runningWindow(int window, PlayWindowFields* out)
{
    CPlayWindowInfo* rec = window >= 0 ? router()->getPreviewWindow(window) : nullptr;
    if (!rec)
        return false;
    *out = rec->snapshot();
    return out->playState == 1;
}

// A request about the channel of a live window.
RequestMsg channelRequest(int number, const PlayWindowFields& f)
{
    RequestMsg m = message(number, MsgKindRequest);
    m.w[4] = f.channel;
    m.w[10] = f.deviceId;
    return m;
}

} // namespace

void CMonitorHandle::startPreview(int deviceId, int channel, int window, int stream, int pendingOpen, int reserved,
                                  uint8_t tourFlag)
{
    (void)reserved;
    // The window may be bound by another thread at this moment: look again a
    // few times before giving up.
    CPlayWindowInfo* rec = router()->getPreviewWindow(window);
    for (int i = 1; !rec && i < kWindowLookups; ++i) {
        QThread::msleep(kWindowLookupSleepMs);
        rec = router()->getPreviewWindow(window);
    }
    if (!rec)
        return;
    if (rec->getPlayState() == 1)
        stopPreviewByWnd(window, 0);

    RequestMsg m = message(166, MsgKindNotice);
    m.w[4] = channel;
    m.w[5] = stream;
    m.w[6] = pendingOpen;
    m.w[7] = tourFlag;
    m.w[10] = deviceId;
    m.w[12] = window;
    const int32_t token = nextOpenToken();
    m.w[9] = token;
    rec->update([&](PlayWindowFields& f) {
        m.setPtr(8, f.handle);
        f.playHandle = token;
        f.deviceId = deviceId;
        f.channel = channel;
        f.streamType = stream;
        f.playStatus = 1;
        f.playState = 1;
        f.pendingOpen = pendingOpen ? 1 : 0;
        // A new open: whatever the window waited for before is over, and it
        // records nothing by hand until asked (a start asked before, still
        // unanswered, belongs to the open it was asked for).
        f.reconnectFlag = 0;
        f.manualRecord = 0;
    });
    post(m);
}

void CMonitorHandle::stopWindow(int window, int callerFlag, bool sendManualFlag)
{
    CPlayWindowInfo* rec = router()->getPreviewWindow(window);
    if (!rec)
        return;
    bool live = false;
    RequestMsg m = message(152, MsgKindRequest);
    // Read and reset in one step, so that two stops of one window post once.
    rec->update([&](PlayWindowFields& f) {
        if (f.playState != 1)
            return;
        live = true;
        m.w[4] = f.channel;
        m.w[5] = window;
        m.w[6] = sendManualFlag ? f.manualRecord : 0;
        // The window waits for its lost device: what it records ends for that.
        m.w[7] = f.reconnectFlag;
        m.setPtr(8, f.handle);
        m.w[10] = f.deviceId;
        m.w[12] = f.playHandle;
        m.w[13] = callerFlag;
        f = PlayWindowFields(); // handle and number stay (update keeps them)
    });
    if (live)
        post(m);
}

void CMonitorHandle::stopPreviewByWnd(int window, int callerFlag) { stopWindow(window, callerFlag, true); }

void CMonitorHandle::stopPreviewByChannel(int deviceId, int channel)
{
    bool found = false;
    auto scan = [&](CPlayWindowInfo* rec) {
        if (!rec)
            return;
        const PlayWindowFields f = rec->snapshot();
        if (f.deviceId == deviceId && f.channel == channel)
            found = true;
    };
    for (int i = 0; i < CRequestRouter::kPreviewWindows; ++i)
        scan(router()->getPreviewWindow(i));
    for (int i = 0; i < CRequestRouter::kAuxWindows; ++i)
        scan(router()->getAuxWindow(i));
    if (!found)
        return;
    RequestMsg m = message(153, MsgKindRequest);
    m.w[4] = channel;
    m.w[10] = deviceId;
    // Windows opened up to now are closed by this stop; later opens of the
    // channel come after it and stay open.
    m.w[12] = g_lastOpenToken.load();
    post(m);
}

void CMonitorHandle::stopAllPreview()
{
    for (int i = 0; i < CRequestRouter::kPreviewWindows; ++i)
        stopWindow(i, 0, false);
}

void CMonitorHandle::closeDevice(int deviceId)
{
    Tamber_DeviceInfo d;
    if (CDeviceInfoManager::getInstance()->copyDevice(deviceId, &d) && d.LoginHandle > 0)
        closeDeviceWindows(deviceId, 1);
    stopTalk(deviceId);
}

void CMonitorHandle::closeDeviceWindows(int deviceId, int logoutFlag)
{
    auto resetIf = [&](CPlayWindowInfo* rec) {
        if (rec && rec->getDeviceId() == deviceId)
            rec->reset();
    };
    for (int i = 0; i < CRequestRouter::kPreviewWindows; ++i)
        resetIf(router()->getPreviewWindow(i));
    for (int i = 0; i < CRequestRouter::kAuxWindows; ++i)
        resetIf(router()->getAuxWindow(i));
    RequestMsg m = message(154, MsgKindRequest);
    m.w[4] = logoutFlag;
    m.w[10] = deviceId;
    post(m);
}

void CMonitorHandle::stopTalk(int deviceId)
{
    RequestMsg m = message(353, MsgKindRequest);
    m.w[10] = deviceId;
    post(m);
    router()->setTalkingDevice(0);
}

void CMonitorHandle::requestLogin(int deviceId)
{
    RequestMsg m = message(202, MsgKindRequest);
    m.w[10] = deviceId;
    post(m);
}

void CMonitorHandle::releaseDevice(int deviceId)
{
    RequestMsg m = message(101, MsgKindNotice);
    m.w[10] = deviceId;
    post(m);
}

void CMonitorHandle::postSnapshot(int deviceId, int channel, int window, int state, const char* path)
{
    RequestMsg m = message(168, MsgKindRequest);
    m.w[4] = channel;
    m.w[5] = window;
    m.w[6] = state;
    m.w[10] = deviceId;
    if (path && *path) {
        m.w[7] = 1;
        m.setText(path);
    } else {
        const QString name = QString("%1/%2.bmp")
                                 .arg(CDataCenter::getInstance()->capturePath(),
                                      QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz"));
        m.setText(name.toLocal8Bit().constData());
    }
    post(m);
}

int CMonitorHandle::captureByWnd(int window, const char* path)
{
    PlayWindowFields f;
    if (!runningWindow(window, &f))
        return 0;
    postSnapshot(f.deviceId, f.channel, window, f.playState, path);
    return 1;
}

int CMonitorHandle::captureByChannel(int deviceId, int channel, const char* path)
{
    postSnapshot(deviceId, channel, -1, 0, path);
    return 1;
}

bool CMonitorHandle::channelPlays(int deviceId, int channel)
{
    ChannelPlayState s;
    return CDataCenter::getInstance()->getChannelPlayState(channelKey(deviceId, channel), &s) && s.open != 0;
}

void CMonitorHandle::onStopAnswer(const RequestMsg& request)
{
    const int deviceId = request.w[10];
    const int channel = request.w[4];
    const int window = request.w[5];
    if (CPlayWindowInfo* rec = router()->getPreviewWindow(window)) {
        rec->update([&](PlayWindowFields& f) {
            if (f.deviceId == deviceId && f.channel == channel && f.playHandle == request.w[12] && f.playState != 0) {
                f = PlayWindowFields(); // handle and number stay (update keeps them)
            }
        });
    }
    // The channel may play on in another window that was given it meanwhile
    // (a view that moves it): the channel has not stopped then, but this
    // window shows nothing of it all the same, and is told so. A window given
    // something new after the stop hears of its open afterwards.
    if (!channelPlays(deviceId, channel))
        router()->notifyClient(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED, deviceId, channel, window);
    router()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED, deviceId, channel, window);
}

void CMonitorHandle::onStopChannelAnswer(const RequestMsg& request)
{
    const int deviceId = request.w[10];
    const int channel = request.w[4];
    const int32_t lastClosedToken = request.w[12];
    Tamber_DeviceInfo d;
    if (!CDeviceInfoManager::getInstance()->copyDevice(deviceId, &d))
        return;
    auto closeIf = [&](CPlayWindowInfo* rec, int number) {
        if (!rec)
            return;
        bool match = false;
        rec->update([&](PlayWindowFields& f) {
            if (f.deviceId != deviceId || f.channel != channel)
                return;
            // Opened after the stop was asked: its session is (or will be) open.
            if (f.playState == 1 && f.playHandle > lastClosedToken)
                return;
            match = true;
            f = PlayWindowFields(); // handle and number stay (update keeps them)
        });
        if (!match)
            return;
        router()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED, deviceId, channel, number);
        router()->notifyClient(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED, deviceId, channel, number);
    };
    for (int i = 0; i < CRequestRouter::kPreviewWindows; ++i)
        closeIf(router()->getPreviewWindow(i), i);
    for (int i = 0; i < CRequestRouter::kAuxWindows; ++i)
        closeIf(router()->getAuxWindow(i), i);
}

void CMonitorHandle::onAnswer(const RequestMsg& request, const RequestMsg& answer)
{
    switch (request.w[0]) {
    case 152:
        onStopAnswer(request);
        break;
    case 153:
        onStopChannelAnswer(request);
        break;
    case 154:
        // The device is logged out once its streams are closed, and also when
        // no stream was open (-1): otherwise an online device that shows no
        // video could never be removed.
        if ((answer.w[3] == 0 || answer.w[3] == -1) && request.w[4] != 0) {
            RequestMsg m = message(204, MsgKindNotice);
            m.w[10] = request.w[10];
            post(m);
        }
        break;
    case 168: {
        // p6 carries the outcome: 0 written, -1 failed. A picture that was
        // written is reported by its path (p4); one that was not, by the path
        // it was to have (p5), so that the client can tell why.
        const intptr_t path = reinterpret_cast<intptr_t>(answer.text());
        const bool written = answer.w[3] == 0;
        router()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_SNAPSHOT, answer.w[10], answer.w[4], answer.w[5],
                               written ? path : 0, written ? 0 : path, answer.w[3]);
        break;
    }
    case 157:
    case 158:
        copyManualFlag(request);
        break;
    case 202:
        router()->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_LOGIN_RESULT, request.w[10], 0, answer.w[3]);
        break;
    case 352:
        if (answer.w[3] != 0)
            router()->setTalkingDevice(0);
        break;
    default:
        break;
    }
}

void CMonitorHandle::onOpenResult(const RequestMsg& n)
{
    const int result = n.w[4];
    const int stream = n.w[5];
    const int window = n.w[6];
    const int channel = n.w[7];
    const int deviceId = n.w[13];
    const bool aux = n.w[10] != 0;
    const int32_t token = n.w[9];
    CPlayWindowInfo* rec = aux ? router()->getAuxWindow(window) : router()->getPreviewWindow(window);
    if (!rec)
        return;
    if (result == CMonitorMdl::kOpenWaitsForDevice) {
        // The device's connection is gone: the window waits for it as a
        // window of a lost device does (told once, also when the device's
        // loss reached it first).
        if (!aux && keepForReopening(rec, window, deviceId, token))
            router()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED, deviceId, channel, window);
        if (aux || token == 0)
            router()->notifyClient(TAMBER_CAT_LIVE, TAMBER_LIVE_OPEN_RESULT, deviceId, channel, stream, 0, 0, -1);
        return;
    }
    PlayWindowFields after;
    bool current = true;
    rec->update([&](PlayWindowFields& f) {
        // The result of an open the window no longer waits for (stopped or
        // given another channel since): the stop posted then closes it.
        if (token != 0 && (f.playHandle != token || f.playState != 1)) {
            current = false;
            return;
        }
        if (result != 0) {
            if (f.deviceId == deviceId && f.channel == channel) {
                f = PlayWindowFields(); // handle and number stay (update keeps them)
            }
        } else {
            f.reconnectFlag = 0;
            f.playStatus = 1;
            f.playState = 1;
            f.deviceId = deviceId;
            f.channel = channel;
            if (aux)
                f.openTime = QDateTime::currentSecsSinceEpoch();
        }
        after = f;
    });
    // A window that opens again asks its record plan afresh.
    if (result == 0 && !aux && current)
        if (CRecordSettingCache* c = CRecordSettingCache::instanceIfAny())
            c->resetPlanState(window);
    router()->notifyClient(TAMBER_CAT_LIVE, TAMBER_LIVE_OPEN_RESULT, deviceId, channel, stream, 0, 0, result);
    if (result >= 0 && current)
        router()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, after.deviceId, after.channel, after.index, 0, 0,
                               result);
}

bool CMonitorHandle::keepForReopening(CPlayWindowInfo* rec, int window, int deviceId, int32_t token)
{
    bool hit = false;
    PlayWindowFields f0;
    rec->update([&](PlayWindowFields& f) {
        // A window already waiting for the device was told so.
        if (f.pendingOpen != 1 || f.deviceId != deviceId || f.reconnectFlag != 0
            || (token != 0 && (f.playHandle != token || f.playState != 1)))
            return;
        // Device, channel and stream stay: the window opens again when the
        // device is back.
        f.reconnectFlag = 1;
        hit = true;
        f0 = f;
    });
    if (hit)
        router()->notifyClient(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED_LOST, deviceId, f0.channel, window, 0, 0,
                               f0.streamType);
    return hit;
}

void CMonitorHandle::keepWindowsForReopening(int deviceId)
{
    for (int i = 0; i < CRequestRouter::kPreviewWindows; ++i) {
        CPlayWindowInfo* rec = router()->getPreviewWindow(i);
        if (rec && keepForReopening(rec, i, deviceId, 0))
            router()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED, deviceId, rec->getChannel(), i);
    }
}

void CMonitorHandle::closeWindowsForRelogin(int deviceId)
{
    keepWindowsForReopening(deviceId);
    // The live-view worker closes the device's streams, ending their
    // recordings as for a lost connection, before any later open reaches it.
    releaseDevice(deviceId);
}

void CMonitorHandle::onConnectionLost(const RequestMsg& n)
{
    const int deviceId = n.w[10];
    const int loginHandle = n.w[11];
    CDataCenter* dc = CDataCenter::getInstance();
    Tamber_DeviceInfo d;
    if (dc->getDeviceState(deviceId) == DeviceStateOnline || !CDeviceInfoManager::getInstance()->copyDevice(deviceId, &d) || loginHandle <= 0)
        return;
    keepWindowsForReopening(deviceId);
    router()->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST, deviceId);
    RequestMsg m = message(204, MsgKindNotice);
    m.w[10] = deviceId;
    m.w[11] = loginHandle;
    post(m);
    releaseDevice(deviceId);
}

void CMonitorHandle::onNotice(const RequestMsg& notice)
{
    switch (notice.w[0]) {
    case 1:
        onConnectionLost(notice);
        break;
    case 3:
        onOpenResult(notice);
        break;
    case 10:
        onRecordFile(notice);
        break;
    case 12:
        // The record disks ran out of room and planned recording stopped:
        // the client is told once, for every window.
        router()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STOPPED, -1, -1, -1, 1, TAMBER_RECORD_NO_ROOM);
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------------ recording

QByteArray CMonitorHandle::manualRecordFolder(const char* folder, int* why)
{
    if (folder && *folder)
        return QByteArray(folder);
    const QString path = CDataCenter::getInstance()->recordPath();
    if (!path.isEmpty())
        return path.toLocal8Bit();
    // The record disk that planned recording uses, by the same rule,
    // measured now.
    CRecordSettingCache* c = CRecordSettingCache::getInstance();
    const QStringList disks = c->disks();
    Tamber_RecordSettings settings;
    c->getSettings(&settings);
    const RecordDisks::Choice choice = RecordDisks::chooseDisk(disks, settings.LeaveSpace, c->recordFolder());
    if (choice.chosen < 0) {
        if (why)
            *why = disks.isEmpty() ? TAMBER_RECORD_NO_DISK : TAMBER_RECORD_NO_ROOM;
        return QByteArray();
    }
    return RecordDisks::recordFolderOf(disks.at(choice.chosen)).toLocal8Bit();
}

bool CMonitorHandle::startManualRecord(CPlayWindowInfo* rec, const char* folder)
{
    if (!rec)
        return false;
    const PlayWindowFields f = rec->snapshot();
    int why = TAMBER_RECORD_NO_DISK;
    const QByteArray root = manualRecordFolder(folder, &why);
    // A window that shows nothing is asked as ever: the worker refuses it.
    if (root.isEmpty() && f.playStatus == 1) {
        // Nowhere to record: the window learns why.
        router()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STOPPED, f.deviceId, f.channel, f.index, 1, why);
        return false;
    }
    RequestMsg m = channelRequest(157, f);
    m.w[12] = f.playHandle;
    m.w[142] = f.index;
    m.setText(root.constData());
    // The window records by hand from now on; the answer corrects the flag
    // when the start fails, so that a stop asked meanwhile is not lost.
    rec->setManualRecord(1);
    post(m);
    return true;
}

void CMonitorHandle::stopManualRecord(CPlayWindowInfo* rec)
{
    if (!rec)
        return;
    const PlayWindowFields f = rec->snapshot();
    RequestMsg m = channelRequest(158, f);
    m.w[12] = f.playHandle;
    m.w[142] = f.index;
    post(m);
}

bool CMonitorHandle::startRecordToFile(int window, const QByteArray& folder)
{
    PlayWindowFields f;
    if (folder.isEmpty() || !runningWindow(window, &f))
        return false;
    RequestMsg m = channelRequest(159, f);
    m.w[5] = window;
    m.setText(folder.constData());
    post(m);
    return true;
}

bool CMonitorHandle::stopRecordToFile(int window)
{
    PlayWindowFields f;
    if (!runningWindow(window, &f))
        return false;
    RequestMsg m = channelRequest(160, f);
    post(m);
    return true;
}

void CMonitorHandle::stopAllRecording(int reason)
{
    RequestMsg m = message(161, MsgKindRequest);
    m.w[4] = reason;
    post(m);
}

void CMonitorHandle::startAlarmRecord(int a, int b, int c, int d, int e)
{
    RequestMsg m = message(162, MsgKindRequest);
    m.w[10] = a;
    m.w[4] = b;
    m.w[5] = c;
    m.w[11] = d;
    m.w[12] = e;
    post(m);
}

int CMonitorHandle::sendPtzCommand(int window, int code, int speed, int value)
{
    PlayWindowFields f;
    if (!runningWindow(window, &f))
        return TAMBER_OK;
    // Said at once, without a request, when the device's maker has no way to
    // carry the command.
    Tamber_DeviceInfo d;
    if (CDeviceInfoManager::getInstance()->copyDevice(f.deviceId, &d)) {
        const ISocketInterFace* c = ISocketInterFace::createConnector(d.DeviceType, d.Vendor);
        if (!c || !c->carriesPtzCommand(code))
            return TAMBER_ERR_NOT_SUPPORTED;
    }
    RequestMsg m = channelRequest(0, f);
    m.w[5] = code;
    if (code >= 0 && code <= 7) {
        m.w[0] = 260;
        m.w[6] = speed;
        m.w[12] = value;
    } else if (code >= 8 && code <= 13) {
        m.w[0] = 261;
        m.w[6] = speed;
        m.w[12] = value;
    } else if (code >= 17 && code <= 19) {
        m.w[0] = 253 + (code - 17);
        m.w[11] = value;
    } else if (code == 26 || code == 27) {
        m.w[0] = code == 26 ? 257 : 258;
        m.w[6] = value & 0xff;
        m.w[7] = (value >> 8) & 0xff;
        m.w[11] = value >> 16;
    } else if (code == 28 || code == 29) {
        m.w[0] = 262;
        m.w[6] = value;
    } else if (code == 30) {
        m.w[0] = 259;
        m.w[6] = value & 0xff;
    } else {
        return TAMBER_OK;
    }
    post(m);
    return TAMBER_OK;
}

void CMonitorHandle::copyManualFlag(const RequestMsg& request)
{
    CPlayWindowInfo* rec = router()->getPreviewWindow(request.w[142]);
    if (!rec)
        return;
    const bool on = CDataCenter::getInstance()->isManualRecording(channelKey(request.w[10], request.w[4]));
    // Only a window that still holds the open the start or stop was asked
    // for takes the answer. One closed or opened anew meanwhile (a stop, a
    // lost connection, its reopening) records nothing from that request: a
    // late "recording" would make it refuse every later start.
    rec->update([&](PlayWindowFields& f) {
        if (f.playHandle == request.w[12] && f.deviceId == request.w[10] && f.channel == request.w[4])
            f.manualRecord = on ? 1 : 0;
    });
}

void CMonitorHandle::onRecordFile(const RequestMsg& n)
{
    const int channel = n.w[4];
    const int state = n.w[5];
    const int window = n.w[6];
    const int deviceId = n.w[10];
    // Only a manual file's report tells whether the channel still records
    // manually; a planned file closing leaves the manual flag as it is.
    if (n.w[kRecordFileManualWord] == 1) {
        const QByteArray key = channelKey(deviceId, channel);
        const bool recording = state != 0 && state != 2;
        CDataCenter::getInstance()->setManualRecording(key, recording);
        for (int i = 0; i < CRequestRouter::kPreviewWindows; ++i) {
            CPlayWindowInfo* rec = router()->getPreviewWindow(i);
            if (!rec)
                continue;
            const PlayWindowFields f = rec->snapshot();
            if (f.playState == 1 && f.deviceId == deviceId && f.channel == channel) {
                rec->setManualRecord(recording ? 1 : 0);
                break;
            }
        }
    }
    // A file that the worker closed and indexed itself (another user's login
    // closes every recording before the index changes hands) is done.
    if (n.w[kRecordFileIndexedWord] == 1)
        return;
    const QString folder = QString::fromUtf8(n.textAt(RequestMsg::kSecondTextWord));
    const QString name = QString::fromUtf8(n.text());
    if (name.isEmpty())
        return;
    CStorageManager::getInstance()->enterClosedRecording(
        closedRecording(deviceId, channel, window, n.w[7], n.w[11], n.w[12], folder, name, n.w[kRecordFileVendorWord]));
}

LocalRecordInfo CMonitorHandle::closedRecording(int deviceId, int channel, int window, int type, int32_t start,
                                                int32_t end, const QString& folder, const QString& name, int vendor)
{
    LocalRecordInfo r;
    r.DevID = deviceId;
    r.Type = type;
    r.Channel = channel;
    r.Wnd = window;
    r.StartTime = static_cast<uint32_t>(start);
    r.EndTime = static_cast<uint32_t>(end);
    r.FilePath = QString("%1/%2/%3").arg(folder).arg(window + 1).arg(name).toUtf8();
    r.Provider = vendor;
    return r;
}

// ------------------------------------------------------------------ tours

namespace {
// The moment after which the next project shows; kept for the life of the
// process, across stops and starts of the tour.
std::atomic<int64_t> g_nextSwitch{0};
std::atomic<bool> g_nextSwitchSet{false};
std::atomic<CMonitorProcess::Clock> g_tourClock{nullptr};

// The file that OSTREL_TOUR_CLOCK names at the first look (read once), else
// empty.
const QString& tourClockFile()
{
    static const QString file = QString::fromLocal8Bit(qgetenv("OSTREL_TOUR_CLOCK"));
    return file;
}

int64_t tourNow()
{
    const CMonitorProcess::Clock clock = g_tourClock.load();
    if (clock)
        return clock();
    // A test that runs the library from outside drives the clock through a
    // file: its whole seconds are the time while it holds a number.
    if (!tourClockFile().isEmpty()) {
        QFile file(tourClockFile());
        bool ok = false;
        const qint64 seconds = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong(&ok) : 0;
        if (ok)
            return seconds;
    }
    return QDateTime::currentSecsSinceEpoch();
}
} // namespace

void CMonitorProcess::setClock(Clock clock) { g_tourClock.store(clock); }

bool CMonitorProcess::showsAlready(int window, int deviceId, int channel, int stream)
{
    CPlayWindowInfo* rec = router()->getPreviewWindow(window);
    if (!rec)
        return false;
    const PlayWindowFields f = rec->snapshot();
    return f.playState == 1 && f.reconnectFlag == 0 && f.deviceId == deviceId && f.channel == channel
           && f.streamType == stream;
}

CMonitorHandle::~CMonitorHandle()
{
    m_tour.runFlag.store(false);
    m_tour.wait();
}

bool CMonitorHandle::startTour(int firstWindow)
{
    stopTour();
    // The tour's time is counted from the first start of the process on,
    // taken here rather than at the tour thread's first step, however late
    // that thread runs.
    if (!g_nextSwitchSet.exchange(true))
        g_nextSwitch.store(tourNow());
    m_tour.firstWindow.store(firstWindow);
    m_tour.runFlag.store(true);
    m_tour.start(QThread::InheritPriority);
    router()->setTouring(1);
    return true;
}

bool CMonitorHandle::stopTour()
{
    m_tour.runFlag.store(false);
    m_tour.wait();
    m_tour.firstWindow.store(0);
    stopAllPreview();
    router()->setTouring(0);
    return true;
}

int CMonitorHandle::isTouring() const { return router()->touring(); }

void CMonitorProcess::step()
{
    // Short slices, so that a stop is seen at once.
    for (int i = 0; i < kStepMs / 10 && runFlag.load(); ++i)
        QThread::msleep(10);
}

void CMonitorProcess::run()
{
    while (runFlag.load()) {
        advance();
        step();
    }
}

void CMonitorProcess::advance()
{
    CTourInfoManager* store = CTourInfoManager::getInstance();
    Tamber_ProjectInfo project;
    const Tamber_ProjectInfo* p = store->getFirstProject();
    if (!p)
        return;
    project = *p;
    CMonitorHandle* handle = CMonitorHandle::getInstance();
    const int first = firstWindow.load();
    for (;;) {
        if (!runFlag.load())
            return;
        const int64_t now = tourNow();
        if (now <= g_nextSwitch.load()) {
            step();
            continue;
        }
        const Tamber_TourProjectLayout& t = project.Tour;
        for (int i = 0; i < kTourWindows; ++i)
            if (t.Windows[i].isValid == 0)
                handle->stopPreviewByWnd(first + i, 0);
        router()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_TOUR_SWITCHED, 0, 0, t.WindowMode);
        for (int i = 0; i < kTourWindows; ++i) {
            const Tamber_ProjectWindow& w = t.Windows[i];
            // A window that shows the project's channel and stream already
            // keeps it, and its recordings go on in their files.
            if (w.isValid != 0 && !showsAlready(first + i, w.DeviceID, w.Channel, w.Stream))
                handle->startPreview(w.DeviceID, w.Channel, first + i, w.Stream, 1, 1, 1);
        }
        g_nextSwitch.store(now + t.StayTime);
        p = store->getNextProject();
        if (!p)
            return;
        project = *p;
        step();
    }
}
