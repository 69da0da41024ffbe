/*
 * Runs a set of simulated network devices on loopback addresses. `configure` builds the devices,
 * endpoints and accounts from INI sections. `start` then opens the control, cloud and per-device
 * listeners and hands each to a detached thread. A device's listener thread keeps re-reading that
 * device's availability and silence state, and accepted connections each get a thread of their
 * own. That thread either logs in and serves request/response frames in `runSession`, or attaches
 * a media stream in `runMedia`. All mutable device state is read and written under the device's
 * mutex, while frames are sent outside it, so a slow client stalls only its own thread.
 */
#include "Simulator.h"

#include "Blocks.h"

#include "simproto/Net.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <random>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace devsim {

using namespace simproto;
using Clock = std::chrono::steady_clock;

// "off" only clears enabled and leaves ip and port as they were. Text without a colon is taken
// whole as the port and keeps the current ip, so "9000" gives out.ip:9000. Port 0 is accepted, and
// listenOn later reports the port actually bound. On any failure out is left untouched.
bool parseEndpoint(const std::string& text, Endpoint& out)
{
    if (text == "off") {
        out.enabled = false;
        return true;
    }
    const auto colon = text.rfind(':');
    std::string ip = colon == std::string::npos ? out.ip : text.substr(0, colon);
    const std::string port = colon == std::string::npos ? text : text.substr(colon + 1);
    if (!isLoopbackAddress(ip)) return false;
    try {
        // std::stoi reads a leading number and ignores the rest, so "80x" gives port 80.
        const int p = std::stoi(port);
        if (p < 0 || p > 65535) return false;
        out.ip = ip;
        out.port = p;
        out.enabled = true;
        return true;
    } catch (...) {
        return false;
    }
}

// ------------------------------------------------------------------ setup

bool Simulator::configure(const IniFile& ini, std::string* error)
{
    // Devices get consecutive loopback hosts in file order, starting at 127.0.0.11. The counter
    // advances for every device, even one whose settings change its address.
    int nextHost = 11;
    for (const auto& sec : ini.sections) {
        if (sec.name == "simulator") {
            // The key is checked with count, so a missing key keeps the endpoint's existing
            // default instead of failing.
            if (sec.values.count("control") && !parseEndpoint(sec.get("control"), control)) {
                if (error) *error = "bad control endpoint";
                return false;
            }
            if (sec.values.count("cloud") && !parseEndpoint(sec.get("cloud"), cloud)) {
                if (error) *error = "bad cloud endpoint";
                return false;
            }
            // The blocks folder keeps its previous value when the key is absent. An empty folder
            // means every block is built in code.
            blocksDir = sec.get("blocks", blocksDir);
            const std::string pattern = sec.get("pattern", "test");
            if (pattern != "test" && pattern != "busy") {
                if (error) *error = "pattern must be test or busy";
                return false;
            }
            busyPattern = pattern == "busy";
        } else if (sec.name == "update") {
            // Each [update] section replaces the whole update record, and any missing key becomes
            // an empty string.
            m_update = {sec.get("version"), sec.get("download"), sec.get("description")};
        } else if (sec.name.rfind("account.", 0) == 0) {
            // The section name minus the 8-character "account." prefix becomes the account name,
            // so "[account.ops]" gives "ops". Empty items in its device list are dropped.
            CloudAccount a{sec.name.substr(8), sec.get("password"), splitList(sec.get("devices"))};
            m_accounts.push_back(a);
        } else if (sec.name.rfind("device.", 0) == 0) {
            DeviceConf conf;
            conf.name = sec.name.substr(7);
            // The vendor is applied first so that its personality's default port is known before
            // the section's other keys run. The loop below then applies it once more, with every
            // other key.
            if (sec.values.count("vendor")) {
                std::string err;
                if (!applySetting(conf, "vendor", sec.get("vendor"), &err)) {
                    if (error) *error = conf.name + ": " + err;
                    return false;
                }
            }
            // The default port and address are set before the keys are applied, so settings
            // applied in the loop can override either one.
            conf.port = personalityByVendor(conf.vendor)->defaultPort;
            conf.address = "127.0.0." + std::to_string(nextHost);
            // sec.values is a std::map, so keys are applied in alphabetical order, not in file
            // order.
            for (const auto& kv : sec.values) {
                std::string err;
                if (!applySetting(conf, kv.first, kv.second, &err)) {
                    if (error) *error = sec.name + ": " + err;
                    return false;
                }
            }
            // idx is the device's position among the devices. The third device (idx 2) gets serial
            // "SIM00000003", uuid "uuid-SIM00000003" and MAC "02:53:49:4d:00:02" unless its
            // section sets them.
            const int idx = int(devices.size());
            char buf[64];
            if (conf.serial.empty()) {
                std::snprintf(buf, sizeof buf, "SIM%08d", idx + 1);
                conf.serial = buf;
            }
            if (conf.uuid.empty()) conf.uuid = "uuid-" + conf.serial;
            if (conf.mac.empty()) {
                std::snprintf(buf, sizeof buf, "02:53:49:4d:%02x:%02x", (idx >> 8) & 0xff, idx & 0xff);
                conf.mac = buf;
            }
            ++nextHost;
            devices.push_back(std::make_shared<Device>(conf));
        }
    }
    // A channel search names devices of this simulator, never the searcher.
    for (const auto& dev : devices)
        for (const auto& cam : dev->conf.cameras) {
            // Camera names can only be checked once every device section has been read, so this
            // check runs after the loop.
            const bool known = std::any_of(devices.begin(), devices.end(),
                                           [&](const std::shared_ptr<Device>& d) { return d->conf.name == cam; });
            if (!known || cam == dev->conf.name) {
                if (error) *error = "device." + dev->conf.name + ": cameras names no other device: " + cam;
                return false;
            }
        }
    // A separate copy of the accounts as configured, kept apart from m_accounts.
    m_initialAccounts = m_accounts;
    return true;
}

namespace {
int listenOn(const std::string& ip, int port, int* boundPort, int backlog = 64)
{
    // SOCK_CLOEXEC keeps the descriptor out of any child process.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(uint16_t(port));
    // Any address isLoopbackAddress rejects is refused before bind. errno is set to EADDRNOTAVAIL
    // so that callers reporting strerror(errno) print a fitting reason.
    if (!isLoopbackAddress(ip) || inet_pton(AF_INET, ip.c_str(), &sa.sin_addr) != 1) {
        ::close(fd);
        errno = EADDRNOTAVAIL;
        return -1;
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) < 0 || ::listen(fd, backlog) < 0) {
        // errno says why (an address in use): the caller reports it
        const int why = errno;
        ::close(fd);
        // close can change errno, so the bind or listen error is saved first and put back.
        errno = why;
        return -1;
    }
    socklen_t len = sizeof sa;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    if (boundPort) *boundPort = ntohs(sa.sin_port);
    return fd;
}

// A reply payload that carries only the 32-bit result code.
std::vector<uint8_t> resultOnly(int32_t r) { return Writer().i32(r).take(); }

// A silent address: a listening socket whose queue of connections waiting
// to be accepted is full and never emptied. The system then drops every
// further connection request without an answer, so a peer waits as it waits
// for an address without a route, instead of being refused or taken. The
// queue is filled by connections of our own; this needs no privilege (a
// socket filter that drops every packet is refused to ordinary accounts
// where unprivileged BPF is off).
struct SilentAddress {
    // Either the listener that is made to look silent, or -1.
    int listenFd = -1;
    // Connections of our own that fill the listener's queue. They are closed together with it.
    std::vector<int> fillers;
    // Set when the address could not be made silent; kept until close(), so
    // that a failing address is not opened and closed again every round
    // (each brief listen would take a connection).
    bool failed = false;

    // The listener's queue: connections waiting and the most it holds
    // (TCP_INFO of a listening socket reports them as unacked and sacked).
    static bool queue(int fd, unsigned* waiting, unsigned* most)
    {
        tcp_info info{};
        socklen_t len = sizeof info;
        if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &len) != 0) return false;
        *waiting = info.tcpi_unacked;
        *most = info.tcpi_sacked;
        return true;
    }

    bool open(const std::string& ip, int port, std::string* why)
    {
        // A queue of one: two connections fill it (it counts as full once
        // it holds more than its size).
        listenFd = listenOn(ip, port, nullptr, 1);
        if (listenFd < 0) return fail(why, "cannot listen on " + ip + ":" + std::to_string(port));
        // Each round checks whether the queue is already past its size and, if not, adds one more
        // connection of our own and waits for the count to move. After four rounds without
        // overflow the attempt is given up.
        for (int round = 0; round < 4; ++round) {
            unsigned waiting = 0, most = 0;
            if (!queue(listenFd, &waiting, &most)) return fail(why, "cannot read the listening queue");
            if (waiting > most) return true;
            // The 2000 passed to connectTcp bounds how long one filler connection may take.
            const int fd = connectTcp(ip, uint16_t(port), 2000);
            if (fd < 0) return fail(why, "a connection of its own was not taken");
            fillers.push_back(fd);
            // The handshake's last step reaches the listener's queue a
            // moment after the connection stands on our side.
            const auto deadline = Clock::now() + std::chrono::seconds(2);
            unsigned now = waiting;
            // The count is polled every millisecond for up to two seconds until it differs from
            // its value before the connection.
            while (queue(listenFd, &now, &most) && now == waiting && Clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (now == waiting) return fail(why, "the listening queue did not grow");
        }
        return fail(why, "the listening queue does not fill");
    }
    bool fail(std::string* why, const std::string& text)
    {
        if (why) *why = text;
        // close() clears failed, so failed has to be set after calling it, or the flag would be
        // lost.
        close();
        failed = true;
        return false;
    }
    void close()
    {
        // The listener first: the connections it still queues are reset,
        // so none of them lingers on the device's port.
        if (listenFd >= 0) ::close(listenFd);
        listenFd = -1;
        for (const int fd : fillers) ::close(fd);
        fillers.clear();
        // Clearing failed lets the device thread try to become silent again after the quiet spell
        // ends or a rebind is asked.
        failed = false;
    }
};
}  // namespace

