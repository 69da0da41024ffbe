/*
 * Drives playback in the play windows: local files through a decode channel, device files and time
 * ranges through requests to the worker (403 play, 404 stop, 406 pause, 407 seek, 408/409 speed,
 * 410/411 frame steps, 412–414 display and sound), plus downloads and conversions. Each start
 * fills the window's record, stores its task by id in the query result store and adds the window
 * to the watched set, which a progress thread polls every second for the task's callback. Worker
 * answers and notices come back through onAnswer() and onNotice(). Local file ends are queued to
 * the handle's own event thread, which plays the next file.
 */
#include "CPlaybackHandle.h"

#include "CAppThread.h"
#include "CProcessBase.h"
#include "CPlayWindowInfo.h"
#include "CQueryResultStore.h"
#include "CRequestRouter.h"
#include "DebugLog.h"

#include "decode/CDecodeChannelPool.h"
#include "store/AppPaths.h"
#include "store/CDataCenter.h"
#include "store/CStorageManager.h"

#include <QDateTime>
#include <QDeadlineTimer>

#include <cstring>

namespace {

// The progress thread sleeps in 50 ms slices between passes, so a stop request is seen within
// about 50 ms.
constexpr int kProgressPeriodMs = 1000;
constexpr int kSliceMs = 50;
// Modes go in word 5 of the requests and notices: playback by file or by time, and download by
// file or by time.
constexpr int kModeFile = 0;
constexpr int kModeTime = 1;
constexpr int kModeDownloadFile = 2;
constexpr int kModeDownloadTime = 3;
// Notice 7 of a download whose data stopped, and p3 of the event that ends it.
constexpr int kStalled = 9;
constexpr int kDownloadStalled = -4;

CPlayWindowInfo* windowOf(int window) { return CRequestRouter::getInstance()->getPlaybackWindow(window); }

CDecodeChannel* channelOf(int window) { return CDecodeChannelPool::getInstance()->getChannel(window); }

void notify(int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4 = 0, intptr_t p5 = 0, intptr_t p6 = 0)
{
    CRequestRouter::getInstance()->notifyClient(TAMBER_CAT_WINDOW, code, p1, p2, p3, p4, p5, p6);
}

// playbackA to playbackD carry the current file's local flag, size, start and end; progressPass()
// reads C and D as the span it measures against.
void fillCurrentFile(PlayWindowFields& f, const PlaybackFileItem& item)
{
    f.playbackA = item.local;
    f.playbackB = item.fileSize;
    f.playbackC = static_cast<int32_t>(item.startTime);
    f.playbackD = static_cast<int32_t>(item.endTime);
}

// The start of a recording from its file name: the first 14 characters of the
// name (after the last separator) as "yyyyMMddhhmmss"; 0 when they are not.
int64_t fileStartTime(const QByteArray& path)
{
    // Backslashes become slashes so that either separator works. A name whose first 14 characters
    // are not a valid time gives an invalid QDateTime, and so 0.
    QByteArray name = path;
    name.replace('\\', '/');
    name = name.mid(name.lastIndexOf('/') + 1).left(14);
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(name), QStringLiteral("yyyyMMddhhmmss"));
    return t.isValid() ? t.toSecsSinceEpoch() : 0;
}

struct ConvertJob {
    QByteArray source;
    QByteArray target;
    AppPaths::PrivateTarget file; // the target, made for the conversion
};

} // namespace

CPlaybackHandle::CPlaybackHandle()
{
    // With a queued connection the slot runs on the thread the object lives on, not on the thread
    // that emits the file end.
    connect(this, &CPlaybackHandle::Sig_FileEnd, this, &CPlaybackHandle::Slot_FileEnd, Qt::QueuedConnection);
    // The file ends of local playbacks run on the handle's own event thread.
    m_eventThread.setObjectName("PlaybackEvents");
    m_eventThread.start();
    // From here on, queued Sig_FileEnd emissions run Slot_FileEnd on m_eventThread.
    moveToThread(&m_eventThread);
    m_progress = new CMyThread();
    // progressLoop receives this as its user pointer.
    m_progress->setCallback(&CPlaybackHandle::progressLoop, this);
    m_progress->start();
}

CPlaybackHandle::~CPlaybackHandle()
{
    // The progress thread is stopped and joined first, so no pass runs during destruction, and the
    // event thread is ended before local windows are closed.
    m_stop.store(true);
    m_progress->wait();
    delete m_progress;
    m_eventThread.quit();
    m_eventThread.wait();
    std::set<int> local;
    {
        QMutexLocker l(&m_mutex);
        // Copied so that m_mutex is not held while stopPlayback() runs, since that locks it again
        // through watch().
        local = m_localWindows;
    }
    for (int w : local)
        stopPlayback(w);
}

void CPlaybackHandle::post(RequestMsg& m)
{
    // Every message sent through post() is marked as a request.
    m.w[1] = MsgKindRequest;
    CAppThread::postMessage(m);
}

void CPlaybackHandle::watch(int window, bool on)
{
    QMutexLocker l(&m_mutex);
    if (on)
        m_watched.insert(window);
    else
        m_watched.erase(window);
}

std::set<int> CPlaybackHandle::watched() const
{
    QMutexLocker l(&m_mutex);
    return m_watched;
}

// ------------------------------------------------------------------ start

