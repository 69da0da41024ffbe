#pragma once
// One device's control session: two-way talk (microphone blocks framed and
// sent to the device, the device's audio played on the talk player), reboot
// and clock setting through the device's connector. The device-control
// module owns one per device and calls startTalk, stopTalk, reboot and
// syncTime on its own thread; sendTalkAudio runs on the player's capture
// thread and onTalkData on the SDK's talk thread.

#include "TalkAudio.h"

#include <QByteArray>
#include <QMutex>

#include <atomic>
#include <cstdint>
#include <vector>

class CDevCtrlSession {
public:
    static constexpr int kTalkPort = 499;
    static constexpr int kSendBufferBytes = 4096;
    static constexpr int kHeaderBytes = 8;
    // Capture format asked of the player: 16-bit mono, 8000 Hz, 40 ms blocks.
    static constexpr int kCaptureBits = 16;
    static constexpr int kCaptureRate = 8000;
    static constexpr int kCaptureBlockBytes = 640;

    CDevCtrlSession(const QByteArray& name, int deviceId);
    ~CDevCtrlSession();
    CDevCtrlSession(const CDevCtrlSession&) = delete;
    CDevCtrlSession& operator=(const CDevCtrlSession&) = delete;

    const QByteArray& name() const { return m_name; }
    int deviceId() const { return m_deviceId; }

    void setAudioFormat(int32_t format) { m_audioFormat.store(format); }
    int32_t audioFormat() const { return m_audioFormat.load(); }
    bool isTalking() const { return m_talkHandle.load() != 0; }

    bool startTalk();
    bool stopTalk();
    bool reboot();
    // 1 when the device's clock was set, TAMBER_ERR_NOT_SUPPORTED when its
    // connector cannot set a clock (nothing is sent), 0 on any failure.
    int syncTime();

    // A captured block of 16-bit little-endian samples: framed and sent while
    // a talk runs. Blocks longer than the send buffer holds are cut to fit.
    void sendTalkAudio(const uint8_t* data, int length);
    // A block of the device's audio: played when it belongs to this talk.
    void onTalkData(int32_t talkHandle, const char* data, int32_t length, int8_t type);

    // Frames a captured block into `frame` (made kSendBufferBytes long) with
    // `scratch` as the block's copy: the frame's length. A block longer than
    // the buffer holds is cut to the longest whole-sample part that fits.
    static int frameBlock(int32_t format, int32_t sampleBits, const uint8_t* data, int length,
                          std::vector<uint8_t>& frame, std::vector<uint8_t>& scratch);

    // Frames sent and received blocks played since the session was made.
    uint64_t framesSent() const { return m_framesSent.load(); }
    uint64_t blocksPlayed() const { return m_blocksPlayed.load(); }

private:
    static void captureProc(const uint8_t* data, uint32_t length, void* user);
    static void talkDataProc(int32_t handle, const char* data, int32_t length, int8_t type, void* user);

    void clearTalkDevice();

    const QByteArray m_name;
    const int m_deviceId;

    std::atomic<int32_t> m_audioFormat{TalkALaw};
    std::atomic<int32_t> m_talkHandle{0};
    // Of the device record copied at talk start; -1 when no talk was started.
    std::atomic<int32_t> m_vendor{-1};
    std::atomic<int32_t> m_deviceType{0};
    int32_t m_sampleBits = 0;
    int32_t m_sampleRate = 0;

    // Used only on the capture thread (and freed by the destructor after the
    // capture has stopped).
    std::vector<uint8_t> m_sendBuffer;
    std::vector<uint8_t> m_block;

    std::atomic<uint64_t> m_framesSent{0};
    std::atomic<uint64_t> m_blocksPlayed{0};
};