void Simulator::prepareVideo()
{
    // One encoded loop per (size, rate, channel picture), made now so that
    // no stream waits for the encoder.
    for (const auto& dev : devices) {
        std::lock_guard<std::mutex> lk(dev->mu);
        // Loops are built under the device lock, for at most 64 channels, for both the main and
        // the sub stream settings.
        for (int ch = 0; ch < dev->channelsLocked() && ch < 64; ++ch) {
            loopFor(dev->conf.main.width, dev->conf.main.height, dev->conf.main.fps, ch);
            loopFor(dev->conf.sub.width, dev->conf.sub.height, dev->conf.sub.fps, ch);
        }
    }
}

std::shared_ptr<const simmedia::VideoLoop> Simulator::loopFor(int width, int height, int fps, int channel)
{
    // The test pattern comes from simmedia's own loop function. Only busy loops are stored here.
    if (!busyPattern) return simmedia::cachedTestPatternLoop(width, height, fps, channel);
    std::lock_guard<std::mutex> lk(m_loopMu);
    // One busy loop per (width, height, fps, channel), built on first use and then shared by every
    // stream that asks. It is built while m_loopMu is held, so other callers wait meanwhile.
    auto& loop = m_busyLoops[{width, height, fps, channel}];
    if (!loop) loop = simmedia::makeBusyPatternLoop(width, height, fps, channel);
    return loop;
}

bool Simulator::start(std::string* error)
{
    int port = 0;
    // A port of 0 is replaced by the port actually bound, so portsText and clients see the real
    // one.
    m_controlFd = listenOn(control.ip, control.port, &port);
    if (m_controlFd < 0) {
        if (error)
            *error = "cannot listen on the control port " + control.ip + ":" + std::to_string(control.port) + ": " +
                     std::strerror(errno);
        return false;
    }
    control.port = port;
    if (cloud.enabled) {
        m_cloudFd = listenOn(cloud.ip, cloud.port, &port);
        if (m_cloudFd < 0) {
            if (error)
                *error = "cannot listen on the cloud port " + cloud.ip + ":" + std::to_string(cloud.port) + ": " +
                         std::strerror(errno);
            return false;
        }
        cloud.port = port;
    }
    // Each device listens on its own address. A failure stops start() and names the device and the
    // system's reason.
    for (const auto& dev : devices) {
        std::lock_guard<std::mutex> lk(dev->mu);
        int bound = 0;
        const int fd = listenOn(dev->conf.address, dev->conf.port, &bound);
        if (fd < 0) {
            if (error)
                *error = "cannot listen for device " + dev->conf.name + " on " + dev->conf.address + ":" +
                         std::to_string(dev->conf.port) + ": " + std::strerror(errno);
            return false;
        }
        // The bound port is written back into conf.port, so every later rebind in the thread
        // reuses it even if the configured port was 0.
        dev->conf.port = bound;
        dev->boundIp = dev->conf.address;
        dev->boundPort = bound;
        // The device's listener thread runs for the life of the process. On each pass it takes a
        // snapshot under dev->mu, does its socket work without the lock, then records the result
        // under the lock again.
        std::thread([this, dev, fd] {
            // The first socket is handed over; later ones the loop makes itself.
            std::unique_lock<std::mutex> lk(dev->mu);
            // The socket handed in is already current, so any rebind asked before the thread
            // started is dropped.
            dev->rebindWanted = false;
            lk.unlock();
            int listenFd = fd;
            SilentAddress silent;
            for (;;) {
                lk.lock();
                const bool want = dev->availableLocked();
                const bool quiet = dev->silentLocked();
                const bool rebind = dev->rebindWanted;
                dev->rebindWanted = false;
                // listenWanted and listenApplied count requested changes. Once a pass has acted on
                // a snapshot, listenApplied is raised to the count it saw and listenCv wakes
                // anyone waiting for that change to take effect.
                const uint64_t wanted = dev->listenWanted;
                const std::string ip = dev->conf.address;
                const int p = dev->conf.port;
                const std::string name = dev->conf.name;
                lk.unlock();
                // The listener is closed when the device is unavailable or a rebind is asked, so
                // the next pass opens it again from the current address and port.
                if (listenFd >= 0 && (!want || rebind)) {
                    ::close(listenFd);
                    listenFd = -1;
                }
                // A silent address, or a failed attempt at one, is dropped when the device stops
                // being silent or is rebound.
                if ((silent.listenFd >= 0 || silent.failed) && (!quiet || rebind)) silent.close();
                // Its own port while silent, as a device keeps it while
                // unreachable.
                std::string why;
                // The failed flag makes a device that cannot be silent log this once, not on every
                // 50 ms pass. While silent the normal listener stays closed, so connections are
                // refused.
                if (quiet && silent.listenFd < 0 && !silent.failed && !silent.open(ip, p, &why))
                    std::fprintf(stderr, "devsim: %s cannot be silent at %s:%d (%s); it refuses connections instead\n",
                                 name.c_str(), ip.c_str(), p, why.c_str());
                int bound = 0;
                // The normal listener opens only for an available device that is not silent and
                // has no listener yet.
                const bool openNow = !quiet && listenFd < 0 && want;
                if (openNow) listenFd = listenOn(ip, p, &bound);
                lk.lock();
                if (openNow) {
                    if (listenFd >= 0) {
                        dev->boundIp = ip;
                        dev->boundPort = bound;
                        dev->conf.port = bound;
                    } else {
                        // An empty boundIp records that the device is not listening. The next
                        // pass, 50 ms later, tries again.
                        dev->boundIp.clear();
                    }
                }
                if (dev->listenApplied < wanted) {
                    dev->listenApplied = wanted;
                    dev->listenCv.notify_all();
                }
                lk.unlock();
                if (quiet) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    continue;
                }
                if (listenFd < 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    continue;
                }
                // The 100 ms poll bounds how long a change of state waits while the listener is
                // idle.
                pollfd pfd{listenFd, POLLIN, 0};
                if (::poll(&pfd, 1, 100) == 1) {
                    const int c = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
                    // A failed accept is ignored, and each accepted connection runs in its own
                    // detached thread.
                    if (c >= 0) std::thread([this, dev, c] { handleConnection(dev, c); }).detach();
                }
            }
        }).detach();
    }
    // Video loops are built after every listener is open, so a stream that connects early builds
    // its loop in loopFor on demand.
    prepareVideo();
    std::thread([this] { controlLoop(m_controlFd); }).detach();
    if (m_cloudFd >= 0) std::thread([this] { cloudLoop(m_cloudFd); }).detach();
    std::thread([this] { alarmTicker(); }).detach();
    return true;
}