bool CPlaybackHandle::playLocalFile(PlaybackFileTask task, bool start)
{
    // An empty file list fails before the window is touched.
    if (task.files.empty())
        return false;
    CPlayWindowInfo* rec = windowOf(task.window);
    if (!rec)
        return false;
    // The recorder lookup happens only for a fresh start of a single file that came without a
    // device id.
    if (start && task.deviceId <= 0 && task.files.size() == 1) {
        // A file opened by its path: when it is a recording of the index, it
        // plays as its device's channel (the window and its events name them).
        int32_t device = 0, channel = 0;
        if (CStorageManager::getInstance()->recorderOf(task.files[0].path, &device, &channel)) {
            task.deviceId = device;
            task.channel = channel;
        }
    }
    if (start) {
        // A device playback in the window is stopped by the worker, which
        // closes the window's channel: the local file opens after its answer.
        // The wait is bounded so that the caller never hangs.
        const int32_t token = stopPlaybackFor(task.window, true);
        // A token of 0 means no device playback was stopped, so there is no answer to wait for.
        if (token != 0 && !waitStopAnswer(token, kStopWaitMs))
            debugLine(QString("playback window %1: no answer to the stop").arg(task.window));
        // The task is stored only on a fresh start; a continuation from Slot_FileEnd has already
        // advanced the stored task.
        CQueryResultStore::getInstance()->putFileTask(task.taskId, task);
    } else {
        stopPlayback(task.window);
    }
    // The index is checked after the stop, so a bad index still leaves the window stopped.
    if (task.currentFile < 0 || task.currentFile >= static_cast<int>(task.files.size()))
        return false;
    PlaybackFileItem& item = task.files[static_cast<size_t>(task.currentFile)];
    CDecodeChannel* ch = channelOf(task.window);
    if (!ch || !ch->OpenFile(0, task.vendor, item.path.constData()))
        return false;
    ch->SetWindowHandle(task.windowHandle);
    // If the preview cannot start, the file is closed again so the channel is not left holding it.
    if (!ch->StartPreview(0)) {
        ch->CloseFile(0);
        return false;
    }
    // The start position becomes a fraction of the span: a file from 100 to 400 with a start of
    // 175 is sought to 0.25.
    if (start && task.currentFile == 0 && task.startPosition > item.startTime && task.startPosition < item.endTime) {
        ch->SetPlayPos(0, static_cast<float>(double(task.startPosition - item.startTime) /
                                             double(item.endTime - item.startTime)));
    } else if (start && item.recordType == 2) {
        // A recording of the local index: its span comes from the index entry
        // that starts at the time its file name carries. The task keeps that
        // span, so that the end of the recording is known while it plays.
        int64_t from = 0, to = 0;
        const int64_t named = fileStartTime(item.path);
        if (named > 0 && CStorageManager::getInstance()->queryRecordSpans(task.deviceId, task.channel, named, &from, &to)
            && to > from) {
            item.startTime = from;
            item.endTime = to;
            const int index = task.currentFile;
            // Updating the stored task as well as the local copy lets progressPass() see the
            // recording's real end.
            CQueryResultStore::getInstance()->updateFileTask(task.taskId, [&](PlaybackFileTask& t) {
                if (index < static_cast<int>(t.files.size())) {
                    t.files[static_cast<size_t>(index)].startTime = from;
                    t.files[static_cast<size_t>(index)].endTime = to;
                }
            });
            // A start outside the recording plays it from its beginning.
            if (task.startPosition > from && task.startPosition < to)
                ch->SetPlayPos(0, static_cast<float>(double(task.startPosition - from) / double(to - from)));
        }
    }
    // The decoder's file end reaches fileEndCallback() with this handle as its user pointer.
    ch->SetFileEndCallback(0, &CPlaybackHandle::fileEndCallback, this);
    // Local playback is state 3 with status 1 (playing), and it always plays by file.
    rec->update([&](PlayWindowFields& f) {
        f.deviceId = task.deviceId;
        f.channel = task.channel;
        fillCurrentFile(f, item);
        f.playState = 3;
        f.playId = task.taskId;
        f.playStatus = 1;
        f.byTime = 0;
    });
    {
        QMutexLocker l(&m_mutex);
        // m_localWindows lists the windows the destructor must close, and m_watched makes
        // progressPass() report this one.
        m_localWindows.insert(task.window);
        m_watched.insert(task.window);
    }
    // The last argument 0 marks a local playback; device playbacks send 1.
    notify(TAMBER_WND_PLAY_STATE, task.deviceId, task.channel, 0, 0, task.window, 0);
    return true;
}

bool CPlaybackHandle::playDeviceFile(PlaybackFileTask task)
{
    // Any playback in the window is stopped before the index is checked.
    stopPlayback(task.window);
    if (task.currentFile < 0 || task.currentFile >= static_cast<int>(task.files.size()))
        return false;
    CPlayWindowInfo* rec = windowOf(task.window);
    if (!rec)
        return false;
    // progressPass(), stopDeviceTask() and onNotice() all look the task up by its id, so it must
    // be stored before the play request is posted.
    CQueryResultStore::getInstance()->putFileTask(task.taskId, task);
    beginDevicePlayback(rec, task.window, task.deviceId, task.channel, task.taskId, false,
                        task.files[static_cast<size_t>(task.currentFile)]);
    return true;
}

