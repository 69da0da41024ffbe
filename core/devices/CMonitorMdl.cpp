#include "CMonitorMdl.h"

#include "CLoginDeviceMdl.h"
#include "CRealPlaySession.h"

#include "bus/CLogicMdl.h"
#include "bus/CMonitorHandle.h"
#include "bus/CRequestRouter.h"
#include "bus/DebugLog.h"
#include "decode/CDecodeChannelPool.h"
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"
#include "store/CRecordSettingCache.h"
#include "store/CStorageManager.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <set>
#include <vector>

namespace {

constexpr int kSnapshotWaitMs = 2000;
constexpr int kSnapshotPollMs = 20;
// After the first picture, a little longer so that the snapshot is not the
// very first decoded frame.
constexpr int kSnapshotSettleMs = 80;
constexpr int kCloseRefused = -100;
constexpr int kRotationPeriodMs = 1000;
constexpr int kNoDiskWaitMs = 1000;

std::atomic<int> g_closedChannels{0};
std::atomic<int> g_streamSilenceMs{CMonitorMdl::kStreamSilenceMs};

bool deviceExists(int id)
{
    Tamber_DeviceInfo d;
    return CDeviceInfoManager::getInstance()->copyDevice(id, &d);
}

CRequestRouter* router() { return CRequestRouter::getInstance(); }

} // namespace

CMonitorMdl::CMonitorMdl(CProcessBase* parent) : CWorkerModule(parent) {}

CMonitorMdl::~CMonitorMdl()
{
    stopRotationThread();
    // Every recording is closed and indexed before its session goes: the
    // library is stopping and nothing will carry a report any more. Files
    // closed earlier whose reports the stopped dispatcher left unread are
    // still noted as open: they are whole now, and entered too.
    closeAllRecordings(false);
    if (CStorageManager* index = CStorageManager::instanceIfAny())
        index->recoverOpenRecordings();
    // Sessions close their streams as they go.
    std::map<QByteArray, std::unique_ptr<CRealPlaySession>> all;
    {
        QMutexLocker l(&m_tableLock);
        all.swap(m_sessions);
    }
    all.clear();
}

QByteArray CMonitorMdl::sessionKey(int deviceId, int channel)
{
    return QByteArray::number(deviceId) + ':' + QByteArray::number(channel);
}

size_t CMonitorMdl::sessionCount() const
{
    QMutexLocker l(&m_tableLock);
    return m_sessions.size();
}

int64_t CMonitorMdl::streamBlocks(int deviceId, int channel) const
{
    QMutexLocker l(&m_tableLock);
    const auto it = m_sessions.find(sessionKey(deviceId, channel));
    return it == m_sessions.end() ? -1 : static_cast<int64_t>(it->second->blocksDelivered());
}

CRealPlaySession* CMonitorMdl::find(const QByteArray& key) const
{
    QMutexLocker l(&m_tableLock);
    auto it = m_sessions.find(key);
    return it == m_sessions.end() ? nullptr : it->second.get();
}

CRealPlaySession* CMonitorMdl::findOrCreate(const QByteArray& key, int deviceId, int channel, int window,
                                            bool* created)
{
    QMutexLocker l(&m_tableLock);
    auto it = m_sessions.find(key);
    if (created)
        *created = it == m_sessions.end();
    if (it != m_sessions.end())
        return it->second.get();
    auto* s = new CRealPlaySession(deviceId, channel, window);
    m_sessions.emplace(key, std::unique_ptr<CRealPlaySession>(s));
    return s;
}

std::vector<QByteArray> CMonitorMdl::streamingSessionsOf(int deviceId) const
{
    std::vector<QByteArray> keys;
    QMutexLocker l(&m_tableLock);
    for (const auto& kv : m_sessions)
        if (kv.second->deviceId() == deviceId && kv.second->hasStream())
            keys.push_back(kv.first);
    return keys;
}

void CMonitorMdl::remove(const QByteArray& key)
{
    std::unique_ptr<CRealPlaySession> gone;
    {
        QMutexLocker l(&m_tableLock);
        auto it = m_sessions.find(key);
        if (it == m_sessions.end())
            return;
        gone = std::move(it->second);
        m_sessions.erase(it);
    }
    // Whatever closed the session ended its recordings.
    logRecordingEnded(gone.get(), true);
    logRecordingEnded(gone.get(), false);
}

int CMonitorMdl::isRecording(int deviceId, int channel) const
{
    QMutexLocker l(&m_tableLock);
    auto it = m_sessions.find(sessionKey(deviceId, channel));
    if (it == m_sessions.end())
        return 0;
    return (it->second->IsPlanRecording() ? kRecordingByPlan : 0) | (it->second->isManualRecording() ? kRecordingByHand : 0);
}

