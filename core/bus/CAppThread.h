#pragma once
// The dispatcher: the application side of the request bus. post() sends
// messages to the worker modules; the thread takes what comes back, matches
// answers with their pending requests and hands them to the family handles,
// or turns notices straight into events.

#include "RequestMsg.h"

#include <QThread>

#include <atomic>

struct ModuleMsg;

class CAppThread : public QThread {
public:
    // Where dispatch() delivered a message.
    enum Receiver {
        Dropped,
        MonitorHandle,
        ConfigureHandle,
        PlaybackHandle,
        DevCtrlHandle,
        AlarmHandle,
        DataCenter,
        ClientEvent,
    };

    CAppThread();
    ~CAppThread() override;

    // The running dispatcher, or none before Init and after UnInit.
    static CAppThread* current();
    static void setCurrent(CAppThread* t);
    // Posts through the running dispatcher; -1 when there is none.
    static int postMessage(RequestMsg& msg);

    // Registers a request (writes its sequence number into msg) and hands the
    // message to the logic module. Always 0.
    int post(RequestMsg& msg);
    static int onModuleMessage(const ModuleMsg& msg, void* user);
    // Sets the stop flag and waits for the thread.
    void stop();

    static Receiver dispatch(const RequestMsg& msg);

    // Called on the dispatcher thread after each message it dispatched
    // (diagnostics, tests and benchmarks); null to remove. Once it returns, no
    // call of the previous observer is still running.
    typedef void (*DispatchObserver)(const RequestMsg& msg, Receiver receiver, void* user);
    static void setDispatchObserver(DispatchObserver fn, void* user);

protected:
    void run() override;

private:
    static Receiver dispatchAnswer(const RequestMsg& answer);
    static Receiver dispatchNotice(const RequestMsg& notice);

    std::atomic<bool> m_stop{false};
};