bool CPlaybackHandle::playDeviceTime(PlaybackTimeTask task)
{
    CPlayWindowInfo* rec = windowOf(task.window);
    if (!rec)
        return false;
    stopPlayback(task.window);
    CQueryResultStore::getInstance()->putTimeTask(task.taskId, task);
    // The range stands where a file's span stands in the record.
    PlaybackFileItem span;
    span.startTime = task.startTime;
    span.endTime = task.endTime;
    beginDevicePlayback(rec, task.window, task.deviceId, task.channel, task.taskId, true, span);
    return true;
}

void CPlaybackHandle::beginDevicePlayback(CPlayWindowInfo* rec, int window, int deviceId, int channel, int32_t taskId,
                                          bool byTime, const PlaybackFileItem& current)
{
    rec->update([&](PlayWindowFields& f) {
        f.deviceId = deviceId;
        f.channel = channel;
        fillCurrentFile(f, current);
        f.playId = taskId;
        f.playState = 2;
        f.playStatus = 1;
        f.byTime = byTime ? 1 : 0;
        // Speed 1024 is the normal rate that speedStep() doubles or halves from.
        f.speed = 1024;
    });
    watch(window, true);
    // The start is told before the worker is asked: its answer may stop the
    // window again at once, and the client must hear the stop last.
    notify(TAMBER_WND_PLAY_STATE, deviceId, channel, 0, 0, window, 1);
    postPlay(taskId, byTime ? kModeTime : kModeFile);
}

void CPlaybackHandle::postPlay(int32_t taskId, int mode, const QByteArray& folder, const QByteArray& label)
{
    RequestMsg m;
    m.w[0] = 403;
    m.w[4] = taskId;
    m.w[5] = mode;
    m.w[10] = 0;
    // Folder and label are each cut to 255 bytes before they go into the message.
    if (!folder.isEmpty())
        m.setText(folder.left(255).constData(), RequestMsg::kTextWord);
    if (!label.isEmpty())
        m.setText(label.left(255).constData(), RequestMsg::kSecondTextWord);
    post(m);
}

// ------------------------------------------------------------------ stop

void CPlaybackHandle::stopDeviceTask(int32_t taskId, bool last, int nextIndex, int32_t token)
{
    // Ends the current file of a device file task. When last is false it moves to nextIndex, or to
    // the next file when nextIndex is negative, and posts a new play for it.
    CQueryResultStore* store = CQueryResultStore::getInstance();
    PlaybackFileTask task;
    if (!store->getFileTask(taskId, task))
        return;
    CPlayWindowInfo* rec = windowOf(task.window);
    // Nothing is done unless the window still shows this task.
    if (!rec || rec->getPlayId() != taskId)
        return;
    const PlayWindowFields f = rec->snapshot();
    // The stream of this file ends here: a saving of it ends with it.
    if (f.manualRecord)
        stopSaveStream(task.window);
    RequestMsg m;
    m.w[0] = 404;
    m.w[4] = taskId;
    m.w[5] = kModeFile;
    m.w[6] = token;
    m.w[7] = f.channel;
    // Word 10 tells the worker whether the whole task ends or only its current file.
    m.w[10] = last ? 1 : 0;
    m.w[12] = task.window;
    m.w[13] = f.deviceId;
    post(m);
    if (last) {
        // On the last file only the record is cleared; callers send the stop event themselves.
        rec->reset();
        return;
    }
    PlaybackFileItem next;
    store->updateFileTask(taskId, [&](PlaybackFileTask& t) {
        t.currentFile = nextIndex < 0 ? t.currentFile + 1 : nextIndex;
        if (t.currentFile >= 0 && t.currentFile < static_cast<int>(t.files.size()))
            next = t.files[static_cast<size_t>(t.currentFile)];
    });
    rec->update([&](PlayWindowFields& w) {
        fillCurrentFile(w, next);
        w.speed = 1024;
        w.playStatus = 1;
    });
    postPlay(taskId, kModeFile);
}

void CPlaybackHandle::stopPlayback(int window) { stopPlaybackFor(window, false); }

// Returns a token only when a device playback was stopped with wanted set. Local playback, or no
// playback at all, returns 0.
int32_t CPlaybackHandle::stopPlaybackFor(int window, bool wanted)
{
    CPlayWindowInfo* rec = windowOf(window);
    const PlayWindowFields f = rec ? rec->snapshot() : PlayWindowFields();
    // Only device playback (2) and local playback (3) have anything to stop.
    if (!rec || (f.playState != 2 && f.playState != 3))
        return 0;
    watch(window, false);
    if (f.manualRecord)
        stopSaveStream(window);
    if (f.playState == 2) {
        int32_t token = 0;
        if (wanted) {
            // The token is registered before the stop is posted, so the answer cannot arrive
            // before it is awaited.
            token = ++m_stopToken;
            QMutexLocker l(&m_stopMutex);
            m_stopsAwaited.insert(token);
        }
        // A time range is stopped directly. A file task goes through stopDeviceTask(), which posts
        // its own 404 with the last flag set.
        if (f.byTime) {
            RequestMsg m;
            m.w[0] = 404;
            m.w[4] = f.playId;
            m.w[5] = kModeTime;
            m.w[6] = token;
            post(m);
        } else {
            stopDeviceTask(f.playId, true, -1, token);
        }
        rec->reset();
        // p3 1 marks a stop, and p6 1 a device playback.
        notify(TAMBER_WND_PLAY_STATE, f.deviceId, f.channel, 1, 0, window, 1);
        return token;
    }
    // For local playback, sound, preview and file are closed in that order.
    if (CDecodeChannel* ch = channelOf(window)) {
        ch->CloseSound(0);
        ch->StopPreview(0, 0);
        ch->CloseFile(0);
    }
    rec->reset();
    notify(TAMBER_WND_PLAY_STATE, f.deviceId, f.channel, 1, 0, window, 0);
    return 0;
}