void CMonitorMdl::postNotice(ModuleMsg& n)
{
    n.w[1] = MsgKindNotice;
    n.source = ModuleMonitor;
    n.destination = ModuleApplication;
    postRequest(n);
}

void CMonitorMdl::answer(const ModuleMsg& request, int result)
{
    ModuleMsg a = makeAnswer(request, result);
    postRequest(a);
}

void CMonitorMdl::postOpenResult(int deviceId, int channel, int window, int stream, int result, int32_t token)
{
    ModuleMsg n;
    n.w[0] = 3;
    n.w[9] = token;
    n.w[4] = result;
    n.w[5] = stream;
    n.w[6] = window;
    n.w[7] = channel;
    n.w[10] = 0;
    n.w[13] = deviceId;
    postNotice(n);
}

void CMonitorMdl::requestLogin(const ModuleMsg& msg)
{
    ModuleMsg r(msg);
    r.w[0] = 202;
    r.w[1] = MsgKindRequest;
    r.w[142] = saveContext(msg);
    r.source = ModuleMonitor;
    r.destination = ModuleLoginDevice;
    postRequest(r);
}

void CMonitorMdl::postRecordFileNotice(CRealPlaySession* s, bool manual, int state)
{
    ModuleMsg n = recordFileNotice(s, manual, state);
    postNotice(n);
}

ModuleMsg CMonitorMdl::recordFileNotice(CRealPlaySession* s, bool manual, int state)
{
    ModuleMsg n;
    n.w[0] = 10;
    n.w[4] = s->channel();
    n.w[5] = state;
    n.w[6] = s->recordWindow();
    n.w[7] = manual ? TAMBER_LOCAL_RECORD_MANUAL : TAMBER_LOCAL_RECORD_PLAN;
    n.w[CMonitorHandle::kRecordFileManualWord] = manual ? 1 : 0;
    n.w[CMonitorHandle::kRecordFileVendorWord] = s->recordVendor();
    n.w[10] = s->deviceId();
    n.w[11] = static_cast<int32_t>(manual ? s->manualStart() : s->planStart());
    n.w[12] = static_cast<int32_t>(manual ? s->manualEnd() : s->planEnd());
    n.setText(manual ? s->manualFileName().constData() : s->planFileName().constData());
    n.setText(manual ? s->manualRoot().constData() : s->planRoot().constData(), RequestMsg::kSecondTextWord);
    return n;
}

void CMonitorMdl::stopRecordings(CRealPlaySession* s, bool manual, int reason)
{
    if (manual && s->isManualRecording()) {
        s->StopManualRecord();
        notifyManualRecording(s, false, reason);
        postRecordFileNotice(s, true);
        logRecordingEnded(s, true);
    }
    if (s->IsPlanRecording()) {
        s->StopPlanRecord();
        postRecordFileNotice(s, false);
    }
    logRecordingEnded(s, false);
}

void CMonitorMdl::logRecordingStarted(CRealPlaySession* s, bool manual)
{
    if (m_recordingClosed || s->recordingLogged(manual))
        return;
    s->setRecordingLogged(manual, true);
    router()->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_STARTED, s->deviceId(), s->channel(),
                           s->recordWindow(), manual ? TAMBER_LOCAL_RECORD_MANUAL : TAMBER_LOCAL_RECORD_PLAN);
}

void CMonitorMdl::logRecordingEnded(CRealPlaySession* s, bool manual, int why)
{
    if (!s->recordingLogged(manual))
        return;
    s->setRecordingLogged(manual, false);
    router()->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_STOPPED, s->deviceId(), s->channel(), -1,
                           manual ? TAMBER_LOCAL_RECORD_MANUAL : TAMBER_LOCAL_RECORD_PLAN, why);
}

void CMonitorMdl::endWaitingPlanRecording(CRealPlaySession* s)
{
    if (!s->IsPlanRecording())
        logRecordingEnded(s, false);
}

void CMonitorMdl::closeOthersIn(int window, const QByteArray& keep)
{
    std::vector<std::pair<QByteArray, CRealPlaySession*>> there;
    {
        QMutexLocker l(&m_tableLock);
        for (const auto& kv : m_sessions)
            if (kv.first != keep && kv.second->currentWindow() == window)
                there.emplace_back(kv.first, kv.second.get());
    }
    // Sessions leave the table only under the work lock, which is held here.
    for (const auto& [key, s] : there) {
        const int deviceId = s->deviceId();
        const int channel = s->channel();
        const bool streamed = s->hasStream();
        stopRecordings(s, true, TAMBER_RECORD_WINDOW_CHANGED);
        s->CloseVideo();
        remove(key);
        CDataCenter::getInstance()->setChannelPlayState(key, 0, 0);
        if (streamed)
            router()->notifyClient(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED, deviceId, channel, window);
    }
}

