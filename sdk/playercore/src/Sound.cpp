// Non-blocking sound output of a player port.
#include "Sound.h"

#include "Alsa.h"
#include "SoundFile.h"

#include <cerrno>
#include <string>

namespace playercore {

namespace {

constexpr unsigned kPeriodsPerSecond = 25;  // 40 ms, one audio frame of a device
constexpr unsigned kPeriods = 8;

}  // namespace

bool soundOutputAvailable(std::string* name, std::string* why)
{
    const std::string device = alsa::deviceName("OSTREL_AUDIO_OUTPUT");
    if (name)
        *name = device;
    std::string reason;
    snd_pcm_t* pcm = alsa::open(device, SND_PCM_STREAM_PLAYBACK, 8000, 8000 / kPeriodsPerSecond, kPeriods, &reason);
    if (pcm) {
        alsa::close(pcm);
        return true;
    }
    if (reason == snd_strerror(-EBUSY))
        return true;
    if (why)
        *why = reason;
    return false;
}

SoundOut::~SoundOut()
{
    close();
}

size_t SoundOut::play(const int16_t* samples, size_t n)
{
    std::lock_guard<std::mutex> lk(m_);
    if (!on_)
        return 0;
    if (!pcm_ && !failed_) {
        const std::string name = alsa::deviceName("OSTREL_AUDIO_OUTPUT");
        std::string why;
        pcm_ = alsa::open(name, SND_PCM_STREAM_PLAYBACK, rate_, rate_ / kPeriodsPerSecond, kPeriods, &why, channels_);
        if (!pcm_) {
            failed_ = true;
            alsa::noteOnce("output missing " + name, "no sound output \"" + name + "\" (" + why + "): sound is not played");
        }
    }
    if (!pcm_)
        return 0;
    const size_t frames = n / channels_;
    size_t done = 0;
    // at most two tries: the second after recovering from an underrun
    for (int attempt = 0; attempt < 2 && done < frames; ++attempt) {
        snd_pcm_sframes_t r = snd_pcm_writei(pcm_, samples + done * channels_, frames - done);
        if (r >= 0) {
            done += size_t(r);
            continue;
        }
        if (r == -EAGAIN)
            break;  // full: drop the rest
        if (snd_pcm_recover(pcm_, int(r), 1) < 0) {
            alsa::noteOnce("output failed", std::string("sound output failed: ") + snd_strerror(int(r)));
            alsa::close(pcm_);
            pcm_ = nullptr;
            failed_ = true;
            break;
        }
    }
    return done * channels_;
}

bool SoundOut::waitForRoom(int timeoutMs)
{
    // the lock is held while waiting, so close() from another thread waits
    // for at most timeoutMs instead of closing a device in use
    std::lock_guard<std::mutex> lk(m_);
    if (!pcm_)
        return false;
    if (snd_pcm_state(pcm_) == SND_PCM_STATE_PREPARED)
        snd_pcm_start(pcm_);  // a full buffer below the start threshold
    snd_pcm_wait(pcm_, timeoutMs);
    return true;
}

bool SoundOut::played()
{
    std::lock_guard<std::mutex> lk(m_);
    if (!pcm_)
        return true;
    switch (snd_pcm_state(pcm_)) {
    case SND_PCM_STATE_PREPARED:
        // less than the start threshold was written: play it now
        return snd_pcm_start(pcm_) < 0;
    case SND_PCM_STATE_RUNNING:
    case SND_PCM_STATE_DRAINING: {
        snd_pcm_sframes_t delay = 0;
        return snd_pcm_delay(pcm_, &delay) < 0 || delay <= 0;
    }
    default:
        return true;  // stopped after the last sample (underrun) or failed
    }
}

void SoundOut::setOn(bool on)
{
    std::lock_guard<std::mutex> lk(m_);
    on_ = on;
    if (!on)
        closeLocked();
}

void SoundOut::close()
{
    std::lock_guard<std::mutex> lk(m_);
    closeLocked();
}

void SoundOut::closeLocked()
{
    if (pcm_) {
        snd_pcm_drop(pcm_);
        alsa::close(pcm_);
        pcm_ = nullptr;
    }
    failed_ = false;
}

}  // namespace playercore
