#pragma once
// Base of every worker module: a thread with a locked first-in first-out queue
// of ModuleMsg, a map of its own requests that wait for an answer and a map of
// saved contexts.

#include "RequestMsg.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <functional>
#include <map>

// How message loops wait when their queue is empty. By default they block on a
// condition that a push or a stop wakes; a positive polling period makes them
// sleep that many milliseconds and look again (kept only so that benchmarks can
// compare both in one run).
namespace BusWait {
void setPollingMs(int ms);
int pollingMs();
}

class CProcessBase : public QThread {
public:
    CProcessBase(CProcessBase* parent, bool router);
    ~CProcessBase() override;

    virtual void start(int priority);
    // Sets the stop flag and waits up to `ms` (-1: 5000 ms) for the thread.
    // Returns true when the thread has ended.
    virtual bool StopThread(int ms);
    virtual void route(const ModuleMsg& msg) = 0;
    virtual int HandleRequest(ModuleMsg& msg) = 0;
    virtual int HandleNotice(ModuleMsg& msg) = 0;
    virtual int HandleAnswer(ModuleMsg& answer, ModuleMsg& request);

    int pushMessage(const ModuleMsg& msg);
    // Sends to `target`, else to the parent; -1 with neither. A request gets
    // the next sequence number of this module and is kept as pending.
    int postRequest(ModuleMsg& msg, CProcessBase* target = nullptr);
    static ModuleMsg makeAnswer(const ModuleMsg& request, int result);

    int saveContext(const ModuleMsg& msg);
    int takeContext(int id, ModuleMsg& out);
    int takePending(int sequence, ModuleMsg& out);

    bool isStopping() const { return m_stop.load(); }
    // Detaches the module from its parent: later immediate answers and posts
    // without a target are dropped. Used for a module whose thread did not end
    // in time, so that it never reaches an owner that has been destroyed.
    void detachParent();
    size_t queueLength() const;
    // Observer called on the module's thread with every message it takes,
    // before the message is handled (diagnostics and tests).
    void setTap(std::function<void(const ModuleMsg&)> tap);

protected:
    void run() override;
    // Takes and handles one message; false when the queue was empty.
    bool processOne();
    CProcessBase* parentModule() const;

private:
    bool waitForWork();

    std::atomic<int> m_stop{0};
    CProcessBase* m_parent;
    mutable QMutex m_parentMutex;
    const bool m_router;

    mutable QMutex m_queueMutex;
    QWaitCondition m_queueCond;
    std::deque<ModuleMsg> m_queue;
    std::function<void(const ModuleMsg&)> m_tap;

    QMutex m_pendingMutex;
    std::map<int32_t, ModuleMsg> m_pending;
    std::atomic<int32_t> m_sequence{0};

    QMutex m_contextMutex;
    std::map<int32_t, ModuleMsg> m_contexts;
    std::atomic<int32_t> m_contextCounter{0};
};

// A thread that runs one callback once; loops and stop flags belong to the
// callback.
class CMyThread : public QThread {
public:
    typedef void (*Callback)(void* user);

    explicit CMyThread(QObject* parent = nullptr);
    ~CMyThread() override;

    void setCallback(Callback fn, void* user);
    static void msleep(unsigned long ms) { QThread::msleep(ms); }

protected:
    void run() override;

private:
    Callback m_fn = nullptr;
    void* m_user = nullptr;
};