void CMonitorMdl::reportWindowLeft(int window, int deviceId, int channel, int32_t token)
{
    if (window < 0 || window >= CRequestRouter::kPreviewWindows)
        return;
    CPlayWindowInfo* rec = router()->getPreviewWindow(window);
    if (!rec)
        return;
    bool named = false;
    rec->update([&](PlayWindowFields& f) {
        if (f.deviceId != deviceId || f.channel != channel || f.playState == 0 || f.playHandle != token)
            return;
        named = true;
        f = PlayWindowFields(); // handle and number stay (update keeps them)
    });
    if (named)
        router()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED, deviceId, channel, window);
}

void CMonitorMdl::notifyManualRecording(CRealPlaySession* s, bool on, int reason)
{
    router()->notifyClient(TAMBER_CAT_WINDOW, on ? TAMBER_WND_RECORD_STATE : TAMBER_WND_RECORD_STOPPED, s->deviceId(),
                           s->channel(), s->recordWindow(), 1, on ? 0 : reason);
}

void CMonitorMdl::indexClosedFile(CRealPlaySession* s, bool manual, bool post)
{
    ModuleMsg n = recordFileNotice(s, manual, 0);
    CStorageManager::getInstance()->enterClosedRecording(CMonitorHandle::closedRecording(
        s->deviceId(), s->channel(), s->recordWindow(), n.w[7], n.w[11], n.w[12], QString::fromUtf8(n.textAt(RequestMsg::kSecondTextWord)),
        QString::fromUtf8(n.text()), s->recordVendor()));
    if (!post)
        return;
    // The application side still learns that the file closed (window flags,
    // the manual-recording state); the index has it already.
    n.w[CMonitorHandle::kRecordFileIndexedWord] = 1;
    postNotice(n);
}

int CMonitorMdl::closeAllRecordings(bool post, bool final)
{
    QMutexLocker work(&m_workLock);
    // The end of each recording is told while the client still listens (a
    // stopping library has not let its callback go yet).
    const bool tell = post || final;
    std::vector<CRealPlaySession*> all;
    {
        QMutexLocker l(&m_tableLock);
        for (const auto& kv : m_sessions)
            all.push_back(kv.second.get());
    }
    // Sessions leave the table only under the work lock, which is held here.
    int closed = 0;
    for (CRealPlaySession* s : all) {
        if (s->isManualRecording()) {
            s->StopManualRecord();
            CDataCenter::getInstance()->setManualRecording(sessionKey(s->deviceId(), s->channel()), false);
            if (post)
                notifyManualRecording(s, false);
            indexClosedFile(s, true, post);
            ++closed;
        }
        if (s->IsPlanRecording() && s->StopPlanRecord()) {
            indexClosedFile(s, false, post);
            ++closed;
        }
        if (tell) {
            logRecordingEnded(s, true);
            logRecordingEnded(s, false);
        }
    }
    if (final)
        m_recordingClosed = true;
    return closed;
}

int CMonitorMdl::HandleRequest(ModuleMsg& msg)
{
    QMutexLocker l(&m_workLock);
    return dispatchRequest(msg);
}

int CMonitorMdl::HandleNotice(ModuleMsg& msg)
{
    QMutexLocker l(&m_workLock);
    return dispatchNotice(msg);
}

int CMonitorMdl::dispatchRequest(ModuleMsg& msg)
{
    switch (msg.w[0]) {
    case 152:
        return HandleStopVideo(msg, true);
    case 153:
        return HandleStopVideo(msg, false);
    case 154:
        return HandleCloseDevice(msg);
    case 157:
        return HandleStartManualRecord(msg);
    case 158:
        return HandleStopManualRecord(msg);
    case 159:
        return HandleStartRecordToFile(msg);
    case 160:
        return HandleStopRecordToFile(msg);
    case 161:
        return HandleStopAllRecord(msg);
    case 168:
        return HandleCapture(msg, false);
    default:
        // Alarm recording (162) and the numbers nothing handles.
        return -1;
    }
}

int CMonitorMdl::dispatchNotice(ModuleMsg& msg)
{
    switch (msg.w[0]) {
    case 166:
        HandleOpenVideo(msg, false);
        break;
    case 169:
        HandleSound(msg, true);
        break;
    case 170:
        HandleSound(msg, false);
        break;
    case 171:
        HandleSetColor(msg);
        break;
    case 172:
        HandleSetVolume(msg);
        break;
    case 173:
        HandleGetVolume(msg);
        break;
    case 175:
        HandleDisplayRegion(msg);
        break;
    case 176:
        HandleRenderStatus(msg);
        break;
    case 177:
        HandleDeviceDisconnect(msg);
        break;
    default:
        break;
    }
    return 0;
}