namespace {
// Commands of the blocks that a maker's device fills itself.
constexpr uint32_t kCmdAbility = 0;
constexpr uint32_t kCmdVersion = 1;
constexpr uint32_t kCmdEncode = 37;
constexpr uint32_t kCmdChannelNames = 267;
constexpr uint32_t kCmdBitRates = 268;
constexpr size_t kChannelNameSize = 64;
constexpr uint32_t kCmdWifiSearch = 20;
// ONVIF kind: the block that names the device's entry of its channel table.
constexpr uint32_t kCmdOnvifChannelIndex = 46;

// Set once when the program starts. The version block reports seconds since then as the running
// time.
const std::time_t kStarted = std::time(nullptr);
// The block size asked for when a write to an account command reads the current account block.
constexpr uint32_t kAccountsSize = 721972;

// The network settings block: addresses, ports, MAC (its RTSP part is the
// RTSP service's block, see rtspPartOf).
void networkBlock(const DeviceConf& conf, std::vector<uint8_t>& b)
{
    // Index 0 and index 2 are both set to 1, but only when the block is longer than two bytes.
    if (b.size() > 2) b[0] = b[2] = 1;  // DHCP and ONVIF port supported
    putAddress(b, 68, conf.address);
    putAddress(b, 72, conf.mask);
    putAddress(b, 76, conf.gateway);
    put32(b, 80, 80);                                  // HTTP port
    // A device without a port reports 34567.
    put32(b, 84, conf.port ? conf.port : 34567);       // TCP port
    put32(b, 108, 0);                                  // transmission policy
    if (b.size() > 112) b[112] = 1;                    // high-speed download
    putString(b, 113, 32, conf.mac.empty() ? "00:12:34:56:78:9a" : conf.mac);
    putAddress(b, 280, "127.0.0.1");                   // DNS servers
    putAddress(b, 284, "127.0.0.1");
    put32(b, 512, 8899);                               // ONVIF port
}

// The Wi-Fi search answer: the number of access points, then a 140-byte
// record each (SSID, signal level 0-5, network kind, encryption and
// authentication texts).
void wifiSearchBlock(const DeviceConf& conf, std::vector<uint8_t>& b)
{
    constexpr size_t kRecords = 4, kRecordSize = 140, kMaxRecords = 32;
    // At most 32 networks are listed. A block too small for the count plus all their records is
    // left all zero, which reads as zero networks. Three networks, for example, need 4 + 3 * 140 =
    // 424 bytes.
    const size_t n = std::min(conf.wifiNetworks.size(), kMaxRecords);
    if (b.size() < kRecords + n * kRecordSize) return;
    put32(b, 0, int32_t(n));
    for (size_t i = 0; i < n; ++i) {
        const size_t rec = kRecords + kRecordSize * i;
        putString(b, rec, 36, conf.wifiNetworks[i]);
        // The signal level falls with list position: the first network gets 5, the second 4, and
        // the sixth and any later ones get 0.
        put32(b, rec + 36, int32_t(5 - std::min<size_t>(i, 5)));
        putString(b, rec + 44, 32, "Infra");
        putString(b, rec + 76, 32, "AES");
        putString(b, rec + 108, 32, "WPA2PSK");
    }
}

// The bit-rate table: per resolution index of the encode block (32 entries),
// the highest bit rate the device offers at 30 frames a second, in kbit/s
// (about 0.3 bit per pixel).
void bitRateBlock(std::vector<uint8_t>& b)
{
    static const int32_t kPixels[26] = {405504, 202752, 202752, 101376, 25344,   307200,  76800,   230400, 20480,
                                        46080,  534528, 921600, 1228800, 1920000, 2073600, 2304000, 2635776,
                                        3145728, 5271552, 1036800, 3939840, 6291456, 7990272, 12000000, 8847360,
                                        460800};
    // Only the first 26 of the 32 entries are written, and the rest stay zero. Entry 0, for
    // example, is 405504 * 30 * 0.3 / 1000 = 3649.536, truncated to 3649 kbit/s.
    for (size_t i = 0; i < 26; ++i) put32(b, 4 * i, int32_t(double(kPixels[i]) * 30 * 0.3 / 1000.0));
}

// The encoding block: channel count, frame-rate limits, supported
// resolutions and compressions, and each channel's two stream formats.
void encodeBlock(const DeviceConf& conf, int channels, std::vector<uint8_t>& b)
{
    constexpr size_t kChannels = 0x3B32CC, kChannelSize = 396, kStreamSize = 132;
    constexpr int32_t kH264 = 7;
    put32(b, 0xC, channels);
    put32(b, 0x18, conf.main.fps);
    put32(b, 0x1C, conf.sub.fps);
    const int mainRes = resolutionIndexOf(conf.main.width, conf.main.height);
    const int subRes = resolutionIndexOf(conf.sub.width, conf.sub.height);
    // Index kH264 (7) of two tables is set to 1, marking H.264 as supported.
    put32(b, 0x3BBD84 + 4 * size_t(kH264), 1);
    put32(b, 0x3BBDA8 + 4 * size_t(kH264), 1);
    // Each channel's record starts at kChannels + 396 * ch, with the main stream's format at the
    // start and the sub stream's 132 bytes further on. At most 64 channels are written.
    for (int ch = 0; ch < channels && ch < 64; ++ch) {
        const size_t rec = kChannels + kChannelSize * size_t(ch);
        // Both streams use the same field order. They differ only in resolution index, frame rate
        // and the value 1024 versus 256.
        const int32_t mainFormat[7] = {kH264, mainRes, 0, 4, conf.main.fps, 1024, 2};
        const int32_t subFormat[7] = {kH264, subRes, 0, 4, conf.sub.fps, 256, 2};
        for (size_t i = 0; i < 7; ++i) {
            put32(b, rec + 4 * i, mainFormat[i]);
            put32(b, rec + kStreamSize + 4 * i, subFormat[i]);
        }
    }
    encodeChoices(conf, channels, b);
}
// A general block written with a clock other than the one last answered
// sets the device's clock (local time); one written back as read leaves it.
void takeClockLocked(Device& dev, const std::vector<uint8_t>& block)
{
    // A block too short to hold the clock leaves the device clock alone.
    if (block.size() < kGeneralClockAt + kGeneralClockSize) return;
    const std::vector<uint8_t> clock(block.begin() + kGeneralClockAt, block.begin() + kGeneralClockAt + kGeneralClockSize);
    // A clock identical to the last one answered means the block was written back as read, so the
    // device's time is left unchanged.
    if (clock == dev.answeredClock) return;
    // The seven fields are year, month, day, an unused fourth field, hour, minute, second.
    // answerBlock writes them in the same order, with the fourth field set to 0.
    int32_t f[7];
    std::memcpy(f, clock.data(), sizeof f);
    std::tm tm{};
    tm.tm_year = f[0] - 1900;
    tm.tm_mon = f[1] - 1;
    tm.tm_mday = f[2];
    tm.tm_hour = f[4];
    tm.tm_min = f[5];
    tm.tm_sec = f[6];
    tm.tm_isdst = -1;
    // Only the year, month and day are range-checked. mktime then normalizes the rest, so day 31
    // of a 30-day month rolls into the next month.
    if (f[0] < 1970 || f[0] > 2100 || f[1] < 1 || f[1] > 12 || f[2] < 1 || f[2] > 31) return;
    const std::time_t t = std::mktime(&tm);
    if (t == std::time_t(-1)) return;
    // The offset is device time minus host time. A clock written one hour ahead of the host gives
    // 3600.
    dev.conf.clockOffset = (long long)t - (long long)std::time(nullptr);
    // Remembering the taken clock makes a repeat of the same write a no-op.
    dev.answeredClock = clock;
}

// A written overlay block renames the channels whose names it changes (an
// empty name renames nothing): the device shows the new name as the
// channel's title, in every overlay block it answers and in its channel-name
// list.
void renameChannelsLocked(Device& dev, std::vector<uint8_t>& written)
{
    // takeDisplayNames yields (channel, new name) pairs from the written block. When none changed,
    // no stored block is touched.
    const std::vector<std::pair<int, std::string>> renamed = takeDisplayNames(written, dev.channelsLocked(), &dev.conf);
    if (renamed.empty()) return;
    // Each rename is written in two places: the title text of the channel's overlay record and the
    // channel's entry in the names list.
    auto apply = [&renamed](std::vector<uint8_t>& b) {
        for (const auto& r : renamed) {
            const size_t ch = size_t(r.first);
            putString(b, kDisplayOverlays + kDisplayOverlaySize * ch + kDisplayTitleText,
                      kDisplayOverlaySize - kDisplayTitleText, r.second);
            putString(b, kDisplayNames + kDisplayNameSize * ch, kDisplayNameSize, r.second);
        }
    };
    // The written block is patched as well, since the caller stores it after this returns.
    apply(written);
    // Keys are (command, channel), so starting at INT32_MIN visits every stored display block of
    // any channel, including the all-channel block -1.
    for (auto it = dev.blobs.lower_bound({kCmdDisplay, INT32_MIN}); it != dev.blobs.end() && it->first.first == kCmdDisplay;
         ++it)
        apply(it->second);
}

}  // namespace

