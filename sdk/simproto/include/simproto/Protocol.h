#pragma once
// The simulator's wire protocol: every message is a 16-byte header
// ("DSM1" magic, type, flags, sequence number, payload length; little-endian)
// followed by the payload. Payloads are built and read with Writer/Reader,
// which check every length against the bytes at hand.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace simproto {

constexpr uint32_t kMagic = 0x314D5344u;  // bytes 'D' 'S' 'M' '1'
constexpr size_t kHeaderSize = 16;
constexpr uint32_t kMaxPayload = 4u * 1024u * 1024u;

enum Flag : uint16_t { FlagResponse = 1, FlagPush = 2 };

enum MsgType : uint16_t {
    MsgLogin = 0x01,
    MsgLogout = 0x02,
    MsgPing = 0x03,
    MsgGetConfig = 0x10,
    MsgSetConfig = 0x11,
    MsgChannelSearch = 0x12,
    MsgPtz = 0x20,
    MsgTimeSet = 0x21,
    MsgTimeGet = 0x22,
    MsgReboot = 0x23,
    MsgFindFiles = 0x30,
    MsgFindLog = 0x31,
    MsgAlarmSubscribe = 0x40,
    MsgAlarm = 0x41,
    MsgUpgradeBegin = 0x50,
    MsgUpgradeData = 0x51,
    MsgUpgradeProgress = 0x52,
    MsgAttach = 0x60,
    MsgData = 0x61,
    MsgPosition = 0x62,
    MsgControl = 0x63,
    MsgTalkData = 0x64,
    MsgCloudInit = 0x80,
    MsgCloudDeviceList = 0x81,
    MsgCloudAdd = 0x82,
    MsgCloudChange = 0x83,
    MsgCloudDelete = 0x84,
    MsgCloudTestUpdate = 0x85,
};

// Neutral result codes carried in responses; each SDK stand-in maps them to
// its maker's own codes.
enum Result : int32_t {
    ResOk = 0,
    ResBadPassword = 1,
    ResNoUser = 2,
    ResLocked = 3,
    ResBlacklisted = 4,
    ResNotSupported = 5,
    ResTimeout = 6,
    ResRebootNeeded = 7,
    ResNotFound = 8,
    ResBusy = 9,
    ResBadParameter = 10,
    ResOffline = 11,
    ResNoRight = 12,
    ResFirmwareBadFormat = 13,
    ResFirmwareBadHardware = 14,
    // Refusals of the account commands (a wrong old password is
    // ResBadPassword, an unknown user ResNoUser).
    ResUserExists = 15,    // a user of that name exists
    ResGroupExists = 16,   // a group of that name exists
    ResNoGroup = 17,       // no group of that name
    ResGroupInUse = 18,    // the group still has users
    ResUserReserved = 19,  // the account cannot be deleted (the login's own)
};

// Channel search kinds (CHAN_SEARCH {kind}): the devices on a recorder's own
// network that it could take as digital channels. The answer is {result,
// count, count x {name[64], ip[16], mask[16], gateway[16], port, mac[32],
// serial[64], vendor, device type, channels}}; the local search lists at most
// kMaxLocalSearchHosts devices, the searches by protocol kMaxProtocolSearchHosts.
enum ChannelSearchKind : int32_t {
    SearchLocal = 1,
    SearchAllProtocols = 2,
    SearchOwnProtocol = 7,  // devices that speak the maker's own protocol
};
constexpr int kMaxLocalSearchHosts = 500;
constexpr int kMaxProtocolSearchHosts = 256;

// Media connection kinds (ATTACH).
enum MediaKind : int32_t {
    MediaLive = 1,
    MediaPlayFile = 2,
    MediaPlayRange = 3,
    MediaDownloadFile = 4,
    MediaDownloadRange = 5,
    MediaTalk = 6,
};

// Login modes.
enum LoginMode : int32_t { LoginByAddress = 0, LoginBySerial = 2, LoginByUuid = 6 };

// Upgrade status pushed by the device.
enum UpgradeStatus : int32_t { UpgradeDone = 1, UpgradeRunning = 2, UpgradeFailed = 3 };

// Position "done" value that marks the end of a playback or download.
constexpr uint32_t kPositionEnd = 0xFFFFFFFFu;