bool CPlaybackHandle::waitStopAnswer(int32_t token, int ms)
{
    // The deadline is fixed before waiting, so repeated wake-ups for other tokens cannot extend
    // the whole wait beyond ms.
    QDeadlineTimer deadline(ms);
    QMutexLocker l(&m_stopMutex);
    while (m_stopsAwaited.count(token)) {
        if (!m_stopAnswered.wait(&m_stopMutex, deadline)) {
            // On timeout the token is dropped, so a late answer finds nothing to wake.
            m_stopsAwaited.erase(token);
            return false;
        }
    }
    return true;
}

// ------------------------------------------------------------------ controls

bool CPlaybackHandle::pausePlayback(int window)
{
    CPlayWindowInfo* rec = windowOf(window);
    // A missing window counts as done, as in the other controls.
    if (!rec)
        return true;
    const PlayWindowFields f = rec->snapshot();
    bool paused;
    if (f.playState == 2) {
        RequestMsg m;
        m.w[0] = 406;
        m.w[4] = f.playId;
        m.w[5] = f.byTime ? kModeTime : kModeFile;
        m.w[7] = -1;
        m.w[12] = window;
        // Status 1 (playing) pauses. A paused or stepping window resumes, and word 11 tells the
        // worker that it was stepping.
        paused = f.playStatus == 1;
        m.w[10] = paused ? 1 : 0;
        m.w[11] = f.playStatus == 4 ? 1 : 0;
        // The record changes before the request goes out, and speed returns to normal either way.
        rec->update([&](PlayWindowFields& w) {
            w.speed = 1024;
            w.playStatus = paused ? 2 : 1;
        });
        post(m);
    } else if (f.playState == 3) {
        CDecodeChannel* ch = channelOf(window);
        paused = f.playStatus == 1;
        const bool ok = ch && ch->Pause(0, paused);
        rec->update([&](PlayWindowFields& w) {
            w.speed = 1024;
            if (ok)
                w.playStatus = paused ? 2 : 1;
        });
        // A local pause the channel refused changes no status and sends no event.
        if (!ok)
            return true;
    } else {
        return true;
    }
    // p3 is 1 for paused and 0 for resumed.
    notify(TAMBER_WND_PLAY_PAUSED, f.deviceId, f.channel, paused ? 1 : 0);
    return true;
}

bool CPlaybackHandle::seekPlayback(int window, int position)
{
    CPlayWindowInfo* rec = windowOf(window);
    if (!rec)
        return true;
    const PlayWindowFields f = rec->snapshot();
    if (f.playState == 2) {
        RequestMsg m;
        m.w[0] = 407;
        m.w[4] = f.playId;
        m.w[5] = f.byTime ? kModeTime : kModeFile;
        m.w[7] = -1;
        // A time range restarts at the position; a file moves inside itself.
        m.w[10] = f.byTime ? 1 : 0;
        m.w[11] = position;
        m.w[12] = window;
        post(m);
    } else if (f.playState == 3) {
        // Position is in thousandths for local files too: 250 seeks to 0.25 of the file.
        if (CDecodeChannel* ch = channelOf(window))
            ch->SetPlayPos(0, static_cast<float>(position) / 1000.0f);
    }
    return true;
}

namespace {
int speedStep(int window, bool faster)
{
    CPlayWindowInfo* rec = windowOf(window);
    if (!rec)
        return 0;
    const PlayWindowFields f = rec->snapshot();
    if (f.playState != 2 && f.playState != 3)
        return 0;
    // Speed stays within 128 to 8192: from 1024 there are three doublings (2048, 4096, 8192) and
    // three halvings (512, 256, 128). A paused window is not changed.
    if ((faster && f.speed >= 8192) || (!faster && f.speed <= 128) || f.playStatus == 2)
        return 0;
    CDecodeChannel* ch = channelOf(window);
    // The channel is required for device playback as well, because Fast() and Slow() are also
    // called on it there.
    if (!ch)
        return 0;
    const int speed = faster ? f.speed * 2 : f.speed / 2;
    // The new speed is stored before the request and the channel step, and it is not rolled back.
    rec->setSpeed(speed);
    if (f.playState == 2) {
        RequestMsg m;
        m.w[0] = faster ? 408 : 409;
        m.w[1] = MsgKindRequest;
        m.w[4] = speed;
        m.w[5] = f.byTime ? kModeTime : kModeFile;
        m.w[10] = f.playId;
        m.w[11] = f.playHandle;
        m.w[12] = window;
        CAppThread::postMessage(m);
    }
    if (faster)
        ch->Fast(0);
    else
        ch->Slow(0);
    // p3 carries the new speed, and p6 is 1 for device playback.
    notify(TAMBER_WND_PLAY_SPEED, f.deviceId, f.channel, speed, 0, 0, f.playState == 2 ? 1 : 0);
    return 1;
}

bool frameStep(int window, bool next)
{
    CPlayWindowInfo* rec = windowOf(window);
    if (!rec)
        return true;
    const PlayWindowFields f = rec->snapshot();
    if (f.playState == 2) {
        // Device stepping is marked as status 4 before asking the worker; a local window is marked
        // only when the channel stepped.
        rec->setPlayStatus(4);
        RequestMsg m;
        m.w[0] = next ? 410 : 411;
        m.w[1] = MsgKindRequest;
        m.w[4] = f.playId;
        m.w[5] = f.byTime ? kModeTime : kModeFile;
        m.w[10] = f.playId;
        m.w[12] = window;
        CAppThread::postMessage(m);
    } else if (f.playState == 3) {
        CDecodeChannel* ch = channelOf(window);
        if (ch && (next ? ch->NextFrame(0) : ch->PrevFrame(0)))
            rec->setPlayStatus(4);
    }
    return true;
}
} // namespace

