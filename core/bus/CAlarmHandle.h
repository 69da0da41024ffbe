#pragma once
// Alarm handle: takes the device alarms (notice 2 of the login worker) off
// the dispatcher thread. The dispatcher only queues them; the handle's own
// thread turns each into notice 5 in the router's response queue, which the
// dispatcher delivers to the client as an alarm event (category 8). Alarms
// reach the client in the order in which they arrived, and the dispatcher
// never waits on alarm handling.

#include "RequestMsg.h"
#include "Singleton.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <deque>

class CAlarmHandle : public QThread {
public:
    static CAlarmHandle* getInstance() { return Singleton<CAlarmHandle>::getInstance(); }
    static CAlarmHandle* instanceIfAny() { return Singleton<CAlarmHandle>::instanceIfAny(); }
    static void destroyInstance() { Singleton<CAlarmHandle>::destroyInstance(); }

    ~CAlarmHandle() override;

    // Queues a copy of the notice for the handle's thread.
    void onNotice(const RequestMsg& notice);
    // Starts the thread when it is not running.
    virtual void startThread(int priority);
    // Drops the queued alarms, sets the stop flag and waits up to ms (-1: no
    // limit) for the thread. True when it has ended.
    virtual bool stop(int ms);
    virtual bool notHandled(int, int) { return false; }
    size_t queued() const;

protected:
    void run() override;

private:
    friend class Singleton<CAlarmHandle>;
    CAlarmHandle();

    // Notice 5 from notice 2, into the router's response queue.
    static void deliver(const RequestMsg& alarm);

    bool m_stop = false;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    std::deque<RequestMsg> m_queue;
};
