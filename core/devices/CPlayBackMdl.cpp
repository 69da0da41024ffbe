/*
 * Runs playback and download of recorded files for the client. Requests 402 to 411 search, open,
 * stop, pause, seek and step sessions, and notices 412 to 414 set a session's display region and
 * sound. Each session lives in m_sessions under m_sessionMutex, keyed by device, channel and kind,
 * so one channel may hold a playback and downloads side by side; the opens refuse conflicting
 * downloads. Searches run through the device's connector, whose callback finds the module through
 * g_searchModule, stores each result list in the query result store and posts one notice 402 per
 * record. Session events come back through onPlaybackEvent as notice 7.
 */
#include "CPlayBackMdl.h"

#include "ISocketInterFace.h"

#include "bus/CQueryResultStore.h"
#include "bus/CRequestRouter.h"
#include "bus/DebugLog.h"
#include "store/CDeviceInfoManager.h"
#include "store/TextField.h"

#include <QDateTime>

#include <cstring>

namespace {

constexpr int kSearchPageSize = 512;

// The module that receives search results. A search runs on the connector's
// threads and may call back after the module has gone (library stop): the
// callback finds the module here, under the lock, or drops the result.
QMutex g_searchMutex;
CPlayBackMdl* g_searchModule = nullptr;
// Failed searches that the callback reported on this thread. A connector that
// fails at once may or may not report through the callback first; the search
// reports the failure itself only when the callback did not.
thread_local int t_failuresReported = 0;
// The channel of the record query running on this thread: a failure that the
// search reports without records still names it.
thread_local int t_queryChannel = 0;

bool deviceRecord(int id, Tamber_DeviceInfo* out) { return CDeviceInfoManager::getInstance()->copyDevice(id, out); }


Tamber_RecordInfo recordInfoOf(int deviceId, const RecordFileEntry& e)
{
    Tamber_RecordInfo r;
    std::memset(&r, 0, sizeof r);
    r.DeviceID = deviceId;
    r.Channel = e.channel;
    r.Location = 1;
    r.RecordType = e.recordType;
    r.Extra = e.fileId;
    r.FileSize = e.fileSize;
    setFieldBytes(r.FileName, sizeof r.FileName, fieldBytes(e.fileName, sizeof e.fileName));
    r.StartTime = deviceTimeSeconds(e.start);
    r.EndTime = deviceTimeSeconds(e.end);
    return r;
}

bool fileKind(int kind) { return kind == PlaybackByFile || kind == DownloadByFile; }

void notify(int code, int deviceId, int channel, intptr_t p3, intptr_t p4, intptr_t p6 = 0)
{
    CRequestRouter::getInstance()->notifyClient(TAMBER_CAT_WINDOW, code, deviceId, channel, p3, p4, 0, p6);
}

// p3 of the events of downloads that could not start; p6 carries the reason.
constexpr int kDownloadNotStarted = -3;

} // namespace

CPlayBackMdl::CPlayBackMdl(CProcessBase* parent) : CWorkerModule(parent)
{
    QMutexLocker l(&g_searchMutex);
    g_searchModule = this;
}

CPlayBackMdl::~CPlayBackMdl()
{
    {
        QMutexLocker l(&g_searchMutex);
        // The pointer is cleared only if it still names this module, so a module registered since
        // keeps its search results.
        if (g_searchModule == this)
            g_searchModule = nullptr;
    }
    std::map<QByteArray, std::unique_ptr<CPlaybackSession>> sessions;
    {
        QMutexLocker l(&m_sessionMutex);
        // The table is swapped out under the lock, and busy sessions are stopped outside it. The
        // sessions are destroyed when the local map goes out of scope.
        sessions.swap(m_sessions);
    }
    for (auto& s : sessions)
        if (s.second->busy())
            s.second->stopPlayback();
}

QByteArray CPlayBackMdl::sessionKey(int deviceId, int channel, int kind)
{
    // For example, device 7, channel 2 and kind 3 give "7:2:3".
    return QByteArray::number(deviceId) + ":" + QByteArray::number(channel) + ":" + QByteArray::number(kind);
}

size_t CPlayBackMdl::sessionCount() const
{
    QMutexLocker l(&m_sessionMutex);
    return m_sessions.size();
}

CPlaybackSession* CPlayBackMdl::find(const QByteArray& key) const
{
    QMutexLocker l(&m_sessionMutex);
    auto it = m_sessions.find(key);
    return it == m_sessions.end() ? nullptr : it->second.get();
}

