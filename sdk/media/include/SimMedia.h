// SimMedia: the media building blocks shared by the device simulator and the
// player stand-ins.
//
//  - the private stream framing (writer and a hardened parser/splitter),
//  - the key-frame date-time word,
//  - G.711 A-law,
//  - a 1 kHz tone source,
//  - an H.264 test-pattern loop made once with libavcodec (libx264).
//
// Private stream framing (all integers little-endian):
//   key frame   00 00 01 FC | encoding | fps | width/8 | height/8 | date word (u32) | length (u32) | payload
//   P frame     00 00 01 FD | length (u32) | payload
//   audio frame 00 00 01 FA | 0E 02 | length (u16) | A-law payload
// The payload of video frames is H.264 Annex B.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace simmedia {

// ---------------------------------------------------------------- date word
// bits 0-5 second, 6-11 minute, 12-16 hour, 17-21 day, 22-25 month,
// 26-31 year - 2000. Fields are masked to their width.
struct DateTime {
    int year = 2000;   // 2000..2063
    int month = 1;     // 1..12
    int day = 1;       // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

uint32_t packDateWord(const DateTime& dt);
DateTime unpackDateWord(uint32_t word);
// Local calendar time of t as a date word (years outside 2000..2063 give the
// first second of 2000).
uint32_t dateWordFromTime(std::time_t t);
// Seconds since 1970 of the local calendar time in the word; -1 when the
// word holds no valid date (month 0, day 0, ...).
std::time_t timeFromDateWord(uint32_t word);

// ---------------------------------------------------------------- framing
constexpr size_t kKeyHeaderSize = 16;
constexpr size_t kShortHeaderSize = 8;
constexpr uint8_t kCodeKeyFrame = 0xFC;
constexpr uint8_t kCodePFrame = 0xFD;
constexpr uint8_t kCodeAudio = 0xFA;
constexpr uint8_t kEncodingH264 = 2;
constexpr uint8_t kEncodingH264Raw = 5;   // H.264 content; asks recorders to keep a raw file
// Largest payload the parser accepts; anything bigger is treated as garbage.
constexpr uint32_t kMaxVideoPayload = 8u * 1024 * 1024;
constexpr size_t kAudioBlockBytes = 320;  // 40 ms of A-law at 8 kHz

enum class FrameKind : uint8_t { KeyFrame = 1, PFrame = 2, Audio = 3 };

struct KeyFrameInfo {
    uint8_t encoding = kEncodingH264;
    uint8_t fps = 25;
    uint16_t width = 0;    // stored as width / 8
    uint16_t height = 0;   // stored as height / 8
    uint32_t dateWord = 0;
};

// Header writers: write into dst (16 or 8 bytes) and return the header size.
size_t writeKeyHeader(uint8_t* dst, const KeyFrameInfo& info, uint32_t payloadLen);
size_t writePHeader(uint8_t* dst, uint32_t payloadLen);
// Audio payloads are at most 65535 bytes; longer ones are refused (returns 0).
size_t writeAudioHeader(uint8_t* dst, size_t payloadLen);

// Append a whole frame (header + payload) to out. The audio variant returns
// false when the payload is too long for its 16-bit length.
void appendKeyFrame(std::vector<uint8_t>& out, const KeyFrameInfo& info, const uint8_t* payload, size_t len);
void appendPFrame(std::vector<uint8_t>& out, const uint8_t* payload, size_t len);
bool appendAudioFrame(std::vector<uint8_t>& out, const uint8_t* payload, size_t len);

// One parsed frame; the pointers point into the parsed buffer.
struct Frame {
    FrameKind kind = FrameKind::PFrame;
    const uint8_t* header = nullptr;   // the private header start
    size_t headerLen = 0;
    const uint8_t* payload = nullptr;
    uint32_t payloadLen = 0;
    // key frames only (width and height in pixels, i.e. header value * 8)
    uint8_t encoding = 0;
    uint8_t fps = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint32_t dateWord = 0;
    // audio only: bytes 4 and 5 of the header
    uint8_t audioCodec = 0;
    uint8_t audioChannels = 0;

