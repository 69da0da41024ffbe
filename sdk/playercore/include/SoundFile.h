// Sound files played once through the player core's sound output: the ALSA
// device named by OSTREL_AUDIO_OUTPUT ("default" when unset), which reaches
// PulseAudio or PipeWire through their ALSA plug-ins where they run.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace playercore {

// Whether the sound output (the ALSA device named by OSTREL_AUDIO_OUTPUT,
// "default" when unset) opens now for 16-bit sound: false without such a
// device, or when it refuses the format. A device that another program
// holds (busy) counts as there. `name` gets the device's name, `why` the
// reason it did not open.
bool soundOutputAvailable(std::string* name = nullptr, std::string* why = nullptr);

// Interleaved 16-bit samples of a sound file.
struct PcmSound {
    unsigned rate = 0;
    unsigned channels = 0;
    std::vector<int16_t> samples;
};

// Reads a RIFF/WAVE file of PCM samples: 8 or 16 bits, one or two channels,
// 4 to 192 kHz. 8-bit samples are widened to 16 bits. False, with the reason
// in `why`, for any other format, a damaged or truncated file or one larger
// than 64 MiB; the reader never reads outside the bytes it was given.
bool readWav(const uint8_t* data, size_t size, PcmSound* out, std::string* why);
bool readWavFile(const std::string& path, PcmSound* out, std::string* why);

// Plays sound files one at a time on a thread of its own. play() returns at
// once; a new sound cuts off one still playing. Without a sound device, or
// with a file that cannot be read, nothing is played and stderr says why
// once.
class SoundFilePlayer {
public:
    SoundFilePlayer() = default;
    SoundFilePlayer(const SoundFilePlayer&) = delete;
    SoundFilePlayer& operator=(const SoundFilePlayer&) = delete;
    // Cuts off the sound playing and ends the thread.
    ~SoundFilePlayer();

    void play(const std::string& path);
    // Sounds whose every sample the device has taken and played.
    uint64_t playedToTheEnd() const { return played_.load(); }

private:
    void run();
    void playOne(const std::string& path, uint64_t request);
    bool cancelled(uint64_t request);

    std::mutex m_;
    std::condition_variable cv_;
    std::thread thread_;
    std::string pending_;
    uint64_t requests_ = 0;  // play() calls so far; a newer one cancels the sound playing
    bool quit_ = false;
    std::atomic<uint64_t> played_{0};
};

}  // namespace playercore