CPlaybackSession* CPlayBackMdl::findOrCreate(const QByteArray& key)
{
    QMutexLocker l(&m_sessionMutex);
    // operator[] inserts an empty pointer for a new key, which is then filled, so repeated opens
    // of one key share one session.
    std::unique_ptr<CPlaybackSession>& s = m_sessions[key];
    if (!s)
        s.reset(new CPlaybackSession(this));
    return s.get();
}

void CPlayBackMdl::remove(const QByteArray& key)
{
    // The session is moved out under the lock and destroyed when this local goes out of scope,
    // after the lock is released.
    std::unique_ptr<CPlaybackSession> gone;
    {
        QMutexLocker l(&m_sessionMutex);
        auto it = m_sessions.find(key);
        if (it == m_sessions.end())
            return;
        gone = std::move(it->second);
        m_sessions.erase(it);
    }
}

int CPlayBackMdl::answer(const ModuleMsg& request, int result)
{
    // Only success posts an answer here; a non-zero result is returned to the caller without one.
    if (result != 0)
        return result;
    ModuleMsg a = makeAnswer(request, 0);
    postRequest(a);
    return 0;
}

void CPlayBackMdl::postNotice(ModuleMsg& n)
{
    n.w[1] = MsgKindNotice;
    n.source = ModulePlayback;
    n.destination = ModuleApplication;
    postRequest(n);
}

// ------------------------------------------------------------------ dispatch

int CPlayBackMdl::HandleRequest(ModuleMsg& msg)
{
    // Requests 402 and 408-411 return their handler's result directly, bypassing answer(); the
    // step handlers report success as 1.
    switch (msg.w[0]) {
    case 402:
        return queryRecordFiles(msg);
    case 403:
        return answer(msg, fileKind(msg.w[5]) ? openByFile(msg) : openByTime(msg));
    case 404:
        return answer(msg, fileKind(msg.w[5]) ? stopFileSession(msg) : stopTimeSession(msg));
    case 406:
        return answer(msg, pauseSession(msg));
    case 407:
        return answer(msg, seekSession(msg));
    case 408: case 409: case 410: case 411:
        return stepSession(msg);
    default:
        // Unknown tasks and numbers get an answer, so no caller waits.
        return -1;
    }
}

int CPlayBackMdl::HandleNotice(ModuleMsg& msg)
{
    const int n = msg.w[0];
    if (n < 412 || n > 414)
        return -1;
    // The lock stays held while the session's display or sound call runs, so the session cannot be
    // removed meanwhile. The key uses device word 10, channel word 4 and kind word 11.
    QMutexLocker l(&m_sessionMutex);
    auto it = m_sessions.find(sessionKey(msg.w[10], msg.w[4], msg.w[11]));
    if (it == m_sessions.end())
        return 0;
    CPlaybackSession* s = it->second.get();
    if (n == 412)
        s->setDisplayRegion(msg.ptr(8), msg.w[14], msg.w[15], msg.w[78], msg.w[79], msg.w[5], msg.w[6], msg.w[7] != 0);
    else if (n == 413)
        s->openSound();
    else
        s->closeSound();
    return 0;
}

int CPlayBackMdl::HandleAnswer(ModuleMsg&, ModuleMsg&) { return -1; }

// ------------------------------------------------------------------ search

int CPlayBackMdl::queryRecordFiles(ModuleMsg& msg)
{
    const int32_t searchId = msg.w[7];
    // A new search id clears the stored record lists from id 0 upward, stopping at the first id
    // that cannot be removed; lists of the same search accumulate.
    if (searchId != m_lastSearchId.load()) {
        CQueryResultStore* store = CQueryResultStore::getInstance();
        for (int32_t id = 0; store->removeRecordList(id) == 0; ++id) {
        }
        m_lastSearchId.store(searchId);
    }
    Tamber_DeviceInfo d;
    // A device that is not in the store or not logged in (handle 0 or less) fails at once with -1
    // and no notice.
    if (!deviceRecord(msg.w[10], &d) || d.LoginHandle <= 0)
        return -1;
    ISocketInterFace* socket = ISocketInterFace::createConnector(d.DeviceType, d.Vendor);
    if (!socket)
        return -1;
    RecordSearchQuery q;
    std::memset(&q, 0, sizeof q);
    q.loginHandle = d.LoginHandle;
    q.word3 = d.ID;
    q.channel = msg.w[4];
    q.startTime = msg.w[12];
    q.endTime = msg.w[13];
    q.recordType = msg.w[6];
    q.pageSize = kSearchPageSize;
    // The results name the device by the user value: login handles of
    // different makers' libraries count separately and may be equal.
    const int reported = t_failuresReported;
    t_queryChannel = q.channel;
    const int result = socket->FindRecordFile(q, &CPlayBackMdl::onRecordFilesFound,
                                              reinterpret_cast<void*>(static_cast<intptr_t>(d.ID)));
    if (result < 0 && t_failuresReported == reported) {
        // The connector refused without a result (a device that cannot
        // search answers -25): the caller still hears of it.
        ModuleMsg n;
        n.w[0] = 402;
        n.w[3] = result;
        n.w[10] = d.ID;
        n.w[11] = q.channel;
        postNotice(n);
    }
    return result;
}