int CPlaybackHandle::fastPlayback(int window) { return speedStep(window, true); }
int CPlaybackHandle::slowPlayback(int window) { return speedStep(window, false); }
bool CPlaybackHandle::nextFrame(int window) { return frameStep(window, true); }
bool CPlaybackHandle::prevFrame(int window) { return frameStep(window, false); }

int CPlaybackHandle::getPlaybackStatus(int window) const
{
    CPlayWindowInfo* rec = windowOf(window);
    return rec ? rec->getPlayStatus() : 0;
}

int CPlaybackHandle::openSound(int window) { return switchSound(window, true); }
int CPlaybackHandle::closeSound(int window) { return switchSound(window, false); }

int CPlaybackHandle::switchSound(int window, bool on)
{
    CPlayWindowInfo* rec = windowOf(window);
    const PlayWindowFields f = rec ? rec->snapshot() : PlayWindowFields();
    // Sound switches only while playing; a paused or stepping window gets 0.
    if (!rec || f.playStatus != 1)
        return 0;
    if (f.playState == 3) {
        CDecodeChannel* ch = channelOf(window);
        const bool ok = ch && (on ? ch->OpenSound(0) : ch->CloseSound(0));
        if (ok)
            rec->setSound(on ? 1 : 0);
        return ok ? 1 : 0;
    }
    if (f.playState != 2)
        return 0;
    RequestMsg m;
    m.w[0] = on ? 413 : 414;
    m.w[1] = MsgKindNotice;
    m.w[4] = f.channel;
    m.w[5] = f.playState;
    m.w[10] = f.deviceId;
    m.w[11] = f.byTime ? kModeTime : kModeFile;
    CAppThread::postMessage(m);
    // For device playback the flag is set once the notice is posted, without waiting for an
    // answer.
    rec->setSound(on ? 1 : 0);
    return 1;
}

bool CPlaybackHandle::setDisplayRegion(int window, const int32_t rect[4], int a, int b, bool enable)
{
    CPlayWindowInfo* rec = windowOf(window);
    if (!rec)
        return false;
    const PlayWindowFields f = rec->snapshot();
    // Local playback sets the region on the channel directly, after rebinding the window's handle
    // to it.
    if (f.playState == 3) {
        CDecodeChannel* ch = channelOf(window);
        if (!ch)
            return false;
        ch->SetWindowHandle(f.handle);
        return ch->SetDisplayRegion(0, rect, a, b, enable);
    }
    RequestMsg m;
    m.w[0] = 412;
    m.w[1] = MsgKindNotice;
    m.w[4] = f.channel;
    m.w[5] = a;
    m.w[6] = b;
    m.w[7] = enable ? 1 : 0;
    m.setPtr(8, f.handle);
    m.w[10] = f.deviceId;
    m.w[11] = f.byTime ? kModeTime : kModeFile;
    // The rectangle's four values go in words 14, 15, 78 and 79.
    m.w[14] = rect[0];
    m.w[15] = rect[1];
    m.w[78] = rect[2];
    m.w[79] = rect[3];
    CAppThread::postMessage(m);
    return true;
}

bool CPlaybackHandle::getVideoSize(int window, int* width, int* height) const
{
    CPlayWindowInfo* rec = windowOf(window);
    // A window with no playback state gives false, and the channel must also be open.
    if (!rec || rec->getPlayState() == 0)
        return false;
    CDecodeChannel* ch = channelOf(window);
    return ch && ch->isOpened() && ch->GetVideoSize(0, width, height);
}

// ------------------------------------------------------------------ progress

void CPlaybackHandle::progressLoop(void* user)
{
    auto* self = static_cast<CPlaybackHandle*>(user);
    while (!self->m_stop.load()) {
        self->progressPass();
        // The wait is taken in 50 ms slices so that the stop flag is checked between them.
        for (int waited = 0; waited < kProgressPeriodMs && !self->m_stop.load(); waited += kSliceMs)
            CMyThread::msleep(kSliceMs);
    }
}

