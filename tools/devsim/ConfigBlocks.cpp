// The configuration blocks a freshly reset device answers, derived from its
// settings: channel, alarm and output counts, its clock, its streams, PTZ,
// its disk, the admin account and its network services. A blocks folder or
// what a client writes takes their place (see Simulator::defaultBlock).

#include "Blocks.h"
#include "Device.h"
#include "Simulator.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <iterator>
#include <string>

namespace devsim {

namespace {

void put8(std::vector<uint8_t>& b, size_t off, uint8_t v)
{
    if (off < b.size()) b[off] = v;
}

// The six calendar fields of t at off (year, month, day, hour, minute,
// second), 4 bytes each, with the hour at off + hourAt.
void putTime(std::vector<uint8_t>& b, size_t off, std::time_t t, size_t hourAt)
{
    int32_t f[6];
    localTimeFields(t, f);
    for (size_t i = 0; i < 3; ++i) put32(b, off + 4 * i, f[i]);
    for (size_t i = 0; i < 3; ++i) put32(b, off + hourAt + 4 * i, f[3 + i]);
}

// ---------------------------------------------------------------- schedules

// A weekly period of 7 days of 6 sections (enabled, begin h m s, end h m s),
// section 0 of every day enabled for the whole day.
void wholeWeekPeriod(std::vector<uint8_t>& b, size_t off)
{
    constexpr size_t kSection = 28, kSections = 6;
    for (size_t d = 0; d < 7; ++d) {
        const size_t at = off + kSection * kSections * d;
        put32(b, at, 1);
        put32(b, at + 16, 24);
    }
}

// --------------------------------------------------------------- linkage

// Offsets inside an event linkage record.
constexpr size_t kLinkRecordMask = 0, kLinkRecordDelay = 128, kLinkInterval = 644, kLinkAlarmOutDelay = 648,
                 kLinkSchedule = 1164, kLinkRecord = 2340, kLinkShowMessage = 2345, kLinkWriteLog = 2352;

// What a reset device links to an event of a channel: recording of that
// channel (10 s after it ends), the message on screen and the log, every
// hour of the week; alarm outputs held 10 s.
void eventLinkage(std::vector<uint8_t>& b, size_t off, int channel, int interval)
{
    if (channel >= 0 && channel < 128) put8(b, off + kLinkRecordMask + size_t(channel), 1);
    put32(b, off + kLinkRecordDelay, 10);
    put32(b, off + kLinkInterval, interval);
    put32(b, off + kLinkAlarmOutDelay, 10);
    wholeWeekPeriod(b, off + kLinkSchedule);
    put8(b, off + kLinkRecord, channel >= 0 ? 1 : 0);
    put8(b, off + kLinkShowMessage, 1);
    put8(b, off + kLinkWriteLog, 1);
}

// The head of a detection block: what the linkage offers (phone report,
// record, snapshot, FTP, PTZ, log) and the analog, digital and output counts.
void detectionHead(const DeviceConf& conf, std::vector<uint8_t>& b)
{
    for (size_t i = 0; i < 6; ++i) put8(b, i, 1);
    put8(b, 4, conf.ptz ? 1 : 0);
    put32(b, 8, conf.analog);
    put32(b, 12, conf.digital);
    put32(b, 16, conf.alarmOut);
}

constexpr int32_t kMiddleSensitivity = 3;  // of 1 (lowest) to 6 (highest)

void motionBlock(const DeviceConf& conf, int channel, std::vector<uint8_t>& b)
{
    detectionHead(conf, b);
    put8(b, 28, 1);  // on
    put32(b, 32, kMiddleSensitivity);
    // The detection grid: 18 rows of 22 cells, every cell watched.
    constexpr int kRows = 18, kColumns = 22;
    put32(b, 20, kRows);
    put32(b, 24, kColumns);
    for (int r = 0; r < kRows; ++r) put32(b, 36 + 4 * size_t(r), int32_t((1u << kColumns) - 1));
    eventLinkage(b, 164, channel, 2);
    put8(b, 2716, 1);  // the grid is valid
}

void blindBlock(const DeviceConf& conf, int channel, std::vector<uint8_t>& b)
{
    detectionHead(conf, b);
    put32(b, 24, kMiddleSensitivity);
    eventLinkage(b, 28, channel, 0);
}

void videoLossBlock(const DeviceConf& conf, int channel, std::vector<uint8_t>& b)
{
    detectionHead(conf, b);
    put8(b, 20, 1);
    eventLinkage(b, 24, channel, 0);
}

// The alarm input block of a channel: the head (linkage offers, then the
// local inputs, digital and analog channel counts and the outputs), the
// entries of the cameras' inputs and the channel's own input.
void alarmInBlock(const DeviceConf& conf, int channel, std::vector<uint8_t>& b)
{
    constexpr size_t kEntrySize = 2560, kIpcEntries = 28, kLocalEntry = 163868, kLinkageAt = 8;
    put8(b, 0, 1);   // phone report
    put8(b, 2, 1);   // alarm kinds shown
    put8(b, 4, 1);   // FTP
    put8(b, 5, 1);   // log
    put8(b, 8, conf.ptz ? 1 : 0);
    put8(b, 9, 1);   // record
    put8(b, 10, 1);  // snapshot
    put8(b, 11, 1);  // a camera's input can be switched
    put32(b, 12, conf.alarmIn);
    put32(b, 16, conf.digital);
    put32(b, 20, conf.analog);
    put32(b, 24, conf.alarmOut);
    const int linked = channel >= 0 ? channel : 0;
    put8(b, kLocalEntry, 1);  // on, normally open
    put32(b, kLocalEntry + 4, 1);
    eventLinkage(b, kLocalEntry + kLinkageAt, linked, 1);
    for (int i = 0; i < conf.digital && i < 64; ++i)
        eventLinkage(b, kIpcEntries + kEntrySize * size_t(i) + kLinkageAt, conf.analog + i, 1);
}

// The alarm outputs: the count, then mode and state of each (automatic, off;
// the block holds 64).
void alarmOutBlock(const DeviceConf& conf, std::vector<uint8_t>& b)
{
    put32(b, 12, std::min(conf.alarmOut, 64));
}

// Abnormal events: what the linkage offers, which events the device
// watches, and per event its switch and linkage.
void abnormalBlock(const DeviceConf& conf, std::vector<uint8_t>& b)
{
    put8(b, 0, 1);  // phone report
    put8(b, 1, 1);  // email
    put8(b, 2, 1);  // buzzer
    put8(b, 3, 1);  // record
    for (size_t i = 5; i <= 9; ++i) put8(b, i, 1);  // IP conflict, network abort, disk failure, disk low, no disk
    put8(b, 10, 1);
    put8(b, 11, 1);
    // (switch, linkage) of no disk, disk low, disk failure, IP conflict, network abort
    const size_t events[][2] = {{16, 20}, {5140, 5148}, {2572, 2576}, {10272, 10276}, {7716, 7720}};
    for (const auto& e : events) {
        put8(b, e[0], 1);
        put8(b, e[1] + kLinkShowMessage, 1);
        put8(b, e[1] + kLinkWriteLog, 1);
        put32(b, e[1] + kLinkRecordDelay, 10);
        put32(b, e[1] + kLinkAlarmOutDelay, 10);
    }
    put32(b, 5144, 10);  // disk low below 10 %
    (void)conf;
}

// ---------------------------------------------------------------- storage

// Record (33) and snapshot (34) schedules: the mode (automatic), every day
// from 00:00 to 24:00 of the given kinds (1 general, 2 alarm, 4 detect).
void scheduleBlock(std::vector<uint8_t>& b, size_t modeAt, size_t sectionsAt, size_t kindsAt, uint32_t kinds)
{
    put32(b, modeAt, 2);
    for (size_t d = 0; d < 7; ++d) {
        put32(b, sectionsAt + 168 * d + 16, 24);
        put32(b, kindsAt + 24 * d, int32_t(kinds));
    }
}

void recordBlock(std::vector<uint8_t>& b)
{
    put8(b, 0, 1);      // alarm recording offered
    put32(b, 8, 4);     // pre-record seconds
    put32(b, 16, 60);   // file length, minutes
    scheduleBlock(b, 20, 24, 1200, 1 | 2 | 4);
}

void snapshotBlock(std::vector<uint8_t>& b)
{
    put32(b, 0, 1);  // pictures before the event
    scheduleBlock(b, 8, 12, 1188, 2 | 4);
}

// One disk of 1 TB, one read/write partition, holding the recordings of
// the last record_days.
void diskBlock(const DeviceConf& conf, std::time_t now, std::vector<uint8_t>& b)
{
    constexpr int32_t kTotalMb = 953869;
    put8(b, 0, 1);
    put8(b, 1, 1);
    put32(b, 4, 1);   // disks
    put32(b, 8, 0);   // its number
    put32(b, 12, 1);  // partitions
    const size_t p = 16;
    put32(b, p, 0);  // read/write
    put32(b, p + 8, kTotalMb);
    const int64_t usedMb = int64_t(conf.recordDays) * 86400 * 64000 * std::max(1, conf.analog + conf.digital) / 1048576;
    put32(b, p + 12, int32_t(std::max<int64_t>(kTotalMb / 10, kTotalMb - usedMb)));
    put32(b, p + 16, 0);  // normal
    if (conf.recordDays > 0) {
        std::tm tm{};
        localtime_r(&now, &tm);
        tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
        tm.tm_mday -= conf.recordDays - 1;
        tm.tm_isdst = -1;
        putTime(b, p + 24, std::mktime(&tm), 16);
        putTime(b, p + 56, now, 16);
    }
}

// ---------------------------------------------------------------- system

const char* const kLanguages[] = {"English", "SimpChinese", "TradChinese", "Italian", "Spanish",
                                  "Japanese", "Russian",     "French",      "German",  "Portugal"};

// General settings: the zone, the clock, languages and video standards,
// date and time formats, what to do on a full disk.
void generalBlock(std::time_t now, std::vector<uint8_t>& b)
{
    put8(b, 0, 1);  // zone offered
    std::tm tm{};
    localtime_r(&now, &tm);
    put32(b, 220, int32_t(-tm.tm_gmtoff / 60));  // minutes to add to local time for UTC
    constexpr size_t kNames = 64;
    put32(b, 228, int32_t(sizeof kLanguages / sizeof kLanguages[0]));
    for (size_t i = 0; i < sizeof kLanguages / sizeof kLanguages[0]; ++i)
        putString(b, 232 + kNames * i, kNames, kLanguages[i]);
    put32(b, 8424, 2);
    putString(b, 8428, kNames, "PAL");
    putString(b, 8428 + kNames, kNames, "NTSC");
    putTime(b, 8620, now, 16);
    put32(b, 8656, 1);   // overwrite when the disk is full
    put32(b, 8732, 10);  // standby minutes
}

// The serial PTZ line of every channel and the protocols the device knows.
void ptzBlock(const DeviceConf& conf, int channels, std::vector<uint8_t>& b)
{
    static const char* const kProtocols[] = {"NONE", "PELCOD", "PELCOP"};
    constexpr size_t kRecords = 3084, kRecordSize = 60, kName = 32;
    for (int ch = 0; ch < channels && ch < 64; ++ch) {
        const size_t rec = kRecords + kRecordSize * size_t(ch);
        putString(b, rec, kName, conf.ptz ? "PELCOD" : "NONE");
        put32(b, rec + 32, ch + 1);  // address
        put32(b, rec + 44, 8);       // data bits
        put32(b, rec + 48, 1);       // stop bits
        put32(b, rec + 52, 0);       // no parity
        put32(b, rec + 56, 9600);
    }
    put32(b, 6924, 3);
    for (size_t i = 0; i < 3; ++i) putString(b, 6928 + kName * i, kName, kProtocols[i]);
}

// The picture overlays: per channel its title (bottom right) and the time
// (top left) shown, the channel names, the counts and a half transparency.
// Places are in 8192ths of the picture.
void displayBlock(const DeviceConf& conf, int channels, std::vector<uint8_t>& b)
{
    constexpr size_t kOverlays = 16, kOverlaySize = 360, kTitleArea = 224, kTimeArea = 252;
    put32(b, 8, conf.analog);
    put32(b, 12, conf.digital);
    auto area = [&b](size_t at, int32_t left, int32_t top, int32_t right, int32_t bottom) {
        put32(b, at + 8, left);
        put32(b, at + 12, top);
        put32(b, at + 16, right);
        put32(b, at + 20, bottom);
        put8(b, at + 25, 1);
    };
    for (int ch = 0; ch < channels && ch < 64; ++ch) {
        const size_t rec = kOverlays + kOverlaySize * size_t(ch);
        area(rec + kTitleArea, 6144, 7168, 8000, 7936);
        area(rec + kTimeArea, 256, 256, 4096, 1024);
    }
    putDisplayNames(conf, channels, b);
    put32(b, 27152, 128);
}


// A camera's picture settings: the exposure times it offers (microseconds,
// 1/25 s to 1/10000 s) and mid-range levels.
void cameraBlock(std::vector<uint8_t>& b)
{
    static const int32_t kTimes[] = {40000, 20000, 10000, 4000, 2000, 1000, 500, 250, 100};
    put32(b, 8, 50);       // wide dynamic range upper limit
    put32(b, 16912, 50);   // exposure reference
    put32(b, 16936, 50);   // gain upper limit
    put32(b, 16964, 30);   // day/night threshold
    put32(b, 16968, 5);    // exposure sensitivity
    put32(b, 22280, int32_t(sizeof kTimes / sizeof kTimes[0]));
    for (size_t i = 0; i < sizeof kTimes / sizeof kTimes[0]; ++i) put32(b, 22284 + 4 * i, kTimes[i]);
}

// ---------------------------------------------------------------- accounts

constexpr size_t kName = 32, kMaxRights = 200;
constexpr size_t kGroupsAt = 6408, kGroupSize = 6468, kUserCountAt = 329808, kUsersAt = 329812, kUserSize = 6536;

std::vector<std::string> rightsOf(const DeviceConf& conf)
{
    std::vector<std::string> r = {"ShutDown",       "ChannelTitle", "RecordConfig", "Backup",       "StorageManager",
                                  "Account",        "SysInfo",      "QueryLog",     "DelLog",       "SysUpgrade",
                                  "AutoMaintain",   "GeneralConfig", "EncodeConfig", "AlarmConfig", "NetConfig",
                                  "OutputConfig",   "CommConfig",   "DefaultConfig", "Record",      "TourConfig",
                                  "ModifyLanguage", "ModifyVideoMode"};
    if (conf.ptz) {
        r.push_back("PTZControl");
        r.push_back("PtzConfig");
    }
    if (conf.alarmIn > 0 || conf.alarmOut > 0) r.push_back("AlarmIO");
    if (conf.digital > 0) r.push_back("DigitalManager");
    const int channels = std::min(conf.analog + conf.digital, 32);
    char name[16];
    for (int i = 1; i <= channels; ++i) {
        std::snprintf(name, sizeof name, "Monitor_%02d", i);
        r.push_back(name);
    }
    for (int i = 1; i <= channels; ++i) {
        std::snprintf(name, sizeof name, "Replay_%02d", i);
        r.push_back(name);
    }
    if (r.size() > kMaxRights) r.resize(kMaxRights);
    return r;
}

void putNames(std::vector<uint8_t>& b, size_t countAt, size_t namesAt, const std::vector<std::string>& names)
{
    put32(b, countAt, int32_t(names.size()));
    for (size_t i = 0; i < names.size(); ++i) putString(b, namesAt + kName * i, kName, names[i]);
}

// The device's account block: every right, the groups "admin" (all rights)
// and "user" (watching and replay), and the account of the device's login
// in the admin group.
void accountBlock(const DeviceConf& conf, std::vector<uint8_t>& b)
{
    const auto all = rightsOf(conf);
    std::vector<std::string> viewing;
    for (const auto& r : all)
        if (r.rfind("Monitor_", 0) == 0 || r.rfind("Replay_", 0) == 0 || r == "QueryLog") viewing.push_back(r);
    putNames(b, 0, 4, all);
    put32(b, 6404, 2);
    const struct {
        const char* name;
        const char* memo;
        const std::vector<std::string>* rights;
    } groups[] = {{"admin", "administrator group", &all}, {"user", "user group", &viewing}};
    for (size_t g = 0; g < 2; ++g) {
        const size_t at = kGroupsAt + kGroupSize * g;
        putString(b, at + 4, kName, groups[g].memo);
        putString(b, at + 36, kName, groups[g].name);
        putNames(b, at, at + 68, *groups[g].rights);
    }
    put32(b, kUserCountAt, 1);
    const size_t u = kUsersAt;
    putNames(b, u, u + 4, all);
    putString(b, u + 6404, kName, "admin");
    putString(b, u + 6436, kName, "admin's account");
    putString(b, u + 6468, kName, conf.user);
    putString(b, u + 6500, kName, conf.password);
    put8(b, u + 6532, 1);  // reserved: cannot be deleted
    put8(b, u + 6533, 1);  // may log in from several places
}

// ---------------------------------------------------------------- export

// The configuration export: the length of the file, the device's name and
// the file (its settings as text lines).
void exportBlock(const DeviceConf& conf, int channels, std::vector<uint8_t>& b)
{
    std::string file = "[device]\nname=" + conf.name + "\nserial=" + conf.serial + "\nfirmware=" + conf.firmware +
                       "\naddress=" + conf.address + "\nport=" + std::to_string(conf.port) +
                       "\nchannels=" + std::to_string(channels) + "\nalarm_in=" + std::to_string(conf.alarmIn) +
                       "\nalarm_out=" + std::to_string(conf.alarmOut) + "\nwidth=" + std::to_string(conf.main.width) +
                       "\nheight=" + std::to_string(conf.main.height) + "\nfps=" + std::to_string(conf.main.fps) + "\n";
    constexpr size_t kFileAt = 68;
    if (b.size() <= kFileAt) return;
    file.resize(std::min(file.size(), b.size() - kFileAt));
    put32(b, 0, int32_t(file.size()));
    putString(b, 4, 64, conf.name);
    std::copy(file.begin(), file.end(), b.begin() + kFileAt);
}

// ---------------------------------------------------------------- account changes

std::string nameIn(const std::vector<uint8_t>& b, size_t off)
{
    if (off >= b.size()) return {};
    const size_t n = std::min(kName, b.size() - off);
    const char* p = reinterpret_cast<const char*>(b.data() + off);
    return std::string(p, strnlen(p, n));
}

// Index of the record named `name` among `count` records (the name at
// nameAt inside each), or -1.
int findNamed(const std::vector<uint8_t>& b, size_t at, size_t size, size_t nameAt, int count, const std::string& name)
{
    for (int i = 0; i < count; ++i)
        if (nameIn(b, at + size * size_t(i) + nameAt) == name) return i;
    return -1;
}

int32_t get32(const std::vector<uint8_t>& b, size_t off)
{
    int32_t v = 0;
    if (off + 4 <= b.size()) std::memcpy(&v, b.data() + off, 4);
    return v;
}

void putRecord(std::vector<uint8_t>& b, size_t at, const std::vector<uint8_t>& rec, size_t from, size_t size)
{
    if (at + size > b.size() || from + size > rec.size()) return;
    std::copy_n(rec.begin() + long(from), size, b.begin() + long(at));
}

// Removes record i of count by moving the later ones up; the last is zeroed.
void removeRecord(std::vector<uint8_t>& b, size_t at, size_t size, size_t countAt, int count, int i)
{
    for (int k = i; k + 1 < count; ++k)
        std::copy_n(b.begin() + long(at + size * size_t(k + 1)), size, b.begin() + long(at + size * size_t(k)));
    std::fill_n(b.begin() + long(at + size * size_t(count - 1)), size, 0);
    put32(b, countAt, count - 1);
}

// ---------------------------------------------------------------- network services

enum ServiceCode : int {
    kServiceFilter = 0,
    kServiceDdnsEntries = 2,
    kServiceEmail = 3,
    kServiceNtp = 5,
    kServiceMobile = 10,
    kServiceUpnp = 11,
    kServiceFtp = 12,
    kServiceDdnsTypes = 1001,
};

// The DDNS kinds the device supports: their count, then a name each.
void ddnsTypes(std::vector<uint8_t>& b)
{
    static const char* const kTypes[] = {"CN99", "NO-IP", "DynDNS", "Oray"};
    put32(b, 0, 4);
    for (size_t i = 0; i < 4; ++i) putString(b, 4 + 64 * i, 64, kTypes[i]);
}

bool netServiceBlock(const DeviceConf& conf, int code, std::vector<uint8_t>& b)
{
    switch (code) {
    case kServiceDdnsTypes:
        ddnsTypes(b);
        return true;
    case kServiceEmail:
        put32(b, 72, 25);
        return true;
    case kServiceNtp:
        putString(b, 4, 68, "pool.ntp.org");
        put32(b, 72, 123);
        put32(b, 208, 60);
        return true;
    case kServiceMobile:
        put8(b, 0, 1);
        put32(b, 72, 34599);
        return true;
    case kServiceUpnp:
        put32(b, 4, 80);
        put32(b, 8, conf.port ? conf.port : 34567);
        put32(b, 12, 34599);
        return true;
    case kServiceFtp:
        put32(b, 72, 21);
        put32(b, 468, 128);
        putString(b, 208, 260, "/");
        return true;
    case kServiceRtsp:  // the RTSP part of the network block: on, port 554
        put8(b, 68, 1);
        put32(b, 72, 554);
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- encoding

// Pixels of the resolutions of the encode block, by index.
const int32_t kResolutionPixels[26] = {405504, 202752, 202752, 101376, 25344,   307200,  76800,   230400, 20480,
                                       46080,  534528, 921600, 1228800, 1920000, 2073600, 2304000, 2635776,
                                       3145728, 5271552, 1036800, 3939840, 6291456, 7990272, 12000000, 8847360,
                                       460800};
constexpr uint32_t kExtraChoices = 0x1B;  // D1, HD1, CIF, QCIF

}  // namespace

void putDisplayNames(const DeviceConf& conf, int channels, std::vector<uint8_t>& b)
{
    for (int ch = 0; ch < channels && size_t(ch) < kDisplayChannels; ++ch) {
        const std::string name = channelNameOf(conf, ch);
        putString(b, kDisplayOverlays + kDisplayOverlaySize * size_t(ch) + kDisplayTitleText,
                  kDisplayOverlaySize - kDisplayTitleText, name);
        putString(b, kDisplayNames + kDisplayNameSize * size_t(ch), kDisplayNameSize, name);
    }
}

std::vector<std::pair<int, std::string>> takeDisplayNames(const std::vector<uint8_t>& b, int channels,
                                                          DeviceConf* conf)
{
    std::vector<std::pair<int, std::string>> renamed;
    for (int ch = 0; ch < channels && size_t(ch) < kDisplayChannels; ++ch) {
        const size_t at = kDisplayNames + kDisplayNameSize * size_t(ch);
        if (at + kDisplayNameSize > b.size()) break;
        const std::string name = simproto::fixedText(reinterpret_cast<const char*>(b.data() + at), kDisplayNameSize);
        if (name.empty() || name == channelNameOf(*conf, ch)) continue;
        if (conf->channelNames.size() <= size_t(ch)) conf->channelNames.resize(size_t(ch) + 1);
        conf->channelNames[size_t(ch)] = name;
        renamed.emplace_back(ch, name);
    }
    return renamed;
}

int32_t applyAccountWrite(uint32_t command, const std::vector<uint8_t>& rec, std::vector<uint8_t>& accounts,
                          std::string* login, std::string* password)
{
    using namespace simproto;
    constexpr size_t kUserName = 6468, kUserGroup = 6404, kUserPassword = 6500, kGroupName = 36;
    constexpr int kMaxUsers = 60, kMaxGroups = 50;
    if (accounts.size() < kUsersAt + kUserSize * kMaxUsers) return ResBadParameter;
    const int users = std::clamp(get32(accounts, kUserCountAt), 0, kMaxUsers);
    const int groups = std::clamp(get32(accounts, 6404), 0, kMaxGroups);
    const auto userNamed = [&](const std::string& name) {
        return findNamed(accounts, kUsersAt, kUserSize, kUserName, users, name);
    };
    const auto groupNamed = [&](const std::string& name) {
        return findNamed(accounts, kGroupsAt, kGroupSize, kGroupName, groups, name);
    };
    switch (command) {
    case 51: {  // add a user
        if (rec.size() < kUserSize || users >= kMaxUsers) return ResBadParameter;
        if (userNamed(nameIn(rec, kUserName)) >= 0) return ResUserExists;
        putRecord(accounts, kUsersAt + kUserSize * size_t(users), rec, 0, kUserSize);
        put32(accounts, kUserCountAt, users + 1);
        return ResOk;
    }
    case 52: {  // add a group
        if (rec.size() < kGroupSize || groups >= kMaxGroups) return ResBadParameter;
        if (groupNamed(nameIn(rec, kGroupName)) >= 0) return ResGroupExists;
        putRecord(accounts, kGroupsAt + kGroupSize * size_t(groups), rec, 0, kGroupSize);
        put32(accounts, 6404, groups + 1);
        return ResOk;
    }
    case 53: {  // modify a user: the old name, then the user
        if (rec.size() < kName + kUserSize) return ResBadParameter;
        const int i = userNamed(nameIn(rec, 0));
        if (i < 0) return ResNoUser;
        // A new name may not be another user's.
        const int other = userNamed(nameIn(rec, kName + kUserName));
        if (other >= 0 && other != i) return ResUserExists;
        const size_t at = kUsersAt + kUserSize * size_t(i);
        const std::string keptPassword = nameIn(accounts, at + kUserPassword);
        putRecord(accounts, at, rec, kName, kUserSize);
        if (nameIn(accounts, at + kUserPassword).empty()) putString(accounts, at + kUserPassword, kName, keptPassword);
        if (nameIn(rec, 0) == *login) *login = nameIn(accounts, at + kUserName);
        return ResOk;
    }
    case 54: {  // modify a group: the old name, then the group
        if (rec.size() < kName + kGroupSize) return ResBadParameter;
        const int i = groupNamed(nameIn(rec, 0));
        if (i < 0) return ResNoGroup;
        const int other = groupNamed(nameIn(rec, kName + kGroupName));
        if (other >= 0 && other != i) return ResGroupExists;
        putRecord(accounts, kGroupsAt + kGroupSize * size_t(i), rec, kName, kGroupSize);
        return ResOk;
    }
    case 55: {  // password: name, old, new
        const int i = userNamed(nameIn(rec, 0));
        if (i < 0) return ResNoUser;
        const size_t at = kUsersAt + kUserSize * size_t(i);
        if (nameIn(accounts, at + kUserPassword) != nameIn(rec, kName)) return ResBadPassword;
        putString(accounts, at + kUserPassword, kName, nameIn(rec, 2 * kName));
        if (nameIn(rec, 0) == *login) *password = nameIn(rec, 2 * kName);
        return ResOk;
    }
    case 56: {  // delete a user by name; the login's own account stays
        const std::string name = nameIn(rec, 0);
        const int i = userNamed(name);
        if (i < 0) return ResNoUser;
        if (name == *login) return ResUserReserved;
        removeRecord(accounts, kUsersAt, kUserSize, kUserCountAt, users, i);
        return ResOk;
    }
    case 57: {  // delete a group by name, only when no user belongs to it
        const std::string name = nameIn(rec, 0);
        const int i = groupNamed(name);
        if (i < 0) return ResNoGroup;
        for (int u = 0; u < users; ++u)
            if (nameIn(accounts, kUsersAt + kUserSize * size_t(u) + kUserGroup) == name) return ResGroupInUse;
        removeRecord(accounts, kGroupsAt, kGroupSize, 6404, groups, i);
        return ResOk;
    }
    default:
        return ResBadParameter;
    }
}

// The disk block's layout: disk records from 8 (648 bytes, 16 of them),
// each with its partitions from 8 (160 bytes, 4 of them), and the operation
// record at its end.
namespace disk {
constexpr size_t kDisksAt = 8, kDiskSize = 648, kPartsAt = 8, kPartSize = 160, kOperationAt = 10376;
constexpr size_t kOperationSize = 32, kTimesAt = 24, kTimesSize = 64;
constexpr int kMaxDisks = 16, kMaxParts = 4;
constexpr int32_t kReadWrite = 0, kReadOnly = 1, kRedundant = 3, kSnapshot = 4;
}  // namespace disk

bool applyDiskOperation(const std::vector<uint8_t>& sent, std::vector<uint8_t>& disks)
{
    using namespace disk;
    if (sent.size() < kOperationAt + kOperationSize || disks.size() < kOperationAt + kOperationSize) return false;
    const int32_t action = get32(sent, kOperationAt), at = get32(sent, kOperationAt + 4),
                  part = get32(sent, kOperationAt + 8), kind = get32(sent, kOperationAt + 12);
    const int diskCount = std::clamp(get32(disks, 4), 0, kMaxDisks);
    if (at < 0 || at >= diskCount || disks[1] == 0) return false;
    const size_t d = kDisksAt + kDiskSize * size_t(at);
    const int parts = std::clamp(get32(disks, d + 4), 0, kMaxParts);
    auto partAt = [&](int j) { return d + kPartsAt + kPartSize * size_t(j); };
    // Emptied: all space free, no recordings.
    auto empty = [&](size_t p) {
        put32(disks, p + 12, get32(disks, p + 8));
        std::fill_n(disks.begin() + long(p + kTimesAt), kTimesSize, 0);
    };
    switch (action) {
    case 0: {  // the kind of a partition
        const bool known = kind == kReadWrite || kind == kReadOnly || kind == kRedundant ||
                           (kind == kSnapshot && disks[0] != 0);
        if (part < 0 || part >= parts || !known) return false;
        put32(disks, partAt(part), kind);
        break;
    }
    case 1:  // recover: the partition is sound again
        if (part < 0 || part >= parts) return false;
        put32(disks, partAt(part) + 16, 0);
        break;
    case 2: {  // partition: a record and a snapshot partition of the disk's size
        const int32_t record = get32(sent, kOperationAt + 16), snapshot = get32(sent, kOperationAt + 20);
        int64_t size = 0;
        for (int j = 0; j < parts; ++j) {
            if (get32(disks, partAt(j)) == kReadOnly) return false;
            size += get32(disks, partAt(j) + 8);
        }
        if (record <= 0 || snapshot < 0 || int64_t(record) + snapshot != size || (snapshot > 0 && disks[0] == 0))
            return false;
        std::fill_n(disks.begin() + long(d + kPartsAt), kPartSize * kMaxParts, 0);
        const int32_t sizes[] = {record, snapshot}, kinds[] = {kReadWrite, kSnapshot};
        int made = 0;
        for (int j = 0; j < 2; ++j) {
            if (sizes[j] <= 0) continue;
            const size_t p = partAt(made++);
            put32(disks, p, kinds[j]);
            put32(disks, p + 8, sizes[j]);
            empty(p);
        }
        put32(disks, d + 4, made);
        break;
    }
    case 3:  // format
        if (part < 0 || part >= parts) return false;
        empty(partAt(part));
        put32(disks, partAt(part) + 16, 0);
        break;
    default:
        return false;
    }
    std::fill_n(disks.begin() + long(kOperationAt), kOperationSize, 0);
    return true;
}

int resolutionIndexOf(int width, int height)
{
    const long px = long(width) * height;
    int best = 0;
    for (int i = 1; i < int(std::size(kResolutionPixels)); ++i)
        if (std::labs(kResolutionPixels[i] - px) < std::labs(kResolutionPixels[best] - px)) best = i;
    return best;
}

void encodeChoices(const DeviceConf& conf, int channels, std::vector<uint8_t>& b)
{
    constexpr size_t kChannels = 0x3B32CC, kChannelSize = 396, kStreamSize = 132, kVideoOn = 40, kAudioOn = 41;
    constexpr size_t kCapacity = 0x131D20, kSnapMask = 0x131E28, kExtraMasks = 0x1323CC;
    constexpr size_t kMainFlags = 0x3BBC84, kExtraFlags = 0x3BBD04;
    const int mainRes = resolutionIndexOf(conf.main.width, conf.main.height);
    const int subRes = resolutionIndexOf(conf.sub.width, conf.sub.height);
    // Main: every size up to the camera's own; extra: the small sizes and its own.
    uint32_t extra = kExtraChoices | (1u << subRes);
    for (int i = 0; i < 26; ++i) {
        if (kResolutionPixels[i] <= kResolutionPixels[mainRes]) put32(b, kMainFlags + 4 * size_t(i), 1);
        if (extra >> i & 1u) put32(b, kExtraFlags + 4 * size_t(i), 1);
    }
    int64_t capacity = 0;
    for (int ch = 0; ch < channels && ch < 64; ++ch) {
        const size_t rec = kChannels + kChannelSize * size_t(ch);
        put8(b, rec + kVideoOn, 1);
        put8(b, rec + kAudioOn, conf.audio ? 1 : 0);
        put8(b, rec + kStreamSize + kVideoOn, 1);
        for (int i = 0; i < 32; ++i) put32(b, kExtraMasks + 128 * size_t(ch) + 4 * size_t(i), int32_t(extra));
        capacity += int64_t(kResolutionPixels[mainRes]) * conf.main.fps + int64_t(kResolutionPixels[subRes]) * conf.sub.fps;
    }
    put32(b, kCapacity, int32_t(std::min<int64_t>(capacity, INT32_MAX)));
    put32(b, kSnapMask, int32_t(kExtraChoices));
}

bool configDefaultBlock(const DeviceConf& conf, int channels, uint32_t command, int32_t channel, std::time_t now,
                        std::vector<uint8_t>& b)
{
    // Network service codes follow kCmdNetService; a command word far past
    // them names no service.
    if (command >= kCmdNetService)
        return command - kCmdNetService <= uint32_t(INT32_MAX) && netServiceBlock(conf, int(command - kCmdNetService), b);
    switch (command) {
    case 32:
        diskBlock(conf, now, b);
        return true;
    case 33:
        recordBlock(b);
        return true;
    case 34:
        snapshotBlock(b);
        return true;
    case 35:
        generalBlock(now, b);
        return true;
    case 38:
        displayBlock(conf, channels, b);
        return true;
    case 40:
        ptzBlock(conf, channels, b);
        return true;
    case 41:
        cameraBlock(b);
        return true;
    case 42:
        abnormalBlock(conf, b);
        return true;
    case 43:
        motionBlock(conf, channel, b);
        return true;
    case 44:
        blindBlock(conf, channel, b);
        return true;
    case 45:
        videoLossBlock(conf, channel, b);
        return true;
    case 46:
        alarmInBlock(conf, channel, b);
        return true;
    case 47:
        alarmOutBlock(conf, b);
        return true;
    case 50:
        accountBlock(conf, b);
        return true;
    case 65:
        exportBlock(conf, channels, b);
        return true;
    default:
        return false;
    }
}

}  // namespace devsim