void CPlayBackMdl::onRecordFilesFound(int32_t, RecordFileEntry* entries, int32_t count, void* user)
{
    // The lock is held for the whole callback, so the destructor's deregistration waits until the
    // result has been posted.
    QMutexLocker l(&g_searchMutex);
    CPlayBackMdl* self = g_searchModule;
    if (!self)
        return;
    const int deviceId = static_cast<int>(reinterpret_cast<intptr_t>(user));
    Tamber_DeviceInfo d;
    // The user value carries the device id. An id below 1, or a device that has left the store,
    // drops the result.
    if (deviceId < 1 || !deviceRecord(deviceId, &d))
        return;
    if (count <= 0 || !entries) {
        ModuleMsg n;
        n.w[0] = 402;
        // A zero count, or a positive count without entries, reports -1; a negative count is
        // passed on as the connector's code.
        n.w[3] = count == 0 ? -1 : (count < 0 ? count : -1);
        n.w[10] = deviceId;
        n.w[11] = entries ? entries[0].channel : t_queryChannel;
        self->postNotice(n);
        ++t_failuresReported;
        return;
    }
    RecordListEntry list;
    list.count = count;
    list.deviceId = deviceId;
    list.records = QByteArray(reinterpret_cast<const char*>(entries), count * static_cast<int>(sizeof(RecordFileEntry)));
    CQueryResultStore* store = CQueryResultStore::getInstance();
    RecordListEntry probe;
    int32_t id = 0;
    // The list goes to the first free id counting from 0. For example, with lists stored at 0 and
    // 1, this one takes 2.
    while (store->getRecordList(id, probe) == 0)
        ++id;
    store->putRecordList(id, list);
    for (int32_t i = 0; i < count; ++i) {
        const Tamber_RecordInfo r = recordInfoOf(deviceId, entries[i]);
        ModuleMsg n;
        n.w[0] = 402;
        n.w[3] = 0;
        n.w[10] = deviceId;
        std::memcpy(n.textAt(RequestMsg::kTextWord), &r, sizeof r);
        self->postNotice(n);
    }
}

// ------------------------------------------------------------------ open

namespace {

// The answer to an open: 0 started; the reasons the client can tell apart
// (the device cannot do it, the download folder takes no file); else -1.
int startResult(int32_t handle)
{
    if (handle > 0)
        return 0;
    return handle == CWorkerModule::kNotSupported || handle == TAMBER_ERR_FOLDER ? handle : -1;
}

} // namespace

int CPlayBackMdl::openByFile(ModuleMsg& msg)
{
    const int kind = msg.w[5];
    PlaybackFileTask task;
    if (!CQueryResultStore::getInstance()->getFileTask(msg.w[4], task))
        return -1;
    Tamber_DeviceInfo d;
    if (!deviceRecord(task.deviceId, &d))
        return 5;
    const bool inList = task.currentFile >= 0 && task.currentFile < static_cast<int>(task.files.size());
    if (kind == DownloadByFile) {
        // A download by file is refused with 2 while a download by time of the same channel is
        // busy, and the client gets the file-ended event with -1.
        CPlaybackSession* other = find(sessionKey(task.deviceId, task.channel, DownloadByTime));
        if (other && other->busy()) {
            const Tamber_RecordInfo r = recordInfoOfTask(task);
            notify(TAMBER_WND_DOWNLOAD_FILE_ENDED, task.deviceId, task.channel, -1, reinterpret_cast<intptr_t>(&r));
            return 2;
        }
    }
    const QByteArray key = sessionKey(task.deviceId, task.channel, kind);
    CPlaybackSession* s = find(key);
    // A busy session of the same key refuses a playback by file with 2. A busy download refuses
    // only when its download state is 4 and the current file lies in the task's list; otherwise
    // the download is started again with this task.
    if (s && s->busy()) {
        if (kind == PlaybackByFile)
            return 2;
        if (s->downloadState() == 4 && inList) {
            const Tamber_RecordInfo r = recordInfoOfTask(task);
            notify(TAMBER_WND_DOWNLOAD_FILE_ENDED, task.deviceId, task.channel, -1, reinterpret_cast<intptr_t>(&r));
            return 2;
        }
    }
    if (!s)
        s = findOrCreate(key);
    const int32_t h = s->startByFile(kind == DownloadByFile, task, 0, QByteArray(msg.textAt(RequestMsg::kTextWord)));
    const int result = startResult(h);
    if (result != 0 && kind == DownloadByFile) {
        // Nobody waits for the answer of a download: the event tells the
        // client that this one never started.
        const Tamber_RecordInfo r = recordInfoOfTask(task);
        notify(TAMBER_WND_DOWNLOAD_FILE_ENDED, task.deviceId, task.channel, kDownloadNotStarted,
               reinterpret_cast<intptr_t>(&r), result);
    }
    return result;
}

