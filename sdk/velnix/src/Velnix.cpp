// The Velnix player calls over the shared player core.
#include "Velnix.h"

#include "PlayerCore.h"

#include <memory>
#include <mutex>

namespace pc = playercore;

// The player's error codes are returned as they are, so these asserts keep the VELNIX_ERR_* values
// equal to the core's values.
static_assert(sizeof(VELNIX_Rect) == 16, "VELNIX_Rect layout");
static_assert(int(VELNIX_ERR_BUFFER_FULL) == int(pc::kErrBufferFull) && int(VELNIX_ERR_DECODER) == int(pc::kErrDecoder)
                  && int(VELNIX_ERR_FORMAT) == int(pc::kErrFormat),
              "error codes pass through unchanged");

namespace {

// Values the player only keeps.
struct Stored {
    // Option, flag and index callback are only recorded here and never passed to the player core;
    // the index callback is never called.
    int option = 0;
    int flag = 0;
    VELNIX_FileIndexCallback indexFn = nullptr;
    void* indexUser = nullptr;
};

// One mutex guards every port's Stored entry.
std::mutex g_storedMutex;
Stored g_stored[pc::kMaxPorts];

// Null for ports outside 0 to kMaxPorts - 1, so the setters answer 0 for them.
Stored* stored(int port)
{
    return port >= 0 && port < pc::kMaxPorts ? &g_stored[port] : nullptr;
}

int ok(bool b)
{
    return b ? 1 : 0;
}

struct CaptureTarget {
    VELNIX_AudioCaptureCallback fn;
    void* user;
};

std::mutex g_captureMutex;
std::unique_ptr<CaptureTarget> g_capture;
// Per thread: true only while the capture thread is running the user's callback, which lets
// VELNIX_CloseAudioRecord tell that it was called from inside it.
thread_local bool g_captureInside = false;

// Adapts the core's size_t-length callback to the 32-bit form; user is the CaptureTarget
// registered at open.
void onCapture(const uint8_t* data, size_t len, void* user)
{
    auto* t = static_cast<CaptureTarget*>(user);
    g_captureInside = true;
    t->fn(data, uint32_t(len), t->user);
    g_captureInside = false;
}

}  // namespace