int CMonitorMdl::HandleAnswer(ModuleMsg& answer, ModuleMsg& request)
{
    QMutexLocker l(&m_workLock);
    if (request.w[0] == 202) {
        HandleLoginAnswer(answer, request);
        return 0;
    }
    return -1;
}

void CMonitorMdl::HandleOpenVideo(ModuleMsg& msg, bool replay)
{
    debugLine("CMonitorMdl::HandleOpenVideo()");
    const int channel = msg.w[4];
    const int stream = msg.w[5];
    const bool tour = msg.w[7] != 0;
    const intptr_t nativeWindow = msg.ptr(8);
    const int deviceId = msg.w[10];
    const bool snapshot = msg.w[11] != 0;
    const int window = msg.w[12];
    const int32_t token = msg.w[9];
    const QByteArray path(msg.text());

    if (!deviceExists(deviceId)) {
        postOpenResult(deviceId, channel, window, stream, -1, token);
        return;
    }
    const int state = CDataCenter::getInstance()->getDeviceState(deviceId);
    if (state != DeviceStateOnline) {
        // A device that was never logged in is logged in first and the open
        // follows the login answer. A device whose connection is gone (being
        // logged in, lost, or refused) cannot stream now: the window waits
        // for it, as the windows of a lost device do, and is never left
        // being opened.
        if (state == DeviceStateNone && !replay) {
            requestLogin(msg);
            return;
        }
        hurryLogin(deviceId);
        postOpenResult(deviceId, channel, window, stream, kOpenWaitsForDevice, token);
        return;
    }

    const QByteArray key = sessionKey(deviceId, channel);
    CRealPlaySession* s = findOrCreate(key, deviceId, channel, window, nullptr);
    if (s->hasStream() && s->GetStreamType() == stream && s->currentWindow() == window) {
        // The channel already plays there: only the native window may change.
        s->SetWindowHandle(nativeWindow);
        s->setWindowToken(token);
        if (snapshot && !path.isEmpty())
            s->CapturePicture(path.constData());
        postOpenResult(deviceId, channel, window, stream, 0, token);
        return;
    }
    // A window shows one channel: whatever another session still shows in
    // it ends here, its recordings closed whole, before this one draws there.
    closeOthersIn(window, key);
    if (s->hasStream() && (s->currentWindow() != window || s->GetStreamType() != stream)) {
        // The channel moves to another window, or shows another stream: its
        // recordings are closed in the decoding channel they write through (a
        // recording holds the window and the pictures that made it), and a
        // window it leaves shows nothing any more.
        const int left = s->currentWindow();
        stopRecordings(s, true, TAMBER_RECORD_WINDOW_CHANGED);
        CDataCenter::getInstance()->setManualRecording(key, false);
        if (left != window)
            reportWindowLeft(left, deviceId, channel, s->windowToken());
    }
    s->setWindowToken(token);
    // The files of the window's recordings go to its own folder.
    s->SetRecordWindow(window);
    s->SetStreamType(stream);
    s->SetTourFlag(tour);
    debugLine("pRealsession->OpenVideo()");
    const bool opened = s->OpenVideo(nativeWindow, window);
    if (opened) {
        if (snapshot && !path.isEmpty())
            s->CapturePicture(path.constData());
        CDataCenter::getInstance()->setChannelPlayState(key, 1, stream);
        // The stream is watched from now on.
        startRotationThread();
    }
    // A stream refused because the device's login is gone is the device's
    // lost connection: the device is logged in again and the window opens
    // when it is back.
    const bool lost = !opened && reportLostLogin(deviceId);
    postOpenResult(deviceId, channel, window, stream, opened ? 0 : lost ? kOpenWaitsForDevice : -1, token);
}

CLoginDeviceMdl* CMonitorMdl::loginModule() const
{
    auto* logic = dynamic_cast<CLogicMdl*>(parentModule());
    return logic ? logic->loginDeviceMdl() : nullptr;
}

bool CMonitorMdl::reportLostLogin(int deviceId)
{
    CLoginDeviceMdl* login = loginModule();
    if (!login || !login->reportIfLoginLost(deviceId))
        return false;
    warningLine(QString("device %1: a live stream was refused on a login that is gone; its connection is taken as "
                        "lost")
                    .arg(deviceId));
    return true;
}

void CMonitorMdl::hurryLogin(int deviceId)
{
    CLoginDeviceMdl* login = loginModule();
    if (login && login->listOf(deviceId) == CLoginDeviceMdl::kRetryList)
        login->addLoginDevice(deviceId);
}

