#pragma once
// Holds a worker module's thread before it handles the first message the test
// picks, until the test lets it go (at the latest when the holder ends): what
// the test does meanwhile comes first, as it may on a busy machine.

#include "bus/CProcessBase.h"

#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class HeldWorker {
public:
    HeldWorker(CProcessBase* module, std::function<bool(const ModuleMsg&)> pick)
        : m_module(module), m_state(std::make_shared<State>())
    {
        // The tap keeps the state alive while the worker still runs it.
        std::shared_ptr<State> state = m_state;
        m_module->setTap([state, pick](const ModuleMsg& m) {
            if (state->released.load() || !pick(m))
                return;
            state->held.store(true);
            while (!state->released.load())
                QThread::msleep(1);
        });
    }
    ~HeldWorker()
    {
        release();
        m_module->setTap(nullptr);
    }
    HeldWorker(const HeldWorker&) = delete;
    HeldWorker& operator=(const HeldWorker&) = delete;

    // The worker waits before the picked message.
    bool held() const { return m_state->held.load(); }
    // It goes on, and holds nothing more.
    void release() { m_state->released.store(true); }

private:
    struct State {
        std::atomic<bool> held{false};
        std::atomic<bool> released{false};
    };
    CProcessBase* m_module;
    std::shared_ptr<State> m_state;
};
