// Index of a stream file: a raw private-framed file, a plain H.264
// elementary stream (Annex B, as encoders write ".h264" files) or an AVI file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace playercore {

struct FileFrame {
    uint64_t offset = 0;     // where the frame starts in the file (position)
    uint64_t dataOffset = 0; // payload start
    uint32_t dataLen = 0;
    uint32_t dateWord = 0;   // key frames, when known
    bool video = true;       // false: audio
    bool key = false;
    bool pcm = false;        // audio as 16-bit PCM (AVI) instead of A-law
};

class MediaFile {
public:
    MediaFile() = default;
    ~MediaFile();
    MediaFile(const MediaFile&) = delete;
    MediaFile& operator=(const MediaFile&) = delete;

    bool open(const std::string& path, std::string* error);
    bool read(size_t index, std::vector<uint8_t>& out) const;

    const std::vector<FileFrame>& frames() const { return frames_; }
    uint64_t size() const { return size_; }
    int fps() const { return fps_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isAvi() const { return avi_; }
    bool isAnnexB() const { return annexB_; }
    // The FourCC that an AVI file's header gives its video (0 for other
    // files, whose video is H.264, and for an AVI without a video stream
    // header), as text; and the bytes of its format after the bitmap header.
    uint32_t videoFourcc() const { return videoFourcc_; }
    std::string videoFourccText() const;
    const std::vector<uint8_t>& videoExtradata() const { return videoExtradata_; }
    bool hasVideo() const
    {
        return std::any_of(frames_.begin(), frames_.end(), [](const FileFrame& f) { return f.video; });
    }
    // the bytes that hold frames: positions are measured over this range
    uint64_t dataStart() const { return frames_.empty() ? 0 : frames_.front().offset; }
    uint64_t dataEnd() const { return frames_.empty() ? 0 : frames_.back().dataOffset + frames_.back().dataLen; }
    // position 0.0 - 1.0 of a byte offset, and back
    double positionOf(uint64_t offset) const;
    uint64_t offsetOf(double position) const;
    // index of the first frame at or after the byte offset
    size_t indexAtOffset(uint64_t offset) const;
    // the key frame at or before index (or 0)
    size_t keyAtOrBefore(size_t index) const;

private:
    bool scanRaw(std::string* error);
    bool scanAvi(std::string* error);
    bool scanAnnexB(std::string* error);
    void scanAviStreams(uint64_t from, uint64_t end);
    void markAviIndexKeys(uint64_t from, uint64_t end, uint64_t moviStart);
    int fd_ = -1;
    uint64_t size_ = 0;
    int fps_ = 25;
    int width_ = 0, height_ = 0;
    bool avi_ = false;
    bool annexB_ = false;
    int videoStream_ = -1;
    uint32_t videoFourcc_ = 0;
    std::vector<uint8_t> videoExtradata_;
    std::vector<FileFrame> frames_;
};

// True when the Annex B data holds an IDR slice or an SPS.
bool annexBHasKey(const uint8_t* data, size_t len);

// What a sequence parameter set tells of its pictures: their size (after
// cropping) and the frame rate of its timing information (0 without).
struct SpsInfo {
    int width = 0;
    int height = 0;
    int fps = 0;
};
// Reads a sequence parameter set (the NAL unit without its start code,
// header byte first); false when it is none or cannot be read.
bool parseSps(const uint8_t* nal, size_t len, SpsInfo* info);

}  // namespace playercore
