// Sound output of one player port.
#pragma once

#include <alsa/asoundlib.h>

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace playercore {

// Plays a port's decoded sound (16-bit mono 8 kHz) on the ALSA device named
// by OSTREL_AUDIO_OUTPUT ("default" when unset). The device is opened on the
// first samples and written without ever blocking: samples the device has no
// room for are dropped, so a slow device never holds up the decode thread.
// Without a device nothing is played (the debug output says so once) and no
// further open is tried until close().
class SoundOut {
public:
    SoundOut() = default;
    SoundOut(const SoundOut&) = delete;
    SoundOut& operator=(const SoundOut&) = delete;
    ~SoundOut();

    // Returns the number of samples the device took; 0 while switched off.
    size_t play(const int16_t* samples, size_t n);
    // Switched off, the device is closed and no sample opens it again (a
    // decode thread may still hand over a frame it took before the switch).
    void setOn(bool on);
    // Closes the device; the next samples open it again.
    void close();

private:
    void closeLocked();

    std::mutex m_;
    snd_pcm_t* pcm_ = nullptr;
    bool on_ = false;
    bool failed_ = false;
};

}  // namespace playercore
