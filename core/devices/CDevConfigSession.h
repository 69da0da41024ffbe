#pragma once
// Per-device sessions of the worker modules, and the configuration session
// that ties one device to the configuration converter (Sablix). The converter
// does not talk to the device: for every raw block it calls back into the
// session, which reads or writes it through the device's connector.

#include <QByteArray>

#include <cstdint>
#include <string>

struct BitRateValueList;
struct SDK_VIDEO_FORMAT;

class CDeviceSession {
public:
    CDeviceSession(const std::string& name, int deviceId) : m_name(name), m_deviceId(deviceId) {}
    const std::string& name() const { return m_name; }
    int getDeviceId() const { return m_deviceId; }

private:
    std::string m_name;
    int m_deviceId;
};

// Block sizes of the configuration types.
namespace ConfigTypes {
constexpr int kCallerSized = 0;  // the block is as large as the caller says
constexpr int kNoBlock = -1;     // no block of this type
// Size of a type's block, kCallerSized (61 and 93) or kNoBlock.
int blockSize(int type);
constexpr int kEncodeBlock = 3915212;
constexpr int kChannelNames = 4096;
constexpr int kBitRateList = 128;
}

class CDevConfigSession : public CDeviceSession {
public:
    CDevConfigSession(const std::string& name, int deviceId);
    ~CDevConfigSession();
    CDevConfigSession(const CDevConfigSession&) = delete;
    CDevConfigSession& operator=(const CDevConfigSession&) = delete;

    // Reads the block of a type into `out`, sized by the type (type 61: by
    // callerSize). Returns the translated result; *read is false for a type
    // without a read (out stays empty, result 0).
    int readBlock(int type, int channel, int extra, int callerSize, QByteArray* out, bool* read);
    // Writes a block of a type; `block` holds at least the type's size
    // (type 93: any size). -25 for a type without a write.
    int writeBlock(int type, int channel, const QByteArray& block);

    // 4096 bytes of channel names (cleared first).
    int getChannelName(QByteArray* out);
    // Bit-rate choices of a stream of an encode block (untranslated result).
    int getCodeStreamValue(const char* encodeBlock, int channel, int stream, BitRateValueList* list);
    int frameChange(const char* encodeBlock, int channel, const SDK_VIDEO_FORMAT* format, int stream,
                    BitRateValueList* list);
    // The digital-channel block (type 59) on the caller's thread.
    int getDigChannelInfo(char* block);
    int saveDigChannelInfo(const char* block);

    // The converter's raw block callbacks (user value: the session).
    static int configReadCallback(uint32_t command, int channel, char* buffer, uint32_t size, void* user,
                                  uint32_t* bytesReturned);
    static int configWriteCallback(uint32_t command, int channel, const char* buffer, uint32_t size, void* user);
};
