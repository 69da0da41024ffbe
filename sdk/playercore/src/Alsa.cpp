// Opening and closing the player core's ALSA devices.
#include "Alsa.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace playercore {
namespace alsa {

namespace {

// Guards opens, closes and the freeing of alsa-lib's configuration cache,
// which must not happen while another thread opens a device.
std::mutex& devicesMutex()
{
    static std::mutex* m = new std::mutex;  // lives until the process ends
    return *m;
}
int g_open = 0;

// alsa-lib prints its own diagnostics for every failed open ("cannot find
// card", "Unknown PCM") on stderr; the player reports a missing device once,
// in its own words, instead.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

bool configure(snd_pcm_t* pcm, snd_pcm_stream_t stream, unsigned rate, snd_pcm_uframes_t periodFrames,
               unsigned periods, unsigned channels, std::string* why)
{
    snd_pcm_hw_params_t* hw = nullptr;
    snd_pcm_hw_params_alloca(&hw);
    int err = snd_pcm_hw_params_any(pcm, hw);
    const char* step = "no hardware configuration";
    if (err >= 0) {
        step = "resampling";
        err = snd_pcm_hw_params_set_rate_resample(pcm, hw, 1);
    }
    if (err >= 0) {
        step = "interleaved access";
        err = snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED);
    }
    if (err >= 0) {
        step = "16-bit samples";
        err = snd_pcm_hw_params_set_format(pcm, hw, SND_PCM_FORMAT_S16_LE);
    }
    if (err >= 0) {
        step = channels == 1 ? "one channel" : "channels";
        err = snd_pcm_hw_params_set_channels(pcm, hw, channels);
    }
    if (err >= 0) {
        step = "sample rate";
        err = snd_pcm_hw_params_set_rate(pcm, hw, rate, 0);
    }
    snd_pcm_uframes_t period = periodFrames;
    if (err >= 0) {
        step = "period size";
        int dir = 0;
        err = snd_pcm_hw_params_set_period_size_near(pcm, hw, &period, &dir);
    }
    if (err >= 0) {
        step = "buffer size";
        snd_pcm_uframes_t buffer = period * periods;
        err = snd_pcm_hw_params_set_buffer_size_near(pcm, hw, &buffer);
    }
    if (err >= 0) {
        step = "hardware parameters";
        err = snd_pcm_hw_params(pcm, hw);
    }
    if (err >= 0 && stream == SND_PCM_STREAM_PLAYBACK) {
        // playback starts with the first period written and wakes a writer
        // as soon as one period is free
        snd_pcm_sw_params_t* sw = nullptr;
        snd_pcm_sw_params_alloca(&sw);
        step = "software parameters";
        err = snd_pcm_sw_params_current(pcm, sw);
        if (err >= 0)
            err = snd_pcm_sw_params_set_start_threshold(pcm, sw, period);
        if (err >= 0)
            err = snd_pcm_sw_params_set_avail_min(pcm, sw, period);
        if (err >= 0)
            err = snd_pcm_sw_params(pcm, sw);
    }
    if (err < 0 && why)
        *why = std::string(step) + ": " + snd_strerror(err);
    return err >= 0;
}

}  // namespace

std::string deviceName(const char* envVar)
{
    const char* env = std::getenv(envVar);
    return env && *env ? std::string(env) : std::string("default");
}

snd_pcm_t* open(const std::string& name, snd_pcm_stream_t stream, unsigned rate, snd_pcm_uframes_t periodFrames,
                unsigned periods, std::string* why, unsigned channels)
{
    std::lock_guard<std::mutex> lk(devicesMutex());
    snd_lib_error_set_handler(quietAlsa);
    snd_pcm_t* pcm = nullptr;
    int err = snd_pcm_open(&pcm, name.c_str(), stream, SND_PCM_NONBLOCK);
    if (err < 0) {
        if (why)
            *why = snd_strerror(err);
    } else if (!configure(pcm, stream, rate, periodFrames, periods, channels, why)) {
        snd_pcm_close(pcm);
        pcm = nullptr;
    } else {
        ++g_open;
    }
    if (!pcm && g_open == 0)
        snd_config_update_free_global();
    return pcm;
}

void close(snd_pcm_t* pcm)
{
    if (!pcm)
        return;
    std::lock_guard<std::mutex> lk(devicesMutex());
    snd_pcm_close(pcm);
    if (--g_open == 0)
        snd_config_update_free_global();
}

void noteOnce(const std::string& key, const std::string& text)
{
    static std::mutex* m = new std::mutex;        // lives until the process ends
    static auto* said = new std::set<std::string>;  // likewise
    std::lock_guard<std::mutex> lk(*m);
    if (!said->insert(key).second)
        return;
    std::fprintf(stderr, "playercore: %s\n", text.c_str());
    std::fflush(stderr);
}

}  // namespace alsa
}  // namespace playercore