void CMonitorMdl::HandleLoginAnswer(ModuleMsg& answerMsg, ModuleMsg& request)
{
    ModuleMsg ctx;
    if (takeContext(request.w[142], ctx) != 0)
        return;
    (void)answerMsg;
    // The waiting message runs again once; if the device is still not online
    // it is answered with a failure instead of asking for a login again.
    switch (ctx.w[0]) {
    case 166:
        HandleOpenVideo(ctx, true);
        break;
    case 168:
        HandleCapture(ctx, true);
        break;
    default:
        break;
    }
}

int CMonitorMdl::HandleCapture(ModuleMsg& msg, bool replay)
{
    const int deviceId = msg.w[10];
    const int channel = msg.w[4];
    const QByteArray path(msg.text());
    if (CDataCenter::getInstance()->getDeviceState(deviceId) != DeviceStateOnline) {
        if (!replay && deviceExists(deviceId)) {
            requestLogin(msg);
            return 0;
        }
        answer(msg, -1);
        return 0;
    }
    const QByteArray key = sessionKey(deviceId, channel);
    bool created = false;
    CRealPlaySession* s = findOrCreate(key, deviceId, channel, CRealPlaySession::kSnapshotWindow, &created);
    bool openedHere = false;
    if (!s->hasStream()) {
        openedHere = s->OpenVideo(0, CRealPlaySession::kSnapshotWindow);
        // Wait (bounded) until the hidden channel has a picture.
        if (openedHere)
            waitForPicture(CRealPlaySession::kSnapshotWindow, true);
        else
            reportLostLogin(deviceId);
    } else {
        // A window that has only just been given the channel (a tour's
        // switch) shows its first picture shortly: the snapshot is that
        // channel's picture, never an earlier one's.
        waitForPicture(s->currentWindow(), false);
    }
    const int result = s->CapturePicture(path.constData()) ? 0 : -1;
    if (openedHere)
        s->CloseVideo();
    if (openedHere || (created && !s->hasStream()))
        remove(key);
    answer(msg, result);
    return 0;
}

void CMonitorMdl::waitForPicture(int window, bool settle)
{
    CDecodeChannel* ch = CDecodeChannelPool::getInstance()->getChannel(window);
    if (!ch)
        return;
    int w = 0, h = 0;
    if (ch->GetVideoSize(0, &w, &h))
        return;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kSnapshotWaitMs && !isStopping() && !ch->GetVideoSize(0, &w, &h))
        QThread::msleep(kSnapshotPollMs);
    if (settle && ch->GetVideoSize(0, &w, &h))
        QThread::msleep(kSnapshotSettleMs);
}

int CMonitorMdl::HandleStopVideo(ModuleMsg& msg, bool byWindow)
{
    const int deviceId = msg.w[10];
    const int channel = msg.w[4];
    const QByteArray key = sessionKey(deviceId, channel);
    CRealPlaySession* s = find(key);
    if (!s)
        return -1;
    if (byWindow && s->currentWindow() != msg.w[5]) {
        // The channel left this window for another one since the stop was
        // asked: it goes on there, and this window shows nothing already.
        answer(msg, 0);
        return 0;
    }
    // A device that has left the data store (another user's login) still has
    // its stream stopped and its session removed; only the answer says -1.
    const bool known = deviceExists(deviceId);
    // A stop of a window that lost its device's connection (word 7) ends the
    // recording by hand for that reason: the window may take it up again.
    // Any other stop ends every recording of the channel with its stream,
    // whole and indexed: a stop by window (the person's, a view's, a tour's)
    // closes the recording by hand too, which nothing could feed any more.
    const bool lost = (byWindow && msg.w[7] != 0)
                      || CDataCenter::getInstance()->getDeviceState(deviceId) != DeviceStateOnline;
    stopRecordings(s, true, lost ? TAMBER_RECORD_CONNECTION_LOST : TAMBER_RECORD_WINDOW_CHANGED);
    s->CloseVideo();
    remove(key);
    CDataCenter::getInstance()->setChannelPlayState(key, 0, 0);
    if (!known)
        return -1;
    answer(msg, 0);
    return 0;
}

int CMonitorMdl::HandleCloseDevice(ModuleMsg& msg)
{
    const int deviceId = msg.w[10];
    const std::vector<QByteArray> keys = streamingSessionsOf(deviceId);
    if (keys.empty())
        return -1;
    int r = 0;
    for (const QByteArray& key : keys) {
        CRealPlaySession* s = find(key);
        if (!s)
            continue;
        stopRecordings(s, true);
        debugLine(QString("close channel %1").arg(++g_closedChannels));
        r = s->CloseVideo();
        const int channel = s->channel();
        const int window = s->recordWindow();
        remove(key);
        CDataCenter::getInstance()->setChannelPlayState(key, 0, 0);
        router()->notifyClient(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED, deviceId, channel, window);
        router()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED, deviceId, channel, window);
    }
    answer(msg, r == kCloseRefused ? kCloseRefused : 0);
    return 0;
}

