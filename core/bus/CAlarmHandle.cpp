/*
 * Runs a worker thread that drains a mutex-guarded queue of alarm notices and turns each one into
 * a client-bound notice through the request router. onNotice appends a copy and wakes the thread
 * with the condition variable; run sleeps on that condition while the queue is empty and nothing
 * has asked it to stop. stop clears the queue, raises the flag and joins, and startThread clears
 * the flag again, so one object can be stopped and restarted.
 */
#include "CAlarmHandle.h"

#include "CRequestRouter.h"

namespace {
// The thread runs at the priority of the thread that made the handle.
constexpr int kInheritPriority = QThread::InheritPriority;
} // namespace

CAlarmHandle::CAlarmHandle() { startThread(kInheritPriority); }

// stop(-1) joins without a time limit, so run has returned before the queue is cleared and the
// object is destroyed.
CAlarmHandle::~CAlarmHandle()
{
    stop(-1);
    QMutexLocker l(&m_mutex);
    m_queue.clear();
}

void CAlarmHandle::startThread(int priority)
{
    {
        QMutexLocker l(&m_mutex);
        m_stop = false;
    }
    if (!isRunning())
        start(static_cast<QThread::Priority>(priority));
}

bool CAlarmHandle::stop(int ms)
{
    {
        QMutexLocker l(&m_mutex);
        m_queue.clear();
        m_stop = true;
        m_wake.wakeAll();
    }
    // A negative ms picks the unbounded wait(); stop(500), for example, returns false if the
    // thread is still running after half a second.
    return ms < 0 ? wait() : wait(static_cast<unsigned long>(ms));
}

void CAlarmHandle::onNotice(const RequestMsg& notice)
{
    QMutexLocker l(&m_mutex);
    m_queue.push_back(notice);
    m_wake.wakeOne();
}

size_t CAlarmHandle::queued() const
{
    QMutexLocker l(&m_mutex);
    return m_queue.size();
}

void CAlarmHandle::run()
{
    for (;;) {
        RequestMsg m;
        {
            QMutexLocker l(&m_mutex);
            // An idle handle waits for the next alarm or the stop instead of
            // looking again every few milliseconds.
            while (!m_stop && m_queue.empty())
                m_wake.wait(&m_mutex);
            // Stop is tested before taking a message, so alarms still queued when the flag is
            // raised are never delivered.
            if (m_stop)
                return;
            m = m_queue.front();
            m_queue.pop_front();
        }
        // Messages of any other kind are taken off the queue and dropped silently.
        if (m.w[1] == MsgKindNotice)
            deliver(m);
    }
}

void CAlarmHandle::deliver(const RequestMsg& m)
{
    CRequestRouter* r = CRequestRouter::instanceIfAny();
    // With no router in existence, the alarm is discarded.
    if (!r)
        return;
    RequestMsg n;
    n.w[0] = 5;
    n.w[1] = MsgKindNotice;
    n.w[4] = m.w[4];
    n.w[5] = m.w[5];
    n.w[10] = m.w[10];
    n.setPtr(11, m.ptr(11) ? m.ptr(11) : m.w[11]);
    // Word 6 of the incoming alarm moves to word 12, which dispatchNotice's case 5 passes to the
    // client as its last value; words 4, 5 and 10 keep their places.
    n.w[12] = m.w[6];
    r->pushResponse(n);
}
