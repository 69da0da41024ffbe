#include "CProcessBase.h"

#include <QMutexLocker>

namespace {
std::atomic<int> g_pollingMs{0};
}

void BusWait::setPollingMs(int ms) { g_pollingMs.store(ms > 0 ? ms : 0); }
int BusWait::pollingMs() { return g_pollingMs.load(); }

CProcessBase::CProcessBase(CProcessBase* parent, bool router) : m_parent(parent), m_router(router) {}

CProcessBase::~CProcessBase()
{
    // The owner stops the thread first; a thread that did not end in time is
    // detached and never destroyed (see CLogicMdl).
    if (isRunning()) {
        m_stop.store(1);
        {
            QMutexLocker l(&m_queueMutex);
            m_queueCond.wakeAll();
        }
        wait();
    }
    {
        QMutexLocker l(&m_queueMutex);
        m_queue.clear();
    }
    {
        QMutexLocker l(&m_pendingMutex);
        m_pending.clear();
    }
    {
        QMutexLocker l(&m_contextMutex);
        m_contexts.clear();
    }
}

void CProcessBase::start(int priority)
{
    m_stop.store(0);
    QThread::start(static_cast<QThread::Priority>(priority));
}

bool CProcessBase::StopThread(int ms)
{
    if (ms < 0)
        ms = 5000;
    m_stop.store(1);
    {
        QMutexLocker l(&m_queueMutex);
        m_queueCond.wakeAll();
    }
    if (wait(static_cast<unsigned long>(ms)))
        return true;
    // Only ends an event loop, which the message loop does not run; the loop
    // leaves at its next pass because the stop flag is set.
    exit(0);
    return false;
}

int CProcessBase::HandleAnswer(ModuleMsg&, ModuleMsg&) { return 0; }

int CProcessBase::pushMessage(const ModuleMsg& msg)
{
    QMutexLocker l(&m_queueMutex);
    m_queue.push_back(msg);
    m_queueCond.wakeOne();
    return 0;
}

CProcessBase* CProcessBase::parentModule() const
{
    QMutexLocker l(&m_parentMutex);
    return m_parent;
}

void CProcessBase::detachParent()
{
    QMutexLocker l(&m_parentMutex);
    m_parent = nullptr;
}

int CProcessBase::postRequest(ModuleMsg& msg, CProcessBase* target)
{
    // The parent mutex is held for the push so that detachParent() never
    // returns while a push into the old parent is under way.
    QMutexLocker l(&m_parentMutex);
    CProcessBase* to = target ? target : m_parent;
    if (!to)
        return -1;
    if (msg.w[1] == MsgKindRequest) {
        msg.w[2] = ++m_sequence;
        QMutexLocker pl(&m_pendingMutex);
        m_pending[msg.w[2]] = msg;
    }
    to->pushMessage(msg);
    return 0;
}

ModuleMsg CProcessBase::makeAnswer(const ModuleMsg& request, int result)
{
    ModuleMsg a(request);
    a.w[1] = MsgKindAnswer;
    a.w[3] = result;
    a.source = request.destination;
    a.destination = request.source;
    return a;
}

int CProcessBase::saveContext(const ModuleMsg& msg)
{
    const int32_t id = ++m_contextCounter;
    QMutexLocker l(&m_contextMutex);
    m_contexts[id] = msg;
    return id;
}

int CProcessBase::takeContext(int id, ModuleMsg& out)
{
    QMutexLocker l(&m_contextMutex);
    auto it = m_contexts.find(id);
    if (it == m_contexts.end())
        return -1;
    out = it->second;
    m_contexts.erase(it);
    return 0;
}

int CProcessBase::takePending(int sequence, ModuleMsg& out)
{
    QMutexLocker l(&m_pendingMutex);
    auto it = m_pending.find(sequence);
    if (it == m_pending.end())
        return -1;
    out = it->second;
    m_pending.erase(it);
    return 0;
}

size_t CProcessBase::queueLength() const
{
    QMutexLocker l(&m_queueMutex);
    return m_queue.size();
}

void CProcessBase::setTap(std::function<void(const ModuleMsg&)> tap)
{
    QMutexLocker l(&m_queueMutex);
    m_tap = std::move(tap);
}

bool CProcessBase::waitForWork()
{
    const int poll = BusWait::pollingMs();
    if (poll > 0) {
        QThread::msleep(static_cast<unsigned long>(poll));
        return true;
    }
    QMutexLocker l(&m_queueMutex);
    while (m_queue.empty() && !m_stop.load())
        m_queueCond.wait(&m_queueMutex);
    return true;
}

void CProcessBase::run()
{
    while (!m_stop.load()) {
        if (!processOne())
            waitForWork();
    }
}

bool CProcessBase::processOne()
{
    ModuleMsg msg;
    std::function<void(const ModuleMsg&)> tap;
    {
        QMutexLocker l(&m_queueMutex);
        if (m_queue.empty())
            return false;
        msg = m_queue.front();
        m_queue.pop_front();
        tap = m_tap;
    }
    if (tap)
        tap(msg);
    if (m_router) {
        route(msg);
        return true;
    }
    switch (msg.w[1]) {
    case MsgKindRequest: {
        const int r = HandleRequest(msg);
        if (r != 0) {
            QMutexLocker l(&m_parentMutex);
            if (m_parent)
                m_parent->pushMessage(makeAnswer(msg, r));
        }
        break;
    }
    case MsgKindAnswer: {
        ModuleMsg request;
        if (takePending(msg.w[2], request) == 0)
            HandleAnswer(msg, request);
        break;
    }
    case MsgKindNotice:
        HandleNotice(msg);
        break;
    default:
        break; // unknown kinds are dropped
    }
    return true;
}

CMyThread::CMyThread(QObject* parent) : QThread(parent) {}

CMyThread::~CMyThread()
{
    m_fn = nullptr;
    // The callback's own stop flag is set by the owner before the thread object
    // goes; wait for it so that no callback outlives its object.
    if (isRunning()) {
        exit(0);
        wait();
    }
}

void CMyThread::setCallback(Callback fn, void* user)
{
    m_fn = fn;
    m_user = user;
}

void CMyThread::run()
{
    if (m_fn)
        m_fn(m_user);
}