void CMonitorMdl::HandleDeviceDisconnect(ModuleMsg& msg)
{
    const int deviceId = msg.w[10];
    const std::vector<QByteArray> keys = streamingSessionsOf(deviceId);
    for (const QByteArray& key : keys) {
        CRealPlaySession* s = find(key);
        if (!s)
            continue;
        stopRecordings(s, true, TAMBER_RECORD_CONNECTION_LOST);
        s->CloseVideo();
        remove(key);
        // The channel no longer plays: a later stop of its window reports the
        // close, and the reopen sets the state again.
        CDataCenter::getInstance()->setChannelPlayState(key, 0, 0);
    }
}

void CMonitorMdl::HandleSound(ModuleMsg& msg, bool on)
{
    CRealPlaySession* s = find(sessionKey(msg.w[10], msg.w[4]));
    if (!s)
        return;
    if (on)
        s->OpenSound();
    else
        s->CloseSound();
    ModuleMsg n;
    n.w[0] = 26;
    n.w[4] = msg.w[4];
    n.w[5] = on ? 1 : 0;
    n.w[6] = -1;
    n.w[10] = msg.w[10];
    postNotice(n);
}

void CMonitorMdl::HandleSetColor(ModuleMsg& msg)
{
    CRealPlaySession* s = find(sessionKey(msg.w[10], msg.w[4]));
    if (!s)
        return;
    s->SetColor(msg.w[5], msg.w[6], msg.w[142], msg.w[2]);
    ModuleMsg n;
    n.w[0] = 27;
    n.w[4] = msg.w[4];
    n.w[5] = -1;
    n.w[10] = msg.w[10];
    postNotice(n);
}

void CMonitorMdl::HandleSetVolume(ModuleMsg& msg)
{
    if (CRealPlaySession* s = find(sessionKey(msg.w[10], msg.w[4])))
        s->SetVolume(msg.w[5]);
}

void CMonitorMdl::HandleGetVolume(ModuleMsg& msg)
{
    int level = 0;
    if (CRealPlaySession* s = find(sessionKey(msg.w[10], msg.w[4])))
        s->GetVolume(&level);
    ModuleMsg n;
    n.w[0] = 13;
    n.w[4] = msg.w[4];
    n.w[5] = level;
    n.w[10] = msg.w[10];
    postNotice(n);
}

void CMonitorMdl::HandleDisplayRegion(ModuleMsg& msg)
{
    if (CRealPlaySession* s = find(sessionKey(msg.w[10], msg.w[4])))
        s->SetDisplayRegion(msg.w[14], msg.w[15], msg.w[78], msg.w[79], msg.w[7] != 0);
}

void CMonitorMdl::HandleRenderStatus(ModuleMsg& msg)
{
    const int first = std::max(msg.w[4], 0);
    const int64_t last = msg.w[5] == -1 ? int64_t(msg.w[4]) + 1 : int64_t(msg.w[5]);
    const int end = int(std::min<int64_t>(last, CDecodeChannelPool::kMaxChannels));
    const bool render = msg.w[6] != 0;
    for (int w = first; w < end; ++w) {
        if (w >= CRequestRouter::kPreviewWindows) {
            // A playback window: its player goes on decoding (positions,
            // ends, downloads) and draws only while rendering is on; the
            // setting stays with the window's player for the files after.
            if (CDecodeChannel* ch = CDecodeChannelPool::getInstance()->getChannel(w))
                ch->SetRenderStatus(render);
            continue;
        }
        QMutexLocker l(&m_tableLock);
        for (const auto& kv : m_sessions)
            if (kv.second->currentWindow() == w)
                kv.second->SetRenderStatus(render);
    }
}

// ------------------------------------------------------------------ recording

int CMonitorMdl::HandleStartManualRecord(ModuleMsg& msg)
{
    const QByteArray key = sessionKey(msg.w[10], msg.w[4]);
    CRealPlaySession* s = find(key);
    if (!s) {
        // The window shows nothing (yet): it learns that nothing records.
        router()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_STOPPED, msg.w[10], msg.w[4], msg.w[142], 1,
                               TAMBER_RECORD_ASKED);
        return -1;
    }
    if (s->isManualRecording())
        return -1;
    const QByteArray root(msg.text());
    const bool ok = !m_recordingClosed && !root.isEmpty() && s->StartManualRecord(0, root);
    CDataCenter::getInstance()->setManualRecording(key, ok);
    if (!ok) {
        // The window asked for it: it learns that nothing records.
        notifyManualRecording(s, false, root.isEmpty() ? TAMBER_RECORD_NO_DISK : TAMBER_RECORD_NOT_WRITTEN);
        return -1;
    }
    notifyManualRecording(s, true);
    logRecordingStarted(s, true);
    startRotationThread();
    answer(msg, 0);
    return 0;
}