void CPlaybackHandle::progressPass()
{
    CQueryResultStore* store = CQueryResultStore::getInstance();
    // watched() returns a copy, so the lock is not held while client callbacks run.
    for (int k : watched()) {
        CPlayWindowInfo* rec = windowOf(k);
        CDecodeChannel* ch = channelOf(k);
        if (!rec || !ch)
            continue;
        const PlayWindowFields f = rec->snapshot();
        PlaybackFileTask ft;
        PlaybackTimeTask tt;
        PlaybackPosCallback cb = nullptr;
        intptr_t user = 0;
        // byTime decides which store holds the task; without a task or a callback the window is
        // skipped.
        if (f.byTime && store->getTimeTask(f.playId, tt)) {
            cb = tt.callback;
            user = tt.user;
        } else if (!f.byTime && store->getFileTask(f.playId, ft)) {
            cb = ft.callback;
            user = ft.user;
        }
        if (!cb)
            continue;
        // A window that is not playing reports position -1.
        if (f.playStatus == 0) {
            cb(k, -1, 0, user);
            continue;
        }
        const int64_t now = ch->GetPlayTime(0);
        if (f.playState == 3) {
            // A local position is the channel's fraction scaled to thousandths: 0.5 is reported as
            // 500.
            cb(k, static_cast<int>(ch->GetPlayPos(0) * 1000.0f), now, user);
            // The recording's span has been played: it ends as at the end of
            // its file, on the handle's thread, so that the end is handled once.
            if (ft.files.size() == 1 && ft.files[0].recordType == 2 && ft.files[0].endTime > 0 &&
                now >= ft.files[0].endTime)
                emit Sig_FileEnd(k);
            continue;
        }
        // A device playback: the place of the picture shown in the file that
        // plays now (or in the time range).
        const int64_t begin = f.playbackC;
        const int64_t end = f.playbackD;
        int position = 0;
        // Example: a span from 1000 to 1600 with the time at 1300 gives 500. A time before the
        // start gives 0, and one past the end is capped at 1000.
        if (end > begin && now > begin)
            position = static_cast<int>(std::min<double>(1000.0, double(now - begin) / double(end - begin) * 1000.0));
        cb(k, position, now, user);
    }
}

// ------------------------------------------------------------------ file end

void CPlaybackHandle::fileEndCallback(int port, void* user)
{
    // The decoder's callback only emits; the queued connection moves the handling onto the event
    // thread.
    if (auto* self = static_cast<CPlaybackHandle*>(user))
        emit self->Sig_FileEnd(port);
}

void CPlaybackHandle::Slot_FileEnd(int window)
{
    CPlayWindowInfo* rec = windowOf(window);
    CQueryResultStore* store = CQueryResultStore::getInstance();
    PlaybackFileTask task;
    // Only a local playback whose task is still stored is advanced.
    if (rec && rec->getPlayState() == 3 && store->getFileTask(rec->getPlayId(), task)) {
        if (task.callback)
            task.callback(window, -1, 0, task.user);
        const int32_t id = task.taskId;
        // Both the stored task and the local copy advance, so the store agrees with the file about
        // to play.
        store->updateFileTask(id, [](PlaybackFileTask& t) { ++t.currentFile; });
        ++task.currentFile;
        if (task.currentFile >= static_cast<int>(task.files.size())) {
            stopPlayback(window);
        } else {
            // The speed is read before stopPlayback() resets it, then replayed as steps: 4096
            // gives two fastPlayback() calls, and 256 gives two slowPlayback() calls.
            const int speed = rec->getSpeed();
            stopPlayback(window);
            // With start false the task is not stored again, no stop is awaited and no start
            // position is sought.
            playLocalFile(task, false);
            const int fast = speed == 2048 ? 1 : speed == 4096 ? 2 : speed == 8192 ? 3 : 0;
            const int slow = speed == 512 ? 1 : speed == 256 ? 2 : speed == 128 ? 3 : 0;
            for (int i = 0; i < fast; ++i)
                fastPlayback(window);
            for (int i = 0; i < slow; ++i)
                slowPlayback(window);
            // Returning here keeps the window in m_localWindows, where playLocalFile() has just
            // put it again.
            return;
        }
    }
    // Reached after the last file, or when the window no longer plays a stored local task.
    QMutexLocker l(&m_mutex);
    m_localWindows.erase(window);
}

// ------------------------------------------------------------------ downloads

int32_t CPlaybackHandle::startDownloadByFile(PlaybackFileTask task, const QByteArray& folder)
{
    // The download's id comes from the router's sequence and replaces any id the caller set.
    task.taskId = CRequestRouter::getInstance()->nextSequence();
    CQueryResultStore::getInstance()->putFileTask(task.taskId, task);
    postPlay(task.taskId, kModeDownloadFile, folder);
    return task.taskId;
}

int32_t CPlaybackHandle::startDownloadByTime(PlaybackTimeTask task, const QByteArray& folder,
                                             const QByteArray& fileName)
{
    task.taskId = CRequestRouter::getInstance()->nextSequence();
    CQueryResultStore::getInstance()->putTimeTask(task.taskId, task);
    postPlay(task.taskId, kModeDownloadTime, folder, fileName);
    return task.taskId;
}

bool CPlaybackHandle::stopDownloadByFile(int32_t taskId) { return postDownloadStop(taskId, kModeDownloadFile); }
bool CPlaybackHandle::stopDownloadByTime(int32_t taskId) { return postDownloadStop(taskId, kModeDownloadTime); }