std::vector<uint8_t> Simulator::defaultBlock(const std::shared_ptr<Device>& dev, const DeviceConf& conf, int channels,
                                             uint32_t command, int32_t channel, uint32_t size)
{
    // The result is always exactly size bytes, zero-filled wherever no builder writes.
    std::vector<uint8_t> block(size, 0);
    if (!blocksDir.empty()) {
        // A template file of the block, cut or zero-padded to the asked size.
        std::ifstream f(blocksDir + "/" + std::to_string(command) + ".bin", std::ios::binary);
        if (f) {
            // A template file shorter than size leaves the rest zero, and a longer one is cut at
            // size. Once the file opens, it wins over every built-in block.
            f.read(reinterpret_cast<char*>(block.data()), std::streamsize(size));
            return block;
        }
    }
    // Vendor 1 answers this command with only its channel index.
    if (conf.vendor == 1 && command == kCmdOnvifChannelIndex) {
        put32(block, 0, conf.channelIndex);
        return block;
    }
    switch (command) {
    case kCmdAbility: {  // one byte per ability; past the known bytes, "all" says
        const auto ability = abilityBlock(conf);
        // Bytes past those abilityBlock provides all take conf.allFeatures.
        for (size_t i = 0; i < block.size(); ++i) block[i] = i < ability.size() ? ability[i] : conf.allFeatures;
        break;
    }
    case kCmdDigitalChannels:
        digitalChannelBlock(conf, block);
        break;
    case kCmdRemoteChannelInfo:
        remoteChannelInfoBlock(conf, block);
        break;
    case kCmdDigitalStatus:
        digitalStatusBlock(dev, conf, block);
        break;
    case kCmdChannelModes:
        channelModesBlock(conf, block);
        break;
    case kCmdVersion: {
        putString(block, 0, 64, conf.firmware);
        put32(block, 64, conf.analog);
        put32(block, 68, conf.digital);
        put32(block, 72, conf.alarmIn);
        put32(block, 76, conf.alarmOut);
        put32(block, 80, int32_t(std::time(nullptr) - kStarted));  // running time
        // A fixed build time, the same on every device.
        const int32_t build[] = {2026, 1, 15, 0, 12, 30, 0};      // build time: Y M D - h m s
        for (size_t i = 0; i < 7; ++i) put32(block, 84 + 4 * i, build[i]);
        put32(block, 116, 3);  // NAT connected
        putString(block, 120, 256, "connected");
        putString(block, 376, 128, conf.serial);
        putString(block, 504, 128, conf.serial);
        break;
    }
    case kCmdNetwork:
        networkBlock(conf, block);
        // The tail of the network block, from kNetworkRtspAt, is filled with the default RTSP
        // service block. Its time argument is 0.
        if (block.size() > kNetworkRtspAt) {
            std::vector<uint8_t> rtsp(block.size() - kNetworkRtspAt, 0);
            configDefaultBlock(conf, channels, kCmdNetService + kServiceRtsp, -1, 0, rtsp);
            std::copy(rtsp.begin(), rtsp.end(), block.begin() + kNetworkRtspAt);
        }
        break;
    case kCmdEncode:
        encodeBlock(conf, channels, block);
        break;
    case kCmdBitRates:
        bitRateBlock(block);
        break;
    case kCmdChannelNames:
        // Names are written for each channel while a whole 64-byte slot still fits. A 200-byte
        // block, for example, holds three names.
        for (int ch = 0; ch < channels && size_t(ch + 1) * kChannelNameSize <= block.size(); ++ch)
            putString(block, size_t(ch) * kChannelNameSize, kChannelNameSize, channelNameOf(conf, ch));
        break;
    case kCmdWifiSearch:
        wifiSearchBlock(conf, block);
        break;
    default:
        // Every other command takes its default from configDefaultBlock, with the device's clock,
        // which is the host time plus clockOffset.
        configDefaultBlock(conf, channels, command, channel, std::time(nullptr) + conf.clockOffset, block);
        break;
    }
    return block;
}

std::vector<uint8_t> Simulator::answerBlock(const std::shared_ptr<Device>& dev, uint32_t cmd, int32_t ch, uint32_t size,
                                            bool* refused)
{
    std::vector<uint8_t> block, rtsp;
    DeviceConf conf;
    int channels;
    std::time_t now;
    {
        std::lock_guard<std::mutex> lk(dev->mu);
        // A block stored for this exact channel wins over one stored for all channels (-1). The
        // lambda returns a copy, or an empty vector when neither exists.
        auto stored = [&](uint32_t command) {
            auto it = dev->blobs.find({command, ch});
            if (it == dev->blobs.end()) it = dev->blobs.find({command, -1});
            return it == dev->blobs.end() ? std::vector<uint8_t>{} : it->second;
        };
        block = stored(cmd);
        if (cmd == kCmdNetwork) rtsp = stored(kCmdNetService + kServiceRtsp);
        conf = dev->conf;
        channels = dev->channelsLocked();
        now = dev->deviceNowLocked();
    }
    *refused = conf.failReadCommands.count(int(cmd)) != 0;
    if (*refused) return {};
    // A block stored earlier, even one of a different size, is answered as stored. Only when
    // nothing is stored is a default built at the asked size.
    if (block.empty()) block = defaultBlock(dev, conf, channels, cmd, ch, size);
    if (!rtsp.empty() && block.size() > kNetworkRtspAt) {
        // One RTSP setting: the RTSP part of the network block is the
        // service's block a client wrote.
        std::copy_n(rtsp.begin(), std::min(rtsp.size(), block.size() - kNetworkRtspAt), block.begin() + kNetworkRtspAt);
    }
    // Even a stored general block has its clock overwritten with the device's current time before
    // it is answered.
    if (cmd == kCmdGeneral && block.size() >= kGeneralClockAt + kGeneralClockSize) {
        // The clock fields always tell the device's time; what was answered is
        // kept to tell a clock change from a block written back as read.
        int32_t f[6];
        localTimeFields(now, f);
        const int32_t fields[7] = {f[0], f[1], f[2], 0, f[3], f[4], f[5]};
        for (size_t i = 0; i < 7; ++i) put32(block, kGeneralClockAt + 4 * i, fields[i]);
        std::lock_guard<std::mutex> lk(dev->mu);
        // The lock is taken again just to record what was answered, which takeClockLocked compares
        // against.
        dev->answeredClock.assign(block.begin() + kGeneralClockAt, block.begin() + kGeneralClockAt + kGeneralClockSize);
    }
    // The block is cut down to the asked size but never padded, so a shorter stored block comes
    // back shorter.
    block.resize(std::min<size_t>(block.size(), size));
    return block;
}

void Simulator::alarmTicker()
{
    // Devices with alarm_every raise and clear a motion alarm on channel 0 in turn.
    for (long tick = 1;; ++tick) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        for (const auto& dev : devices) {
            int every;
            std::time_t now;
            {
                std::lock_guard<std::mutex> lk(dev->mu);
                every = dev->conf.alarmEvery;
                now = dev->deviceNowLocked();
            }
            // With alarm_every 5, for example, tick 5 pushes status 0, tick 10 status 1, tick 15
            // status 0, and so on. The event code is always 4.
            if (every > 0 && tick % every == 0) pushAlarm(dev, 0, 4, int((tick / every) % 2 == 0), now);
        }
    }
}

std::string Simulator::portsText()
{
    std::ostringstream out;
    // After start these are the bound ports, not the configured ones.
    out << "control " << control.ip << " " << control.port << "\n";
    if (cloud.enabled) out << "cloud " << cloud.ip << " " << cloud.port << "\n";
    for (const auto& dev : devices) {
        std::lock_guard<std::mutex> lk(dev->mu);
        out << "device " << dev->conf.name << " " << dev->conf.address << " " << dev->conf.port << "\n";
    }
    return out.str();
}

// ------------------------------------------------------------------ connections

struct Session {
    // 0 means not logged in. Logged-in tokens are never 0.
    uint32_t token = 0;
    // -1 means no upgrade is running, 0 a file upgrade fed by data frames, and 1 an online
    // upgrade.
    int upgradeKind = -1;
    uint32_t upgradeSize = 0;
    uint32_t upgradeReceived = 0;
    bool upgradeBad = false;
};

void Simulator::handleConnection(std::shared_ptr<Device> dev, int fd)
{
    // The connection is registered in dev->conns so that alarm pushes and device-wide drops reach
    // it.
    auto conn = std::make_shared<Conn>();
    conn->fd = fd;
    {
        std::lock_guard<std::mutex> lk(dev->mu);
        // A device that became unavailable after the accept closes the connection at once, without
        // any reply.
        if (!dev->availableLocked()) {
            ::close(fd);
            return;
        }
        dev->conns.insert(conn);
    }
    FrameParser parser;
    Frame first;
    // The first frame decides the connection's role and must arrive within the 10000 timeout given
    // to readFrame. Any other first frame type just closes the connection.
    if (readFrame(fd, parser, first, 10000)) {
        if (first.type == MsgLogin) {
            Session s;
            Reader r(first.payload);
            // The login payload is a mode, then a 64-byte target, user and password.
            const int32_t mode = r.i32();
            const std::string target = r.text(64);
            const std::string user = r.text(64);
            const std::string pass = r.text(64);
            int delay;
            int32_t result = ResOk;
            {
                std::lock_guard<std::mutex> lk(dev->mu);
                delay = dev->conf.loginDelayMs;
            }
            // The configured delay is slept without holding the device lock.
            if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            Writer w;
            {
                std::lock_guard<std::mutex> lk(dev->mu);
                const DeviceConf& sp = dev->conf;
                // The first failing check sets the result, in this order: malformed payload,
                // forced reject code, configured login error, serial or uuid mismatch, unknown
                // user, wrong password.
                if (!r.ok())
                    result = ResBadParameter;
                else if (dev->rejectCode)
                    result = dev->rejectCode;
                else if (sp.loginError)
                    result = sp.loginError;
                else if ((mode == LoginBySerial && target != sp.serial) || (mode == LoginByUuid && target != sp.uuid))
                    result = ResNotFound;
                else if (user != sp.user)
                    result = ResNoUser;
                else if (pass != sp.password)
                    result = ResBadPassword;
                if (result == ResOk) {
                    static std::mt19937 rng{std::random_device{}()};
                    // A new token is drawn until it is nonzero and not already held by another
                    // session of this device.
                    do s.token = rng();
                    while (s.token == 0 || dev->tokens.count(s.token));
                    dev->tokens.insert(s.token);
                    ++dev->stats.logins;
                } else {
                    ++dev->stats.loginFailures;
                }
                // The reply has the same layout on failure, with a token of 0.
                w.i32(result).u32(s.token).text(sp.name, 64).text(sp.serial, 64).text(sp.uuid, 64).text(sp.mac, 32);
                w.i32(sp.analog).i32(sp.digital).i32(sp.alarmIn).i32(sp.alarmOut).i32(deviceTypeOf(sp)).i32(sp.vendor);
                w.i32(sp.ptz ? 1 : 0).text(sp.firmware, 32);
            }
            // The session runs only when the login succeeded and its reply was sent.
            if (conn->sendFrame(MsgLogin, FlagResponse, first.seq, w.take()) && result == ResOk)
                runSession(dev, conn, s, parser);
            std::lock_guard<std::mutex> lk(dev->mu);
            // The token stops being valid once the session ends, so media attaches that name it
            // are refused from then on.
            dev->tokens.erase(s.token);
        } else if (first.type == MsgAttach) {
            runMedia(dev, conn, parser, first.payload, first.seq);
        }
    }
    {
        std::lock_guard<std::mutex> lk(dev->mu);
        dev->conns.erase(conn);
    }
    ::shutdown(fd, SHUT_RDWR);
    std::lock_guard<std::mutex> lk(conn->writeMu);
    ::close(fd);
    conn->fd = -1;
}

