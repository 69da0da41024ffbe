#pragma once
// What one simulated device is (its settings, read from the INI file or
// changed by the control port's "set") and what it has seen (its state).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace devsim {

// The kinds of device the simulator can play. Every kind speaks the same
// wire protocol; the row gives what differs: the vendor number reported at
// login and in the directory, the default port and how the device takes a
// clock setting (local time, or UTC with the zone as ONVIF devices do). The
// handles, records and error codes of each maker belong to its SDK
// stand-in. A new kind is a row here plus its SDK stand-in.
struct Personality {
    int vendor;
    const char* kind;
    uint16_t defaultPort;
    bool clockInUtc;  // TIME_SET carries UTC and the zone (minutes local + zone = UTC)
};
const Personality* personalityByName(const std::string& nameOrNumber);
const Personality* personalityByVendor(int vendor);

struct StreamConf {
    int width = 352;
    int height = 288;
    int fps = 25;
};

struct DeviceConf {
    std::string name;
    int vendor = 0;
    std::string address;  // 127.0.0.N
    int port = 34567;     // 0: any free port
    std::string mask = "255.0.0.0";
    std::string gateway = "127.0.0.1";
    std::string user = "admin";
    std::string password;
    std::string serial;
    std::string uuid;
    std::string mac;
    std::string firmware = "V1.0.0.SIM";
    int analog = 4;
    int digital = 0;
    int alarmIn = 4;
    int alarmOut = 1;
    int deviceType = -1;  // -1: by its channels (deviceTypeOf)
    bool ptz = true;
    StreamConf main;
    StreamConf sub{176, 144, 25};
    bool audio = false;
    int encoding = 2;
    int loginDelayMs = 0;
    int subscribeDelayMs = 0;  // an alarm subscription is answered (and takes effect) that much later
    int loginError = 0;  // neutral result code every login answers (0: none)
    int rebootSeconds = 3;
    long long clockOffset = 0;  // seconds added to the host clock
    int recordDays = 1;
    int recordMinutes = 30;
    std::string recordTypes = "RAMH";  // marker of file i is recordTypes[i % size]
    int logCount = 300;
    std::set<int> rebootCommands;  // SET_CFG answers "reboot needed" for these
    std::set<int> failReadCommands;  // GET_CFG answers "not supported" for these
    std::vector<std::string> wifiNetworks;  // access points its Wi-Fi search finds (SSIDs, strongest first)
    std::vector<std::string> channelNames;  // names of channels 1, 2, ... (empty or missing: "CAMn")
    int downloadRate = 8 * 1024 * 1024;  // bytes per second
    int downloadSeconds = 10;            // content of a download, seconds of video
    int downloadStallAt = 0;             // per mille of a download after which nothing more is sent (0: none)
    int upgradeStepMs = 40;              // pace of the pushed upgrade percents
    int alarmEvery = 0;                  // seconds between scheduled motion alarms (0: none)
    int channelIndex = 0;                // ONVIF kind: the channel-table entry its block 46 names
    // Abilities the device reports in its ability block: every one, or the
    // listed ones (names of abilityNames() or byte numbers); featuresOff
    // takes some away again. Hardware the device lacks (PTZ, alarm inputs,
    // alarm outputs) is never reported, whatever the list says.
    bool allFeatures = true;
    std::set<int> features;
    std::set<int> featuresOff;
    // Devices its channel search finds, by name: empty finds every other
    // device of the simulator; camerasNone finds none.
    std::vector<std::string> cameras;
    bool camerasNone = false;
};

// The kind the device reports at login and in the directory: dev_type when
// set, else what a device of its channels reports: a camera (2) for one
// analog channel and no digital ones, a network recorder (3) for a recorder
// with digital channels (hybrids too: the type that offers the digital
// channel settings), an analog recorder (0) otherwise. A decoder reports a
// kind of its own, 6 (set dev_type = 6 with its analog and digital outputs).
int deviceTypeOf(const DeviceConf& conf);

// The name the device reports for a channel (counted from 0): its entry of
// channel_names, else "CAM" and the channel counted from 1.
std::string channelNameOf(const DeviceConf& conf, int channel);

// Size of the ability block: one byte per ability, non-zero = supported.
constexpr size_t kAbilityBlockSize = 148;
// The ability names an INI may list, with their byte in the block.
struct AbilityName {
    const char* name;
    int byte;
};
const std::vector<AbilityName>& abilityNames();
// The device's ability block (kAbilityBlockSize bytes).
std::vector<uint8_t> abilityBlock(const DeviceConf& conf);

