/*
 * Holds the process-wide router and the tables its threads share, each behind its own mutex.
 * Module threads push answers into a numbered response queue that the dispatcher waits on and
 * drains, while requests wait by sequence number until their answer arrives. Window records and
 * alarm entries are looked up by number or native handle, and the logic module is built on first
 * use. The router is built lazily and torn down by destroyInstance, which stops the workers before
 * it goes.
 */
#include "CRequestRouter.h"

#include "CLogicMdl.h"

#include <QByteArray>
#include <QReadLocker>
#include <QWriteLocker>

namespace {
QMutex g_routerMutex;
CRequestRouter* g_router = nullptr;
}

CRequestRouter* CRequestRouter::getInstance()
{
    QMutexLocker l(&g_routerMutex);
    if (!g_router)
        g_router = new CRequestRouter();
    return g_router;
}

CRequestRouter* CRequestRouter::instanceIfAny()
{
    QMutexLocker l(&g_routerMutex);
    return g_router;
}

void CRequestRouter::destroyInstance()
{
    CRequestRouter* r;
    {
        QMutexLocker l(&g_routerMutex);
        r = g_router;
    }
    if (!r)
        return;
    // The workers stop while the router is still reachable: their last events
    // and answers go through getInstance() to this router.
    r->deleteLogic();
    {
        QMutexLocker l(&g_routerMutex);
        if (g_router == r)
            g_router = nullptr;
    }
    delete r;
}

void CRequestRouter::deleteLogic()
{
    // The pointer is copied under the lock and deleted outside it, so code run by the deletion can
    // still call getLogicMdl or logicMdlIfAny without blocking; m_logic names the object until the
    // deletion returns.
    CLogicMdl* logic;
    {
        QMutexLocker l(&m_logicMutex);
        logic = m_logic;
    }
    delete logic; // stops every worker first
    QMutexLocker l(&m_logicMutex);
    if (m_logic == logic)
        m_logic = nullptr;
}

CRequestRouter::CRequestRouter()
{
    // Every preview record starts with handle 0 and each call rebinds m_previewByHandle[0], so
    // after construction handle 0 finds preview record 255, the last one made.
    for (int i = 0; i < kPreviewWindows; ++i)
        createPreviewWindow(0, i);
    for (int i = 0; i < kPlaybackWindows; ++i)
        createPlaybackWindow(0, i);
    // The aux array is filled only here and never reassigned in this file, which is why
    // getAuxWindow reads it without m_windowMutex.
    for (int i = 0; i < kAuxWindows; ++i)
        m_aux[i].reset(new CPlayWindowInfo(i));
}

CRequestRouter::~CRequestRouter()
{
    deleteLogic();
    clearAlarmEntries();
}

int32_t CRequestRouter::pushResponse(const RequestMsg& msg)
{
    QMutexLocker l(&m_responseMutex);
    // Numbers start at 1 and the map is ordered by them, so popResponse hands out the oldest
    // response first and takeResponse can fetch this exact one by number.
    const int32_t n = ++m_responseCounter;
    m_responses.emplace(n, msg);
    m_responseCond.wakeAll();
    return n;
}

int CRequestRouter::popResponse(RequestMsg& out)
{
    QMutexLocker l(&m_responseMutex);
    if (m_responses.empty())
        return -1;
    auto it = m_responses.begin();
    out = it->second;
    m_responses.erase(it);
    return 0;
}

int CRequestRouter::takeResponse(int32_t number, RequestMsg& out)
{
    QMutexLocker l(&m_responseMutex);
    auto it = m_responses.find(number);
    if (it == m_responses.end())
        return -1;
    out = it->second;
    m_responses.erase(it);
    return 0;
}

bool CRequestRouter::waitResponse(int ms)
{
    QMutexLocker l(&m_responseMutex);
    // A wake() that came while nobody waited is remembered, so the next call returns without
    // blocking.
    if (m_responses.empty() && !m_wakeRequested) {
        if (ms < 0)
            m_responseCond.wait(&m_responseMutex);
        else
            m_responseCond.wait(&m_responseMutex, static_cast<unsigned long>(ms));
    }
    // The wake request is consumed whether or not a wait ran; the wait happens at most once, so
    // false only says the queue was empty on return.
    m_wakeRequested = false;
    return !m_responses.empty();
}

