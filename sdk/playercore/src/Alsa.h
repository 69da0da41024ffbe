// ALSA devices of the player core: the microphone and the sound output, both
// 16-bit (mono, except for sound files of two channels). Every device is opened non-blocking, so no thread of the player
// ever stalls on a slow or stuck sound card.
#pragma once

#include <alsa/asoundlib.h>

#include <string>

namespace playercore {
namespace alsa {

// The device named by the environment variable, "default" when it is unset
// or empty.
std::string deviceName(const char* envVar);

// Opens and configures a non-blocking PCM: interleaved S16_LE, `channels`
// channels, exactly `rate` Hz, periods of about periodFrames and a buffer of
// about `periods` of them. nullptr when the device is missing or refuses the
// format; `why` then tells the reason.
snd_pcm_t* open(const std::string& name, snd_pcm_stream_t stream, unsigned rate, snd_pcm_uframes_t periodFrames,
                unsigned periods, std::string* why, unsigned channels = 1);
// Closes a PCM from open(). When it was the last one open, alsa-lib's global
// configuration cache is freed too, so the process holds nothing of ALSA's
// while no device is in use.
void close(snd_pcm_t* pcm);

// Writes one line to the debug output (stderr), the first time per key only.
void noteOnce(const std::string& key, const std::string& text);

}  // namespace alsa
}  // namespace playercore