namespace {
// The last second of year 9999 (UTC): no time from the wire lies beyond.
constexpr int64_t kMaxWireTime = 253402300799;

void putTime(Writer& w, std::time_t t)
{
    int32_t f[6];
    // Fields are the device's local year, month, day, hour, minute, second.
    localTimeFields(t, f);
    for (int32_t v : f) w.i32(v);
}

struct LogRow {
    const char* type;
    const char* user;
    const char* data;
};
// Covers every type word a client parses, with data texts of each form.
const LogRow kLogRows[] = {
    {"ShutDown", "System", "Abnormal[1]"}, {"ShutDown", "System", "Normal,1"},
    {"TimeChanged", "admin", ""}, {"ModifyTime", "admin", "2016-12-01 10:00:00"},
    {"RecoverTime", "System", ""}, {"NTP", "System", ""}, {"ClearLog", "admin", "All"},
    {"Reboot", "admin", "User"}, {"Upgrade", "admin", "V1.0.0"}, {"Update", "System", ""},
    {"SetTime", "admin", "2016-12-01"}, {"NatServer", "System", "Update host ip 1"},
    {"SaveSystemState", "System", "Ok"}, {"SaveConfig", "admin", "Encode:Main"},
    {"SetDriverType", "admin", "0,ReadWrite"}, {"ClearDriver", "admin", ""}, {"DiskOver", "System", ""},
    {"DiskChanged", "System", ""}, {"StorageDeviceError", "System", ""},
    {"EventStart", "System", "MotionDetect3"}, {"EventStop", "System", "MotionDetect3"},
    {"EventLatch", "System", "LocalAlarm1"}, {"Record", "System", "Manual,1"},
    {"LogIn", "admin", "admin,203"}, {"LogIn", "admin", "admin,x,206"}, {"LogOut", "admin", "admin,web"},
    {"AccountRestore", "admin", ""}, {"AddUser", "admin", "guest"}, {"ModifyUser", "admin", "guest"},
    {"DeleteUser", "admin", "guest"}, {"ModifyPassword", "admin", "guest"}, {"AddGroup", "admin", "ops"},
    {"DeleteGroup", "admin", "ops"}, {"ModifyGroup", "admin", "ops"}, {"FileAccessError", "System", "R,ch01"},
    {"FileSearch", "admin", "2016-12-01 10:00:00, 2, M"}, {"FileAccess", "admin", "PlayBack,ch01"},
};
// Synthetic log entries lie two minutes apart, the newest two minutes before the device's current
// time.
constexpr int kLogStepSeconds = 120;
// At most this many entries are returned in one reply. A client pages with the position field.
constexpr int kMaxLogItems = 128;
}  // namespace

