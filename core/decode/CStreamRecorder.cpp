/*
 * Drives one recording: start makes the folder and opens the file, feed routes each block either
 * straight into a raw file or through the Dornix stream reader into the AVI writer, and stop
 * closes everything. The AVI path watches the video encoding the reader reports, and on encoding 5
 * it swaps itself for a raw file in the middle of feed. open and close set and reset all per-file
 * state, so a switch starts clean.
 */
#include "CStreamRecorder.h"

#include "CAviWriter.h"

#include "bus/DebugLog.h"
#include "store/AppPaths.h"

#include "Dornix.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr uint32_t kReaderBuffer = 768000;
constexpr int kEncodingAvi = 2;     // H.264 that the AVI writer takes
constexpr int kEncodingRawFile = 5; // H.264 that is kept as a raw stream file

bool ok(int r) { return r != 0; }

} // namespace

CStreamRecorder::~CStreamRecorder() { close(); }

bool CStreamRecorder::start(const char* path)
{
    if (!path || !*path)
        return false;
    if (isRecording())
        return true;
    const QString p = QString::fromLocal8Bit(path);
    // Only a slash after the first character yields a folder to make; "/x.avi" or a bare name
    // skips it.
    const int slash = p.lastIndexOf('/');
    if (slash > 0) {
        const QString dir = p.left(slash);
        if (!AppPaths::makePrivateFolder(dir, false))
            return false;
    }
    // Kept before opening, so it holds the path even when the open fails.
    m_startedPath = path;
    if (open(path))
        return true;
    warningLine(QString("StartRecord %1 fopen error: %2").arg(p, std::strerror(errno)));
    return false;
}

bool CStreamRecorder::open(const std::string& path)
{
    m_path = path;
    // The suffix is compared without case: "A.AVI" records as AVI, "a.h264" as raw.
    m_aviMode = QFileInfo(QString::fromLocal8Bit(path.c_str())).suffix().compare("avi", Qt::CaseInsensitive) == 0;
    m_videoEncoding = -1;
    m_keySeen = false;
    if (m_aviMode) {
        m_avi = CAviWriter::open(path);
        if (m_avi)
            m_reader = DORNIX_Create(kReaderBuffer);
    } else {
        m_raw = AppPaths::openPrivateFile(path.c_str(), "ab");
    }
    return isRecording();
}

void CStreamRecorder::close()
{
    if (m_raw) {
        std::fclose(m_raw);
        m_raw = nullptr;
    }
    if (m_reader) {
        DORNIX_Destroy(m_reader);
        m_reader = 0;
    }
    if (m_avi) {
        CAviWriter::close(m_avi);
        m_avi = nullptr;
    }
    m_aviMode = false;
    m_videoEncoding = -1;
}

bool CStreamRecorder::stop()
{
    const bool had = isRecording();
    close();
    return had;
}

void CStreamRecorder::feed(const uint8_t* data, uint32_t length)
{
    if (!data || length == 0)
        return;
    if (m_aviMode) {
        // Blocks go to the reader while no video encoding has been reported (-1) or while it is 2;
        // with any other encoding they are dropped.
        if (m_avi && (m_videoEncoding == -1 || m_videoEncoding == kEncodingAvi))
            feedWriter(data, length);
    } else if (m_raw) {
        std::fwrite(data, 1, length, m_raw);
    }
    if (m_aviMode && m_videoEncoding == kEncodingRawFile) {
        // The device asks for its stream to be kept as it is: the AVI file
        // gives way to a raw file of the same name with the ".h264" extension.
        std::string name = m_path;
        close();
        std::remove(name.c_str());
        // "/r/a.avi" becomes "/r/a.h264". open then sees a suffix other than AVI and appends to a
        // raw file, so the switch happens once.
        if (name.size() >= 3)
            name.replace(name.size() - 3, 3, "h264");
        open(name);
        if (m_raw)
            std::fwrite(data, 1, length, m_raw);
    }
}

void CStreamRecorder::feedWriter(const uint8_t* data, uint32_t length)
{
    if (!m_reader)
        return;
    uint32_t done = 0;
    // A block larger than the reader's room goes in slices; whole frames are
    // taken out between them.
    while (done < length) {
        // Slices are at most 384000 bytes: a block of 1000000 bytes goes in as 384000, 384000 and
        // 232000.
        const uint32_t slice = std::min<uint32_t>(length - done, kReaderBuffer / 2);
        if (!ok(DORNIX_PutData(m_reader, data + done, slice))) {
            // Nothing fits (a frame larger than the reader): start over.
            DORNIX_Destroy(m_reader);
            // The rest of the block is dropped, and writing waits for the next key frame.
            m_reader = DORNIX_Create(kReaderBuffer);
            m_keySeen = false;
            return;
        }
        done += slice;
        while (const DORNIX_FrameInfo* f = DORNIX_GetNextFrame(m_reader)) {
            if (f->length == 0 || f->frameType == DORNIX_FRAME_OTHER)
                continue;
            if (f->valid == 0) {
                // A broken frame stops writing until the next key frame.
                m_keySeen = false;
                continue;
            }
            if (f->frameType == DORNIX_FRAME_VIDEO) {
                m_videoEncoding = f->encoding;
                if (f->subType == DORNIX_VIDEO_KEY)
                    m_keySeen = true;
            }
            // Only frames whose own encoding is 2 reach the writer, and only after a key frame.
            if (!m_keySeen || f->encoding != kEncodingAvi || !m_avi)
                continue;
            AviFrameInfo info;
            info.type = f->frameType;
            info.subType = f->subType;
            info.audioBits = f->audioBits;
            info.sampleRate = f->audioRate;
            m_avi->addFrame(f->data, f->length, info);
        }
        // feed then writes the whole block into the raw file, so the remaining slices need no
        // reading.
        if (m_videoEncoding == kEncodingRawFile)
            return;
    }
}
