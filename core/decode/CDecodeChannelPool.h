#pragma once
// Process-wide owner of the decoding channels: one per play window (0-255
// live view, 256-319 playback; channel i uses player port i), created on
// first use and kept until the process ends, plus the hidden channel on port
// 490 that decodes snapshots of channels no window shows. It also carries the
// maker's player calls that belong to no window: the talk player on its own
// port, the microphone capture for talk and the conversion of a stream file
// into AVI.

#include "CDecodeChannel.h"

#include <QMutex>

#include <cstdint>
#include <memory>

class CDecodeChannelPool {
public:
    static constexpr int kMaxChannels = 320;
    static constexpr int kSnapshotChannel = 490;
    static constexpr int kTalkPort = 499;

    typedef void (*CaptureCallback)(const uint8_t* data, uint32_t length, void* user);
    typedef void (*ConvertCallback)(int value, void* user);

    static CDecodeChannelPool* getInstance();

    // False above 320 (nothing changes); else keeps the count and makes the
    // snapshot channel.
    bool create(int count);
    // The channel of a window number (made on first use), the snapshot channel
    // for 490, none for any other number.
    CDecodeChannel* getChannel(int window);

    bool openTalkPlayer(int port, int vendor);
    bool closeTalkPlayer(int port, int vendor);
    bool inputTalkData(int port, int vendor, const uint8_t* data, uint32_t length);
    bool startPlayerCapture(CaptureCallback fn, int bits, int rate, int blockBytes, int reserved, void* user,
                            int vendor);
    bool stopPlayerCapture(int vendor);
    bool convertFile(const char* source, const char* target, int type, ConvertCallback fn, void* user);

private:
    CDecodeChannelPool() = default;

    QMutex m_lock;
    int m_count = 0;
    std::unique_ptr<CDecodeChannel> m_channels[kMaxChannels];
    std::unique_ptr<CDecodeChannel> m_snapshot;
};