// Sets one setting by its INI key; false (and *error) for an unknown key or
// a bad value.
bool applySetting(DeviceConf& conf, const std::string& key, const std::string& value, std::string* error);

// One TCP connection to a device, for dropping and for pushes.
struct Conn {
    int fd = -1;
    std::mutex writeMu;
    std::atomic<bool> alarmSubscribed{false};
    bool sendFrame(uint16_t type, uint16_t flags, uint32_t seq, const std::vector<uint8_t>& payload);
};

struct DeviceStats {
    int logins = 0;
    int loginFailures = 0;
    int timeSets = 0;
    int lastTimeZone = 0;  // zone minutes of the last TIME_SET
    int configWrites = 0;
    int reboots = 0;
    int alarmsPushed = 0;
    int talkFramesIn = 0;
    int talkFramesBad = 0;
    int talkFramesOut = 0;
    long long upgradeBytes = 0;
    int upgradesDone = 0;
    int openStreams = 0;
    int streamsStarted = 0;
    std::map<int, int> liveOpen;     // channel -> live streams open now
    std::map<int, int> liveStarted;  // channel -> live streams started
    std::vector<std::string> ptzLog;
    std::map<int, std::set<int>> presets;                // channel -> presets
    std::map<std::pair<int, int>, std::vector<int>> tours;  // (channel, tour) -> presets
};

struct Recording {
    int channel = 0;
    int id = 0;
    std::time_t start = 0;
    std::time_t end = 0;
    int type = 3;  // 1 [A], 2 [M], 3 [R], 4 [H]
    int size = 0;
    std::string name;
};

class Device {
public:
    explicit Device(const DeviceConf& conf) : initial(conf), conf(conf) {}

    const DeviceConf initial;  // for "reset"

    std::mutex mu;  // guards everything below
    DeviceConf conf;
    std::string boundIp;
    int boundPort = 0;
    bool rebindWanted = false;
    // What the device's address does (takes, refuses or drops connections)
    // is applied by its listening thread. A control command that changes it
    // asks for a new state (listenWanted) and answers only once that thread
    // has applied it (listenApplied): a client that connects right after the
    // command meets the new state, not the old one.
    uint64_t listenWanted = 0;
    uint64_t listenApplied = 0;
    std::condition_variable listenCv;
    bool unreachable = false;  // moved outside 127.0.0.0/8
    std::chrono::steady_clock::time_point offlineUntil{};
    // Until then its live streams send nothing; their connections, and the
    // device's logins and answers, go on as before (a frozen encoder).
    std::chrono::steady_clock::time_point frozenUntil{};
    // Until then the device's address takes no connection and refuses none
    // either, as an address on a network this computer has no route to
    // (the search still lists the device there).
    std::chrono::steady_clock::time_point silentUntil{};
    int rejectCode = 0;
    DeviceStats stats;
    // Blocks clients wrote, by (command, channel); a block written for all
    // channels (-1) serves every channel that has none of its own.
    std::map<std::pair<uint32_t, int32_t>, std::vector<uint8_t>> blobs;
    // The last block received per (command, channel), for the control port.
    std::map<std::pair<uint32_t, int32_t>, std::vector<uint8_t>> received;
    // The clock fields of the general block last answered (see takeClockLocked).
    std::vector<uint8_t> answeredClock;
    std::set<uint32_t> tokens;
    std::set<std::shared_ptr<Conn>> conns;

    // Callers hold mu.
    bool availableLocked() const;
    bool silentLocked() const;
    std::time_t deviceNowLocked() const { return std::time(nullptr) + conf.clockOffset; }
    int channelsLocked() const { return conf.analog + conf.digital; }
    std::vector<Recording> recordingsLocked(int channel) const;
    // Shuts every connection down (the peers see the device drop).
    void dropAllLocked();
    // Asks the listening thread to apply the state set so far; the ticket
    // to wait for.
    uint64_t newListenStateLocked() { return ++listenWanted; }
    // Waits (for a few seconds at most) until the listening thread has
    // applied the state of that ticket (by default, the state set so far);
    // lk holds mu. False when it did not.
    bool awaitListenerLocked(std::unique_lock<std::mutex>& lk, uint64_t ticket = 0);
};

}  // namespace devsim