extern "C" {

int VELNIX_OpenStream(int port, const uint8_t*, uint32_t, uint32_t bufferSize)
{
    return ok(pc::openStream(port, bufferSize));
}

int VELNIX_SetStreamOpenMode(int port, int mode)
{
    if (mode != VELNIX_STREAM_REALTIME && mode != VELNIX_STREAM_FILE)
        return 0;
    // FILE mode maps to paced delivery and REALTIME to real time; any other value answers 0 before
    // the core sees it.
    return ok(pc::setStreamMode(port, mode == VELNIX_STREAM_FILE ? pc::StreamMode::Paced : pc::StreamMode::RealTime));
}

int VELNIX_CloseStream(int port)
{
    return ok(pc::closeStream(port));
}

int VELNIX_InputData(int port, const uint8_t* data, uint32_t length)
{
    return ok(pc::inputData(port, data, length));
}

// bufferKind is ignored; this does the same input flush as VELNIX_ResetSourceBuffer.
int VELNIX_ResetBuffer(int port, int)
{
    return ok(pc::flushInput(port));
}

int VELNIX_ResetSourceBuffer(int port)
{
    return ok(pc::flushInput(port));
}

int VELNIX_OpenFile(int port, const char* path)
{
    // A null path answers 0 without calling the core.
    return path ? ok(pc::openFile(port, path)) : 0;
}

int VELNIX_CloseFile(int port)
{
    return ok(pc::closeFile(port));
}

// Only stored; opening builds the index without it.
int VELNIX_SetFileIndexCallback(int port, VELNIX_FileIndexCallback fn, void* user)
{
    Stored* s = stored(port);
    if (!s)
        return 0;
    std::lock_guard<std::mutex> lk(g_storedMutex);
    s->indexFn = fn;
    s->indexUser = user;
    return 1;
}

int VELNIX_SetFileEndCallback(int port, VELNIX_FileEndCallback fn, void* user)
{
    return ok(pc::setFileEndCallback(port, fn, user));
}

int VELNIX_Fast(int port)
{
    return ok(pc::faster(port));
}

int VELNIX_Slow(int port)
{
    return ok(pc::slower(port));
}

int VELNIX_SetPlayPos(int port, float position)
{
    return ok(pc::setPosition(port, double(position)));
}

float VELNIX_GetPlayPos(int port)
{
    return float(pc::position(port));
}

int VELNIX_OneByOne(int port)
{
    return ok(pc::stepForward(port));
}

int VELNIX_OneByOneBack(int port)
{
    return ok(pc::stepBack(port));
}

int VELNIX_Play(int port, unsigned long window)
{
    return ok(pc::play(port, window));
}

int VELNIX_SetPlayWindow(int port, unsigned long window)
{
    return ok(pc::setWindow(port, window));
}

int VELNIX_Stop(int port)
{
    return ok(pc::stop(port));
}

int VELNIX_Pause(int port, int pause)
{
    return ok(pc::pause(port, pause != 0));
}

int VELNIX_SetOption(int port, int value)
{
    Stored* s = stored(port);
    if (!s)
        return 0;
    std::lock_guard<std::mutex> lk(g_storedMutex);
    s->option = value;
    return 1;
}

int VELNIX_SetFlag(int port, int flag)
{
    Stored* s = stored(port);
    if (!s)
        return 0;
    std::lock_guard<std::mutex> lk(g_storedMutex);
    s->flag = flag;
    return 1;
}

int VELNIX_GetLastError(int port)
{
    return pc::lastError(port);
}

int VELNIX_PlaySound(int port)
{
    return ok(pc::setSound(port, true));
}

int VELNIX_StopSound(int port)
{
    return ok(pc::setSound(port, false));
}

// Always acts on the fixed talk port 499.
int VELNIX_StopTalkSound(void)
{
    return ok(pc::setSound(VELNIX_TALK_PORT, false));
}

int VELNIX_SetVolume(int port, uint16_t volume)
{
    return ok(pc::setVolume(port, volume));
}

uint32_t VELNIX_GetVolume(int port)
{
    return pc::volume(port);
}

// The region argument is ignored: each port has one colour setting.
int VELNIX_SetColor(int port, int, int brightness, int contrast, int saturation, int hue)
{
    return ok(pc::setColour(port, brightness, contrast, saturation, hue));
}

int VELNIX_GetColor(int port, int, int* brightness, int* contrast, int* saturation, int* hue)
{
    return ok(pc::colour(port, brightness, contrast, saturation, hue));
}

int VELNIX_GetPictureSize(int port, int* width, int* height)
{
    return ok(pc::videoSize(port, width, height));
}

// Copies the core's counters field by field; only a null out answers 0.
int VELNIX_GetPortStats(int port, VELNIX_PortStats* out)
{
    if (!out)
        return 0;
    const pc::PortStats s = pc::stats(port);
    out->framesIn = s.framesIn;
    out->framesDropped = s.framesDropped;
    out->framesDecoded = s.framesDecoded;
    out->framesDrawn = s.framesDrawn;
    return 1;
}

int64_t VELNIX_GetCurrentFrameTime(int port)
{
    return pc::currentFrameTime(port);
}

// The format argument is ignored; the core always writes a BMP.
int VELNIX_CapturePicture(int port, const char* path, int)
{
    return path ? ok(pc::snapshotBmp(port, path)) : 0;
}

// The type argument is ignored.
int VELNIX_StartDataRecord(int port, const char* path, int)
{
    return path ? ok(pc::startSave(port, path)) : 0;
}

int VELNIX_StopDataRecord(int port)
{
    return ok(pc::stopSave(port));
}

// The region index and extra window are ignored; a null rect or enable 0 clears the zoom.
int VELNIX_SetDisplayRegion(int port, int, const VELNIX_Rect* rect, unsigned long, int enable)
{
    if (!rect || !enable)
        return ok(pc::setDisplayRegion(port, nullptr, false));
    pc::Rect r{rect->left, rect->top, rect->right, rect->bottom};
    return ok(pc::setDisplayRegion(port, &r, true));
}

int VELNIX_SetPlayerSetting(int port, int setting, int* value)
{
    // Only the render setting is handled; any other setting, or a null value, answers 0.
    if (setting != VELNIX_SETTING_RENDER || !value)
        return 0;
    return ok(pc::setRender(port, *value != 0));
}

int VELNIX_OpenAudioRecord(VELNIX_AudioCaptureCallback fn, int bits, int rate, int blockBytes, void* user)
{
    // Accepts only 16-bit 8000 Hz with a positive, even block size, so that each block holds whole
    // 16-bit samples.
    if (!fn || bits != 16 || rate != 8000 || blockBytes <= 0 || (blockBytes & 1))
        return 0;
    std::lock_guard<std::mutex> lk(g_captureMutex);
    auto target = std::make_unique<CaptureTarget>(CaptureTarget{fn, user});
    // one block every blockBytes / 2 samples at 8 kHz (640 bytes: 40 ms)
    const int periodMs = blockBytes / 16;
    // The target's address is handed to the core before it is stored; if the start fails, the
    // unique_ptr frees it on return.
    if (!pc::startToneCapture(onCapture, target.get(), size_t(blockBytes), periodMs > 0 ? periodMs : 1))
        return 0;
    // Replaces any target held from an earlier start.
    g_capture = std::move(target);
    return 1;
}

int VELNIX_CloseAudioRecord(void)
{
    // The target seen before the stop, so the reset below drops it only if no open ran in between
    // and installed a new one.
    CaptureTarget* mine;
    {
        std::lock_guard<std::mutex> lk(g_captureMutex);
        mine = g_capture.get();
    }
    // not under the lock: the stop waits for the capture thread, whose
    // callback may itself call this
    if (!pc::stopToneCapture())
        return 0;
    // no block comes after the stop returned; a stop from inside the
    // callback keeps the target until the next start replaces it
    std::lock_guard<std::mutex> lk(g_captureMutex);
    // A call from inside the callback leaves g_captureInside true, so the target that callback is
    // still using is not freed.
    if (!g_captureInside && g_capture.get() == mine)
        g_capture.reset();
    return 1;
}

int VELNIX_ConvertToAvi(const char* source, const char* target, int type, VELNIX_ConvertCallback fn, void* user)
{
    // Only conversion type 2 is accepted; fn and user go to the core as given.
    if (!source || !target || type != 2)
        return 0;
    return ok(pc::convertToAviAsync(source, target, fn, user));
}

}  // extern "C"