void Simulator::runSession(const std::shared_ptr<Device>& dev, const std::shared_ptr<Conn>& conn, Session& s,
                           FrameParser& parser)
{
    Frame f;
    // Frames are served until the client closes or sends a malformed frame. Cases that send their
    // own reply use continue, and those that break send the single result-only reply at the end of
    // the loop.
    while (readFrame(conn->fd, parser, f, -1)) {
        Reader r(f.payload);
        Writer w;
        int32_t result = ResOk;
        switch (f.type) {
        case MsgPing:
            break;
        case MsgLogout:
            conn->sendFrame(f.type, FlagResponse, f.seq, resultOnly(ResOk));
            return;
        case MsgGetConfig: {
            const uint32_t cmd = r.u32();
            const int32_t ch = r.i32();
            uint32_t size = r.u32();
            // The cap leaves room in a reply payload for the result and length words ahead of the
            // block.
            if (!r.ok() || size > kMaxPayload - 64) {
                result = ResBadParameter;
                break;
            }
            bool refused = false;
            const std::vector<uint8_t> block = answerBlock(dev, cmd, ch, size, &refused);
            if (refused) {
                result = ResNotSupported;
                break;
            }
            w.i32(ResOk).u32(uint32_t(block.size())).bytes(block.data(), block.size());
            conn->sendFrame(f.type, FlagResponse, f.seq, w.take());
            continue;
        }
        case MsgSetConfig: {
            const uint32_t cmd = r.u32();
            const int32_t ch = r.i32();
            const uint32_t len = r.u32();
            std::vector<uint8_t> block = r.bytes(len);
            if (!r.ok()) {
                result = ResBadParameter;
                break;
            }
            // An account command changes the account block the device
            // answers (as a blocks folder or an earlier change left it).
            std::vector<uint8_t> accounts;
            // For the seven commands after kCmdAccounts, the current account block (stored,
            // template or default) is fetched first. A refused read leaves it empty, and the write
            // is then stored like any other block.
            if (cmd > kCmdAccounts && cmd <= kCmdAccounts + 7) {
                bool refused = false;
                accounts = answerBlock(dev, kCmdAccounts, -1, kAccountsSize, &refused);
            }
            // A disk write is an operation on the device's own disks.
            std::vector<uint8_t> disks;
            if (cmd == kCmdDisks) {
                bool refused = false;
                // A disk write is applied to the current disk block of the written length. On
                // refusal or failure the request is still recorded as received, but nothing is
                // stored.
                disks = answerBlock(dev, kCmdDisks, ch, len, &refused);
                if (refused || !applyDiskOperation(block, disks)) {
                    std::lock_guard<std::mutex> lk(dev->mu);
                    dev->received[{cmd, ch}] = block;
                    result = ResBadParameter;
                    break;
                }
            }
            std::lock_guard<std::mutex> lk(dev->mu);
            // The device refuses an account command it cannot carry out and
            // keeps its accounts as they were.
            if (!accounts.empty()) {
                // applyAccountWrite may change the device's login user and password. Any result
                // other than ResOk keeps the old account block.
                result = applyAccountWrite(cmd, block, accounts, &dev->conf.user, &dev->conf.password);
                if (result != ResOk) {
                    dev->received[{cmd, ch}] = block;
                    break;
                }
            }
            // Writing to channel -1 first removes every block of this command, so no block stored
            // for a single channel shadows the new one.
            if (ch == -1) {
                // Written for all channels: no older block of one channel stays.
                for (auto it = dev->blobs.lower_bound({cmd, INT32_MIN}); it != dev->blobs.end() && it->first.first == cmd;)
                    it = dev->blobs.erase(it);
            }
            // received keeps the last block written for each (command, channel), including the
            // refused writes above.
            dev->received[{cmd, ch}] = block;
            if (cmd == kCmdGeneral) takeClockLocked(*dev, block);
            if (cmd == kCmdDisplay) renameChannelsLocked(*dev, block);
            if (!accounts.empty()) dev->blobs[{kCmdAccounts, -1}] = std::move(accounts);
            // A disk write stores the disk block produced by the operation, not the request.
            dev->blobs[{cmd, ch}] = disks.empty() ? std::move(block) : std::move(disks);
            ++dev->stats.configWrites;
            // The write is kept even when the reply asks for a reboot.
            if (dev->conf.rebootCommands.count(int(cmd))) result = ResRebootNeeded;
            break;
        }
        case MsgChannelSearch: {
            const int32_t kind = r.i32();
            if (!r.ok() || (kind != SearchLocal && kind != SearchAllProtocols && kind != SearchOwnProtocol)) {
                result = ResBadParameter;
                break;
            }
            const auto found = channelSearch(dev, kind);
            w.i32(ResOk).bytes(found.data(), found.size());
            conn->sendFrame(f.type, FlagResponse, f.seq, w.take());
            continue;
        }
        case MsgPtz: {
            // The fields are channel, command, three parameters and a stop flag, all read before
            // any validation.
            const int32_t ch = r.i32(), cmd = r.i32(), p1 = r.i32(), p2 = r.i32(), p3 = r.i32(), stop = r.i32();
            if (!r.ok()) {
                result = ResBadParameter;
                break;
            }
            std::lock_guard<std::mutex> lk(dev->mu);
            if (!dev->conf.ptz || ch < 0 || ch >= dev->channelsLocked()) {
                result = ResNotSupported;
                break;
            }
            std::ostringstream e;
            e << ch << " " << cmd << " " << p1 << " " << p2 << " " << p3 << " " << stop;
            // The log keeps only the newest 1000 entries.
            dev->stats.ptzLog.push_back(e.str());
            if (dev->stats.ptzLog.size() > 1000) dev->stats.ptzLog.erase(dev->stats.ptzLog.begin());
            // Presets and tours by command number: 17 adds preset p1, 18 removes it, 19 answers
            // ResNotFound for an unknown preset, 26 appends p2 to tour (ch, p1), 27 removes every
            // p2 from that tour, and 30 drops the tour.
            auto& presets = dev->stats.presets[ch];
            if (cmd == 17) presets.insert(p1);
            if (cmd == 18) presets.erase(p1);
            if (cmd == 19 && !presets.count(p1)) result = ResNotFound;
            if (cmd == 26) dev->stats.tours[{ch, p1}].push_back(p2);
            if (cmd == 27) {
                auto& t = dev->stats.tours[{ch, p1}];
                t.erase(std::remove(t.begin(), t.end(), p2), t.end());
            }
            if (cmd == 30) dev->stats.tours.erase({ch, p1});
            break;
        }
        case MsgTimeSet: {
            int v[7];
            // The first six values are the date and time, and the seventh is stored as the last
            // time zone.
            for (int& x : v) x = r.i32();
            bool utc;
            {
                std::lock_guard<std::mutex> lk(dev->mu);
                // The vendor's personality decides whether the written fields are read as UTC or
                // as local time.
                const Personality* p = personalityByVendor(dev->conf.vendor);
                utc = p && p->clockInUtc;
            }
            const std::time_t t = timeFromFields(v[0], v[1], v[2], v[3], v[4], v[5], utc);
            // The time is computed before validation, and a malformed payload or impossible date
            // still fails the request.
            if (!r.ok() || t == -1 || v[1] < 1 || v[1] > 12 || v[2] < 1 || v[2] > 31) {
                result = ResBadParameter;
                break;
            }
            std::lock_guard<std::mutex> lk(dev->mu);
            // The device then reports host time plus this offset.
            dev->conf.clockOffset = t - std::time(nullptr);
            dev->stats.lastTimeZone = v[6];
            ++dev->stats.timeSets;
            break;
        }
        case MsgTimeGet: {
            std::time_t now;
            {
                std::lock_guard<std::mutex> lk(dev->mu);
                now = dev->deviceNowLocked();
            }
            w.i32(ResOk);
            putTime(w, now);
            conn->sendFrame(f.type, FlagResponse, f.seq, w.take());
            continue;
        }
        case MsgReboot:
            // The reply is sent first. The reboot is delayed 200 ms so the reply leaves before the
            // device drops its connections.
            conn->sendFrame(f.type, FlagResponse, f.seq, resultOnly(ResOk));
            scheduleReboot(dev, 200);
            continue;
        case MsgFindFiles: {
            const int32_t ch = r.i32(), type = r.i32();
            const int64_t start = r.i64(), end = r.i64();
            const int32_t max = r.i32();
            // A negative max is refused, and a max of 0 returns an empty list.
            if (!r.ok() || max < 0) {
                result = ResBadParameter;
                break;
            }
            std::vector<Recording> recs;
            {
                std::lock_guard<std::mutex> lk(dev->mu);
                recs = dev->recordingsLocked(ch);
            }
            std::vector<const Recording*> hits;
            for (const auto& rec : recs) {
                if (int32_t(hits.size()) >= max) break;
                // Only recordings overlapping [start, end) match. A recording from 100 to 200
                // matches a search from 150 to 300 but not one from 200 to 300.
                if (rec.end <= start || rec.start >= end) continue;
                // Types 1 to 4 filter by type. Any other value matches every type.
                if (type >= 1 && type <= 4 && rec.type != type) continue;
                hits.push_back(&rec);
            }
            w.i32(ResOk).i32(int32_t(hits.size()));
            for (const Recording* rec : hits)
                w.i32(rec->channel).i32(rec->size).i32(rec->type).text(rec->name, 108).i64(rec->start).i64(rec->end)
                    .i32(rec->id);
            conn->sendFrame(f.type, FlagResponse, f.seq, w.take());
            continue;
        }
        case MsgFindLog: {
            // The requested log type is read and ignored.
            r.i32();  // type: every type
            const int32_t position = r.i32();
            const int64_t start = r.i64(), end = r.i64();
            if (!r.ok() || position < 0) {
                result = ResBadParameter;
                break;
            }
            int count;
            std::time_t now;
            {
                std::lock_guard<std::mutex> lk(dev->mu);
                count = dev->conf.logCount;
                now = dev->deviceNowLocked();
            }
            Writer items;
            int n = 0;
            for (int i = position; i < count && n < kMaxLogItems; ++i) {
                // Entry i of count lies (count - i) * 120 s before now. With count 3, entries 0, 1
                // and 2 lie 360, 240 and 120 seconds back.
                const std::time_t t = now - std::time_t(count - i) * kLogStepSeconds;
                // The time range filters only when end is after start. Otherwise every entry from
                // position on is listed.
                if (end > start && (t < start || t > end)) continue;
                // Entries cycle through kLogRows by index, so every row type appears once count
                // reaches the table's length.
                const LogRow& row = kLogRows[size_t(i) % (sizeof kLogRows / sizeof kLogRows[0])];
                items.text(row.type, 24).text(row.user, 32).text(row.data, 68);
                putTime(items, t);
                // Each entry carries its index, from which a client can continue paging.
                items.i32(i);
                ++n;
            }
            w.i32(ResOk).i32(n).bytes(items.data().data(), items.data().size());
            conn->sendFrame(f.type, FlagResponse, f.seq, w.take());
            continue;
        }
        case MsgAlarmSubscribe: {
            const bool on = r.i32() != 0;
            int delay;
            {
                std::lock_guard<std::mutex> lk(dev->mu);
                delay = dev->conf.subscribeDelayMs;
            }
            // The delay is slept before the subscription takes effect and before the reply.
            if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            conn->alarmSubscribed = on;
            break;
        }
        case MsgUpgradeBegin: {
            const int32_t kind = r.i32();
            const uint32_t size = r.u32();
            if (!r.ok() || (kind != 0 && kind != 1) || s.upgradeKind >= 0) {
                // A malformed payload or bad kind gives ResBadParameter, and a second begin while
                // an upgrade runs gives ResBusy.
                result = !r.ok() || s.upgradeKind < 0 ? ResBadParameter : ResBusy;
                break;
            }
            s.upgradeKind = kind;
            s.upgradeSize = size;
            s.upgradeReceived = 0;
            s.upgradeBad = false;
            w.i32(ResOk).i32(1);
            conn->sendFrame(f.type, FlagResponse, f.seq, w.take());
            // Online: the device downloads, then upgrades, then reboots.
            if (kind == 1) finishUpgrade(dev, conn, {-2, -1});
            continue;
        }
        case MsgUpgradeData: {
            if (s.upgradeKind != 0) {
                result = ResBadParameter;
                break;
            }
            const size_t n = f.payload.size();
            // The first data frame must start with "SIMFW". Otherwise the upgrade is marked bad,
            // ended, and answered with ResFirmwareBadFormat.
            if (s.upgradeReceived == 0 && (n < 5 || std::memcmp(f.payload.data(), "SIMFW", 5) != 0))
                s.upgradeBad = true;
            if (s.upgradeBad) {
                s.upgradeKind = -1;
                result = ResFirmwareBadFormat;
                break;
            }
            // The count never passes the announced size. With size 100, 90 received and a 30-byte
            // frame, it becomes 100, while the statistics count all 30 bytes.
            s.upgradeReceived += uint32_t(std::min<size_t>(n, s.upgradeSize - s.upgradeReceived));
            {
                std::lock_guard<std::mutex> lk(dev->mu);
                dev->stats.upgradeBytes += static_cast<long long>(n);
            }
            w.i32(ResOk).u32(s.upgradeReceived);
            conn->sendFrame(f.type, FlagResponse, f.seq, w.take());
            // Once the announced size is reached the upgrade state is cleared and the install
            // phase runs in the background.
            if (s.upgradeReceived >= s.upgradeSize) {
                // The whole file is in: the device upgrades, then reboots.
                s.upgradeKind = -1;
                finishUpgrade(dev, conn, {-1});
            }
            continue;
        }
        default:
            result = ResNotSupported;
            break;
        }
        conn->sendFrame(f.type, FlagResponse, f.seq, resultOnly(result));
    }
}