int CPlayBackMdl::openByTime(ModuleMsg& msg)
{
    const int kind = msg.w[5];
    PlaybackTimeTask task;
    if (!CQueryResultStore::getInstance()->getTimeTask(msg.w[4], task))
        return -1;
    Tamber_DeviceInfo d;
    if (!deviceRecord(task.deviceId, &d))
        return 5;
    const QByteArray label(msg.textAt(RequestMsg::kSecondTextWord));
    if (kind == DownloadByTime) {
        CPlaybackSession* other = find(sessionKey(task.deviceId, task.channel, DownloadByFile));
        if (other && other->busy()) {
            // A download by time is refused with 2 while a download by file of the channel is
            // busy, and any busy session of the same key refuses too. Both events carry the busy
            // session's downloadPerMille value.
            notify(TAMBER_WND_DOWNLOAD_TIME_ENDED, task.deviceId, task.channel, -1, other->downloadPerMille());
            return 2;
        }
    }
    const QByteArray key = sessionKey(task.deviceId, task.channel, kind);
    CPlaybackSession* s = find(key);
    if (s && s->busy()) {
        notify(TAMBER_WND_DOWNLOAD_TIME_ENDED, task.deviceId, task.channel, -1, s->downloadPerMille());
        return 2;
    }
    if (!s)
        s = findOrCreate(key);
    const int32_t h = s->startByTime(kind == DownloadByTime, task, 0, QByteArray(msg.textAt(RequestMsg::kTextWord)),
                                     label);
    const int result = startResult(h);
    // Only downloads get the not-started event; a refused playback by time is reported only
    // through the returned result.
    if (result != 0 && kind == DownloadByTime)
        notify(TAMBER_WND_DOWNLOAD_TIME_ENDED, task.deviceId, task.channel, kDownloadNotStarted, 0, result);
    return result;
}

// ------------------------------------------------------------------ stop

int CPlayBackMdl::stopFileSession(ModuleMsg& msg)
{
    const int kind = msg.w[5];
    PlaybackFileTask task;
    if (!CQueryResultStore::getInstance()->getFileTask(msg.w[4], task))
        return -1;
    // A playback by file takes its device and channel from words 13 and 7 of the message, while a
    // download by file takes them from the task.
    const int deviceId = kind == PlaybackByFile ? msg.w[13] : task.deviceId;
    const int channel = kind == PlaybackByFile ? msg.w[7] : task.channel;
    Tamber_DeviceInfo d;
    const bool known = deviceRecord(deviceId, &d);
    const QByteArray key = sessionKey(deviceId, channel, kind);
    CPlaybackSession* s = find(key);
    if (!s)
        return -1;
    // A device that has left the data store (another user's login) still has
    // its playback or download stopped and its session removed; only the
    // answer says -1.
    const bool ok = s->stopPlayback();
    if (!known) {
        remove(key);
        return -1;
    }
    // Only a download by file whose stop succeeded is marked stopped and reported with -2 as the
    // event's third value; the session is removed either way.
    if (kind == DownloadByFile && ok) {
        s->setState(DownloadByFileStopped);
        const Tamber_RecordInfo r = recordInfoOfTask(task);
        notify(TAMBER_WND_DOWNLOAD_FILE_ENDED, deviceId, channel, -2, reinterpret_cast<intptr_t>(&r));
    }
    remove(key);
    return 0;
}

