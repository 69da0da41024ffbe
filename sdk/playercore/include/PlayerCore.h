// PlayerCore: the stream player behind every player stand-in.
//
// A table of 1024 ports; each port is opened either as a stream (data fed
// with inputData) or as a file (a raw private-framed stream file or an AVI
// file), decodes H.264 with libavcodec, keeps the last decoded picture and
// draws it into a native X11 window through one renderer thread that owns
// its own Display connection. A real-time stream port is decoded by the
// thread that feeds it (inside inputData) or, while another thread works it,
// by a shared pool of decode threads; paced stream ports and file ports have
// a decode thread of their own.
//
// Threads and callbacks:
//  - every callback runs on a thread of this library (the port's decode
//    thread, the capture thread or a conversion thread);
//  - after stop/closeStream/closeFile returns, no callback comes for that
//    port; called from inside that port's own callback they do not wait for
//    the port's thread (which ends when the callback returns).
//
// All calls answer true (or a value) on success and false on a bad port or
// state; lastError(port) tells why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace playercore {

constexpr int kMaxPorts = 1024;

// RealTime decodes at once; Paced shows video at fps x speed (catching up
// when the input ring is more than half full, so it never overflows).
enum class StreamMode { RealTime = 0, Paced = 1 };

enum Error : int {
    kOk = 0,
    kErrBadPort = 1,
    kErrState = 2,       // not opened, already opened, wrong mode
    kErrParam = 3,
    kErrOpenFile = 4,    // file missing or not a stream/AVI file
    kErrNoFrame = 5,     // nothing decoded yet
    kErrWrite = 6,       // a file could not be written
    kErrBufferFull = 7,  // input dropped
    kErrDecoder = 8,
    kErrFormat = 9,      // a file without pictures, or of pictures no decoder here reads
};

struct Rect {
    int left, top, right, bottom;
};

struct PortStats {
    uint64_t framesIn = 0;       // whole frames taken from the input
    uint64_t framesDropped = 0;  // frames dropped because the input ring was full
    uint64_t framesDecoded = 0;  // pictures out of the decoder
    uint64_t decodeErrors = 0;
    uint64_t framesDrawn = 0;    // pictures put into the window
    uint64_t audioFrames = 0;
    uint64_t audioSamples = 0;   // PCM samples produced while sound is on
    uint64_t audioPlayed = 0;    // of those, samples the sound output device took
    uint64_t fileEnds = 0;
    int width = 0;
    int height = 0;
    // Bytes a stream port keeps allocated for its input (cut frames, queued
    // frames and payload buffers kept for reuse) at the time of the call.
    uint64_t inputBytesHeld = 0;
};

using FileEndCallback = void (*)(int port, void* user);

// ---- stream mode
bool openStream(int port, size_t bufferSize);
bool setStreamMode(int port, StreamMode mode);
bool closeStream(int port);
bool inputData(int port, const uint8_t* data, size_t len);
// Drops what is queued but not yet decoded (used before a seek).
bool flushInput(int port);

// ---- file mode (raw private-framed stream or AVI, detected by "RIFF")
bool openFile(int port, const std::string& path);
bool closeFile(int port);
bool setFileEndCallback(int port, FileEndCallback cb, void* user);
bool setPosition(int port, double pos);  // 0.0 - 1.0 by byte offset over the frame data
double position(int port);
bool faster(int port);  // speed x2, up to x8
bool slower(int port);  // speed /2, down to 1/8
int speedLevel(int port);  // -3 .. 3, 0 = normal
bool stepForward(int port);
bool stepBack(int port);

// ---- both modes
// Starts decoding. window 0 = decode only. On a port that already plays,
// window 0 keeps the current window and only resumes.
bool play(int port, unsigned long window);
// Moves the drawing of a playing port to another window at once: the next
// picture (the current one, when rendering is on) goes there; pause, speed,
// position and input stay as they are. False when the port does not play.
bool setWindow(int port, unsigned long window);
bool stop(int port);
bool pause(int port, bool paused);
bool isPlaying(int port);
bool setRender(int port, bool on);
bool setDisplayRegion(int port, const Rect* region, bool enable);
bool setSound(int port, bool on);
bool setVolume(int port, uint16_t volume);
uint16_t volume(int port);
bool setColour(int port, int brightness, int contrast, int saturation, int hue);
bool colour(int port, int* brightness, int* contrast, int* saturation, int* hue);
bool videoSize(int port, int* width, int* height);
// Seconds since 1970 of the current picture: the date word of the last key
// frame plus frames since it / fps. 0 when unknown.
int64_t currentFrameTime(int port);
// The same as local calendar time: year, month 1-12, day, hour, minute,
// second. False while the time is unknown.
bool currentFrameParts(int port, int32_t parts[6]);
// The last picture as a 24-bit BMP at its own size (parent folders made).
bool snapshotBmp(int port, const std::string& path);
// Appends the raw input of a stream port to the file, from the next key
// frame of the stream on: a saved stream never begins with pictures that
// refer to a key frame it does not hold.
bool startSave(int port, const std::string& path);
bool stopSave(int port);

int lastError(int port);
PortStats stats(int port);
// Waits until the port has decoded / drawn at least n pictures in total.
bool waitDecoded(int port, uint64_t n, int timeoutMs);
bool waitDrawn(int port, uint64_t n, int timeoutMs);

// ---- renderer settings (process-wide)
// At most this many draws per second and port; 0 = no limit. Default 30.
void setMaxDrawRate(int perSecond);
// True once the renderer has an X display (DISPLAY set and reachable).
bool displayAvailable();

// ---- microphone: 16-bit mono 8 kHz blocks of blockBytes on a capture thread,
// from the ALSA capture device named by OSTREL_AUDIO_CAPTURE ("default" when
// unset), else (no such device, format refused, device failed) from a 1 kHz
// tone; the debug output (stderr) says once when the tone stands in. One
// capture at a time; the stop waits for the capture thread unless called from
// inside the callback, and no block comes after it returned.
using CaptureCallback = void (*)(const uint8_t* data, size_t len, void* user);
bool startToneCapture(CaptureCallback cb, void* user, size_t blockBytes = 640, int periodMs = 40);
bool stopToneCapture();

// ---- conversion of a private-framed stream file to AVI (stream copy)
bool convertToAvi(const std::string& source, const std::string& target, std::string* error = nullptr);
// The same on a thread of its own; cb(100, user) when done, cb(-1, user) on
// failure, called exactly once. False when the source cannot be opened.
using ConvertCallback = void (*)(int value, void* user);
bool convertToAviAsync(const std::string& source, const std::string& target, ConvertCallback cb, void* user);

}  // namespace playercore