void CRequestRouter::wake()
{
    QMutexLocker l(&m_responseMutex);
    m_wakeRequested = true;
    m_responseCond.wakeAll();
}

size_t CRequestRouter::responseCount() const
{
    QMutexLocker l(&m_responseMutex);
    return m_responses.size();
}

void CRequestRouter::registerRequest(RequestMsg& msg)
{
    // The sequence goes into the caller's message before the copy is stored, so the caller keeps
    // the number its answer carries in word 2 for takePendingRequest.
    msg.w[2] = ++m_sequence;
    QMutexLocker l(&m_pendingMutex);
    m_pending[msg.w[2]] = msg;
}

int CRequestRouter::takePendingRequest(int32_t sequence, RequestMsg& out)
{
    QMutexLocker l(&m_pendingMutex);
    auto it = m_pending.find(sequence);
    if (it == m_pending.end())
        return -1;
    out = it->second;
    m_pending.erase(it);
    return 0;
}

int32_t CRequestRouter::nextSequence() { return ++m_sequence; }

size_t CRequestRouter::pendingCount() const
{
    QMutexLocker l(&m_pendingMutex);
    return m_pending.size();
}

CLogicMdl* CRequestRouter::getLogicMdl()
{
    QMutexLocker l(&m_logicMutex);
    if (!m_logic)
        m_logic = new CLogicMdl();
    return m_logic;
}

CLogicMdl* CRequestRouter::logicMdlIfAny() const
{
    QMutexLocker l(&m_logicMutex);
    return m_logic;
}

CPlayWindowInfo* CRequestRouter::getPreviewWindow(int index) const
{
    QMutexLocker l(&m_windowMutex);
    auto it = m_preview.find(index);
    return it == m_preview.end() ? nullptr : it->second.get();
}

CPlayWindowInfo* CRequestRouter::getPlaybackWindow(int index) const
{
    // Any non-negative number in the map is found, including records at or past kPlaybackWindows
    // made by createPlaybackWindow.
    if (index < 0)
        return nullptr;
    QMutexLocker l(&m_windowMutex);
    auto it = m_playback.find(index);
    return it == m_playback.end() ? nullptr : it->second.get();
}

CPlayWindowInfo* CRequestRouter::getAuxWindow(int index) const
{
    if (index < 0 || index >= kAuxWindows)
        return nullptr;
    return m_aux[index].get();
}

CPlayWindowInfo* CRequestRouter::createPreviewWindow(intptr_t handle, int index)
{
    QMutexLocker l(&m_windowMutex);
    auto it = m_preview.find(index);
    if (it != m_preview.end()) {
        CPlayWindowInfo* p = it->second.get();
        // The old handle's entry goes only if it still names this record: at start entry 0 names
        // record 255, so rebinding record 3 leaves entry 0 alone and adds the new handle for
        // record 3.
        auto old = m_previewByHandle.find(p->getHandle());
        if (old != m_previewByHandle.end() && old->second == p)
            m_previewByHandle.erase(old);
        p->setHandle(handle);
        m_previewByHandle[handle] = p;
        return p;
    }
    auto rec = std::make_unique<CPlayWindowInfo>(index);
    rec->setHandle(handle);
    CPlayWindowInfo* p = rec.get();
    m_preview.emplace(index, std::move(rec));
    m_previewByHandle[handle] = p;
    return p;
}

CPlayWindowInfo* CRequestRouter::createPlaybackWindow(intptr_t handle, int index)
{
    QMutexLocker l(&m_windowMutex);
    auto it = m_playback.find(index);
    if (it != m_playback.end()) {
        it->second->setHandle(handle);
        return it->second.get();
    }
    auto rec = std::make_unique<CPlayWindowInfo>(index);
    rec->setHandle(handle);
    CPlayWindowInfo* p = rec.get();
    m_playback.emplace(index, std::move(rec));
    return p;
}

CPlayWindowInfo* CRequestRouter::getPreviewWindowByHandle(intptr_t handle) const
{
    QMutexLocker l(&m_windowMutex);
    auto it = m_previewByHandle.find(handle);
    return it == m_previewByHandle.end() ? nullptr : it->second;
}

CPlayWindowInfo* CRequestRouter::getFirstPreviewWindow()
{
    QMutexLocker l(&m_windowMutex);
    auto it = m_preview.begin();
    if (it == m_preview.end()) {
        // The cursor is one router-wide value, so interleaved enumerations move each other's
        // position.
        m_cursor = -1;
        return nullptr;
    }
    m_cursor = it->first;
    return it->second.get();
}