void Simulator::finishUpgrade(const std::shared_ptr<Device>& dev, const std::shared_ptr<Conn>& conn,
                              std::vector<int> phases)
{
    // Each phase (-2 downloading, -1 upgrading) pushes its percents; then
    // done, and the device reboots.
    std::thread([this, dev, conn, phases] {
        int step;
        {
            std::lock_guard<std::mutex> lk(dev->mu);
            step = dev->conf.upgradeStepMs;
        }
        for (int total : phases)
            for (int pct = 0; pct <= 100; pct += 20) {
                std::this_thread::sleep_for(std::chrono::milliseconds(step));
                conn->sendFrame(MsgUpgradeProgress, FlagPush, 0, Writer().i32(UpgradeRunning).i32(total).i32(pct).take());
            }
        conn->sendFrame(MsgUpgradeProgress, FlagPush, 0, Writer().i32(UpgradeDone).i32(0).i32(0).take());
        {
            std::lock_guard<std::mutex> lk(dev->mu);
            ++dev->stats.upgradesDone;
        }
        scheduleReboot(dev, 200);
    }).detach();
}

void Simulator::scheduleReboot(const std::shared_ptr<Device>& dev, int delayMs)
{
    std::thread([dev, delayMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        std::lock_guard<std::mutex> lk(dev->mu);
        ++dev->stats.reboots;
        // The device is offline for rebootSeconds from now, and all its connections are dropped at
        // once.
        dev->offlineUntil = Clock::now() + std::chrono::seconds(dev->conf.rebootSeconds);
        dev->dropAllLocked();
    }).detach();
}

void localTimeFields(std::time_t t, int32_t fields[6])
{
    std::tm tm{};
    // A failed conversion, or a year outside 0 to 9999, yields the fields of 1970-01-01 00:00:00.
    if (!localtime_r(&t, &tm) || tm.tm_year > 9999 - 1900 || tm.tm_year < -1900) {
        // a clock outside years 0..9999 reads as the epoch
        const int32_t epoch[6] = {1970, 1, 1, 0, 0, 0};
        std::copy(epoch, epoch + 6, fields);
        return;
    }
    const int32_t v[6] = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    std::copy(v, v + 6, fields);
}

void Simulator::pushAlarm(const std::shared_ptr<Device>& dev, int ch, int event, int status, std::time_t when)
{
    int32_t fields[6];
    // The alarm time is sent as device-local fields.
    localTimeFields(when, fields);
    pushAlarm(dev, ch, event, status, fields);
}

void Simulator::pushAlarm(const std::shared_ptr<Device>& dev, int ch, int event, int status, const int32_t when[6])
{
    Writer w;
    // The payload is channel, event, status, then six time fields.
    w.i32(ch).i32(event).i32(status);
    for (int k = 0; k < 6; ++k) w.i32(when[k]);
    const auto payload = w.take();
    std::vector<std::shared_ptr<Conn>> conns;
    {
        std::lock_guard<std::mutex> lk(dev->mu);
        // The connection set is copied under the lock so that sending can happen without it.
        conns.assign(dev->conns.begin(), dev->conns.end());
    }
    // Sent without the device lock: a client that does not read blocks only itself.
    int sent = 0;
    for (const auto& c : conns)
        if (c->alarmSubscribed && c->sendFrame(MsgAlarm, FlagPush, 0, payload)) ++sent;
    std::lock_guard<std::mutex> lk(dev->mu);
    dev->stats.alarmsPushed += sent;
}

// ------------------------------------------------------------------ media

namespace {
// Sends frames of a loop restamped with a clock; live, playback and downloads
// all take their video from here.
struct LoopCursor {
    std::shared_ptr<const simmedia::VideoLoop> loop;
    // The encoding byte stamped into every key frame. runMedia replaces it with the device's
    // configured encoding.
    uint8_t encoding = 2;
    size_t index = 0;  // frames sent so far

    // Appends the next frame, its key frame stamped with `when`.
    void appendNext(std::vector<uint8_t>& out, std::time_t when)
    {
        // The index wraps around the loop, so a stream of any length replays the same frames.
        const auto& f = loop->frames[index % loop->frames.size()];
        if (f.key) {
            simmedia::KeyFrameInfo info;
            info.encoding = encoding;
            info.fps = uint8_t(loop->fps);
            info.width = uint16_t(loop->width);
            info.height = uint16_t(loop->height);
            // Only key frames carry a date, taken from `when`.
            info.dateWord = simmedia::dateWordFromTime(when);
            simmedia::appendKeyFrame(out, info, f.data.data(), f.data.size());
        } else {
            simmedia::appendPFrame(out, f.data.data(), f.data.size());
        }
        ++index;
    }
    // Moves to the key frame that starts second `sec` of the loop's timeline.
    void seekSeconds(int64_t sec) { index = size_t(std::max<int64_t>(0, sec) * loop->fps); }
};

std::vector<uint8_t> toneFrame(simmedia::ToneSource& tone)
{
    uint8_t alaw[simmedia::kAudioBlockBytes];
    // One block of A-law tone, framed as an audio frame.
    tone.fillAlaw(alaw, sizeof alaw);
    std::vector<uint8_t> out;
    simmedia::appendAudioFrame(out, alaw, sizeof alaw);
    return out;
}
}  // namespace

