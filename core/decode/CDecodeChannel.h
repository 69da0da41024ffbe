#pragma once
// A decoding channel turns the stream of one play window into pictures and
// sound in that window's native window. It wraps one port of the stream player
// of the device's vendor, writes local recordings of the stream (AVI, or the
// raw stream) and carries the players' snapshot, colour, sound and playback
// controls. CDecodeChannel is the interface, CDecodeSoftChannel the software
// decoder over the players; the pool owns one channel per play window.

#include "CStreamRecorder.h"

#include <QMutex>

#include <atomic>
#include <string>
#include <cstdint>
#include <cstdio>

// Vendor codes of the device record that select a player.
enum DecodeVendor {
    DecodeVendorMaker = 0,  // the maker's player (Velnix) with its stream reader (Dornix)
    DecodeVendorOnvif = 1,  // the maker's player
    DecodeVendorHik = 2,    // Hikvision's player (PlayM4_*)
    DecodeVendorDahua = 3,  // Dahua's player (DHPLAY_*)
    DecodeVendorJc = 5,     // the maker's player for window and file calls; no stream input
    DecodeVendorFileOnly = 6,
    DecodeVendorNone = 7,   // no player; open and preview answer true
};

class CDecodeChannel {
public:
    typedef void (*FileEndCallback)(int port, void* user);

    explicit CDecodeChannel(int port) : m_port(port) {}
    virtual ~CDecodeChannel() = default;
    CDecodeChannel(const CDecodeChannel&) = delete;
    CDecodeChannel& operator=(const CDecodeChannel&) = delete;

    // Keeps a native window handle; 0 keeps the previous one.
    virtual void SetWindowHandle(intptr_t handle)
    {
        if (handle != 0)
            m_window.store(handle);
    }
    virtual intptr_t GetWindowHandle() const { return m_window.load(); }
    // Keeps a new native window and, while the channel plays, moves its
    // drawing there at once; nothing else of the playing changes. True when
    // the player took the window.
    virtual bool ChangeWindow(intptr_t handle) = 0;
    virtual bool SetPlayerFlag(int flag) = 0;
    // rect: left, top, right, bottom; a disabled region draws the whole picture.
    virtual bool SetDisplayRegion(int reserved, const int32_t* rect, int a, int b, bool enable) = 0;

    virtual bool open(int reserved, int vendor, bool realTime) = 0;
    virtual bool close(int reserved) = 0;
    virtual bool OpenFile(int reserved, int vendor, const char* path) = 0;
    virtual bool CloseFile(int reserved) = 0;
    virtual bool StartPreview(int reserved) = 0;
    virtual bool StopPreview(int reserved, int reserved2) = 0;
    virtual bool InputData(int reserved, const uint8_t* data, uint32_t length, int type, int a, int b, int flag) = 0;

    virtual bool OpenSound(int reserved) = 0;
    virtual bool CloseSound(int reserved) = 0;
    virtual bool CapturePicture(int reserved, const char* path) = 0;
    virtual bool SetColor(int reserved, int brightness, int contrast, int saturation, int hue) = 0;
    virtual bool GetColor(int reserved, int* brightness, int* contrast, int* saturation, int* hue) = 0;

    virtual bool Fast(int reserved) = 0;
    virtual bool Slow(int reserved) = 0;
    virtual bool Pause(int reserved, bool pause) = 0;
    virtual bool SetPlayPos(int reserved, float position) = 0;
    virtual float GetPlayPos(int reserved) = 0;
    virtual int64_t GetPlayTime(int reserved) = 0;
    virtual bool NextFrame(int reserved) = 0;
    virtual bool PrevFrame(int reserved) = 0;
    // Drop the player's queued input before a seek inside a record file.
    virtual bool PlayerPortCall(int reserved) = 0;
    virtual bool PlayerCodeCall(int reserved) = 0;
    // Type 1: six int32 (year, month, day, hour, minute, second) of the
    // picture shown; *needed gets 24.
    virtual bool QueryPlayInfo(int reserved, int type, char* buffer, int size, int* needed) = 0;

    // Two recordings of the stream can run at once, each into its own file:
    // the saved stream (a live window's manual recording, a playback window's
    // save) and the record (a live window's planned recording). A name ending
    // in ".avi" makes an AVI file; any other keeps the stream as it comes.
    virtual bool StartSaveStream(int reserved, const char* path, int type) = 0;
    virtual bool StopSaveStream(int reserved) = 0;
    virtual bool StartRecord(int reserved, const char* path) = 0;
    virtual bool StopRecord(int reserved) = 0;
    virtual bool IsRecording() = 0;