    size_t totalLen() const { return headerLen + payloadLen; }
};

enum class ParseStatus {
    Frame,     // a whole frame at the start of the data; `consumed` = its size
    NeedMore,  // the data begins a frame (or may) but is incomplete; consumed = 0
    Garbage,   // the first `consumed` bytes are no frame and must be skipped
};

// Parse the frame at the start of data. Never reads outside [data, data+len).
// Garbage: `consumed` is the distance to the next possible start code (at
// least 1), so a caller that skips it always makes progress.
ParseStatus parseFrame(const uint8_t* data, size_t len, Frame& out, size_t& consumed);
// As parseFrame, but answers Frame as soon as the header is whole (for file
// indexing): out.payload is null and `consumed` is the header size when the
// payload is not all inside the data.
ParseStatus parseHeader(const uint8_t* data, size_t len, Frame& out, size_t& consumed);

// Splits an arbitrarily cut byte stream into frames. Holds at most
// `capacity` bytes; a block that does not fit is refused (put returns false).
// Garbage between frames is skipped and counted. A video frame whose payload
// would run over another private start code is taken as garbage (a false
// length), so a bad header cannot swallow the frames after it.
class FrameSplitter {
public:
    explicit FrameSplitter(size_t capacity = 4 * 1024 * 1024);
    bool put(const uint8_t* data, size_t len);
    // As put, but the block is only lent while the splitter holds nothing
    // else: the frames inside it are then taken from it in place, without a
    // copy, and stay valid as long as the block. keep() must be called
    // before the block goes away; it copies in what is left of it (a frame
    // cut by the block's end).
    bool lend(const uint8_t* data, size_t len);
    void keep();
    // Whether frames are being taken from a lent block.
    bool lent() const { return lent_ != nullptr; }
    // The next whole frame, valid until the next call to put/next/clear (or,
    // taken from a lent block, as long as that block).
    bool next(Frame& out);
    void clear();
    size_t buffered() const { return size() - pos_; }
    size_t capacity() const { return capacity_; }
    uint64_t skippedBytes() const { return skipped_; }
    // Bytes the splitter keeps allocated for cut frames.
    size_t reserved() const { return buf_.capacity(); }

private:
    void compact();
    const uint8_t* data() const { return lent_ ? lent_ : buf_.data(); }
    size_t size() const { return lent_ ? lentLen_ : buf_.size(); }
    std::vector<uint8_t> buf_;
    const uint8_t* lent_ = nullptr;  // the lent block, read in place of buf_
    size_t lentLen_ = 0;
    size_t pos_ = 0;
    size_t scanned_ = 0;  // bytes of the pending frame already checked
    size_t capacity_;
    uint64_t skipped_ = 0;
};

// ---------------------------------------------------------------- audio
uint8_t alawEncode(int16_t pcm);
int16_t alawDecode(uint8_t code);
void alawEncode(const int16_t* pcm, size_t n, uint8_t* out);
void alawDecode(const uint8_t* codes, size_t n, int16_t* out);

// A 1 kHz sine at 8 kHz: exactly 8 samples per period, so any block length
// continues the wave without a seam.
class ToneSource {
public:
    explicit ToneSource(int16_t amplitude = 8000) : amp_(amplitude) {}
    void fill(int16_t* out, size_t n);
    void fillAlaw(uint8_t* out, size_t n);

private:
    int16_t amp_;
    unsigned phase_ = 0;
};

// ---------------------------------------------------------------- H.264 loop
struct Rgb {
    uint8_t r, g, b;
};
// The background colour of channel (0-based); 16 colours that differ well
// in each of R, G and B, repeating every 16 channels.
Rgb channelColour(int channel);
// A point of the picture that always shows the background colour (the box
// moves in the lower third, the channel number sits in the top-left corner).
void backgroundProbe(int width, int height, int* x, int* y);

struct EncodedFrame {
    bool key = false;
    std::vector<uint8_t> data;  // Annex B; key frames carry SPS and PPS
};

struct VideoLoop {
    int width = 0;
    int height = 0;
    int fps = 0;
    int channel = 0;
    std::vector<EncodedFrame> frames;  // frames[0] is a key frame; GOP = fps
};

// Encodes `seconds` seconds of the test pattern of `channel` (libx264,
// ultrafast, zerolatency, GOP = fps, no B frames, Annex B). Width and height
// must be even and at least 16. Returns null and sets *error on failure.
std::shared_ptr<const VideoLoop> makeTestPatternLoop(int width, int height, int fps, int channel,
                                                     int seconds = 2, std::string* error = nullptr);

// As makeTestPatternLoop, with moving waves over the whole picture so that
// every frame carries real residuals, as camera pictures do (benchmarks).
std::shared_ptr<const VideoLoop> makeBusyPatternLoop(int width, int height, int fps, int channel, int seconds = 2,
                                                     std::string* error = nullptr);

// As makeTestPatternLoop, made once per (width, height, fps, channel) and then shared.
// Thread safe.
std::shared_ptr<const VideoLoop> cachedTestPatternLoop(int width, int height, int fps, int channel,
                                                       std::string* error = nullptr);

// Frames the loop once as a private stream: key frames as FC stamped with the
// local time start + frame index / fps, P frames as FD.
std::vector<uint8_t> frameLoop(const VideoLoop& loop, std::time_t start, uint8_t encoding = kEncodingH264);

}  // namespace simmedia
