// Reading WAV files and playing them through the sound output.
#include "SoundFile.h"

#include "Alsa.h"
#include "Sound.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>

namespace playercore {

namespace {

// Files larger than this are refused, whether read from disk or passed in.
constexpr size_t kMaxFileBytes = 64u << 20;

uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t le16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

bool fail(std::string* why, const char* text)
{
    if (why)
        *why = text;
    return false;
}

}  // namespace

bool readWav(const uint8_t* data, size_t size, PcmSound* out, std::string* why)
{
    if (!data || !out)
        return fail(why, "no data");
    if (size > kMaxFileBytes)
        return fail(why, "file too large");
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return fail(why, "not a RIFF/WAVE file");
    unsigned channels = 0, rate = 0, bits = 0, blockAlign = 0;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
    size_t pos = 12;
    // Each chunk is a 4-byte tag and a 4-byte little-endian length. room is what the file holds
    // past the chunk's header.
    while (size - pos >= 8) {
        const uint8_t* chunk = data + pos;
        const size_t length = le32(chunk + 4);
        const size_t room = size - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || length > room)
                return fail(why, "damaged format chunk");
            const uint16_t tag = le16(chunk + 8);
            // WAVE_FORMAT_EXTENSIBLE names its format in the sub-format's first two bytes
            const bool extensible = tag == 0xFFFE && length >= 40;
            const uint16_t format = extensible ? le16(chunk + 8 + 24) : tag;
            if (format != 1)
                return fail(why, "not PCM samples");
            // A later format chunk overrides an earlier one. A format chunk after the data chunk
            // is never reached, and the result is "no format chunk".
            channels = le16(chunk + 10);
            rate = le32(chunk + 12);
            blockAlign = le16(chunk + 20);
            bits = le16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            samples = chunk + 8;
            sampleBytes = std::min(length, room);  // a file cut short keeps what it has
            break;
        }
        // A chunk longer than the file ends the walk; what was found so far is checked below.
        if (length > room)
            break;
        pos += 8 + length + (length & 1);  // chunks are padded to even lengths
    }
    if (channels == 0)
        return fail(why, "no format chunk");
    if (channels > 2)
        return fail(why, "more than two channels");
    if (rate < 4000 || rate > 192000)
        return fail(why, "unsupported sample rate");
    // The block size must match the samples: 16-bit stereo needs 4 bytes per frame.
    if ((bits != 8 && bits != 16) || blockAlign != channels * bits / 8)
        return fail(why, "unsupported sample size");
    if (!samples)
        return fail(why, "no data chunk");
    // A trailing partial frame is dropped: 1001 bytes of 16-bit stereo make 250 frames, or 500
    // samples.
    const size_t frames = sampleBytes / blockAlign;
    out->rate = rate;
    out->channels = channels;
    out->samples.resize(frames * channels);
    for (size_t i = 0; i < out->samples.size(); ++i) {
        // 8-bit samples are unsigned around 128, so 0 becomes -32768 and 255 becomes 32512. 16-bit
        // samples are signed little-endian.
        out->samples[i] = bits == 16 ? int16_t(le16(samples + 2 * i)) : int16_t((int(samples[i]) - 128) * 256);
    }
    return true;
}

bool readWavFile(const std::string& path, PcmSound* out, std::string* why)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail(why, "cannot open the file");
    std::vector<uint8_t> bytes;
    char block[65536];
    // The condition also takes the last short block, whose read fails but leaves gcount above 0.
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        bytes.insert(bytes.end(), block, block + in.gcount());
        if (bytes.size() > kMaxFileBytes)
            return fail(why, "file too large");
    }
    return readWav(bytes.data(), bytes.size(), out, why);
}

SoundFilePlayer::~SoundFilePlayer()
{
    {
        std::lock_guard<std::mutex> lk(m_);
        // quit_ is set under the lock so that the thread's wait predicates see it. Both run's wait
        // and playOne's wait end on it.
        quit_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void SoundFilePlayer::play(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lk(m_);
        // Only the latest path is kept: requests that pile up merge into one, and the new count
        // cancels the sound that is playing.
        pending_ = path;
        ++requests_;
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    cv_.notify_all();
}

bool SoundFilePlayer::cancelled(uint64_t request)
{
    std::lock_guard<std::mutex> lk(m_);
    return quit_ || requests_ != request;
}

void SoundFilePlayer::run()
{
    std::unique_lock<std::mutex> lk(m_);
    uint64_t handled = 0;
    for (;;) {
        // Several requests between two waits play only the last path.
        cv_.wait(lk, [&] { return quit_ || requests_ != handled; });
        if (quit_)
            return;
        handled = requests_;
        const std::string path = pending_;
        // Unlocked while playing, so play() and cancelled() are not held up for the length of a
        // sound.
        lk.unlock();
        playOne(path, handled);
        lk.lock();
    }
}

void SoundFilePlayer::playOne(const std::string& path, uint64_t request)
{
    PcmSound sound;
    std::string why;
    if (!readWavFile(path, &sound, &why)) {
        alsa::noteOnce("sound file " + path + why, "sound file \"" + path + "\" not played: " + why);
        return;
    }
    SoundOut out(sound.rate, sound.channels);
    // play gives 0 until the output is switched on.
    out.setOn(true);
    const size_t n = sound.samples.size();
    // For example, 44100 Hz stereo gives 1764 frames, which is 3528 samples.
    const size_t chunk = size_t(sound.rate / 25) * sound.channels;  // 40 ms
    size_t done = 0;
    bool device = true;
    while (done < n && !cancelled(request)) {
        const size_t took = out.play(sound.samples.data() + done, std::min(chunk, n - done));
        done += took;
        // When nothing was taken, waits up to 50 ms for room. False means no open device: it was
        // never opened, or it was closed after failing.
        if (took == 0 && !(device = out.waitForRoom(50)))
            break;  // no device, or it failed
    }
    // The device holds up to a buffer of sound yet: let it play out, waiting
    // no longer than the sound lasts and a margin.
    const auto limit = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(2000 + 1000 * n / (size_t(sound.rate) * sound.channels));
    // Only a complete write is waited out. For example, 88200 samples at 44100 Hz stereo last 1000
    // ms, so the limit is 3 s.
    bool finished = device && done == n;
    while (finished && !out.played()) {
        std::unique_lock<std::mutex> lk(m_);
        // Waits in 10 ms steps on the player's condition, so quit or a newer request ends the wait
        // at once. Either of these, or passing the limit, counts as not finished.
        if (cv_.wait_for(lk, std::chrono::milliseconds(10), [&] { return quit_ || requests_ != request; }) ||
            std::chrono::steady_clock::now() > limit)
            finished = false;
    }
    // Closing drops whatever the device still holds.
    out.close();
    // Counts only sounds that were written in full and played out.
    if (finished)
        ++played_;
}

}  // namespace playercore