    virtual bool SetVolume(int reserved, uint16_t volume) = 0;
    virtual uint16_t GetVolume(int reserved) = 0;
    virtual bool GetVideoSize(int reserved, int* width, int* height) = 0;
    virtual bool SetFileEndCallback(int reserved, FileEndCallback fn, void* user) = 0;
    virtual bool SetEventCallback(int reserved, void* fn, void* user) = 0;

    virtual void SetPort(int port) { m_port.store(port); }
    virtual int GetPort() const { return m_port.load(); }
    virtual bool SetRenderStatus(bool render) = 0;

    bool isOpened() const { return m_opened.load(); }
    int vendor() const { return m_vendor.load(); }
    // Path the last record was started with (empty before the first).
    virtual std::string GetRecordFileName() = 0;
    // Path of the file the running record (saved stream) really writes: the
    // AVI file, or the raw ".h264" file it gave way to; empty when none runs.
    virtual std::string CurrentRecordFile() = 0;
    virtual std::string CurrentSaveFile() = 0;
    // True for the vendors whose live stream is in the maker's framing, which
    // the stream reader splits into frames for the AVI writer.
    static bool streamWritesAvi(int vendor)
    {
        return vendor == DecodeVendorMaker || vendor == DecodeVendorOnvif || vendor == DecodeVendorJc;
    }

protected:
    std::atomic<bool> m_opened{false};
    std::atomic<int> m_vendor{0};
    std::atomic<int> m_port;
    std::atomic<intptr_t> m_window{0};
};

class CDecodeSoftChannel : public CDecodeChannel {
public:
    explicit CDecodeSoftChannel(int port) : CDecodeChannel(port) {}
    ~CDecodeSoftChannel() override;

    bool ChangeWindow(intptr_t handle) override;
    bool SetPlayerFlag(int flag) override;
    bool SetDisplayRegion(int reserved, const int32_t* rect, int a, int b, bool enable) override;
    bool open(int reserved, int vendor, bool realTime) override;
    bool close(int reserved) override;
    bool OpenFile(int reserved, int vendor, const char* path) override;
    bool CloseFile(int reserved) override;
    bool StartPreview(int reserved) override;
    bool StopPreview(int reserved, int reserved2) override;
    bool InputData(int reserved, const uint8_t* data, uint32_t length, int type, int a, int b, int flag) override;
    bool OpenSound(int reserved) override;
    bool CloseSound(int reserved) override;
    bool CapturePicture(int reserved, const char* path) override;
    bool SetColor(int reserved, int brightness, int contrast, int saturation, int hue) override;
    bool GetColor(int reserved, int* brightness, int* contrast, int* saturation, int* hue) override;
    bool Fast(int reserved) override;
    bool Slow(int reserved) override;
    bool Pause(int reserved, bool pause) override;
    bool SetPlayPos(int reserved, float position) override;
    float GetPlayPos(int reserved) override;
    int64_t GetPlayTime(int reserved) override;
    bool NextFrame(int reserved) override;
    bool PrevFrame(int reserved) override;
    bool PlayerPortCall(int reserved) override;
    bool PlayerCodeCall(int reserved) override;
    bool QueryPlayInfo(int reserved, int type, char* buffer, int size, int* needed) override;
    bool StartSaveStream(int reserved, const char* path, int type) override;
    bool StopSaveStream(int reserved) override;
    bool StartRecord(int reserved, const char* path) override;
    bool StopRecord(int reserved) override;
    std::string GetRecordFileName() override;
    std::string CurrentRecordFile() override;
    std::string CurrentSaveFile() override;
    bool IsRecording() override;
    bool SetVolume(int reserved, uint16_t volume) override;
    uint16_t GetVolume(int reserved) override;
    bool GetVideoSize(int reserved, int* width, int* height) override;
    bool SetFileEndCallback(int reserved, FileEndCallback fn, void* user) override;
    bool SetEventCallback(int reserved, void* fn, void* user) override;
    bool SetRenderStatus(bool render) override;

private:
    // The maker's player serves the stream calls of these vendors.
    bool makerPlays() const;
    bool dahuaPlays() const;
    // File-end function registered with Dahua's player when a file opens.
    static void ignoreFileEnd(int port, void* user);
    // The saved stream is written here for the vendors whose stream this
    // channel sees (the maker's framing); Dahua's and Hikvision's players
    // save their own.
    bool savesStreamItself() const;

    QMutex m_recordLock;     // guards the two recordings
    CStreamRecorder m_record; // StartRecord
    CStreamRecorder m_save;   // StartSaveStream
};
