// The microphone stand-in: a 1 kHz tone delivered in fixed blocks on a
// capture thread of its own.
#include "PlayerCore.h"
#include "SimMedia.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace playercore {

namespace {

struct Capture {
    std::mutex m;
    std::condition_variable cv;
    std::thread thread;
    bool running = false;
    uint64_t gen = 0;
    CaptureCallback cb = nullptr;
    void* user = nullptr;
};

Capture& capture()
{
    static Capture* c = new Capture;  // lives until the process ends
    return *c;
}

void captureLoop(uint64_t gen, size_t blockBytes, int periodMs)
{
    Capture& c = capture();
    simmedia::ToneSource tone;
    std::vector<int16_t> block((blockBytes + 1) / 2);
    auto due = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lk(c.m);
    while (c.running && c.gen == gen) {
        due += std::chrono::milliseconds(periodMs);
        if (c.cv.wait_until(lk, due, [&] { return !c.running || c.gen != gen; }))
            break;
        CaptureCallback cb = c.cb;
        void* user = c.user;
        lk.unlock();
        tone.fill(block.data(), block.size());
        if (cb)
            cb(reinterpret_cast<const uint8_t*>(block.data()), blockBytes, user);
        lk.lock();
    }
}

}  // namespace

bool startToneCapture(CaptureCallback cb, void* user, size_t blockBytes, int periodMs)
{
    if (!cb || blockBytes == 0 || blockBytes > 65536 || periodMs <= 0 || periodMs > 1000)
        return false;
    Capture& c = capture();
    std::unique_lock<std::mutex> lk(c.m);
    if (c.running)
        return false;
    if (c.thread.joinable()) {
        if (c.thread.get_id() == std::this_thread::get_id()) {
            c.thread.detach();
        } else {
            std::thread t = std::move(c.thread);
            lk.unlock();
            t.join();
            lk.lock();
            if (c.running)
                return false;
        }
    }
    c.running = true;
    c.cb = cb;
    c.user = user;
    c.gen++;
    c.thread = std::thread(captureLoop, c.gen, blockBytes, periodMs);
    return true;
}

bool stopToneCapture()
{
    Capture& c = capture();
    std::unique_lock<std::mutex> lk(c.m);
    if (!c.running)
        return false;
    c.running = false;
    c.gen++;
    c.cb = nullptr;
    c.cv.notify_all();
    if (c.thread.joinable() && c.thread.get_id() != std::this_thread::get_id()) {
        std::thread t = std::move(c.thread);
        lk.unlock();
        t.join();
    }
    return true;
}

}  // namespace playercore
