// Sound output of one player port.
#pragma once

#include <alsa/asoundlib.h>

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace playercore {

// Plays a port's decoded sound (16-bit mono 8 kHz unless told otherwise) on
// the ALSA device named by OSTREL_AUDIO_OUTPUT ("default" when unset). The
// device is opened on the first samples and written without ever blocking:
// samples the device has no room for are dropped, so a slow device never
// holds up the decode thread. Without a device nothing is played (the debug
// output says so once) and no further open is tried until close().
class SoundOut {
public:
    SoundOut() = default;
    // Interleaved 16-bit samples of `channels` channels at `rate` Hz.
    SoundOut(unsigned rate, unsigned channels) : rate_(rate), channels_(channels ? channels : 1) {}
    SoundOut(const SoundOut&) = delete;
    SoundOut& operator=(const SoundOut&) = delete;
    ~SoundOut();

    // Returns the number of samples the device took (whole frames of all
    // channels); 0 while switched off.
    size_t play(const int16_t* samples, size_t n);
    // For a writer that must not drop anything (a sound file): waits up to
    // timeoutMs until the open device has room again. False without a device.
    bool waitForRoom(int timeoutMs);
    // True once everything written has been played (or without a device);
    // starts a device that holds less than its start threshold.
    bool played();
    // Switched off, the device is closed and no sample opens it again (a
    // decode thread may still hand over a frame it took before the switch).
    void setOn(bool on);
    // Closes the device; the next samples open it again.
    void close();

private:
    void closeLocked();

    std::mutex m_;
    unsigned rate_ = 8000;
    unsigned channels_ = 1;
    snd_pcm_t* pcm_ = nullptr;
    bool on_ = false;
    bool failed_ = false;
};

}  // namespace playercore