int CMonitorMdl::HandleStopManualRecord(ModuleMsg& msg)
{
    CRealPlaySession* s = find(sessionKey(msg.w[10], msg.w[4]));
    if (!s || !s->isManualRecording())
        return -1;
    s->StopManualRecord();
    notifyManualRecording(s, false);
    answer(msg, 0);
    postRecordFileNotice(s, true);
    logRecordingEnded(s, true);
    // The window's plan records again when its time says so.
    CRecordSettingCache::getInstance()->resetPlanState(s->recordWindow());
    return 0;
}

bool CMonitorMdl::recordDiskHasRoom(const QByteArray& folder)
{
    CRecordSettingCache* c = CRecordSettingCache::getInstance();
    QStringList disks = c->disks();
    if (disks.isEmpty()) {
        QThread::msleep(kNoDiskWaitMs);
        disks = c->disks();
    }
    Tamber_RecordSettings settings;
    c->getSettings(&settings);
    const int at = RecordDisks::indexOfFolder(disks, QString::fromLocal8Bit(folder));
    return at >= 0 && RecordDisks::canRecord(RecordDisks::room(disks.at(at), settings.LeaveSpace));
}

int CMonitorMdl::HandleStartRecordToFile(ModuleMsg& msg)
{
    const int deviceId = msg.w[10];
    const int channel = msg.w[4];
    const int window = msg.w[5];
    if (m_recordingClosed)
        return -1;
    if (!recordDiskHasRoom(QByteArray(msg.text()))) {
        if (CRealPlaySession* s = find(sessionKey(deviceId, channel)))
            endWaitingPlanRecording(s);
        return -1;
    }
    CRealPlaySession* s = find(sessionKey(deviceId, channel));
    if (!s)
        return -1;
    // A recording the person started covers the plan's time: one file at a time.
    if (s->isManualRecording()) {
        endWaitingPlanRecording(s);
        return -1;
    }
    if (s->IsPlanRecording()) {
        if (s->recordWindow() == window)
            return -1;
        // The channel moved to another window: close the old window's file;
        // the next files go to the new window's folder.
        s->StopPlanRecord();
        postRecordFileNotice(s, false);
    }
    s->SetRecordWindow(window);
    // A refused start (a stream that cannot be written as AVI, a folder that
    // cannot be made) writes nothing and is not reported as started.
    if (!s->StartPlanRecord(QByteArray(msg.text()))) {
        logRecordingEnded(s, false);
        return -1;
    }
    // A file after a cut goes on with the recording the log knows of.
    logRecordingStarted(s, false);
    startRotationThread();
    answer(msg, 0);
    return 0;
}

int CMonitorMdl::HandleStopRecordToFile(ModuleMsg& msg)
{
    const int deviceId = msg.w[10];
    const int channel = msg.w[4];
    CRealPlaySession* s = find(sessionKey(deviceId, channel));
    if (!s)
        return -1;
    if (!s->IsPlanRecording()) {
        // Outside the plan's time after a cut: the recording ended with that file.
        logRecordingEnded(s, false);
        return -1;
    }
    s->StopPlanRecord();
    logRecordingEnded(s, false);
    answer(msg, 0);
    postRecordFileNotice(s, false);
    return 0;
}

int CMonitorMdl::HandleStopAllRecord(const ModuleMsg& msg)
{
    // Why the record disks take no more: each recording's end says so.
    const int why = msg.w[4] != 0 ? msg.w[4] : TAMBER_RECORD_NO_ROOM;
    std::vector<CRealPlaySession*> all;
    {
        QMutexLocker l(&m_tableLock);
        for (const auto& kv : m_sessions)
            all.push_back(kv.second.get());
    }
    // Sessions leave the table only on this thread, which runs this handler.
    // Recordings that write onto the record disks stop: planned ones, and the
    // manual ones that the person started there (one started into another
    // folder goes on).
    const QStringList disks = CRecordSettingCache::getInstance()->disks();
    for (CRealPlaySession* s : all) {
        if (s->IsPlanRecording() && s->StopPlanRecord(why))
            postRecordFileNotice(s, false);
        logRecordingEnded(s, false, why);
        if (s->isManualRecording()
            && (disks.isEmpty() || !RecordDisks::diskOf(QString::fromLocal8Bit(s->manualRoot()), disks).isEmpty())) {
            s->StopManualRecord();
            notifyManualRecording(s, false, why);
            postRecordFileNotice(s, true);
            logRecordingEnded(s, true, why);
        }
    }
    return 1;
}

