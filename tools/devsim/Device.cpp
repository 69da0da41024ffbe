/*
 * Turns a device's settings into the values it reports, and holds the Device helpers that protocol
 * code calls with the device mutex held. applySetting parses one key and value through a table of
 * setters into a DeviceConf. deviceTypeOf, channelNameOf and abilityBlock derive reported values
 * from that conf, and the personality table maps a vendor name or number to its row. Of the Device
 * methods here, those suffixed Locked expect mu held: awaitListenerLocked waits on listenCv until
 * listenApplied reaches a ticket from newListenStateLocked, and recordingsLocked builds a file
 * list from the device clock.
 */
#include "Device.h"

#include "Ini.h"

#include "simproto/Net.h"

#include <algorithm>
#include <functional>
#include <sys/socket.h>

namespace devsim {

namespace {
// Vendor numbers as the client numbers its connectors.
const Personality kPersonalities[] = {
    {0, "maker", 34567, false},
    {1, "standard", 8080, true},
    {2, "vendor2", 8000, false},
    {3, "vendor3", 37777, false},
};

// Parses the whole string as one integer; base 0 lets "0x1f" and "017" through as hex and octal.
bool toInt(const std::string& v, long long& out)
{
    // std::stoll throws on text with no digits and on values out of range; both become a plain
    // false.
    try {
        size_t used = 0;
        out = std::stoll(v, &used, 0);
        // Trailing characters fail the parse: "12ab" stops at 2 of 4 characters and returns false.
        return used == v.size();
    } catch (...) {
        return false;
    }
}
// A list of ability names or byte numbers; false on an unknown entry.
bool parseAbilities(const std::string& v, std::set<int>& out)
{
    // Collected in a local set so a list with one bad entry leaves out as it was.
    std::set<int> bytes;
    for (const auto& item : splitList(v)) {
        const auto& names = abilityNames();
        // Names are tried before numbers, so "ptz" gives byte 74 and "74" gives the same byte by
        // number.
        const auto it = std::find_if(names.begin(), names.end(), [&](const AbilityName& a) { return item == a.name; });
        long long n;
        if (it != names.end())
            bytes.insert(it->byte);
        else if (toInt(item, n) && n >= 0 && n < static_cast<long long>(kAbilityBlockSize))
            bytes.insert(int(n));
        else
            return false;
    }
    out = bytes;
    return true;
}
}  // namespace

const std::vector<AbilityName>& abilityNames()
{
    // The bytes the client reads; the other bytes of the block carry no
    // named feature and follow "all" or the byte numbers listed.
    static const std::vector<AbilityName> names = {
        {"snapshot", 2},  {"motion", 7}, {"blind", 8},  {"video_loss", 9}, {"alarm_out", 10},
        {"alarm_in", 11}, {"ddns", 24},  {"email", 25}, {"pppoe", 28},     {"ftp", 34},
        {"rtsp", 41},     {"das", 44},   {"cloud", 47}, {"ptz", 74},       {"digital_encode", 119},
    };
    // A function-local static, built once and shared by every caller.
    return names;
}

int deviceTypeOf(const DeviceConf& conf)
{
    // An explicit dev_type wins; the setter only stores 0 to 1000, so -1 still means "derive it".
    if (conf.deviceType >= 0) return conf.deviceType;
    // Any digital channel makes it a recorder type 3, e.g. analog 4 and digital 2.
    if (conf.digital > 0) return 3;
    // Exactly one analog channel gives 2; analog 0 or 4 (with no digital) gives 0.
    return conf.analog == 1 ? 2 : 0;
}

std::string channelNameOf(const DeviceConf& conf, int channel)
{
    // An entry counts only when it is in range and non-empty, so channel 2 with no third name
    // falls back to "CAM3".
    if (channel >= 0 && size_t(channel) < conf.channelNames.size() && !conf.channelNames[size_t(channel)].empty())
        return conf.channelNames[size_t(channel)];
    return "CAM" + std::to_string(channel + 1);
}

std::vector<uint8_t> abilityBlock(const DeviceConf& conf)
{
    // The base is all ones or all zeros, then the lists adjust it.
    std::vector<uint8_t> b(kAbilityBlockSize, conf.allFeatures ? 1 : 0);
    // Indices are safe here because parseAbilities admits only 0 to kAbilityBlockSize - 1.
    for (int i : conf.features) b[size_t(i)] = 1;
    // featuresOff runs after features, so a byte in both lists ends up off.
    for (int i : conf.featuresOff) b[size_t(i)] = 0;
    // What the hardware lacks is not offered.
    if (!conf.ptz) b[74] = 0;
    // These hardware masks come last, so they override both lists and "all".
    if (conf.alarmIn <= 0) b[11] = 0;
    if (conf.alarmOut <= 0) b[10] = 0;
    return b;
}

const Personality* personalityByName(const std::string& nameOrNumber)
{
    // Matches the kind text or the vendor number as decimal text ("1" or "standard"); "01" matches
    // nothing.
    for (const auto& p : kPersonalities)
        if (nameOrNumber == p.kind || nameOrNumber == std::to_string(p.vendor)) return &p;
    // The pointer is into the static table, so callers may keep it.
    return nullptr;
}

const Personality* personalityByVendor(int vendor)
{
    for (const auto& p : kPersonalities)
        if (p.vendor == vendor) return &p;
    return nullptr;
}

bool applySetting(DeviceConf& s, const std::string& key, const std::string& value, std::string* error)
{
    using Setter = std::function<bool(const std::string&)>;
    // Each setter captures a reference into s, so the table is valid only for this call.
    auto text = [](std::string& field) { return Setter([&field](const std::string& v) { field = v; return true; }); };
    // Bounds are inclusive, and the value is converted only after the check, so a rejected value
    // leaves the field as it was; for the bool fields the range 0 to 1 maps onto false and true.
    auto num = [](auto& field, long long lo, long long hi) {
        return Setter([&field, lo, hi](const std::string& v) {
            long long n;
            if (!toInt(v, n) || n < lo || n > hi) return false;
            // Casts to the field's own type, e.g. int for port and long long for clockOffset.
            field = static_cast<std::remove_reference_t<decltype(field)>>(n);
            return true;
        });
    };
    // Any integer is accepted per item, but one unparsable item rejects the whole list.
    auto numbers = [](std::set<int>& field) {
        return Setter([&field](const std::string& v) {
            std::set<int> cmds;
            for (const auto& item : splitList(v)) {
                long long n;
                if (!toInt(item, n)) return false;
                cmds.insert(int(n));
            }
            field = cmds;
            return true;
        });
    };
    const std::map<std::string, Setter> table = {
        {"name", text(s.name)},
        {"address", Setter([&s](const std::string& v) {
             if (!simproto::isLoopbackAddress(v)) return false;
             s.address = v;
             return true;
         })},
        {"port", num(s.port, 0, 65535)},
        {"mask", text(s.mask)},
        {"gateway", text(s.gateway)},
        {"user", text(s.user)},
        {"password", text(s.password)},
        {"serial", text(s.serial)},
        {"uuid", text(s.uuid)},
        {"mac", text(s.mac)},
        {"firmware", text(s.firmware)},
        {"analog", num(s.analog, 0, 256)},
        {"digital", num(s.digital, 0, 256)},
        {"alarm_in", num(s.alarmIn, 0, 256)},
        {"alarm_out", num(s.alarmOut, 0, 256)},
        {"dev_type", num(s.deviceType, 0, 1000)},
        {"ptz", num(s.ptz, 0, 1)},
        {"width", num(s.main.width, 16, 4096)},
        {"height", num(s.main.height, 16, 4096)},
        {"fps", num(s.main.fps, 1, 60)},
        {"sub_width", num(s.sub.width, 16, 4096)},
        {"sub_height", num(s.sub.height, 16, 4096)},
        {"sub_fps", num(s.sub.fps, 1, 60)},
        {"audio", num(s.audio, 0, 1)},
        {"encoding", num(s.encoding, 0, 255)},
        {"login_delay_ms", num(s.loginDelayMs, 0, 60000)},
        {"subscribe_delay_ms", num(s.subscribeDelayMs, 0, 60000)},
        {"login_error", num(s.loginError, 0, 14)},
        {"reboot_seconds", num(s.rebootSeconds, 0, 3600)},
        {"clock_offset", num(s.clockOffset, -100LL * 365 * 86400, 100LL * 365 * 86400)},
        {"record_days", num(s.recordDays, 0, 31)},
        {"record_minutes", num(s.recordMinutes, 1, 1440)},
        {"record_types", text(s.recordTypes)},
        {"log_count", num(s.logCount, 0, 100000)},
        {"download_rate", num(s.downloadRate, 1024, 1 << 30)},
        {"download_seconds", num(s.downloadSeconds, 1, 3600)},
        {"download_stall_at", num(s.downloadStallAt, 0, 999)},
        {"upgrade_step_ms", num(s.upgradeStepMs, 0, 10000)},
        {"alarm_every", num(s.alarmEvery, 0, 86400)},
        {"channel_index", num(s.channelIndex, -100000, 100000)},
        {"reboot_commands", numbers(s.rebootCommands)},
        {"fail_read_commands", numbers(s.failReadCommands)},
        {"wifi_networks", Setter([&s](const std::string& v) {
             const auto names = splitList(v);
             if (names.size() > 32) return false;  // the search block holds 32 access points
             for (const auto& n : names)
                 if (n.size() > 35) return false;  // an SSID field holds 35 characters
             s.wifiNetworks = names;
             return true;
         })},
        {"channel_names", Setter([&s](const std::string& v) {
             // "|"-separated and kept in place: an empty entry leaves its
             // channel "CAMn"; names may hold commas, spaces and markup.
             const std::vector<std::string> names = splitList(v, '|', true);
             if (names.size() > 64) return false;  // the names block holds 64 channels
             for (const auto& n : names)
                 if (n.size() > 63) return false;  // a name field holds 63 bytes
             s.channelNames = names;
             return true;
         })},
        {"features", Setter([&s](const std::string& v) {
             // "all" clears the explicit list; any other value switches allFeatures off before
             // parsing the list.
             if (trim(v) == "all") {
                 s.allFeatures = true;
                 s.features.clear();
                 return true;
             }
             s.allFeatures = false;
             return parseAbilities(v, s.features);
         })},
        {"features_off", Setter([&s](const std::string& v) { return parseAbilities(v, s.featuresOff); })},
        {"cameras", Setter([&s](const std::string& v) {
             // "none" and an empty list differ: empty means every other device, "none" means no
             // device.
             s.camerasNone = trim(v) == "none";
             s.cameras = s.camerasNone ? std::vector<std::string>{} : splitList(v);
             return true;
         })},
        {"vendor", Setter([&s](const std::string& v) {
             // Accepts a kind name or a vendor number, as personalityByName matches either.
             const Personality* p = personalityByName(v);
             if (!p) return false;
             s.vendor = p->vendor;
             return true;
         })},
    };
    // Clock offset bounds are 100 years of 365 days, ±3153600000 seconds.
    const auto it = table.find(key);
    if (it == table.end()) {
        if (error) *error = "unknown setting " + key;
        return false;
    }
    // An unknown key and a bad value are told apart in *error; error may be null.
    if (!it->second(value)) {
        if (error) *error = "bad value for " + key + ": " + value;
        return false;
    }
    return true;
}

bool Conn::sendFrame(uint16_t type, uint16_t flags, uint32_t seq, const std::vector<uint8_t>& payload)
{
    // Answers and pushes can come from different threads; the lock keeps one frame's bytes from
    // interleaving with another's on the same socket.
    std::lock_guard<std::mutex> lk(writeMu);
    return simproto::sendFrame(fd, type, flags, seq, payload);
}

bool Device::availableLocked() const
{
    const auto now = std::chrono::steady_clock::now();
    // Reachable only when not moved off loopback and past both the offline and the silent
    // deadline.
    return !unreachable && now >= offlineUntil && now >= silentUntil;
}

bool Device::awaitListenerLocked(std::unique_lock<std::mutex>& lk, uint64_t ticket)
{
    // Ticket 0 first asks for a new state, so the wait covers everything set so far.
    const uint64_t wanted = ticket ? ticket : newListenStateLocked();
    // wait_for releases mu while waiting; >= lets a later applied state satisfy an earlier ticket.
    // False after 5 seconds without it.
    return listenCv.wait_for(lk, std::chrono::seconds(5), [&] { return listenApplied >= wanted; });
}

// An unreachable device is never reported as silent, whatever silentUntil says.
bool Device::silentLocked() const { return !unreachable && std::chrono::steady_clock::now() < silentUntil; }

std::vector<Recording> Device::recordingsLocked(int channel) const
{
    std::vector<Recording> out;
    // An out-of-range channel or record_days 0 gives no files.
    if (channel < 0 || channel >= channelsLocked() || conf.recordDays <= 0) return out;
    const std::time_t now = deviceNowLocked();
    std::tm tm{};
    localtime_r(&now, &tm);
    // Starts at local midnight recordDays - 1 days back; mktime normalises a negative tm_mday into
    // the previous month.
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    tm.tm_mday -= conf.recordDays - 1;
    // -1 lets mktime decide daylight saving for that midnight.
    tm.tm_isdst = -1;
    const std::time_t first = std::mktime(&tm);
    const int len = conf.recordMinutes * 60;
    const std::string types = conf.recordTypes.empty() ? std::string("R") : conf.recordTypes;
    // Files follow back to back until one would start at or after now; the last may end in the
    // future. With 1 day of 30-minute files at 10:15, files 00:00 to 10:00 give 21 entries.
    for (int i = 0;; ++i) {
        Recording r;
        r.channel = channel;
        r.id = i + 1;
        r.start = first + std::time_t(i) * len;
        r.end = r.start + len;
        if (r.start >= now) break;
        // Markers cycle: with "RAMH", files 0, 1, 2, 3 are types 3, 1, 2, 4; any other letter
        // gives 3.
        const char marker = types[size_t(i) % types.size()];
        r.type = marker == 'A' ? 1 : marker == 'M' ? 2 : marker == 'H' ? 4 : 3;
        // For 30 minutes: 1800 * 64000 / 1024 = 112500.
        r.size = len * 64000 / 1024;  // KiB, as the makers' devices report it (a 512 kbit/s stream)
        std::tm a{}, b{};
        localtime_r(&r.start, &a);
        localtime_r(&r.end, &b);
        char name[128];
        // Gives names such as ch01_YYYYMMDDhhmmss_hhmmss[R].h264, with start date and time and end
        // time in local time.
        std::snprintf(name, sizeof name, "ch%02d_%04d%02d%02d%02d%02d%02d_%02d%02d%02d[%c].h264", channel + 1,
                      a.tm_year + 1900, a.tm_mon + 1, a.tm_mday, a.tm_hour, a.tm_min, a.tm_sec, b.tm_hour,
                      b.tm_min, b.tm_sec, marker);
        r.name = name;
        out.push_back(r);
    }
    return out;
}

void Device::dropAllLocked()
{
    // shutdown, not close: the descriptors stay with their connection threads, whose reads end.
    for (const auto& c : conns) ::shutdown(c->fd, SHUT_RDWR);
    tokens.clear();
}

}  // namespace devsim
