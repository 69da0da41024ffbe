#pragma once
// The device side that every network SDK stand-in shares: a logged-in
// session, media connections (live, playback, download) and the directory
// that the local-network searches read. The stand-ins add only their own
// handles, records and error codes on top.

#include "simproto/Net.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace simproto {

struct LoginAnswer {
    uint32_t token = 0;
    std::string name, serial, uuid, mac, firmware;
    int32_t analog = 0, digital = 0, alarmIn = 0, alarmOut = 0, deviceType = 0, vendor = 0, ptz = 0;
};

// The LOGIN request: mode (LoginMode), address or serial/UUID, user, password.
std::vector<uint8_t> loginRequest(int32_t mode, const std::string& target, const std::string& user,
                                  const std::string& password, bool upgrade);
// Largest channel or alarm count a login answer may carry.
constexpr int32_t kMaxLoginCount = 1024;
// Reads a LOGIN answer; its neutral result (ResBadParameter when short, or
// when a channel or alarm count lies outside 0..kMaxLoginCount).
int32_t readLoginAnswer(const Frame& reply, LoginAnswer& out);

// One login: a session connection to a device.
class DeviceSession {
public:
    using DropHandler = std::function<void()>;
    using PushHandler = std::function<void(const Frame&)>;

    // Connects and logs in by address. On failure null and *result holds the
    // neutral code (ResTimeout when nothing answers).
    static std::shared_ptr<DeviceSession> login(const std::string& ip, uint16_t port, const std::string& user,
                                                const std::string& password, int timeoutMs, LoginAnswer& answer,
                                                int32_t* result);
    ~DeviceSession();

    // Called once, on the connection's thread, when the device drops (never
    // after logout). Set after login: a drop that came before runs it at once.
    void setDropHandler(DropHandler h);
    void setPushHandler(PushHandler h);
    // One request; the neutral result of the answer (ResOffline / ResTimeout
    // when there is none). *reply keeps the answer's payload when given.
    int32_t call(uint16_t type, const std::vector<uint8_t>& payload, Frame* reply = nullptr, int timeoutMs = 5000);
    void logout();
    bool dropped() const;

    const std::string& ip() const { return m_ip; }
    uint16_t port() const { return m_port; }
    uint32_t token() const { return m_token; }

private:
    DeviceSession() = default;
    void onClosed();
    void onPush(const Frame& f);

    std::string m_ip;
    uint16_t m_port = 0;
    uint32_t m_token = 0;
    std::shared_ptr<Client> m_client;
    mutable std::mutex m_mu;
    DropHandler m_drop;
    PushHandler m_push;
    bool m_dropped = false;
    bool m_loggedOut = false;
};

// A media connection: live video, playback or download.
class MediaStream {
public:
    using DataHandler = std::function<void(const uint8_t* data, size_t size)>;
    // total and done as the device reports them; done == kPositionEnd at the end.
    using PositionHandler = std::function<void(uint32_t total, uint32_t done)>;

    struct Attach {
        int32_t kind = MediaLive;
        int32_t channel = 0;
        int32_t stream = 0;
        std::string name;
        int64_t start = 0;
        int64_t end = 0;
        int32_t fileId = 0;
    };

    // The ATTACH request of a media connection.
    static std::vector<uint8_t> attachRequest(uint32_t token, const Attach& a);
    // Opens and attaches; null and *result (neutral code) on failure. The
    // handlers run on the stream's own thread.
    static std::shared_ptr<MediaStream> open(const DeviceSession& session, const Attach& a, DataHandler data,
                                             PositionHandler position, int32_t* result);
    ~MediaStream();
    // Sends a control (MsgControl): 0 pause, 1 resume, 2 seek seconds, 3 speed.
    bool control(int32_t op, int32_t value);
    // After this returns no handler runs, except when called from inside a
    // handler of this stream, which returns at once.
    void stop();

private:
    MediaStream() = default;
    std::shared_ptr<Client> m_client;
};

// One device of the simulator's directory (a line of "devices <vendor>").
struct DirectoryEntry {
    int vendor = 0;
    std::string name, ip, mask, gateway, mac, serial, uuid;
    int port = 0;
    int deviceType = 0;
    int channels = 0;
};
// The devices of one vendor in the local-network directory; empty when the
// directory does not answer.
std::vector<DirectoryEntry> directoryDevices(int vendor);
// The devices of a CHAN_SEARCH answer (the payload after its result), at
// most `max`; entries whose address is not on 127.0.0.0/8 are left out.
std::vector<DirectoryEntry> channelSearchEntries(Reader& r, int max);

// An alarm a device pushed (MsgAlarm) to a session that subscribed: the
// channel (the input for an alarm input), the event (1-3 alarm inputs,
// 4 motion, 5 video loss, 6 camera blind; other codes are the device's own),
// the status (0 the alarm begins, else it ends; an alarm input's the other
// way round: 1 while the input is active, 0 when it ends) and the device's
// local time.
struct AlarmPush {
    int32_t channel = 0, event = 0, status = 0;
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// Reads an alarm push; false for another frame or a short payload.
bool readAlarmPush(const Frame& f, AlarmPush& out);

// A recording found on a device.
struct FoundFile {
    int32_t channel = 0, size = 0, type = 0, id = 0;
    std::string name;
    int64_t start = 0, end = 0;
};
// Asks the device for at most max recordings; the neutral result.
int32_t findFiles(DeviceSession& s, int32_t channel, int32_t type, int64_t start, int64_t end, int32_t max,
                  std::vector<FoundFile>& out);

}  // namespace simproto
