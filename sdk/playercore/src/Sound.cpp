// Non-blocking sound output of a player port.
#include "Sound.h"

#include "Alsa.h"

#include <cerrno>
#include <string>

namespace playercore {

namespace {

constexpr unsigned kRate = 8000;
constexpr snd_pcm_uframes_t kPeriodFrames = 320;  // 40 ms, one audio frame
constexpr unsigned kPeriods = 8;

}  // namespace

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
        pcm_ = alsa::open(name, SND_PCM_STREAM_PLAYBACK, kRate, kPeriodFrames, kPeriods, &why);
        if (!pcm_) {
            failed_ = true;
            alsa::noteOnce("output missing " + name, "no sound output \"" + name + "\" (" + why + "): sound is not played");
        }
    }
    if (!pcm_)
        return 0;
    size_t done = 0;
    // at most two tries: the second after recovering from an underrun
    for (int attempt = 0; attempt < 2 && done < n; ++attempt) {
        snd_pcm_sframes_t r = snd_pcm_writei(pcm_, samples + done, n - done);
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
    return done;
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