CPlayWindowInfo* CRequestRouter::getNextPreviewWindow()
{
    QMutexLocker l(&m_windowMutex);
    // The walk continues from the first number above the last one returned; past the end the
    // cursor stays put and each further call returns null.
    auto it = m_preview.upper_bound(m_cursor);
    if (it == m_preview.end())
        return nullptr;
    m_cursor = it->first;
    return it->second.get();
}

CPlayWindowInfo* CRequestRouter::findLiveWindow(int deviceId, int channel) const
{
    QMutexLocker l(&m_windowMutex);
    for (const auto& kv : m_preview) {
        const PlayWindowFields f = kv.second->snapshot();
        if (f.playState == 1 && f.deviceId == deviceId && f.channel == channel)
            return kv.second.get();
    }
    return nullptr;
}

CPlayWindowInfo* CRequestRouter::findPlaybackWindow(int deviceId, int channel) const
{
    QMutexLocker l(&m_windowMutex);
    for (const auto& kv : m_playback) {
        // The map is ordered, so reaching number 64 ends the search and higher-numbered playback
        // records are never matched.
        if (kv.first >= kPlaybackWindows)
            break;
        const PlayWindowFields f = kv.second->snapshot();
        if ((f.playState == 2 || f.playState == 3) && f.deviceId == deviceId && f.channel == channel)
            return kv.second.get();
    }
    return nullptr;
}

bool CRequestRouter::setPlaybackWindowHandle(int index, intptr_t handle)
{
    CPlayWindowInfo* rec = getPlaybackWindow(index);
    if (!rec)
        return false;
    rec->setHandle(handle);
    return true;
}

bool CRequestRouter::setAuxWindowHandle(int index, intptr_t handle)
{
    CPlayWindowInfo* rec = getAuxWindow(index);
    if (!rec)
        return false;
    rec->setHandle(handle);
    return true;
}

bool CRequestRouter::resetPreviewWindowByHandle(intptr_t handle)
{
    CPlayWindowInfo* rec = getPreviewWindowByHandle(handle);
    if (!rec)
        return false;
    rec->reset();
    return true;
}

int32_t CRequestRouter::addAlarmEntry(AlarmEntry& entry)
{
    // The id is written into the caller's entry too; the stored copy shares link, keeping the
    // linkage data alive while either copy exists.
    entry.id = ++m_alarmCounter;
    QMutexLocker l(&m_alarmMutex);
    m_alarms[entry.id] = entry;
    return entry.id;
}

int CRequestRouter::takeAlarmEntry(int32_t id, AlarmEntry& out)
{
    QMutexLocker l(&m_alarmMutex);
    auto it = m_alarms.find(id);
    if (it == m_alarms.end())
        return -1;
    out = std::move(it->second);
    m_alarms.erase(it);
    return 0;
}

void CRequestRouter::clearAlarmEntries()
{
    QMutexLocker l(&m_alarmMutex);
    m_alarms.clear();
}

void CRequestRouter::setCallback(ClientEventCallback cb, intptr_t user)
{
    // The write lock waits for every notifyClient call holding the read lock, which is how
    // clearCallback returns only once no callback call runs.
    QWriteLocker l(&m_callbackLock);
    m_callback = cb;
    m_user = user;
}

void CRequestRouter::clearCallback() { setCallback(nullptr, 0); }

bool CRequestRouter::hasCallback() const
{
    QReadLocker l(&m_callbackLock);
    return m_callback != nullptr;
}

void CRequestRouter::notifyClient(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4,
                                  intptr_t p5, intptr_t p6)
{
    // The read lock keeps m_callback and m_user paired for the whole call; being recursive, it
    // lets a callback raise another event on this thread.
    QReadLocker l(&m_callbackLock);
    if (m_callback)
        m_callback(category, code, p1, p2, p3, p4, p5, p6, m_user);
}

void CRequestRouter::notifyTip(const QString& text)
{
    // p3 is the byte count and p4 the address of the local 8-bit text, valid only until
    // notifyClient returns because local owns the bytes.
    const QByteArray local = text.toLocal8Bit();
    notifyClient(TAMBER_CAT_TIP, TAMBER_TIP_TEXT, 0, 0, local.size(), reinterpret_cast<intptr_t>(local.constData()), 0,
                 0);
}