bool CPlaybackHandle::postDownloadStop(int32_t taskId, int mode)
{
    RequestMsg m;
    m.w[0] = 404;
    m.w[4] = taskId;
    m.w[5] = mode;
    // Only the request is posted; the return value does not depend on the worker's answer.
    post(m);
    return true;
}

void CPlaybackHandle::convertDone(int value, void* user)
{
    auto* job = static_cast<ConvertJob*>(user);
    // A negative value is a failed conversion, whose target file is discarded.
    if (value < 0)
        job->file.discard();
    notify(TAMBER_WND_CONVERT_ENDED, value >= 0 ? 1 : 0, 0, 0, reinterpret_cast<intptr_t>(job->source.constData()),
           reinterpret_cast<intptr_t>(job->target.constData()));
    // The job is deleted only after the event, so the source and target pointers are valid for the
    // event and no longer.
    delete job;
}

void CPlaybackHandle::convertToAvi(const QString& source, const QString& target)
{
    // The job is freed in convertDone(), which runs either from the conversion or directly when
    // the conversion cannot start.
    auto* job = new ConvertJob{source.toLocal8Bit(), target.toLocal8Bit(), AppPaths::PrivateTarget(target)};
    // The conversion ends through its own event; it never touches a window.
    if (!CDecodeChannelPool::getInstance()->convertFile(job->source.constData(), job->target.constData(), 2,
                                                        &CPlaybackHandle::convertDone, job))
        convertDone(-1, job);
}

// ------------------------------------------------------------------ answers and notices

void CPlaybackHandle::onAnswer(const RequestMsg& request, const RequestMsg& answer)
{
    const int n = request.w[0];
    const int mode = request.w[5];
    if (n == 403 && (mode == kModeFile || mode == kModeTime) && answer.w[3] != 0) {
        // The worker could not start the playback: the window is free again,
        // and the stop event carries the worker's reason (-25: the device
        // cannot play back).
        for (int w = 256; w < 320; ++w) {
            CPlayWindowInfo* rec = windowOf(w);
            if (!rec)
                continue;
            const PlayWindowFields f = rec->snapshot();
            if (f.playState == 2 && f.playId == request.w[4] && (f.byTime != 0) == (mode == kModeTime)) {
                watch(w, false);
                rec->reset();
                notify(TAMBER_WND_PLAY_STATE, f.deviceId, f.channel, 1, answer.w[3], w, 1);
            }
        }
    }
    // A stop answer for a time range is when its stored task is removed.
    if (n == 404 && mode == kModeTime)
        CQueryResultStore::getInstance()->removeTimeTask(request.w[4]);
    if (n == 404 && request.w[6] != 0) {
        QMutexLocker l(&m_stopMutex);
        // erase() returns 1 only when the token is still awaited; a token that already timed out
        // wakes nobody.
        if (m_stopsAwaited.erase(request.w[6]))
            m_stopAnswered.wakeAll();
    }
}

void CPlaybackHandle::onNotice(const RequestMsg& m)
{
    const int kind = m.w[4];
    const int mode = m.w[5];
    const int32_t taskId = m.w[10];
    const int progress = m.w[11];
    CQueryResultStore* store = CQueryResultStore::getInstance();
    if (kind == kStalled) {
        // A download whose data stopped below 95 %: it is ended, and the
        // client hears why (p3 -4), with what had arrived.
        if (mode == kModeDownloadFile) {
            PlaybackFileTask task;
            if (!store->getFileTask(taskId, task))
                return;
            const Tamber_RecordInfo r = recordInfoOfTask(task);
            notify(TAMBER_WND_DOWNLOAD_FILE_ENDED, m.w[12], m.w[6], kDownloadStalled, reinterpret_cast<intptr_t>(&r));
            stopDownloadByFile(taskId);
        } else if (mode == kModeDownloadTime) {
            PlaybackTimeTask task;
            if (!store->getTimeTask(taskId, task))
                return;
            notify(TAMBER_WND_DOWNLOAD_TIME_ENDED, m.w[12], m.w[6], kDownloadStalled, 0);
            stopDownloadByTime(taskId);
        }
        return;
    }
    // Only kinds 3 and 4 are handled here; all other kinds are ignored.
    if (kind != 3 && kind != 4)
        return;
    switch (mode) {
    case kModeFile: {
        PlaybackFileTask task;
        // Only a file's completion (1000) matters for playback by file.
        if (progress != 1000 || !store->getFileTask(taskId, task))
            return;
        CPlayWindowInfo* rec = windowOf(task.window);
        if (!rec || rec->getPlayState() != 2 || rec->getPlayId() != taskId || rec->getByTime())
            return;
        if (task.callback)
            task.callback(task.window, -1, 0, task.user);
        // The task ends when no file follows; otherwise stopDeviceTask() moves on and posts the
        // next file.
        stopDeviceTask(taskId, task.currentFile + 1 >= static_cast<int>(task.files.size()), -1);
        if (task.currentFile + 1 >= static_cast<int>(task.files.size())) {
            watch(task.window, false);
            // stopDeviceTask() with last set sends no event, so the stop is told here.
            notify(TAMBER_WND_PLAY_STATE, task.deviceId, task.channel, 1, 0, task.window, 1);
        }
        return;
    }
    case kModeTime: {
        if (progress != 1000)
            return;
        // The time task is not looked up: any window playing this id by time is stopped.
        for (int w = 256; w < 320; ++w) {
            CPlayWindowInfo* rec = windowOf(w);
            if (rec && rec->getPlayState() == 2 && rec->getByTime() && rec->getPlayId() == taskId)
                stopPlayback(w);
        }
        return;
    }
    case kModeDownloadFile: {
        PlaybackFileTask task;
        if (!store->getFileTask(taskId, task))
            return;
        // The last progress goes out before the stop is sent: the stop's end
        // event comes from the worker's thread and must not overtake it (a
        // client that hears the end first resets the row and drops the
        // completion).
        notify(TAMBER_WND_DOWNLOAD_FILE_PROGRESS, m.w[12], m.w[6], taskId,
               reinterpret_cast<intptr_t>(m.textAt(RequestMsg::kTextWord)),
               reinterpret_cast<intptr_t>(m.textAt(RequestMsg::kSecondTextWord)), progress);
        if (task.callback)
            task.callback(taskId, progress, 0, task.user);
        if (progress == 1000)
            stopDownloadByFile(taskId);
        return;
    }
    case kModeDownloadTime: {
        PlaybackTimeTask task;
        if (!store->getTimeTask(taskId, task))
            return;
        char copy[256];
        // The first 255 bytes of the text go into a local buffer that is always terminated.
        std::memcpy(copy, m.textAt(RequestMsg::kTextWord), sizeof copy - 1);
        copy[sizeof copy - 1] = '\0';
        notify(TAMBER_WND_DOWNLOAD_TIME_PROGRESS, m.w[12], m.w[6], taskId, reinterpret_cast<intptr_t>(copy),
               reinterpret_cast<intptr_t>(m.textAt(RequestMsg::kSecondTextWord)), progress);
        if (task.callback)
            task.callback(taskId, progress, 0, task.user);
        if (progress == 1000)
            stopDownloadByTime(taskId);
        return;
    }
    default:
        return;
    }
}