int CPlayBackMdl::stopTimeSession(ModuleMsg& msg)
{
    PlaybackTimeTask task;
    if (!CQueryResultStore::getInstance()->getTimeTask(msg.w[4], task))
        return -1;
    // A task with a window is a playback by time. One without a window is a download by time,
    // stopped with stopDownload; the key is removed even when no session was found.
    if (task.window > 0) {
        Tamber_DeviceInfo d;
        const bool known = deviceRecord(task.deviceId, &d);
        const QByteArray key = sessionKey(task.deviceId, task.channel, PlaybackByTime);
        if (CPlaybackSession* s = find(key))
            s->stopPlayback();
        remove(key);
        return known ? 0 : -1;
    }
    const QByteArray key = sessionKey(task.deviceId, task.channel, DownloadByTime);
    if (CPlaybackSession* s = find(key))
        s->stopDownload();
    remove(key);
    return 0;
}

// ------------------------------------------------------------------ controls

namespace {
// The device and channel of the task named by a control message.
bool taskTarget(int32_t taskId, int kind, int* deviceId, int* channel, PlaybackFileTask* fileTask,
                PlaybackTimeTask* timeTask)
{
    CQueryResultStore* store = CQueryResultStore::getInstance();
    if (fileKind(kind)) {
        if (!store->getFileTask(taskId, *fileTask))
            return false;
        *deviceId = fileTask->deviceId;
        *channel = fileTask->channel;
        return true;
    }
    if (!store->getTimeTask(taskId, *timeTask))
        return false;
    *deviceId = timeTask->deviceId;
    *channel = timeTask->channel;
    return true;
}
} // namespace

int CPlayBackMdl::pauseSession(ModuleMsg& msg)
{
    int dev = 0, ch = 0;
    PlaybackFileTask ft;
    PlaybackTimeTask tt;
    if (!taskTarget(msg.w[4], msg.w[5], &dev, &ch, &ft, &tt))
        return -1;
    CPlaybackSession* s = find(sessionKey(dev, ch, msg.w[5]));
    if (!s)
        return -1;
    // A refused pause gives 1, which answer() returns without posting an answer.
    return s->pause() ? 0 : 1;
}

int CPlayBackMdl::seekSession(ModuleMsg& msg)
{
    const int kind = msg.w[5];
    int dev = 0, ch = 0;
    PlaybackFileTask ft;
    PlaybackTimeTask tt;
    if (!taskTarget(msg.w[4], kind, &dev, &ch, &ft, &tt))
        return -1;
    CPlaybackSession* s = find(sessionKey(dev, ch, kind));
    if (!s)
        return -1;
    // Word 10 selects a restart and word 11 gives the position, both passed to the by-file or
    // by-time seek according to the kind.
    const bool restart = msg.w[10] != 0;
    const bool ok = fileKind(kind) ? s->seekByFile(msg.w[11], ft, restart) : s->seekByTime(msg.w[11], tt, restart);
    return ok ? 0 : -1;
}

int CPlayBackMdl::stepSession(ModuleMsg& msg)
{
    int dev = 0, ch = 0;
    PlaybackFileTask ft;
    PlaybackTimeTask tt;
    // The step messages name their task in word 10, not word 4 like the other controls.
    if (!taskTarget(msg.w[10], msg.w[5], &dev, &ch, &ft, &tt))
        return -1;
    CPlaybackSession* s = find(sessionKey(dev, ch, msg.w[5]));
    if (!s)
        return -1;
    bool ok = false;
    switch (msg.w[0]) {
    case 408: ok = s->changeSpeed(2); break;
    case 409: ok = s->changeSpeed(1); break;
    case 410: ok = s->nextFrame(); break;
    default: ok = s->previousFrame(); break;
    }
    return ok ? 1 : -1;
}

// ------------------------------------------------------------------ listener

void CPlayBackMdl::onPlaybackEvent(int type, CPlaybackSession* session, int value)
{
    if (!session)
        return;
    if (type == PlaybackEventDownload)
        session->setDownloadState(value == 1000 ? 5 : 4);
    ModuleMsg n;
    n.w[0] = 7;
    n.w[4] = type;
    n.w[5] = session->state();
    n.w[10] = session->taskId();
    n.w[11] = value;
    // Downloads also carry the channel, the device, the name truncated to 255 bytes and the
    // target; playback notices carry only the type, state, task and value.
    if (session->isDownload()) {
        n.w[6] = session->channel();
        n.w[12] = session->deviceId();
        n.setText(session->name().left(255).constData(), RequestMsg::kTextWord);
        n.setText(session->target().constData(), RequestMsg::kSecondTextWord);
    }
    postNotice(n);
}
