// The control port: one command line per connection, answered in text.
#include "Simulator.h"

#include "simproto/Net.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace devsim {

using Clock = std::chrono::steady_clock;

namespace {
// Arguments are separated by tabs when the line holds one (so that empty
// texts and spaces survive), else by spaces.
std::vector<std::string> splitArgs(const std::string& line)
{
    std::vector<std::string> out;
    const char sep = line.find('\t') != std::string::npos ? '\t' : ' ';
    std::string cur;
    std::istringstream in(line);
    while (std::getline(in, cur, sep)) {
        // With spaces, a run of several spaces yields empty pieces that are skipped, so "drop
        // cam1" gives two arguments; with tabs, every piece is kept, so "a\t\tb" gives "a", "",
        // "b".
        if (sep == ' ' && cur.empty()) continue;
        out.push_back(cur);
    }
    // getline drops an empty last text (an empty password at the end).
    if (sep == '\t' && !line.empty() && line.back() == '\t')
        out.emplace_back();
    return out;
}

// Bytes as one line of hex digits.
std::string hexLine(const std::vector<uint8_t>& bytes)
{
    // Each byte becomes two lowercase digits, high nibble first, so 0xA5 becomes "a5"; an empty
    // vector gives only the newline, which the extra reserved character is for.
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2 + 1);
    for (uint8_t b : bytes) {
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex + "\n";
}

std::string lower(std::string s)
{
    // The cast to unsigned char keeps bytes above 0x7f out of the negative range that std::tolower
    // does not accept; setnet relies on this to compare MAC texts without regard to case.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string jsonText(const std::string& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", c);
            out += b;
            continue;
        }
        out += char(c);
    }
    return out + "\"";
}

// Succeeds only when the whole text is one base-10 number in long long range: "12x" fails because
// not every character was used, and empty text or an overflow throws and gives false.
bool toInt(const std::string& s, long long& v)
{
    try {
        size_t used = 0;
        v = std::stoll(s, &used, 10);
        return used == s.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

// The first device in list order whose name, serial or address equals the key wins. Each device's
// lock is held only while that device is checked. Returns null when nothing matches.
std::shared_ptr<Device> Simulator::findDevice(const std::string& key)
{
    for (const auto& d : devices) {
        std::lock_guard<std::mutex> lk(d->mu);
        if (d->conf.name == key || d->conf.serial == key || d->conf.address == key) return d;
    }
    return nullptr;
}

void Simulator::controlLoop(int listenFd)
{
    for (;;) {
        // A failed accept is simply retried. Each connection gets its own detached thread, so a
        // slow client never holds up the others.
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::thread([this, fd] {
            std::string line;
            char c;
            // Reads one byte at a time, up to 4096 bytes, and waits at most 2000 ms for each byte.
            // A timeout, a closed peer or a newline ends the line, and whatever was read by then
            // is still run as a command.
            while (line.size() < 4096) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 2000) != 1 || ::recv(fd, &c, 1, 0) != 1 || c == '\n') break;
                line += c;
            }
            // Clients that end lines with CRLF leave a trailing '\r', which would otherwise stick
            // to the last argument.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string answer = command(line);
            // The write side is shut down before closing, so the client reads the whole answer and
            // then sees end of stream.
            simproto::sendAll(fd, answer.data(), answer.size());
            ::shutdown(fd, SHUT_WR);
            ::close(fd);
        }).detach();
    }
}

