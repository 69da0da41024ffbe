// The port table, stream and file modes and the decode threads.
#include "Internal.h"
#include "MediaFile.h"
#include "ParameterSets.h"
#include "PictureBuffers.h"
#include "SimMedia.h"
#include "Sound.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/buffer.h>
}

namespace playercore {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTalkPort = 499;
// Payload buffers a stream port keeps for reuse, and the largest one kept.
constexpr size_t kSpareBuffers = 2;
constexpr size_t kSpareMaxBytes = 256 * 1024;

// A frame's payload in a buffer that libavcodec takes by reference (padded
// as it asks), so that sending it as a packet neither allocates nor copies
// it again. The buffer is written again for a later frame only when nothing
// else holds it.
class Payload {
public:
    Payload() = default;
    Payload(Payload&& o) noexcept : buf_(o.buf_), size_(o.size_)
    {
        o.buf_ = nullptr;
        o.size_ = 0;
    }
    Payload& operator=(Payload&& o) noexcept
    {
        if (this != &o) {
            av_buffer_unref(&buf_);
            buf_ = o.buf_;
            size_ = o.size_;
            o.buf_ = nullptr;
            o.size_ = 0;
        }
        return *this;
    }
    Payload(const Payload&) = delete;
    Payload& operator=(const Payload&) = delete;
    ~Payload() { av_buffer_unref(&buf_); }

    // Holds a copy of len bytes; false when no memory could be had.
    bool assign(const uint8_t* data, size_t len)
    {
        const size_t need = len + AV_INPUT_BUFFER_PADDING_SIZE;
        if (!buf_ || !av_buffer_is_writable(buf_) || buf_->size < need) {
            av_buffer_unref(&buf_);
            buf_ = av_buffer_alloc((need + 4095) & ~size_t(4095));
            if (!buf_) {
                size_ = 0;
                return false;
            }
        }
        std::memcpy(buf_->data, data, len);
        std::memset(buf_->data + len, 0, AV_INPUT_BUFFER_PADDING_SIZE);
        size_ = len;
        return true;
    }
    const uint8_t* data() const { return buf_ ? buf_->data : nullptr; }
    size_t size() const { return size_; }
    size_t capacity() const { return buf_ ? buf_->size : 0; }
    AVBufferRef* ref() const { return buf_; }

private:
    AVBufferRef* buf_ = nullptr;
    size_t size_ = 0;
};

struct QueuedFrame {
    Payload data;
    simmedia::FrameKind kind = simmedia::FrameKind::PFrame;
    uint32_t dateWord = 0;
    uint8_t fps = 0;
};

// The decoder of one port (H.264, or the format an AVI file names); used
// only by the port's worker thread. Its pictures' buffers come from the pools
// shared by the decoders of their size.
struct Decoder {
    PictureBufferSource pictures;  // outlives ctx (freed in the destructor's body)
    AVCodecContext* ctx = nullptr;
    AVPacket* pkt = nullptr;
    AVFrame* frame = nullptr;