void Simulator::runMedia(const std::shared_ptr<Device>& dev, const std::shared_ptr<Conn>& conn, FrameParser& parser,
                         const std::vector<uint8_t>& attach, uint32_t seq)
{
    Reader r(attach);
    // The attach payload is token, kind, channel, stream, a 108-byte file name, start, end and
    // file id.
    const uint32_t token = r.u32();
    const int32_t kind = r.i32(), ch = r.i32(), stream = r.i32();
    const std::string name = r.text(108);
    int64_t start = r.i64(), end = r.i64();
    // Files are found by channel and name, or by their number when a client
    // names none (the Dahua library keeps only the number).
    const int32_t fileId = r.i32();
    StreamConf ss;
    uint8_t encoding;
    bool audio;
    int downloadRate, downloadSeconds, downloadStallAt;
    int32_t result = ResOk;
    {
        std::lock_guard<std::mutex> lk(dev->mu);
        // Checks run in order: malformed payload or unknown kind, then an unknown login token,
        // then a bad channel or stream for any kind other than talk.
        if (!r.ok() || kind < MediaLive || kind > MediaTalk)
            result = ResBadParameter;
        else if (!dev->tokens.count(token))
            result = ResNoRight;
        else if (kind != MediaTalk && (ch < 0 || ch >= dev->channelsLocked() || stream < 0 || stream > 1))
            result = ResBadParameter;
        // Stream 1 takes the sub settings. Any other value takes the main settings, even on a
        // request that failed.
        ss = stream == 1 ? dev->conf.sub : dev->conf.main;
        encoding = uint8_t(dev->conf.encoding);
        audio = dev->conf.audio;
        downloadRate = dev->conf.downloadRate;
        downloadSeconds = dev->conf.downloadSeconds;
        downloadStallAt = dev->conf.downloadStallAt;
        if (result == ResOk && (kind == MediaPlayFile || kind == MediaDownloadFile)) {
            result = ResNotFound;
            // A file is looked up among the channel's recordings, and its own start and end
            // replace the requested ones.
            for (const auto& rec : dev->recordingsLocked(ch))
                if (rec.name == name || (name.empty() && fileId > 0 && rec.id == fileId)) {
                    start = rec.start;
                    end = rec.end;
                    result = ResOk;
                    break;
                }
        }
        // A range is two times of years 1970..9999 in order: anything else
        // (start -2^62, end 2^62) would overflow the lengths worked out below.
        if (result == ResOk && (kind == MediaPlayRange || kind == MediaDownloadRange) &&
            (start < 0 || end > kMaxWireTime || end <= start))
            result = ResBadParameter;
        if (kind == MediaLive || kind == MediaTalk) start = end = 0;  // they carry no times
        // The counters go up only for an accepted stream. Only accepted streams reach the matching
        // decrements at the end.
        if (result == ResOk) {
            ++dev->stats.openStreams;
            ++dev->stats.streamsStarted;
            if (kind == MediaLive) {
                ++dev->stats.liveOpen[ch];
                ++dev->stats.liveStarted[ch];
            }
        }
    }
    const bool download = kind == MediaDownloadFile || kind == MediaDownloadRange;
    // A digital channel connected to a camera carries that camera's picture.
    int picture = ch;
    if (result == ResOk && kind != MediaTalk) {
        const DigitalSource src = digitalSource(dev, ch);
        if (src.camera) {
            ss = src.stream;
            // The remote channel number picks which picture loop is played.
            picture = src.remoteChannel;
        }
    }
    LoopCursor cur;
    if (result == ResOk && kind != MediaTalk) {
        cur.loop = loopFor(ss.width, ss.height, ss.fps, picture);
        cur.encoding = encoding;
        // A loop without frames turns the attach into ResBusy.
        if (!cur.loop || cur.loop->frames.empty()) result = ResBusy;
    }
    // A download carries at most downloadSeconds of video; its exact size is
    // known up front so that progress reaches the end.
    std::vector<uint8_t> content;
    if (result == ResOk && download) {
        // A 600-second range with downloadSeconds 60 at 25 fps, for example, gives 1500 frames,
        // frame i stamped start + i / 25.
        const int64_t secs = std::min<int64_t>(end - start, downloadSeconds);
        const size_t frames = size_t(secs) * size_t(cur.loop->fps);
        for (size_t i = 0; i < frames; ++i) cur.appendNext(content, std::time_t(start + int64_t(i) / cur.loop->fps));
    }
    // The total is 0 on failure. For a download it is the exact content size. For playback it is
    // 64000 per second of range, capped at UINT32_MAX / 64000 = 67108 seconds, so 600 seconds
    // gives 38,400,000. Live and talk have a range of 0, so their total is 0.
    const uint32_t total =
        result != ResOk ? 0
        : download      ? uint32_t(content.size())
                 : uint32_t(std::min<int64_t>(std::max<int64_t>(0, end - start), UINT32_MAX / 64000) * 64000);
    conn->sendFrame(MsgAttach, FlagResponse, seq, Writer().i32(result).u32(total).take());
    if (result != ResOk) return;

    // A position push carries the total and the bytes or share done so far.
    auto sendPos = [&](uint32_t done) { return conn->sendFrame(MsgPosition, FlagPush, 0, Writer().u32(total).u32(done).take()); };
    simmedia::ToneSource tone;
    if (download) {
        const size_t chunk = 64 * 1024;
        // A stalling device stops after that share of the content and keeps
        // the connection open, silent, until the client closes it.
        const size_t stallAt = downloadStallAt > 0 ? content.size() * size_t(downloadStallAt) / 1000 : content.size();
        const auto t0 = Clock::now();
        bool sent = true;
        for (size_t off = 0; off < stallAt; off += chunk) {
            const size_t n = std::min(chunk, stallAt - off);
            if (!conn->sendFrame(MsgData, FlagPush, 0, std::vector<uint8_t>(content.begin() + long(off), content.begin() + long(off + n))) ||
                !sendPos(uint32_t(off + n))) {
                sent = false;
                break;
            }
            // Sending is paced against the start time at downloadRate bytes per second, so the
            // first 65,536 bytes at a rate of 1,000,000 finish after about 65.5 ms.
            std::this_thread::sleep_until(t0 + std::chrono::microseconds(int64_t((off + n) * 1e6 / downloadRate)));
        }
        // After a stall, incoming data is read and discarded until the client closes or an error
        // occurs, without sending anything.
        if (stallAt < content.size()) {
            uint8_t tmp[512];
            while (sent) {
                pollfd p{conn->fd, POLLIN, 0};
                const int pr = ::poll(&p, 1, 200);
                if (pr < 0 && errno != EINTR) break;
                if (pr == 1 && ::recv(conn->fd, tmp, sizeof tmp, 0) <= 0) break;
            }
        } else {
            // Only a download that sent all its content pushes the end position.
            sendPos(kPositionEnd);
        }
    } else {
        // Live, playback and talk: one paced loop that also reads the
        // client's controls.
        const bool live = kind == MediaLive;
        const bool talk = kind == MediaTalk;
        // Talk sends 25 tone blocks per second. The period is 1 / (fps * speed), so 25 fps at
        // speed 2 gives 20,000 µs.
        const int fps = talk ? 25 : cur.loop->fps;
        double speed = 1.0;
        bool paused = false;
        auto period = [&] { return std::chrono::microseconds(int64_t(1e6 / (fps * speed))); };
        auto next = Clock::now();
        auto nextAudio = next;
        std::vector<uint8_t> buf;
        const int64_t duration = end - start;
        for (;;) {
            const auto now = Clock::now();
            // Live audio is interleaved every 40 ms alongside the video frames.
            const auto wake = (live && audio) ? std::min(next, nextAudio) : next;
            // Sleep until the next frame, rounded up to the millisecond: rounding
            // down would spin through the last millisecond of every frame.
            const int64_t waitUs =
                std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::microseconds>(wake - now).count());
            pollfd p{conn->fd, POLLIN, 0};
            const int pr = ::poll(&p, 1, int((waitUs + 999) / 1000));
            if (pr < 0 && errno != EINTR) break;
            // Incoming data is handled as soon as it arrives. Then the loop starts over, so timing
            // is re-checked after every burst of controls.
            if (pr == 1) {
                uint8_t tmp[8192];
                const ssize_t n = ::recv(conn->fd, tmp, sizeof tmp, 0);
                if (n <= 0) break;
                parser.feed(tmp, size_t(n));
                Frame f;
                FrameParser::Status st;
                while ((st = parser.next(f)) == FrameParser::Ready) {
                    Reader cr(f.payload);
                    if (f.type == MsgControl) {
                        const int32_t op = cr.i32(), value = cr.i32();
                        if (!cr.ok()) continue;
                        // Control ops: 0 pauses, 1 resumes, 2 seeks a non-live stream to a second
                        // within its range, and 3 sets the speed to 2^value for value -3 to 3,
                        // from 1/8 to 8 times.
                        if (op == 0) paused = true;
                        if (op == 1) paused = false;
                        if (op == 2 && !live && value >= 0 && value < duration) cur.seekSeconds(value);
                        if (op == 3 && value >= -3 && value <= 3) speed = std::ldexp(1.0, value);
                    } else if (f.type == MsgTalkData && talk) {
                        const auto& d = f.payload;
                        // A talk frame is counted as good only when it is 328 bytes long, its
                        // first six bytes match a fixed header, and bytes 6 and 7, low byte first,
                        // read 320.
                        const bool good = d.size() == 328 && d[0] == 0 && d[1] == 0 && d[2] == 1 && d[3] == 0xFA &&
                                          d[4] == 0x0E && d[5] == 0x02 && (d[6] | (d[7] << 8)) == 320;
                        std::lock_guard<std::mutex> lk(dev->mu);
                        ++(good ? dev->stats.talkFramesIn : dev->stats.talkFramesBad);
                    }
                }
                // A malformed frame from the client ends the stream.
                if (st == FrameParser::Failed) break;
                continue;
            }
            const auto t = Clock::now();
            if (live) {
                // A frozen device sends nothing on its live streams, and
                // takes up again from now, without a burst.
                std::lock_guard<std::mutex> lk(dev->mu);
                // While frozen, both deadlines are pushed past now, so no backlog of frames builds
                // up during the freeze.
                if (t < dev->frozenUntil) {
                    next = std::max(next, t + period());
                    nextAudio = std::max(nextAudio, t + std::chrono::milliseconds(40));
                    continue;
                }
            }
            if (live && audio && t >= nextAudio) {
                if (!conn->sendFrame(MsgData, FlagPush, 0, toneFrame(tone))) break;
                nextAudio += std::chrono::milliseconds(40);
            }
            // Below this point, everything happens once per video or talk period.
            if (t < next) continue;
            next += period();
            // If the schedule has fallen more than a second behind, it restarts from now instead
            // of sending a burst of frames.
            if (t - next > std::chrono::seconds(1)) next = t;  // fell behind: do not burst
            // While paused the schedule still advances, but the cursor stays, so resuming
            // continues from the same frame.
            if (paused) continue;
            if (talk) {
                if (!conn->sendFrame(MsgData, FlagPush, 0, toneFrame(tone))) break;
                std::lock_guard<std::mutex> lk(dev->mu);
                ++dev->stats.talkFramesOut;
                continue;
            }
            buf.clear();
            std::time_t when;
            if (live) {
                std::lock_guard<std::mutex> lk(dev->mu);
                when = dev->deviceNowLocked();
            } else {
                // Playback time comes from the frames sent, not the wall clock, so speed and
                // pauses change how fast the stream's time advances.
                const int64_t offset = int64_t(cur.index) / fps;
                if (offset >= duration) {
                    sendPos(kPositionEnd);
                    break;
                }
                when = std::time_t(start + offset);
            }
            cur.appendNext(buf, when);
            if (!conn->sendFrame(MsgData, FlagPush, 0, buf)) break;
            // Position is pushed once per second of video. With a total of 38,400,000, a duration
            // of 600 and offset 60, done is 3,840,000.
            if (!live && cur.index % size_t(fps) == 0) {
                const int64_t offset = int64_t(cur.index) / fps;
                sendPos(uint32_t(uint64_t(total) * uint64_t(offset) / uint64_t(std::max<int64_t>(1, duration))));
            }
        }
    }
    std::lock_guard<std::mutex> lk(dev->mu);
    --dev->stats.openStreams;
    if (kind == MediaLive) --dev->stats.liveOpen[ch];
}

}  // namespace devsim