// ------------------------------------------------------------------ snapshots, saving

bool CPlaybackHandle::capturePicture(int window, const char* path)
{
    CPlayWindowInfo* rec = windowOf(window);
    const PlayWindowFields f = rec ? rec->snapshot() : PlayWindowFields();
    if (!rec || (f.playState != 2 && f.playState != 3))
        return false;
    QByteArray file;
    // Without a path the picture goes to the capture folder, named by the current time down to
    // milliseconds.
    if (path && *path)
        file = path;
    else
        file = QString("%1/%2.bmp")
                   .arg(CDataCenter::getInstance()->capturePath(),
                        QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz"))
                   .toLocal8Bit();
    CDecodeChannel* ch = channelOf(window);
    const bool ok = ch && ch->CapturePicture(0, file.constData());
    // A picture that was not written is reported by the path it was to have
    // (p5), not as a picture (p4).
    const intptr_t where = reinterpret_cast<intptr_t>(file.constData());
    // p6 is -1 on failure; the call returns true either way.
    notify(TAMBER_WND_SNAPSHOT, f.deviceId, f.channel, window, ok ? where : 0, ok ? 0 : where, ok ? 0 : -1);
    return true;
}

int CPlaybackHandle::startSaveStream(int window, const char* folder)
{
    CPlayWindowInfo* rec = windowOf(window);
    const PlayWindowFields f = rec ? rec->snapshot() : PlayWindowFields();
    if (!rec || f.playState != 2)
        return 0;
    // Only a device playback can be saved, and a window already saving returns -1.
    if (f.manualRecord)
        return -1;
    const QString dir = folder && *folder ? QString::fromLocal8Bit(folder) : CDataCenter::getInstance()->recordPath();
    if (dir.isEmpty())
        return 0;
    // Channels are shown from 1 in the name: channel 0 of device 5 gives a name starting "5_1_".
    const QString file = QString("%1/%2_%3_%4.h264")
                             .arg(dir)
                             .arg(f.deviceId)
                             .arg(f.channel + 1)
                             .arg(QDateTime::currentDateTime().toString("yyyyMMddhhmmss"));
    CDecodeChannel* ch = channelOf(window);
    if (!ch || !ch->StartSaveStream(0, file.toLocal8Bit().constData(), 0))
        return 0;
    rec->setManualRecord(1);
    notify(TAMBER_WND_RECORD_STATE, f.deviceId, f.channel, window, 1);
    return 1;
}

bool CPlaybackHandle::stopSaveStream(int window)
{
    CPlayWindowInfo* rec = windowOf(window);
    if (!rec || !rec->getManualRecord())
        return false;
    const PlayWindowFields f = rec->snapshot();
    if (CDecodeChannel* ch = channelOf(window))
        ch->StopSaveStream(0);
    // The flag is cleared and the event sent even when the window has no channel.
    rec->setManualRecord(0);
    notify(TAMBER_WND_RECORD_STATE, f.deviceId, f.channel, window, 0);
    return true;
}

bool CPlaybackHandle::isSavingStream(int window) const
{
    CPlayWindowInfo* rec = windowOf(window);
    return rec && rec->getManualRecord() != 0;
}

void CPlaybackHandle::stopAllPlayback()
{
    // stopPlayback() ignores idle windows, so every window in the range can be passed.
    for (int w = kFirstWindow; w < kEndWindow; ++w)
        stopPlayback(w);
}
