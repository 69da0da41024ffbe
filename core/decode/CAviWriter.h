#pragma once
// Writes a local recording as a RIFF AVI file with one H.264 video stream and,
// when the device sends audio, one 16-bit PCM stream. A fixed 2048-byte header
// block is reserved at open and filled with the stream format as soon as the
// first video key frame arrives (again when audio first appears), so a file
// that a crash or power loss leaves open still says what it holds; chunks are
// appended as frames arrive (odd ones padded to an even size); the index stays
// in memory (spilled into "<path>.idx" every 300,000 entries, and that file
// removed once its entries are copied) and the final headers and the index are
// written at close. repair() makes such a left-open file whole from the
// chunks it holds.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// What the stream reader says of one frame.
struct AviFrameInfo {
    int32_t type = 0;       // 1 video, 2 audio
    int32_t subType = 0;    // video: 0 key frame
    int32_t audioBits = 16;
    int32_t sampleRate = 8000;
};

class CAviWriter {
public:
    static constexpr uint32_t kHeaderBytes = 2048;
    static constexpr size_t kIndexBlock = 300000; // entries held before a spill

    // Creates the file and reserves the header block; none when it cannot.
    static CAviWriter* open(const std::string& path);
    // Appends one private-framed frame: 0 written, -1 refused (no data, too
    // short, malformed, or before the first video key frame).
    int addFrame(const uint8_t* data, size_t length, const AviFrameInfo& info);
    // Writes headers and index, closes and deletes the writer. 0 for a complete
    // file, -1 when no video key frame ever arrived (the file keeps its 2048
    // zero bytes).
    static int close(CAviWriter* writer);

    int32_t videoFrames() const { return m_videoFrames; }

    // What repair() found and did.
    enum class Repair {
        Whole,      // the file was complete already; nothing changed
        Mended,     // cut after its last whole chunk and completed
        Empty,      // no video was ever written: nothing to keep
        Unreadable, // not a file of this writer (no stream format in its header)
    };
    struct RepairInfo {
        int32_t videoFrames = 0;
        int32_t frameRate = 0;
        uint32_t audioSamples = 0;
        int64_t cutBytes = 0; // bytes dropped after the last whole chunk
        // Seconds of video the file holds.
        double seconds() const { return frameRate > 0 ? double(videoFrames) / frameRate : 0.0; }
    };
    // Makes a file of this writer that was never closed (a crash, a power
    // loss) a complete AVI file from the chunks it holds: whatever follows the
    // last whole chunk is dropped, the index is built from the chunks and the
    // headers are written with their real counts. A file that is whole already
    // is left as it is. A spilled index beside it is removed.
    static Repair repair(const std::string& path, RepairInfo* info = nullptr);

private:
    struct IndexEntry {
        char id[4];
        uint32_t flags;
        uint32_t offset;
        uint32_t size;
    };
    static_assert(sizeof(IndexEntry) == 16, "AVI index entries are 16 bytes");

    CAviWriter() = default;
    ~CAviWriter();
    void writeChunk(const char id[4], const uint8_t* prefix, size_t prefixLen, const uint8_t* payload,
                    size_t payloadLen, bool key);
    // Enters a chunk of `size` bytes (without header and pad) in the index.
    void indexChunk(const char id[4], uint32_t size, bool key);
    void spillIndex();
    std::vector<uint8_t> buildHeader(uint32_t dataEnd, uint32_t indexSize) const;
    // Writes the header block as it stands now (the stream format, counts so
    // far) and hands it to the system, then goes back to the end.
    void writeProvisionalHeader();
    // Reads the stream format from a header block of this writer.
    bool readFormat(const std::vector<uint8_t>& header);
    // Headers and index; the file is closed by the caller.
    void finish();

    FILE* m_file = nullptr;
    std::string m_spillPath;
    int32_t m_frameRate = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_audioRate = 0;
    int32_t m_videoFrames = 0;
    uint32_t m_audioSamples = 0;
    uint32_t m_largestAudioChunk = 0;
    bool m_hasVideo = false;
    bool m_hasAudio = false;
    bool m_headerHasAudio = false; // the header on disk names the audio stream
    uint32_t m_nextOffset = 4;
    std::vector<IndexEntry> m_index;
    std::vector<int16_t> m_pcm;
};
