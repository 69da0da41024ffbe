#pragma once
// Checks that counters have stopped without assuming when they stop: each
// counter's clock is another counter that goes on (the pictures a window
// decodes while it should draw none, the frames another device receives).
// Waits until each counter stood still while its clock moved by `ticks` (a
// last frame already on its way may still land before), then checks that it
// stays still while its clock moves by `ticks` more. The event loop turns
// meanwhile.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <vector>

struct StillCounter {
    std::function<long long()> counter;
    std::function<long long()> clock;
};

// True when every counter held still through its checked stretch; false
// when one moved in it or a clock did not get there within timeoutMs. The
// index of the first counter that did not hold goes to *failed when given.
inline bool standStill(const std::vector<StillCounter>& counters, int ticks = 3, int timeoutMs = 60000,
                       int* failed = nullptr)
{
    struct State {
        long long value = 0;
        long long clock = 0;
        int stretch = 0; // 0: waiting for it to stand still, 1: checked, 2: held
    };
    std::vector<State> state(counters.size());
    for (size_t i = 0; i < counters.size(); ++i) {
        state[i].value = counters[i].counter();
        state[i].clock = counters[i].clock();
    }
    QElapsedTimer t;
    t.start();
    for (;;) {
        bool all = true;
        for (size_t i = 0; i < counters.size(); ++i) {
            State& s = state[i];
            if (s.stretch == 2)
                continue;
            const long long value = counters[i].counter();
            const long long clock = counters[i].clock();
            if (value != s.value) {
                if (s.stretch == 1) {
                    if (failed)
                        *failed = int(i);
                    return false;
                }
                s.value = value; // still moving: the stretch starts again
                s.clock = clock;
            } else if (clock >= s.clock + ticks) {
                ++s.stretch;
                s.clock = clock;
            }
            all = all && s.stretch == 2;
        }
        if (all)
            return true;
        if (t.elapsed() > timeoutMs) {
            for (size_t i = 0; i < counters.size() && failed; ++i) {
                if (state[i].stretch != 2) {
                    *failed = int(i);
                    break;
                }
            }
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

// One counter with its clock.
inline bool standsStill(const std::function<long long()>& counter, const std::function<long long()>& clock,
                        int ticks = 3, int timeoutMs = 60000)
{
    return standStill({{counter, clock}}, ticks, timeoutMs);
}