void CMonitorMdl::rotateRecordFiles(uint32_t now)
{
    QMutexLocker work(&m_workLock);
    const uint32_t manualPeriod = kManualPeriodMinutes * 60u;
    const uint32_t planPeriod = static_cast<uint32_t>(CRecordSettingCache::getInstance()->packageMinutes()) * 60u;
    std::vector<CRealPlaySession*> all;
    {
        QMutexLocker l(&m_tableLock);
        for (const auto& kv : m_sessions)
            all.push_back(kv.second.get());
    }
    for (CRealPlaySession* s : all) {
        // Unsigned differences: a clock set back before a file's start cuts it.
        if (s->isManualRecording() && now - s->manualStart() >= manualPeriod) {
            const QByteArray root = s->manualRoot();
            s->StopManualRecord();
            ModuleMsg closed = recordFileNotice(s, true, 1);
            // When the next file cannot be started the manual recording has
            // ended: the report says so, so that the window does not go on
            // showing a recording that writes nothing.
            if (!s->StartManualRecord(0, root)) {
                closed.w[5] = 0;
                notifyManualRecording(s, false, TAMBER_RECORD_NOT_WRITTEN);
                logRecordingEnded(s, true);
            }
            postNotice(closed);
        }
        // The plan check starts the next planned file: its window asks again.
        if (s->IsPlanRecording() && now - s->planStart() >= planPeriod) {
            s->StopPlanRecord();
            postRecordFileNotice(s, false, 1);
            CRecordSettingCache::getInstance()->resetPlanState(s->recordWindow());
        }
    }
}

void CMonitorMdl::setStreamSilenceLimitMs(int ms) { g_streamSilenceMs.store(ms > 0 ? ms : kStreamSilenceMs); }

int CMonitorMdl::streamSilenceLimitMs() { return g_streamSilenceMs.load(); }

int CMonitorMdl::reportSilentStreams(int64_t nowMs)
{
    struct Silent {
        int deviceId;
        int channel;
        int vendor;
        int32_t login;
        int64_t ms;
    };
    std::vector<Silent> silent;
    {
        QMutexLocker work(&m_workLock);
        QMutexLocker l(&m_tableLock);
        for (const auto& kv : m_sessions) {
            CRealPlaySession* s = kv.second.get();
            const int64_t ms = s->silentForMs(nowMs);
            if (!s->hasStream() || ms < streamSilenceLimitMs() || !s->takeSilenceReport())
                continue;
            silent.push_back({s->deviceId(), s->channel(), s->streamVendor(), s->streamLogin(), ms});
        }
    }
    // Reported as the device's library reports a lost connection: the login
    // module marks the device disconnected, the live view closes its windows
    // for reopening, and the device is logged in again when it answers. A
    // device already being handled as lost, or logged in anew since the
    // stream opened, is left to that.
    auto* logic = dynamic_cast<CLogicMdl*>(parentModule());
    std::set<std::pair<int, int32_t>> reported;
    for (const Silent& x : silent) {
        Tamber_DeviceInfo d;
        if (!CDeviceInfoManager::getInstance()->copyDevice(x.deviceId, &d) || d.Vendor != x.vendor
            || d.LoginHandle != x.login || CDataCenter::getInstance()->getDeviceState(x.deviceId) != DeviceStateOnline
            || !reported.insert({x.vendor, x.login}).second)
            continue;
        warningLine(QString("device %1 channel %2: its live stream delivered nothing for %3 ms; its connection is "
                            "taken as lost")
                        .arg(x.deviceId)
                        .arg(x.channel + 1)
                        .arg(x.ms));
        if (logic)
            logic->reportLostConnection(x.vendor, x.login);
    }
    return static_cast<int>(reported.size());
}

void CMonitorMdl::startRotationThread()
{
    QMutexLocker l(&m_rotationLock);
    if (m_rotation)
        return;
    m_rotationStop = false;
    m_rotation = QThread::create([this] { rotationLoop(); });
    m_rotation->start(QThread::InheritPriority);
}

void CMonitorMdl::stopRotationThread()
{
    QThread* t = nullptr;
    {
        QMutexLocker l(&m_rotationLock);
        m_rotationStop = true;
        m_rotationWake.wakeAll();
        t = m_rotation;
        m_rotation = nullptr;
    }
    if (t) {
        t->wait();
        delete t;
    }
}

void CMonitorMdl::rotationLoop()
{
    for (;;) {
        {
            QMutexLocker l(&m_rotationLock);
            if (m_rotationStop)
                return;
        }
        rotateRecordFiles(static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()));
        reportSilentStreams(CRealPlaySession::steadyNowMs());
        QMutexLocker l(&m_rotationLock);
        if (m_rotationStop)
            return;
        // A silence is seen within half its limit.
        m_rotationWake.wait(&m_rotationLock,
                            std::max(10, std::min(kRotationPeriodMs, streamSilenceLimitMs() / 2)));
    }
}