struct Frame {
    uint16_t type = 0;
    uint16_t flags = 0;
    uint32_t seq = 0;
    std::vector<uint8_t> payload;
};

// Header plus payload, ready to send.
std::vector<uint8_t> encodeFrame(uint16_t type, uint16_t flags, uint32_t seq, const uint8_t* payload,
                                 size_t size);
inline std::vector<uint8_t> encodeFrame(const Frame& f)
{
    return encodeFrame(f.type, f.flags, f.seq, f.payload.data(), f.payload.size());
}

// Incremental frame parser: feed bytes as they come, take whole frames out.
// A bad magic or an oversize length puts the parser into the failed state
// for good: the connection carrying it must be closed.
class FrameParser {
public:
    enum Status { NeedMore, Ready, Failed };
    explicit FrameParser(uint32_t maxPayload = kMaxPayload) : m_max(maxPayload) {}
    void feed(const uint8_t* data, size_t size);
    Status next(Frame& out);
    bool failed() const { return m_failed; }
    size_t buffered() const { return m_buf.size() - m_pos; }
    // Bytes still missing to complete the frame that the buffered bytes
    // begin (the rest of its header first); 0 when failed.
    size_t missing() const;
    // Checks a header that did not pass through the buffer (a reader that
    // puts the payload straight into out.payload): fills out's type, flags
    // and sequence and *len with the payload length. A bad one fails the
    // parser as next() would.
    bool takeHeader(const uint8_t* header, Frame& out, uint32_t* len);

private:
    // False (and the parser failed for good) for a bad magic or length.
    bool headerOk(const uint8_t* header);
    // out's type, flags and sequence from a checked header.
    static void fillFrom(const uint8_t* header, Frame& out);

    std::vector<uint8_t> m_buf;
    size_t m_pos = 0;
    uint32_t m_max;
    bool m_failed = false;
};

// Little-endian payload writer.
class Writer {
public:
    Writer& u8(uint8_t v);
    Writer& u16(uint16_t v);
    Writer& u32(uint32_t v);
    Writer& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    Writer& i64(int64_t v);
    // A text in a fixed field of n bytes, cut to n - 1 and NUL-padded.
    Writer& text(const std::string& s, size_t n);
    // A text with a 32-bit length prefix.
    Writer& str(const std::string& s);
    Writer& bytes(const void* p, size_t n);
    std::vector<uint8_t>& data() { return m_data; }
    std::vector<uint8_t> take() { return std::move(m_data); }

private:
    std::vector<uint8_t> m_data;
};

// Little-endian payload reader. Every read checks the remaining size; after
// the first short read ok() is false and every later read gives zero values.
class Reader {
public:
    Reader(const uint8_t* p, size_t n) : m_p(p), m_n(n) {}
    explicit Reader(const std::vector<uint8_t>& v) : m_p(v.data()), m_n(v.size()) {}
    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    int32_t i32() { return static_cast<int32_t>(u32()); }
    int64_t i64();
    // A fixed text field of n bytes: up to the first NUL, never past n.
    std::string text(size_t n);
    // A length-prefixed text; refused when longer than maxLen or the payload.
    std::string str(size_t maxLen = 65536);
    // n raw bytes, or an empty vector (and !ok()) when fewer remain.
    std::vector<uint8_t> bytes(size_t n);
    const uint8_t* rest() const { return m_p + m_off; }
    size_t remaining() const { return m_ok ? m_n - m_off : 0; }
    bool ok() const { return m_ok; }

private:
    bool need(size_t n);
    const uint8_t* m_p;
    size_t m_n;
    size_t m_off = 0;
    bool m_ok = true;
};

// Seconds since 1970 of a calendar time (month 1-12), taken as local time,
// or as UTC when utc is set; -1 when it cannot be represented or the year lies
// outside 1..9999.
std::time_t timeFromFields(int year, int month, int day, int hour, int minute, int second, bool utc = false);
// Local calendar time of t split into fields (tm_year + 1900 and so on); false
// when t lies outside years 1..9999 (the fields are then left alone).
bool fieldsFromTime(std::time_t t, std::tm* out);

// Reads a fixed text field of a record: up to the first NUL, never past n.
std::string fixedText(const char* field, size_t n);
// Writes a text into a fixed field of n bytes, cut to n - 1 and NUL-padded.
void putText(char* field, size_t n, const std::string& s);

}  // namespace simproto
