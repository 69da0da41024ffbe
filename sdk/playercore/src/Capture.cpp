// The microphone: blocks of 16-bit mono 8 kHz samples delivered on a capture
// thread of its own. The thread reads the ALSA capture device named by
// OSTREL_AUDIO_CAPTURE ("default" when unset); when there is no such device,
// or it refuses the format, or it fails for good while running, a seamless
// 1 kHz tone takes its place, so talk runs on machines without a sound card.
// The caller sees the same blocks on the same thread either way.
#include "Alsa.h"
#include "PlayerCore.h"
#include "SimMedia.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace playercore {

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned kRate = 8000;
// Device buffer, in blocks: enough to ride out a slow callback.
constexpr unsigned kDevicePeriods = 8;
// Longest wait for the device before looking at the stop flag again.
constexpr int kDeviceWaitMs = 50;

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

bool stopped(const Capture& c, uint64_t gen)
{
    return !c.running || c.gen != gen;
}

// Waits until `due` (or a stop) and hands one block to the callback. False
// when the capture was stopped.
bool deliver(uint64_t gen, const int16_t* block, size_t blockBytes, Clock::time_point due)
{
    Capture& c = capture();
    std::unique_lock<std::mutex> lk(c.m);
    if (c.cv.wait_until(lk, due, [&] { return stopped(c, gen); }))
        return false;
    CaptureCallback cb = c.cb;
    void* user = c.user;
    lk.unlock();
    if (cb)
        cb(reinterpret_cast<const uint8_t*>(block), blockBytes, user);
    return true;
}

bool isStopped(uint64_t gen)
{
    Capture& c = capture();
    std::lock_guard<std::mutex> lk(c.m);
    return stopped(c, gen);
}

// Reads whole blocks from the device until the capture stops (true) or the
// device fails for good (false, `why` says how).
//
// A real device paces the reads itself: it never has more than its buffer
// ready, so it makes the reader wait at least once per buffer. A device that
// never does (the "null" device hands out silence at once) is paced by the
// clock instead, one block per period, like the tone.
bool deviceLoop(uint64_t gen, snd_pcm_t* pcm, std::vector<int16_t>& block, size_t blockBytes, int periodMs,
                std::string* why)
{
    const snd_pcm_uframes_t frames = block.size();
    snd_pcm_uframes_t bufferFrames = 0, periodFrames = 0;
    snd_pcm_get_params(pcm, &bufferFrames, &periodFrames);
    const unsigned unpacedLimit = unsigned(bufferFrames / frames) + 2;
    bool paced = snd_pcm_type(pcm) == SND_PCM_TYPE_NULL;
    unsigned unwaited = 0;  // blocks in a row read without waiting
    Clock::time_point due = Clock::now();
    snd_pcm_uframes_t got = 0;
    int err = snd_pcm_start(pcm);
    if (err < 0 && err != -EBADFD) {
        *why = std::string("start: ") + snd_strerror(err);
        return false;
    }
    while (!isStopped(gen)) {
        snd_pcm_sframes_t r = snd_pcm_readi(pcm, block.data() + got, frames - got);
        if (r == -EAGAIN || r == 0) {
            unwaited = 0;
            paced = false;
            snd_pcm_wait(pcm, kDeviceWaitMs);
            continue;
        }
        if (r < 0) {
            // an overrun (the callback was slow) or a suspend: start over
            unwaited = 0;
            got = 0;
            err = snd_pcm_recover(pcm, int(r), 1);
            if (err >= 0)
                err = snd_pcm_start(pcm);
            if (err < 0 && err != -EBADFD) {
                *why = std::string("read: ") + snd_strerror(int(r));
                return false;
            }
            continue;
        }
        got += snd_pcm_uframes_t(r);
        if (got < frames)
            continue;
        got = 0;
        const Clock::time_point now = Clock::now();
        if (!paced && ++unwaited > unpacedLimit) {
            paced = true;
            due = now;
        }
        if (paced)
            due += std::chrono::milliseconds(periodMs);
        if (!deliver(gen, block.data(), blockBytes, paced ? due : now))
            break;
    }
    return true;
}

void toneLoop(uint64_t gen, std::vector<int16_t>& block, size_t blockBytes, int periodMs)
{
    simmedia::ToneSource tone;
    auto due = Clock::now();
    for (;;) {
        due += std::chrono::milliseconds(periodMs);
        tone.fill(block.data(), block.size());
        if (!deliver(gen, block.data(), blockBytes, due))
            break;
    }
}

void captureLoop(uint64_t gen, size_t blockBytes, int periodMs)
{
    std::vector<int16_t> block((blockBytes + 1) / 2);
    const std::string name = alsa::deviceName("OSTREL_AUDIO_CAPTURE");
    std::string why;
    snd_pcm_t* pcm = alsa::open(name, SND_PCM_STREAM_CAPTURE, kRate, block.size(), kDevicePeriods, &why);
    if (pcm) {
        const bool ended = deviceLoop(gen, pcm, block, blockBytes, periodMs, &why);
        alsa::close(pcm);
        if (ended)
            return;
        alsa::noteOnce("capture failed " + name,
                       "microphone \"" + name + "\" failed (" + why + "): the tone source takes over");
    } else {
        alsa::noteOnce("capture missing " + name,
                       "no microphone \"" + name + "\" (" + why + "): using the tone source");
    }
    toneLoop(gen, block, blockBytes, periodMs);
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
