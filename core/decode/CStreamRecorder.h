#pragma once
// One recording of a decoding channel's stream into a file. A name ending in
// ".avi" makes an AVI file: the stream reader splits the blocks into frames
// for the AVI writer, from the first video key frame on. Any other name keeps
// the stream as it comes. When the device marks its video as a stream to be
// kept as it is, the AVI file gives way to a raw file of the same name with
// the ".h264" extension, which is then this recording.
//
// Not locked: its channel holds its record lock around every call.

#include <cstdint>
#include <cstdio>
#include <string>

class CAviWriter;

class CStreamRecorder {
public:
    CStreamRecorder() = default;
    ~CStreamRecorder();
    CStreamRecorder(const CStreamRecorder&) = delete;
    CStreamRecorder& operator=(const CStreamRecorder&) = delete;

    // Starts writing into path (the folder above it is made when it alone is
    // missing). True when the file was made, or a recording runs already.
    bool start(const char* path);
    // One block of the stream.
    void feed(const uint8_t* data, uint32_t length);
    // Closes the file (an AVI file gets its headers and index); true when a
    // recording ran.
    bool stop();
    bool isRecording() const { return m_avi != nullptr || m_raw != nullptr; }
    // The file the recording writes now; empty when none runs.
    std::string currentFile() const { return isRecording() ? m_path : std::string(); }
    // The path the last recording was started with (kept after it stopped).
    const char* startedPath() const { return m_startedPath.c_str(); }

private:
    bool open(const std::string& path);
    void close();
    // Splits a block into frames for the AVI writer.
    void feedWriter(const uint8_t* data, uint32_t length);

    CAviWriter* m_avi = nullptr;
    FILE* m_raw = nullptr;
    int32_t m_reader = 0;     // stream reader that feeds the AVI writer
    bool m_keySeen = false;
    int32_t m_videoEncoding = -1;
    bool m_aviMode = false;
    std::string m_path;
    std::string m_startedPath;
};