std::string Simulator::command(const std::string& line)
{
    const auto args = splitArgs(line);
    if (args.empty()) return "ERR empty command\n";
    const std::string& cmd = args[0];
    // Fills dev and returns false when the second argument is missing or names no device; callers
    // answer ERR 8 in that case.
    auto needDevice = [&](std::shared_ptr<Device>& dev) {
        if (args.size() < 2 || !(dev = findDevice(args[1]))) return false;
        return true;
    };
    std::shared_ptr<Device> dev;
    std::ostringstream out;

    if (cmd == "devices") {
        // vendor, name, ip, mask, gateway, port, mac, serial, uuid, device type, channels, state
        for (const auto& d : devices) {
            std::lock_guard<std::mutex> lk(d->mu);
            const auto& s = d->conf;
            // The vendor filter compares the argument with the vendor number written in decimal,
            // so "devices 0" lists only vendor 0.
            if (args.size() > 1 && args[1] != std::to_string(s.vendor)) continue;
            // Unreachable devices are left out altogether. Offline ones are still listed, with the
            // state "offline".
            if (d->unreachable) continue;
            out << s.vendor << '\t' << s.name << '\t' << s.address << '\t' << s.mask << '\t' << s.gateway << '\t'
                << s.port << '\t' << s.mac << '\t' << s.serial << '\t' << s.uuid << '\t' << deviceTypeOf(s) << '\t'
                << d->channelsLocked() << '\t' << (d->availableLocked() ? "online" : "offline") << "\n";
        }
        return out.str();
    }
    if (cmd == "ports") return portsText();
    if (cmd == "resolve") {
        for (const auto& d : devices) {
            std::lock_guard<std::mutex> lk(d->mu);
            // The first reachable device whose serial or uuid matches wins. A missing argument
            // also ends in ERR 8.
            if (args.size() > 1 && (d->conf.serial == args[1] || d->conf.uuid == args[1]) && !d->unreachable)
                return d->conf.address + " " + std::to_string(d->conf.port) + "\n";
        }
        return "ERR 8\n";
    }
    if (cmd == "assigned") {
        if (args.size() < 2) return "ERR usage: assigned <ip>\n";
        // An address counts as taken when it is the control address or when a device holds it and
        // is either available or silent.
        if (args[1] == control.ip) return "1\n";
        for (const auto& d : devices) {
            std::lock_guard<std::mutex> lk(d->mu);
            if (d->conf.address == args[1] && (d->availableLocked() || d->silentLocked())) return "1\n";
        }
        return "0\n";
    }
    if (cmd == "setnet") {
        // Expects mac, ip, mask, gateway, port, user and password. A port of 0 keeps the device's
        // current port.
        if (args.size() < 8) return "ERR 10\n";
        long long port;
        if (!toInt(args[5], port) || port < 0 || port > 65535) return "ERR 10\n";
        for (const auto& d : devices) {
            std::unique_lock<std::mutex> lk(d->mu);
            auto& s = d->conf;
            // The maker's own address change: devices of other makers do
            // not take it, whatever their MAC.
            if (s.vendor != 0 || lower(s.mac) != lower(args[1]) || d->unreachable) continue;
            // The user is checked before the password, so a wrong user answers ERR 2 even when the
            // password is also wrong.
            if (args[6] != s.user) return "ERR 2\n";
            if (args[7] != s.password) return "ERR 1\n";
            s.mask = args[3];
            s.gateway = args[4];
            if (port > 0) s.port = int(port);
            s.address = args[2];
            d->silentUntil = {};  // its new address is one this computer reaches
            if (simproto::isLoopbackAddress(args[2]))
                d->rebindWanted = true;
            else
                d->unreachable = true;  // gone from this network: it drops and refuses
            // Connections on the old address are dropped, and the answer is sent only after
            // awaitListenerLocked returns with the lock.
            d->dropAllLocked();
            d->awaitListenerLocked(lk);
            return "OK\n";
        }
        return "ERR 8\n";
    }
    if (cmd == "block") {
        // The last block the device received for a command and channel, in hex.
        long long command, ch;
        if (!needDevice(dev)) return "ERR 8\n";
        // The command must fit in 32 unsigned bits and the channel in 32 signed bits, because they
        // form the key of the received map.
        if (args.size() < 4 || !toInt(args[2], command) || !toInt(args[3], ch) || command < 0 ||
            command > UINT32_MAX || ch < INT32_MIN || ch > INT32_MAX)
            return "ERR 10\n";
        std::lock_guard<std::mutex> lk(dev->mu);
        const auto it = dev->received.find({uint32_t(command), int32_t(ch)});
        // ERR 8 here means the device exists but has received no block for that command and
        // channel.
        if (it == dev->received.end()) return "ERR 8\n";
        return hexLine(it->second);
    }
    if (cmd == "answer") {
        // The block the device answers to a read of a command, channel and
        // size, in hex (what a client wrote, else its default).
        long long command, ch, size;
        if (!needDevice(dev)) return "ERR 8\n";
        // The size is capped at 64 bytes below simproto::kMaxPayload.
        if (args.size() < 5 || !toInt(args[2], command) || !toInt(args[3], ch) || !toInt(args[4], size) ||
            command < 0 || command > UINT32_MAX || ch < INT32_MIN || ch > INT32_MAX || size < 0 ||
            size > simproto::kMaxPayload - 64)
            return "ERR 10\n";
        bool refused = false;
        const auto block = answerBlock(dev, uint32_t(command), int32_t(ch), uint32_t(size), &refused);
        return refused ? "ERR 11\n" : hexLine(block);
    }
    if (cmd == "drop") {
        if (!needDevice(dev)) return "ERR 8\n";
        std::lock_guard<std::mutex> lk(dev->mu);
        dev->dropAllLocked();
        return "OK\n";
    }
    if (cmd == "offline" || cmd == "silent" || cmd == "freeze") {
        // offline: the device refuses connections; silent: its address
        // neither takes nor refuses one, as an address on a network this
        // computer has no route to (the search lists it either way); freeze:
        // its live streams send nothing while its connections stay open.
        long long sec;
        if (!needDevice(dev)) return "ERR 8\n";
        // The duration is 0 to 86400 seconds. With 0 the deadline is the current moment.
        if (args.size() < 3 || !toInt(args[2], sec) || sec < 0 || sec > 86400) return "ERR 10\n";
        std::unique_lock<std::mutex> lk(dev->mu);
        const auto until = Clock::now() + std::chrono::seconds(sec);
        // Freezing leaves connections open. The other two modes drop them and wait on the
        // listener.
        if (cmd == "freeze") {
            dev->frozenUntil = until;
        } else {
            (cmd == "offline" ? dev->offlineUntil : dev->silentUntil) = until;
            dev->dropAllLocked();
            // Answered once the address refuses (or drops) connections.
            dev->awaitListenerLocked(lk);
        }
        return "OK\n";
    }
    if (cmd == "reject") {
        long long code;
        if (!needDevice(dev)) return "ERR 8\n";
        // Codes 0 to 14 are accepted and stored as they are; reset sets the code back to 0.
        if (args.size() < 3 || !toInt(args[2], code) || code < 0 || code > 14) return "ERR 10\n";
        std::lock_guard<std::mutex> lk(dev->mu);
        dev->rejectCode = int(code);
        return "OK\n";
    }
    if (cmd == "alarm") {
        long long ch, event, status;
        if (!needDevice(dev)) return "ERR 8\n";
        if (args.size() < 5 || !toInt(args[2], ch) || !toInt(args[3], event) || !toInt(args[4], status))
            return "ERR 10\n";
        std::time_t now;
        {
            std::lock_guard<std::mutex> lk(dev->mu);
            // The default timestamp comes from the device's own clock, read under its lock and
            // then split into six fields.
            now = dev->deviceNowLocked();
        }
        int32_t fields[6];
        localTimeFields(now, fields);
        if (args.size() >= 7) {
            // yyyy-MM-dd hh:mm:ss (two arguments), sent as given: each field
            // any 32-bit value, so that tests can play a device whose clock
            // is broken (a year of 0x80000000 is written 2147483648).
            std::vector<std::string> parts;
            const std::string& d = args[5];
            // A leading '-' is skipped so that a negative year's sign is not taken as the first
            // separator: "-5-01-02" gives "-5", "01" and "02".
            size_t from = d.size() > 0 && d[0] == '-' ? 1 : 0;  // a negative year
            size_t dash1 = d.find('-', from), dash2 = dash1 == std::string::npos ? dash1 : d.find('-', dash1 + 1);
            if (dash2 == std::string::npos) return "ERR 10\n";
            parts = {d.substr(0, dash1), d.substr(dash1 + 1, dash2 - dash1 - 1), d.substr(dash2 + 1)};
            std::string t = args[6];
            // "12:30:45" gives "12", "30" and "45". Any further colon stays in the last piece, and
            // toInt then rejects it.
            for (int k = 0; k < 2; ++k) {
                const size_t c = t.find(':');
                if (c == std::string::npos) return "ERR 10\n";
                parts.push_back(t.substr(0, c));
                t = t.substr(c + 1);
            }
            parts.push_back(t);
            for (int k = 0; k < 6; ++k) {
                long long v;
                // Values from INT32_MIN to UINT32_MAX are accepted and stored through uint32_t, so
                // 2147483648 keeps the bit pattern 0x80000000 in the int32 field.
                if (!toInt(parts[size_t(k)], v) || v < INT32_MIN || v > UINT32_MAX) return "ERR 10\n";
                fields[k] = int32_t(uint32_t(v));
            }
        }
        pushAlarm(dev, int(ch), int(event), int(status), fields);
        return "OK\n";
    }
    if (cmd == "set") {
        if (!needDevice(dev)) return "ERR 8\n";
        if (args.size() < 4) return "ERR 10\n";
        std::string err;
        std::lock_guard<std::mutex> lk(dev->mu);
        // The setting is applied to a copy, so a failing setting leaves the device's configuration
        // untouched.
        DeviceConf copy = dev->conf;
        if (args[2] == "address" || args[2] == "port" || args[2] == "name" ||
            !applySetting(copy, args[2], args[3], &err))
            return "ERR 10 " + (err.empty() ? "use setnet to move a device" : err) + "\n";
        dev->conf = copy;
        return "OK\n";
    }
    if (cmd == "stats") {
        if (!needDevice(dev)) return "ERR 8\n";
        std::lock_guard<std::mutex> lk(dev->mu);
        const auto& st = dev->stats;
        // Writes a single JSON object on one line. Names and addresses go through jsonText, and
        // counters are written as bare numbers.
        out << "{\"name\":" << jsonText(dev->conf.name) << ",\"ip\":" << jsonText(dev->conf.address)
            << ",\"port\":" << dev->conf.port << ",\"online\":" << (dev->availableLocked() ? "true" : "false")
            << ",\"logins\":" << st.logins << ",\"login_failures\":" << st.loginFailures
            << ",\"time_sets\":" << st.timeSets << ",\"time_zone\":" << st.lastTimeZone << ",\"clock_offset\":" << dev->conf.clockOffset
            << ",\"config_writes\":" << st.configWrites << ",\"reboots\":" << st.reboots
            << ",\"alarms\":" << st.alarmsPushed << ",\"talk_in\":" << st.talkFramesIn
            << ",\"talk_bad\":" << st.talkFramesBad << ",\"talk_out\":" << st.talkFramesOut
            << ",\"upgrade_bytes\":" << st.upgradeBytes << ",\"upgrades_done\":" << st.upgradesDone
            << ",\"open_streams\":" << st.openStreams << ",\"streams_started\":" << st.streamsStarted
            << ",\"sessions\":" << dev->tokens.size();
        // Live streams per channel, channel 0 first.
        for (const auto* perChannel : {&st.liveOpen, &st.liveStarted}) {
            out << (perChannel == &st.liveOpen ? ",\"live_open\":[" : ",\"live_started\":[");
            // Each array has one entry per channel, with 0 for channels missing from the map: with
            // four channels and only channel 2 counted, the result is [0,0,n,0].
            for (int ch = 0; ch < dev->channelsLocked(); ++ch) {
                const auto it = perChannel->find(ch);
                out << (ch ? "," : "") << (it == perChannel->end() ? 0 : it->second);
            }
            out << "]";
        }
        out << ",\"ptz\":[";
        for (size_t i = 0; i < st.ptzLog.size(); ++i) out << (i ? "," : "") << jsonText(st.ptzLog[i]);
        out << "],\"presets\":{";
        bool first = true;
        for (const auto& kv : st.presets) {
            // Each presets entry becomes a key whose value is the list of its numbers.
            out << (first ? "" : ",") << "\"" << kv.first << "\":[";
            first = false;
            bool f2 = true;
            for (int p : kv.second) {
                out << (f2 ? "" : ",") << p;
                f2 = false;
            }
            out << "]";
        }
        out << "}}\n";
        return out.str();
    }
    if (cmd == "reset") {
        // Every device is reset first, then each reset is awaited: the
        // listening threads apply theirs at the same time.
        std::vector<uint64_t> tickets;
        // All devices are reset and given a new listen ticket before any wait starts, so their
        // listeners can rebind in parallel rather than one after another.
        for (const auto& d : devices) {
            std::lock_guard<std::mutex> lk(d->mu);
            const int port = d->conf.port;
            d->conf = d->initial;
            // When the initial configuration has port 0, the port in use is kept rather than being
            // reset to 0.
            if (d->initial.port == 0) d->conf.port = port;
            d->stats = DeviceStats{};
            d->blobs.clear();
            d->received.clear();
            d->rejectCode = 0;
            d->unreachable = false;
            d->offlineUntil = {};
            d->frozenUntil = {};
            d->silentUntil = {};
            d->rebindWanted = true;
            d->dropAllLocked();
            tickets.push_back(d->newListenStateLocked());
        }
        for (size_t i = 0; i < devices.size(); ++i) {
            std::unique_lock<std::mutex> lk(devices[i]->mu);
            // Each wait uses the ticket from that device's own reset, in the same order as
            // devices.
            devices[i]->awaitListenerLocked(lk, tickets[i]);
        }
        // The cloud accounts are restored only after every device's listener has answered.
        std::lock_guard<std::mutex> lk(m_cloudMu);
        m_accounts = m_initialAccounts;
        m_cloudExtra.clear();
        return "OK\n";
    }
    if (cmd == "help")
        return "devices [vendor] | ports | resolve <serial|uuid> | assigned <ip> | "
               "setnet <mac> <ip> <mask> <gw> <port> <user> <pass> | block <dev> <command> <channel> | drop <dev> | "
               "offline <dev> <sec> | silent <dev> <sec> | freeze <dev> <sec> | "
               "reject <dev> <code> | alarm <dev> <ch> <event> <status> [yyyy-MM-dd hh:mm:ss] | "
               "set <dev> <key> <value> | stats <dev> | reset\n";
    // Commands are matched exactly and are case-sensitive, so "Devices" lands here.
    return "ERR unknown command\n";
}

}  // namespace devsim
