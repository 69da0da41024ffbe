// Dahua's player calls over the shared player core.
#include "dhplay.h"

#include "PlayerCore.h"

#include <atomic>
#include <cstring>
#include <ctime>

namespace pc = playercore;

namespace {
// Turns a core result into this API's int convention: 1 for true, 0 for false.
int ok(bool b) { return b ? 1 : 0; }

// The stream mode is set before the stream opens; it is kept per port and
// applied when the port opens.
std::atomic<int> g_mode[pc::kMaxPorts];
}  // namespace

extern "C" {

int DHPLAY_SetStreamOpenMode(int port, int mode)
{
    // Unknown modes are refused before the port is checked. Ports never given a mode keep 0,
    // DHPLAY_STREAM_REALTIME, because static storage starts zeroed.
    if (mode != DHPLAY_STREAM_REALTIME && mode != DHPLAY_STREAM_FILE) return 0;
    if (port < 0 || port >= pc::kMaxPorts) return 0;
    g_mode[port] = mode;
    return 1;
}

// The header bytes and their length are not used; only bufferSize reaches the core. The mode
// stored by DHPLAY_SetStreamOpenMode is applied right after the open, so it has to be set before
// this call.
int DHPLAY_OpenStream(int port, const uint8_t*, uint32_t, uint32_t bufferSize)
{
    if (!pc::openStream(port, bufferSize)) return 0;
    // FILE mode asks the core for paced delivery; REALTIME, the default, asks for real-time
    // delivery.
    const bool paced = g_mode[port].load() == DHPLAY_STREAM_FILE;
    return ok(pc::setStreamMode(port, paced ? pc::StreamMode::Paced : pc::StreamMode::RealTime));
}

int DHPLAY_CloseStream(int port) { return ok(pc::closeStream(port)); }
int DHPLAY_InputData(int port, const uint8_t* data, uint32_t length) { return ok(pc::inputData(port, data, length)); }
// A null path is refused here and never reaches the core.
int DHPLAY_OpenFile(int port, const char* path) { return path ? ok(pc::openFile(port, path)) : 0; }
int DHPLAY_CloseFile(int port) { return ok(pc::closeFile(port)); }
int DHPLAY_SetFileEndCallback(int port, DHPLAY_FileEndCallback fn, void* user)
{
    return ok(pc::setFileEndCallback(port, fn, user));
}
int DHPLAY_Play(int port, unsigned long window) { return ok(pc::play(port, window)); }
int DHPLAY_Stop(int port) { return ok(pc::stop(port)); }
int DHPLAY_PlaySound(int port) { return ok(pc::setSound(port, true)); }
int DHPLAY_StopSound(int port) { return ok(pc::setSound(port, false)); }
int DHPLAY_CatchPic(int port, const char* path) { return path ? ok(pc::snapshotBmp(port, path)) : 0; }
// The region argument is ignored; the four values go to the core unchanged.
int DHPLAY_SetColor(int port, int, int brightness, int contrast, int saturation, int hue)
{
    return ok(pc::setColour(port, brightness, contrast, saturation, hue));
}
int DHPLAY_GetColor(int port, int, int* brightness, int* contrast, int* saturation, int* hue)
{
    return ok(pc::colour(port, brightness, contrast, saturation, hue));
}
int DHPLAY_Fast(int port) { return ok(pc::faster(port)); }
int DHPLAY_Slow(int port) { return ok(pc::slower(port)); }
int DHPLAY_Pause(int port, int pause) { return ok(pc::pause(port, pause != 0)); }
// The float position is widened to double for the core, and DHPLAY_GetPlayPos narrows the core's
// double back to float.
int DHPLAY_SetPlayPos(int port, float position) { return ok(pc::setPosition(port, double(position))); }
float DHPLAY_GetPlayPos(int port) { return float(pc::position(port)); }
int DHPLAY_OneByOne(int port) { return ok(pc::stepForward(port)); }
int DHPLAY_OneByOneBack(int port) { return ok(pc::stepBack(port)); }
// The kind is ignored, so video source and render both flush the same input, just as
// DHPLAY_ResetSourceBuffer does.
int DHPLAY_ResetBuffer(int port, int) { return ok(pc::flushInput(port)); }
int DHPLAY_ResetSourceBuffer(int port) { return ok(pc::flushInput(port)); }

// The answer is six int32 values, so 24 bytes. *needed is set before the buffer is checked, so a
// caller can pass a null or short buffer to learn the size.
int DHPLAY_QueryInfo(int port, int type, char* buffer, int size, int* needed)
{
    if (type != DHPLAY_QUERY_TIME) return 0;
    if (needed) *needed = 24;
    if (!buffer || size < 24) return 0;
    // The core's frame time is taken as seconds since 1970; zero or negative means no time and is
    // refused.
    const std::time_t t = std::time_t(pc::currentFrameTime(port));
    std::tm tm{};
    if (t <= 0 || !localtime_r(&t, &tm)) return 0;
    // localtime_r counts years from 1900 and months from 0, so both are shifted to calendar
    // numbers.
    const int32_t v[6] = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    // memcpy writes the values in host byte order and needs no alignment of the caller's buffer.
    std::memcpy(buffer, v, sizeof v);
    return 1;
}

// The record type is ignored; a null path is refused.
int DHPLAY_StartDataRecord(int port, const char* path, int) { return path ? ok(pc::startSave(port, path)) : 0; }
int DHPLAY_StopDataRecord(int port) { return ok(pc::stopSave(port)); }
int DHPLAY_SetVolume(int port, uint16_t volume) { return ok(pc::setVolume(port, volume)); }
uint32_t DHPLAY_GetVolume(int port) { return pc::volume(port); }
int DHPLAY_GetPictureSize(int port, int* width, int* height) { return ok(pc::videoSize(port, width, height)); }

}  // extern "C"
