#pragma once
// A counter that callbacks on any thread bump and tests wait on, bounded by a
// deadline only a fault reaches.

#include "Deadline.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

struct WaitCounter {
    std::mutex m;
    std::condition_variable cv;
    int n = 0;
    void bump()
    {
        std::lock_guard<std::mutex> lk(m);
        ++n;
        cv.notify_all();
    }
    bool waitFor(int want, int ms = 10000)
    {
        std::unique_lock<std::mutex> lk(m);
        return cv.wait_for(lk, std::chrono::milliseconds(generousDeadline(ms)), [&] { return n >= want; });
    }
    int value()
    {
        std::lock_guard<std::mutex> lk(m);
        return n;
    }
};