    bool init(AVCodecID id = AV_CODEC_ID_H264, const std::vector<uint8_t>& extradata = {})
    {
        const AVCodec* codec = avcodec_find_decoder(id);
        if (!codec)
            return false;
        ctx = avcodec_alloc_context3(codec);
        pkt = av_packet_alloc();
        frame = av_frame_alloc();
        if (!ctx || !pkt || !frame)
            return false;
        if (!extradata.empty()) {
            ctx->extradata = static_cast<uint8_t*>(av_mallocz(extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
            if (!ctx->extradata)
                return false;
            std::memcpy(ctx->extradata, extradata.data(), extradata.size());
            ctx->extradata_size = int(extradata.size());
        }
        ctx->thread_count = 1;
        ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
        pictures.attach(ctx);
        return avcodec_open2(ctx, codec, nullptr) >= 0;
    }
    ~Decoder()
    {
        av_frame_free(&frame);
        av_packet_free(&pkt);
        avcodec_free_context(&ctx);
    }
};

// What a worker thread needs; the worker keeps its own reference, so a
// close from inside a callback can drop the port's one safely.
struct Session {
    Decoder dec;
    std::unique_ptr<MediaFile> file;
    bool decoderOk = false;
    RepeatedParameterSets parameterSets;  // of a stream port (decoding thread only)
};

enum class Kind { Closed, Stream, File };

struct Port {
    std::mutex m;
    std::condition_variable wake;      // wakes the worker
    std::condition_variable progress;  // wakes waitDecoded / waitDrawn
    Kind kind = Kind::Closed;
    StreamMode mode = StreamMode::RealTime;
    std::shared_ptr<Session> session;

    std::thread worker;  // a file port's or a paced stream port's own thread
    // A real-time stream port is decoded by the shared pool instead: at most
    // one pool thread works it at a time.
    bool pooled = false;
    enum PoolState { NotQueued, Queued, Working } poolState = NotQueued;
    std::condition_variable poolDone;  // the port left the pool
    uint64_t gen = 0;  // the running worker's number; a worker ends when it changes
    bool stopReq = false;
    bool playing = false;
    bool paused = false;
    int steps = 0;  // frames to show while paused
    int backSteps = 0;

    // stream input
    size_t capacity = 0;
    size_t queued = 0;
    std::deque<QueuedFrame> queue;
    std::vector<Payload> spare;  // payload buffers kept for reuse
    std::unique_ptr<simmedia::FrameSplitter> splitter;
    bool dropping = false;

    // file
    size_t nextIndex = 0;
    size_t skipUntil = 0;
    size_t shownIndex = 0;
    bool endReported = false;
    FileEndCallback fileEnd = nullptr;
    void* fileEndUser = nullptr;

    // timing
    int speed = 0;
    int fps = 25;
    int64_t keyTime = -1;
    int64_t framesSinceKey = 0;
    int64_t frameTime = 0;
    Clock::time_point nextDue{};

    // picture and drawing
    AVFrame* last = nullptr;
    unsigned long window = 0;
    bool renderOn = true;
    bool regionOn = false;
    Rect region{0, 0, 0, 0};
    int brightness = 64, contrast = 64, saturation = 64, hue = 64;
    bool sound = false;
    uint16_t vol = 0x7FFF;
    SoundOut out;  // on while sound is on; closed when the worker stops
    FILE* save = nullptr;
    bool saveWaitsForKey = false;  // nothing saved yet: the file begins at a key frame
    uint8_t saveCarry[3] = {};     // the last bytes of the input while it waits, for a cut start code
    size_t saveCarryLength = 0;

    int error = kOk;
    PortStats st;
};

Port* table()
{
    static Port* ports = new Port[kMaxPorts];  // lives until the process ends
    return ports;
}

Port* portOf(int port)
{
    if (port < 0 || port >= kMaxPorts)
        return nullptr;
    return &table()[port];
}

#define PORT_OR_FAIL(p, port)   \
    Port* p = portOf(port);     \
    if (!p)                     \
        return false;

bool fail(Port& p, int code)
{
    p.error = code;
    return false;
}

std::chrono::microseconds frameInterval(const Port& p)
{
    const int fps = p.fps > 0 ? p.fps : 25;
    long long us = 1000000 / fps;
    if (p.speed > 0)
        us >>= p.speed;
    else if (p.speed < 0)
        us <<= -p.speed;
    return std::chrono::microseconds(us);
}

// Waits (port lock held) until the next video frame is due; false when woken
// by something else first.
bool waitDue(Port& p, std::unique_lock<std::mutex>& lk)
{
    auto now = Clock::now();
    if (p.nextDue > now + std::chrono::seconds(2) || p.nextDue + std::chrono::seconds(1) < now)
        p.nextDue = now;  // after a stall or a speed change: no burst, no long sleep
    if (now >= p.nextDue) {
        p.nextDue += frameInterval(p);
        return true;
    }
    p.wake.wait_until(lk, p.nextDue);
    return false;
}

void noteVideoFrame(Port& p, bool key, uint32_t dateWord)
{
    if (key) {
        std::time_t t = dateWord ? simmedia::timeFromDateWord(dateWord) : -1;
        p.keyTime = t;
        p.framesSinceKey = 0;
    } else {
        ++p.framesSinceKey;
    }
    const int fps = p.fps > 0 ? p.fps : 25;
    p.frameTime = p.keyTime >= 0 ? p.keyTime + p.framesSinceKey / fps : 0;
}

// Sends one packet and publishes the pictures it gives (worker thread, port
// unlocked). Returns the number of pictures. With `ref` (the padded buffer
// that holds the data), libavcodec takes the data by reference instead of
// copying it.
int decodePacket(int idx, Port& p, uint64_t gen, Session& s, const uint8_t* data, size_t len, bool show,
                 AVBufferRef* ref = nullptr)
{
    if (!s.decoderOk)
        return 0;
    Decoder& d = s.dec;
    d.pkt->buf = ref;  // not the packet's own: libavcodec takes a reference of its own
    d.pkt->data = const_cast<uint8_t*>(data);
    d.pkt->size = int(len);
    int r = avcodec_send_packet(d.ctx, d.pkt);
    d.pkt->buf = nullptr;
    int pictures = 0;
    bool bad = r < 0 && r != AVERROR(EAGAIN);
    for (;;) {
        r = avcodec_receive_frame(d.ctx, d.frame);
        if (r < 0) {
            if (r != AVERROR(EAGAIN) && r != AVERROR_EOF)
                bad = true;
            break;
        }
        ++pictures;
        if (!show) {
            av_frame_unref(d.frame);
            continue;
        }
        bool draw = false;
        {
            std::lock_guard<std::mutex> lk(p.m);
            if (p.gen != gen || p.stopReq) {
                av_frame_unref(d.frame);
                continue;
            }
            if (!p.last)
                p.last = av_frame_alloc();
            av_frame_unref(p.last);
            av_frame_move_ref(p.last, d.frame);
            p.st.framesDecoded++;
            p.st.width = p.last->width;
            p.st.height = p.last->height;
            draw = p.window != 0 && p.renderOn && !p.stopReq;
        }
        p.progress.notify_all();  // after unlocking: a waiter needs the lock
        if (draw)
            render::markDirty(idx);
    }
    if (bad) {
        std::lock_guard<std::mutex> lk(p.m);
        p.st.decodeErrors++;
    }
    return pictures;
}

void handleAudio(Port& p, const uint8_t* data, size_t len, bool pcm, bool sound)
{
    uint64_t samples = 0, played = 0;
    if (sound) {
        // decode for the sound output, scaled by the port's volume
        // (0xFFFF = full scale); what the device has no room for is dropped
        uint16_t vol;
        {
            std::lock_guard<std::mutex> lk(p.m);
            vol = p.vol;
        }
        int16_t buf[512];
        const size_t unit = pcm ? 2 : 1;
        for (size_t off = 0; off + unit <= len; off += 512 * unit) {
            const size_t n = std::min<size_t>(512, (len - off) / unit);
            if (pcm)
                std::memcpy(buf, data + off, n * 2);
            else
                simmedia::alawDecode(data + off, n, buf);
            for (size_t i = 0; i < n; ++i)
                buf[i] = int16_t(int32_t(buf[i]) * vol / 0xFFFF);
            played += p.out.play(buf, n);
            samples += n;
        }
    }
    std::lock_guard<std::mutex> lk(p.m);
    p.st.audioFrames++;
    p.st.audioSamples += samples;
    p.st.audioPlayed += played;
}

// Whether the stream port has a frame to decode now (port lock held).
bool streamRunnable(const Port& p)
{
    return !p.queue.empty() && !(p.paused && p.steps <= 0 && p.queue.front().kind != simmedia::FrameKind::Audio);
}

// Decodes one frame of a stream port, or plays its sound (port lock held on
// entry and exit, released while decoding). ref, when given, is the buffer
// that holds data, which libavcodec then takes by reference.
void decodeStreamFrame(int idx, Port& p, uint64_t gen, Session& s, std::unique_lock<std::mutex>& lk,
                       simmedia::FrameKind kind, uint8_t fps, uint32_t dateWord, const uint8_t* data, size_t len,
                       AVBufferRef* ref = nullptr)
{
    const bool video = kind != simmedia::FrameKind::Audio;
    if (video && p.paused)
        --p.steps;
    if (video && idx == kTalkPort)
        return;  // the talk player plays sound only
    if (video) {
        if (kind == simmedia::FrameKind::KeyFrame && (fps & 0x3F) != 0)
            p.fps = fps & 0x3F;
        noteVideoFrame(p, kind == simmedia::FrameKind::KeyFrame, dateWord);
    }
    const bool sound = p.sound;
    lk.unlock();
    if (video) {
        // A key frame's parameter sets that this decoder has byte for byte
        // are not given to it again (it would parse them into new tables).
        const bool key = kind == simmedia::FrameKind::KeyFrame;
        const size_t skip = key ? s.parameterSets.skippable(data, len) : 0;
        decodePacket(idx, p, gen, s, data + skip, len - skip, true, ref);
        if (skip == 0)
            s.parameterSets.given(data, len, key);
    } else
        handleAudio(p, data, len, false, sound);
    lk.lock();
}

// Takes the next queued frame of a stream port and decodes it (port lock
// held on entry and exit, released while decoding). False when there is
// nothing to take now.
bool decodeNextStreamFrame(int idx, Port& p, uint64_t gen, Session& s, std::unique_lock<std::mutex>& lk)
{
    if (!streamRunnable(p))
        return false;
    QueuedFrame f = std::move(p.queue.front());
    p.queue.pop_front();
    p.queued -= f.data.size();
    decodeStreamFrame(idx, p, gen, s, lk, f.kind, f.fps, f.dateWord, f.data.data(), f.data.size(), f.data.ref());
    // Keep the buffer for a later frame: no allocation per frame. Not a key
    // frame's: one comes a second, and a spare of its size would stay
    // beside every port for nothing.
    if (p.spare.size() < kSpareBuffers && f.kind != simmedia::FrameKind::KeyFrame &&
        f.data.capacity() <= kSpareMaxBytes)
        p.spare.push_back(std::move(f.data));
    return true;
}

// Frames a pool thread decodes of one port before it lets other ports have
// their turn.
constexpr int kPoolTurnFrames = 4;

// The shared decode threads of the real-time stream ports. Mostly the
// thread that feeds a port decodes what it brought (inputData); a port that
// has frames while no thread works it (after a turn, a resume, a step) is
// queued here once; a free thread takes it, decodes what it has (a few
// frames at a turn) and queues it again when more came. Threads
// are started as the load needs them, up to one per core, and live until the
// process ends. Many live windows thus cost a few threads, and a thread that
// is busy goes on to the next port without sleeping.
class DecodePool {
public:
    static DecodePool& instance()
    {
        static DecodePool* pool = new DecodePool;  // lives until the process ends
        return *pool;
    }

    void push(int port)
    {
        std::unique_lock<std::mutex> lk(m_);
        ready_.push_back(port);
        if (idle_ == 0 && started_ < maxThreads()) {
            ++started_;
            std::thread([this] { run(); }).detach();
            return;
        }
        if (idle_ > 0) {
            lk.unlock();
            cv_.notify_one();
        }
    }

    // Takes a queued port out again; false when a thread has taken it.
    bool remove(int port)
    {
        std::lock_guard<std::mutex> lk(m_);
        auto it = std::find(ready_.begin(), ready_.end(), port);
        if (it == ready_.end())
            return false;
        ready_.erase(it);
        return true;
    }

private:
    static int maxThreads()
    {
        const unsigned n = std::thread::hardware_concurrency();
        return int(std::clamp(n, 2u, 16u));
    }

    void run()
    {
        pthread_setname_np(pthread_self(), "pc-decode");
        std::unique_lock<std::mutex> lk(m_);
        for (;;) {
            if (ready_.empty()) {
                ++idle_;
                cv_.wait(lk);
                --idle_;
                continue;
            }
            const int port = ready_.front();
            ready_.pop_front();
            lk.unlock();
            work(port);
            lk.lock();
        }
    }

    void work(int idx);

    std::mutex m_;
    std::condition_variable cv_;
    std::deque<int> ready_;
    int idle_ = 0;
    int started_ = 0;
};

// Queues a pooled port that has work and is not queued yet (port lock
// held); true when the caller must hand it to the pool after unlocking.
bool poolWanted(Port& p)
{
    if (!p.pooled || !p.playing || p.stopReq || p.poolState != Port::NotQueued || !streamRunnable(p))
        return false;
    p.poolState = Port::Queued;
    return true;
}

// Decodes a few frames of a pooled port on this thread (port lock held on
// entry, released on return) and queues the port again when it has more.
void workPort(int idx, Port& p, std::unique_lock<std::mutex>& lk)
{
    p.poolState = Port::Working;
    const uint64_t gen = p.gen;
    std::shared_ptr<Session> s = p.session;
    for (int n = 0; n < kPoolTurnFrames && p.pooled && p.gen == gen && !p.stopReq && s; ++n)
        if (!decodeNextStreamFrame(idx, p, gen, *s, lk))
            break;
    p.poolState = Port::NotQueued;
    const bool again = poolWanted(p);
    lk.unlock();
    p.poolDone.notify_all();
    if (again)
        DecodePool::instance().push(idx);
}

void DecodePool::work(int idx)
{
    Port& p = table()[idx];
    std::unique_lock<std::mutex> lk(p.m);
    workPort(idx, p, lk);
}

// Hands a pooled port that has work to the pool (port lock held and
// released for the hand-over).
void kickPool(int idx, Port& p, std::unique_lock<std::mutex>& lk)
{
    if (!poolWanted(p))
        return;
    lk.unlock();
    DecodePool::instance().push(idx);
}

// Waits until no pool thread works the port and it is queued no more (port
// lock held; it is released while waiting).
void leavePool(int idx, Port& p, std::unique_lock<std::mutex>& lk)
{
    p.pooled = false;
    if (p.poolState == Port::Queued && DecodePool::instance().remove(idx))
        p.poolState = Port::NotQueued;
    p.poolDone.wait(lk, [&] { return p.poolState == Port::NotQueued; });
}

// The own thread of a paced stream port.
void streamLoop(int idx, Port& p, uint64_t gen, std::shared_ptr<Session> s)
{
    pthread_setname_np(pthread_self(), "pc-decode");
    std::unique_lock<std::mutex> lk(p.m);
    while (!p.stopReq && p.gen == gen) {
        if (!streamRunnable(p)) {
            p.wake.wait(lk);
            continue;
        }
        const bool video = p.queue.front().kind != simmedia::FrameKind::Audio;
        // paced, unless the ring is filling up: then catch up rather than
        // let it overflow and drop pictures
        if (video && p.mode == StreamMode::Paced && !p.paused && p.queued < p.capacity / 2 && !waitDue(p, lk))
            continue;
        decodeNextStreamFrame(idx, p, gen, *s, lk);
    }
}

void fileLoop(int idx, Port& p, uint64_t gen, std::shared_ptr<Session> s)
{
    pthread_setname_np(pthread_self(), "pc-decode");
    MediaFile& mf = *s->file;
    const auto& frames = mf.frames();
    std::vector<uint8_t> buf;
    std::unique_lock<std::mutex> lk(p.m);
    while (!p.stopReq && p.gen == gen) {
        if (p.backSteps > 0) {
            // one frame back: decode again from the key frame before it
            p.backSteps--;
            size_t target = p.shownIndex;
            while (target > 0) {
                --target;
                if (frames[target].video)
                    break;
            }
            size_t key = mf.keyAtOrBefore(target);
            p.nextIndex = key;
            p.skipUntil = target;
            p.steps = std::max(p.steps, 1);
            p.endReported = false;
            lk.unlock();
            avcodec_flush_buffers(s->dec.ctx);
            lk.lock();
            continue;
        }
        if (p.nextIndex >= frames.size()) {
            if (!p.endReported) {
                // The pictures the decoder still holds back (a stream with B
                // frames gives them out later than it takes them) are shown
                // before the end is told; then the decoder takes input again.
                lk.unlock();
                decodePacket(idx, p, gen, *s, nullptr, 0, true);
                avcodec_flush_buffers(s->dec.ctx);
                lk.lock();
                if (p.stopReq || p.gen != gen || p.nextIndex < frames.size())
                    continue;  // stopped, or moved back meanwhile
                p.endReported = true;
                p.st.fileEnds++;
                p.progress.notify_all();
                FileEndCallback cb = p.fileEnd;
                void* user = p.fileEndUser;
                if (cb) {
                    lk.unlock();
                    cb(idx, user);
                    lk.lock();
                }
                continue;
            }
            p.wake.wait(lk);
            continue;
        }
        const size_t i = p.nextIndex;
        const FileFrame& ff = frames[i];
        const bool show = i >= p.skipUntil;
        if (ff.video && show) {
            if (p.paused) {
                if (p.steps <= 0) {
                    p.wake.wait(lk);
                    continue;
                }
            } else if (!waitDue(p, lk)) {
                continue;
            }
        }
        p.nextIndex = i + 1;
        if (ff.video && show) {
            if (p.paused)
                --p.steps;
            p.shownIndex = i;
        }
        if (ff.video)
            noteVideoFrame(p, ff.key, ff.dateWord);
        const bool sound = p.sound;
        lk.unlock();
        bool ok = mf.read(i, buf);
        if (ok && ff.video)
            decodePacket(idx, p, gen, *s, buf.data(), buf.size(), show);
        else if (ok && show)
            handleAudio(p, buf.data(), buf.size(), ff.pcm, sound);
        lk.lock();
    }
}

// Ends a previous worker. Called on that worker itself (from its callback)
// it is let go: it leaves its loop as soon as the callback returns, because
// its number is no longer the port's.
void reapWorker(int idx, Port& p, std::unique_lock<std::mutex>& lk)
{
    p.gen++;
    p.wake.notify_all();
    leavePool(idx, p, lk);
    if (!p.worker.joinable())
        return;
    if (p.worker.get_id() == std::this_thread::get_id()) {
        p.worker.detach();
        return;
    }
    std::thread t = std::move(p.worker);
    lk.unlock();
    t.join();
    lk.lock();
}

// Stops the worker; waits for it unless called on the worker itself.
void stopWorker(int idx, Port& p, std::unique_lock<std::mutex>& lk)
{
    p.playing = false;
    p.stopReq = true;
    p.gen++;
    p.window = 0;
    p.wake.notify_all();
    leavePool(idx, p, lk);
    std::thread t;
    if (p.worker.joinable() && p.worker.get_id() != std::this_thread::get_id())
        t = std::move(p.worker);
    lk.unlock();
    render::forget(idx);
    if (t.joinable())
        t.join();
    p.out.close();  // the worker plays no more sound
    lk.lock();
}

// Starts the decoding of a playing port: the shared pool for a real-time
// stream, else a thread of the port's own. False when the port was closed
// meanwhile.
bool startWorker(int idx, Port& p, std::unique_lock<std::mutex>& lk)
{
    reapWorker(idx, p, lk);
    if (p.kind == Kind::Closed)
        return false;
    p.stopReq = false;
    p.playing = true;
    auto s = p.session;
    if (p.kind == Kind::Stream && p.mode == StreamMode::RealTime) {
        p.pooled = true;
        const bool toPool = poolWanted(p);
        if (toPool) {
            lk.unlock();
            DecodePool::instance().push(idx);
            lk.lock();
        }
    } else if (p.kind == Kind::Stream) {
        p.worker = std::thread(streamLoop, idx, std::ref(p), p.gen, s);
    } else {
        p.worker = std::thread(fileLoop, idx, std::ref(p), p.gen, s);
    }
    return true;
}

void resetPicture(Port& p)
{
    av_frame_free(&p.last);
    p.keyTime = -1;
    p.framesSinceKey = 0;
    p.frameTime = 0;
    p.st = PortStats{};
}

void closePort(int idx, Port& p, std::unique_lock<std::mutex>& lk)
{
    stopWorker(idx, p, lk);
    p.kind = Kind::Closed;
    p.session.reset();
    p.queue.clear();
    p.spare.clear();
    p.queued = 0;
    p.splitter.reset();
    p.dropping = false;
    p.paused = false;
    p.steps = p.backSteps = 0;
    p.speed = 0;
    if (p.save) {
        std::fclose(p.save);
        p.save = nullptr;
    }
    resetPicture(p);
}

std::shared_ptr<Session> newSession(AVCodecID codec = AV_CODEC_ID_H264, const std::vector<uint8_t>& extradata = {})
{
    auto s = std::make_shared<Session>();
    s->decoderOk = s->dec.init(codec, extradata);
    return s;
}

// The format of a file's video: what its AVI header names (by the FourCCs
// that libavformat knows for AVI), H.264 for every other file.
AVCodecID videoCodecOf(const MediaFile& file)
{
    if (file.videoFourcc() == 0)
        return AV_CODEC_ID_H264;
    const AVCodecTag* const tags[] = {avformat_get_riff_video_tags(), nullptr};
    return av_codec_get_id(tags, file.videoFourcc());
}

// Counts a frame taken from the input and applies the ring's dropping
// (port lock held): false when the frame is dropped.
bool admit(Port& p, const simmedia::Frame& f)
{
    p.st.framesIn++;
    const bool video = f.kind != simmedia::FrameKind::Audio;
    const bool key = f.kind == simmedia::FrameKind::KeyFrame;
    if (video && p.dropping && !key) {
        p.st.framesDropped++;
        return false;
    }
    if (p.queued + f.payloadLen > p.capacity) {
        // full: drop this frame and everything up to the next key frame
        p.st.framesDropped++;
        if (video)
            p.dropping = true;
        p.error = kErrBufferFull;
        return false;
    }
    if (key)
        p.dropping = false;
    return true;
}

void enqueue(Port& p, const simmedia::Frame& f)
{
    QueuedFrame q;
    if (!p.spare.empty()) {
        q.data = std::move(p.spare.back());
        p.spare.pop_back();
    }
    q.kind = f.kind;
    q.dateWord = f.dateWord;
    q.fps = f.fps;
    if (!q.data.assign(f.payload, f.payloadLen)) {
        // no memory for it: dropped as if the ring were full
        p.st.framesDropped++;
        if (f.kind != simmedia::FrameKind::Audio)
            p.dropping = true;
        p.error = kErrBufferFull;
        return;
    }
    p.queued += q.data.size();
    p.queue.push_back(std::move(q));
}

// Whether the thread that brings a frame of a real-time port may decode it
// at once, from the caller's block (port lock held): no thread works the
// port and nothing queued comes before it.
bool decodableInPlace(const Port& p, const simmedia::Frame& f)
{
    return p.pooled && p.playing && !p.stopReq && p.poolState == Port::NotQueued && p.queue.empty() &&
           !(p.paused && p.steps <= 0 && f.kind != simmedia::FrameKind::Audio);
}

// Decodes a frame that lies in the caller's block on the calling thread, as
// a pool thread would (port lock held on entry and exit, released while
// decoding): no copy of it is made or kept.
void decodeInPlace(int idx, Port& p, const simmedia::Frame& f, std::unique_lock<std::mutex>& lk)
{
    p.poolState = Port::Working;
    const uint64_t gen = p.gen;
    const std::shared_ptr<Session> s = p.session;
    if (s)
        decodeStreamFrame(idx, p, gen, *s, lk, f.kind, f.fps, f.dateWord, f.payload, f.payloadLen);
    p.poolState = Port::NotQueued;
    p.poolDone.notify_all();
}

}  // namespace

// ------------------------------------------------------------ renderer side

bool takeFrameForDraw(int port, DrawJob& job)
{
    Port* p = portOf(port);
    if (!p)
        return false;
    std::lock_guard<std::mutex> lk(p->m);
    if (!p->last || !p->window || !p->renderOn || p->stopReq)
        return false;
    if (!job.frame || av_frame_ref(job.frame, p->last) < 0)
        return false;
    job.window = p->window;
    job.regionOn = p->regionOn;
    job.region = p->region;
    job.brightness = p->brightness;
    job.contrast = p->contrast;
    return true;
}

void frameDrawn(int port)
{
    Port* p = portOf(port);
    if (!p)
        return;
    {
        std::lock_guard<std::mutex> lk(p->m);
        p->st.framesDrawn++;
    }
    p->progress.notify_all();
}

// ------------------------------------------------------------ stream mode

bool openStream(int port, size_t bufferSize)
{
    PORT_OR_FAIL(p, port);
    std::unique_lock<std::mutex> lk(p->m);
    if (p->kind != Kind::Closed)
        return fail(*p, kErrState);
    if (bufferSize < 1024)
        bufferSize = 1024;
    reapWorker(port, *p, lk);
    p->session = newSession();
    if (!p->session->decoderOk) {
        p->session.reset();
        return fail(*p, kErrDecoder);
    }
    p->kind = Kind::Stream;
    p->capacity = bufferSize;
    p->splitter = std::make_unique<simmedia::FrameSplitter>(std::max<size_t>(bufferSize, 64 * 1024));
    p->stopReq = false;
    p->error = kOk;
    resetPicture(*p);
    return true;
}

bool setStreamMode(int port, StreamMode mode)
{
    PORT_OR_FAIL(p, port);
    std::unique_lock<std::mutex> lk(p->m);
    const bool moved = p->playing && p->kind == Kind::Stream && p->mode != mode;
    p->mode = mode;
    p->wake.notify_all();
    if (moved)
        startWorker(port, *p, lk);  // from the pool to a thread of its own or back
    return true;
}

bool closeStream(int port)
{
    PORT_OR_FAIL(p, port);
    std::unique_lock<std::mutex> lk(p->m);
    if (p->kind != Kind::Stream)
        return fail(*p, kErrState);
    closePort(port, *p, lk);
    return true;
}

namespace {
// Appends input to the port's save file; until the first key frame's start
// code has come, nothing (a start code cut between two blocks is found too).
void saveInput(Port& p, const uint8_t* data, size_t len)
{
    if (p.saveWaitsForKey) {
        const size_t carried = p.saveCarryLength;
        const size_t total = carried + len;
        auto at = [&](size_t i) { return i < carried ? p.saveCarry[i] : data[i - carried]; };
        size_t key = total;
        for (size_t i = 0; i + 4 <= total && key == total; ++i) {
            if (at(i) == 0 && at(i + 1) == 0 && at(i + 2) == 1 && at(i + 3) == simmedia::kCodeKeyFrame)
                key = i;
        }
        if (key == total) {
            const size_t keep = std::min<size_t>(total, sizeof p.saveCarry);
            uint8_t last[sizeof p.saveCarry];
            for (size_t i = 0; i < keep; ++i)
                last[i] = at(total - keep + i);
            std::memcpy(p.saveCarry, last, keep);
            p.saveCarryLength = keep;
            return;
        }
        p.saveWaitsForKey = false;
        p.saveCarryLength = 0;
        if (key < carried) {
            if (std::fwrite(p.saveCarry + key, 1, carried - key, p.save) != carried - key)
                p.error = kErrWrite;
            key = carried;
        }
        data += key - carried;
        len -= key - carried;
    }
    if (len > 0 && std::fwrite(data, 1, len, p.save) != len)
        p.error = kErrWrite;
}
}  // namespace

bool inputData(int port, const uint8_t* data, size_t len)
{
    PORT_OR_FAIL(p, port);
    std::unique_lock<std::mutex> lk(p->m);
    if (p->kind != Kind::Stream)
        return fail(*p, kErrState);
    if (!data || len == 0)
        return fail(*p, kErrParam);
    if (p->save)
        saveInput(*p, data, len);
    // The block is lent to the splitter: its whole frames are taken from it
    // in place.
    if (!p->splitter->lend(data, len)) {
        // a frame that can never fit: drop what is pending and resync
        p->splitter->clear();
        p->dropping = true;
        if (!p->splitter->lend(data, len))
            return fail(*p, kErrBufferFull);
    }
    const size_t before = p->queue.size();
    simmedia::Frame f;
    while (p->kind == Kind::Stream && p->splitter->next(f)) {
        if (!admit(*p, f))
            continue;
        if (p->splitter->lent() && decodableInPlace(*p, f)) {
            // A real-time port that no thread works: the receiving thread
            // decodes what it brought itself, straight from its block, with
            // no copy, no hand-over and no wake-up of another thread. The
            // rest of the block becomes the splitter's own first, as the
            // port is unlocked while decoding.
            p->splitter->keep();
            decodeInPlace(port, *p, f, lk);
            continue;
        }
        enqueue(*p, f);
    }
    if (p->kind != Kind::Stream)
        return true;
    p->splitter->keep();
    // What was queued (by this thread, or by another while this one
    // decoded) is decoded here too when no thread works the port.
    if (p->pooled && p->playing && !p->stopReq && p->poolState == Port::NotQueued && streamRunnable(*p)) {
        workPort(port, *p, lk);
        return true;
    }
    if (p->queue.size() != before) {
        // wake the decoder after unlocking, so that it does not wake only to
        // wait for the lock this thread still holds
        const bool toPool = poolWanted(*p);
        lk.unlock();
        if (toPool)
            DecodePool::instance().push(port);
        else
            p->wake.notify_all();
    }
    return true;
}

bool flushInput(int port)
{
    PORT_OR_FAIL(p, port);
    std::lock_guard<std::mutex> lk(p->m);
    if (p->kind == Kind::Closed)
        return fail(*p, kErrState);
    p->queue.clear();
    p->queued = 0;
    if (p->splitter)
        p->splitter->clear();
    p->dropping = true;  // restart at a key frame
    return true;
}

// ------------------------------------------------------------ file mode

bool openFile(int port, const std::string& path)
{
    PORT_OR_FAIL(p, port);
    auto file = std::make_unique<MediaFile>();
    std::string err;
    if (!file->open(path, &err)) {
        std::lock_guard<std::mutex> lk(p->m);
        return fail(*p, kErrOpenFile);
    }
    // A file that holds no pictures, or pictures of a format without a
    // decoder here, is refused: it would play nothing.
    const AVCodecID codec = videoCodecOf(*file);
    if (!file->hasVideo() || codec == AV_CODEC_ID_NONE || !avcodec_find_decoder(codec)) {
        std::lock_guard<std::mutex> lk(p->m);
        return fail(*p, kErrFormat);
    }
    std::unique_lock<std::mutex> lk(p->m);
    if (p->kind != Kind::Closed)
        return fail(*p, kErrState);
    reapWorker(port, *p, lk);
    p->session = newSession(codec, file->videoExtradata());
    if (!p->session->decoderOk) {
        p->session.reset();
        return fail(*p, kErrDecoder);
    }
    p->fps = file->fps();
    p->session->file = std::move(file);
    p->kind = Kind::File;
    p->nextIndex = p->skipUntil = p->shownIndex = 0;
    p->endReported = false;
    p->stopReq = false;
    p->error = kOk;
    resetPicture(*p);
    return true;
}

bool closeFile(int port)
{
    PORT_OR_FAIL(p, port);
    std::unique_lock<std::mutex> lk(p->m);
    if (p->kind != Kind::File)
        return fail(*p, kErrState);
    closePort(port, *p, lk);
    return true;
}

bool setFileEndCallback(int port, FileEndCallback cb, void* user)
{
    PORT_OR_FAIL(p, port);
    std::lock_guard<std::mutex> lk(p->m);
    p->fileEnd = cb;
    p->fileEndUser = user;
    return true;
}

bool setPosition(int port, double pos)
{
    PORT_OR_FAIL(p, port);
    std::lock_guard<std::mutex> lk(p->m);
    if (p->kind != Kind::File)
        return fail(*p, kErrState);
    if (!(pos >= 0.0 && pos <= 1.0))
        return fail(*p, kErrParam);
    const MediaFile& mf = *p->session->file;
    size_t target = mf.indexAtOffset(mf.offsetOf(pos));
    if (target >= mf.frames().size()) {
        p->nextIndex = p->skipUntil = mf.frames().size();
    } else {
        p->nextIndex = mf.keyAtOrBefore(target);
        p->skipUntil = target;
    }
    p->endReported = false;
    p->backSteps = 0;
    if (p->paused)
        p->steps = std::max(p->steps, 1);  // show the picture at the new place
    p->nextDue = Clock::now();
    p->wake.notify_all();
    return true;
}

double position(int port)
{
    Port* p = portOf(port);
    if (!p)
        return 0.0;
    std::lock_guard<std::mutex> lk(p->m);
    if (p->kind != Kind::File)
        return 0.0;
    const MediaFile& mf = *p->session->file;
    const size_t i = std::max(p->nextIndex, p->skipUntil);
    if (i >= mf.frames().size())
        return 1.0;
    return mf.positionOf(mf.frames()[i].offset);
}

static bool changeSpeed(int port, int delta)
{
    PORT_OR_FAIL(p, port);
    std::lock_guard<std::mutex> lk(p->m);
    if (p->kind == Kind::Closed)
        return fail(*p, kErrState);
    p->speed = std::clamp(p->speed + delta, -3, 3);
    p->nextDue = Clock::now();
    p->wake.notify_all();
    return true;
}

bool faster(int port)
{
    return changeSpeed(port, 1);
}

bool slower(int port)
{
    return changeSpeed(port, -1);
}

int speedLevel(int port)
{
    Port* p = portOf(port);
    if (!p)
        return 0;
    std::lock_guard<std::mutex> lk(p->m);
    return p->speed;
}

bool stepForward(int port)
{
    PORT_OR_FAIL(p, port);
    std::unique_lock<std::mutex> lk(p->m);
    if (p->kind == Kind::Closed)
        return fail(*p, kErrState);
    p->paused = true;
    p->steps++;
    p->wake.notify_all();
    kickPool(port, *p, lk);
    return true;
}

bool stepBack(int port)
{
    PORT_OR_FAIL(p, port);
    std::lock_guard<std::mutex> lk(p->m);
    if (p->kind != Kind::File)
        return fail(*p, kErrState);
    p->paused = true;
    p->backSteps++;
    p->wake.notify_all();
    return true;
}

// ------------------------------------------------------------ both modes

bool play(int port, unsigned long window)
{
    PORT_OR_FAIL(p, port);
    std::unique_lock<std::mutex> lk(p->m);
    if (p->kind == Kind::Closed)
        return fail(*p, kErrState);
    if (window != 0 && window != p->window) {
        // a new window: the renderer must forget the old one first
        p->window = 0;
        lk.unlock();
        render::forget(port);
        lk.lock();
        if (p->kind == Kind::Closed)
            return fail(*p, kErrState);
    }
    if (window != 0) {
        p->window = window;
        render::start();
    }
    p->paused = false;
    p->steps = 0;
    p->nextDue = Clock::now();
    p->wake.notify_all();
    if (p->playing) {
        const bool draw = p->window && p->last && p->renderOn;
        const bool toPool = poolWanted(*p);
        lk.unlock();
        if (draw)
            render::markDirty(port);
        if (toPool)
            DecodePool::instance().push(port);
        return true;
    }
    if (!startWorker(port, *p, lk))
        return fail(*p, kErrState);
    return true;
}

bool setWindow(int port, unsigned long window)
{
    PORT_OR_FAIL(p, port);
    std::unique_lock<std::mutex> lk(p->m);
    if (p->kind == Kind::Closed || !p->playing)
        return fail(*p, kErrState);
    if (window == 0)
        return fail(*p, kErrParam);
    if (window == p->window)
        return true;
    // the renderer forgets the old window before it sees the new one
    p->window = 0;
    lk.unlock();
    render::forget(port);
    lk.lock();
    if (p->kind == Kind::Closed || !p->playing)
        return fail(*p, kErrState);
    p->window = window;
    const bool draw = p->last && p->renderOn;
    lk.unlock();
    render::start();
    if (draw)
        render::markDirty(port);
    return true;
}

bool stop(int port)
{
    PORT_OR_FAIL(p, port);
    std::unique_lock<std::mutex> lk(p->m);
    if (p->kind == Kind::Closed)
        return fail(*p, kErrState);
    stopWorker(port, *p, lk);
    return true;
}

bool pause(int port, bool paused)
{
    PORT_OR_FAIL(p, port);
    std::unique_lock<std::mutex> lk(p->m);
    if (p->kind == Kind::Closed)
        return fail(*p, kErrState);
    p->paused = paused;
    p->steps = 0;
    p->nextDue = Clock::now();
    p->wake.notify_all();
    kickPool(port, *p, lk);
    return true;
}

bool isPlaying(int port)
{
    Port* p = portOf(port);
    if (!p)
        return false;
    std::lock_guard<std::mutex> lk(p->m);
    return p->playing;
}

bool setRender(int port, bool on)
{
    PORT_OR_FAIL(p, port);
    bool draw;
    {
        std::lock_guard<std::mutex> lk(p->m);
        p->renderOn = on;
        draw = on && p->window && p->last;
    }
    if (draw)
        render::markDirty(port);
    return true;
}

bool setDisplayRegion(int port, const Rect* region, bool enable)
{
    PORT_OR_FAIL(p, port);
    std::lock_guard<std::mutex> lk(p->m);
    if (enable && region) {
        if (region->right <= region->left || region->bottom <= region->top)
            return fail(*p, kErrParam);
        p->region = *region;
        p->regionOn = true;
    } else {
        p->regionOn = false;
    }
    return true;
}

bool setSound(int port, bool on)
{
    PORT_OR_FAIL(p, port);
    std::lock_guard<std::mutex> lk(p->m);
    p->sound = on;
    p->out.setOn(on);
    return true;
}

bool setVolume(int port, uint16_t v)
{
    PORT_OR_FAIL(p, port);
    std::lock_guard<std::mutex> lk(p->m);
    p->vol = v;
    return true;
}

uint16_t volume(int port)
{
    Port* p = portOf(port);
    if (!p)
        return 0;
    std::lock_guard<std::mutex> lk(p->m);
    return p->vol;
}

bool setColour(int port, int brightness, int contrast, int saturation, int hue)
{
    PORT_OR_FAIL(p, port);
    std::lock_guard<std::mutex> lk(p->m);
    auto ok = [](int v) { return v >= 0 && v <= 128; };
    if (!ok(brightness) || !ok(contrast) || !ok(saturation) || !ok(hue))
        return fail(*p, kErrParam);
    p->brightness = brightness;
    p->contrast = contrast;
    p->saturation = saturation;
    p->hue = hue;
    return true;
}

bool colour(int port, int* brightness, int* contrast, int* saturation, int* hue)
{
    PORT_OR_FAIL(p, port);
    std::lock_guard<std::mutex> lk(p->m);
    if (!brightness || !contrast || !saturation || !hue)
        return fail(*p, kErrParam);
    *brightness = p->brightness;
    *contrast = p->contrast;
    *saturation = p->saturation;
    *hue = p->hue;
    return true;
}

bool videoSize(int port, int* width, int* height)
{
    PORT_OR_FAIL(p, port);
    std::lock_guard<std::mutex> lk(p->m);
    if (!width || !height)
        return fail(*p, kErrParam);
    if (!p->last)
        return fail(*p, kErrNoFrame);
    *width = p->last->width;
    *height = p->last->height;
    return true;
}

bool currentFrameParts(int port, int32_t parts[6])
{
    PORT_OR_FAIL(p, port);
    std::time_t t;
    {
        std::lock_guard<std::mutex> lk(p->m);
        if (!parts)
            return fail(*p, kErrParam);
        if (p->frameTime <= 0)
            return fail(*p, kErrNoFrame);
        t = std::time_t(p->frameTime);
    }
    std::tm tm{};
    if (!localtime_r(&t, &tm))
        return false;
    parts[0] = tm.tm_year + 1900;
    parts[1] = tm.tm_mon + 1;
    parts[2] = tm.tm_mday;
    parts[3] = tm.tm_hour;
    parts[4] = tm.tm_min;
    parts[5] = tm.tm_sec;
    return true;
}

int64_t currentFrameTime(int port)
{
    Port* p = portOf(port);
    if (!p)
        return 0;
    std::lock_guard<std::mutex> lk(p->m);
    return p->frameTime;
}

bool snapshotBmp(int port, const std::string& path)
{
    PORT_OR_FAIL(p, port);
    AVFrame* copy = nullptr;
    {
        std::lock_guard<std::mutex> lk(p->m);
        if (!p->last)
            return fail(*p, kErrNoFrame);
        copy = av_frame_clone(p->last);
    }
    bool ok = copy && writeBmp(copy, path);
    av_frame_free(&copy);
    if (!ok) {
        std::lock_guard<std::mutex> lk(p->m);
        return fail(*p, kErrWrite);
    }
    return true;
}

bool startSave(int port, const std::string& path)
{
    PORT_OR_FAIL(p, port);
    makeParentDirs(path);
    FILE* f = std::fopen(path.c_str(), "ab");
    std::lock_guard<std::mutex> lk(p->m);
    if (!f)
        return fail(*p, kErrWrite);
    if (p->kind != Kind::Stream) {
        std::fclose(f);
        return fail(*p, kErrState);
    }
    if (p->save)
        std::fclose(p->save);
    p->save = f;
    p->saveWaitsForKey = true;
    p->saveCarryLength = 0;
    return true;
}

bool stopSave(int port)
{
    PORT_OR_FAIL(p, port);
    std::lock_guard<std::mutex> lk(p->m);
    if (!p->save)
        return fail(*p, kErrState);
    std::fclose(p->save);
    p->save = nullptr;
    return true;
}

int lastError(int port)
{
    Port* p = portOf(port);
    if (!p)
        return kErrBadPort;
    std::lock_guard<std::mutex> lk(p->m);
    return p->error;
}

PortStats stats(int port)
{
    Port* p = portOf(port);
    if (!p)
        return PortStats{};
    std::lock_guard<std::mutex> lk(p->m);
    PortStats st = p->st;
    st.inputBytesHeld = p->splitter ? p->splitter->reserved() : 0;
    for (const QueuedFrame& q : p->queue)
        st.inputBytesHeld += q.data.capacity();
    for (const Payload& b : p->spare)
        st.inputBytesHeld += b.capacity();
    return st;
}

static bool waitFor(int port, uint64_t n, int timeoutMs, bool drawn)
{
    PORT_OR_FAIL(p, port);
    std::unique_lock<std::mutex> lk(p->m);
    return p->progress.wait_for(lk, std::chrono::milliseconds(timeoutMs),
                                [&] { return (drawn ? p->st.framesDrawn : p->st.framesDecoded) >= n; });
}

bool waitDecoded(int port, uint64_t n, int timeoutMs)
{
    return waitFor(port, n, timeoutMs, false);
}

bool waitDrawn(int port, uint64_t n, int timeoutMs)
{
    return waitFor(port, n, timeoutMs, true);
}

}  // namespace playercore
