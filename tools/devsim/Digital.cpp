// A recorder's digital channels: the search for the devices it can take as
// digital channels, its digital-channel settings and what they connect to.
// A remote device is always another simulated device, found in the
// simulator's own table: nothing is ever contacted over the network.
#include "Blocks.h"
#include "Simulator.h"

#include "simproto/Net.h"

#include <algorithm>
#include <cctype>

namespace devsim {

using namespace simproto;

namespace {
// Digital-channel settings block: a header, then one record per channel.
constexpr size_t kMaxDigital = 64;
// Offsets in the settings block: the 7 decode levels at 12 end at 40; 64 per-channel decode values
// at 40 end at 40 + 256 = 296, where the records start.
constexpr size_t kChannelCountAt = 4;
constexpr size_t kChannelBaseAt = 8;
constexpr size_t kDecodeLevelsAt = 12;
constexpr size_t kDecodeValuesAt = 40;
constexpr size_t kRecordsAt = 296;
constexpr size_t kRecordSize = 19356;
// Each record holds 32 remote slots of 604 bytes from offset 20; in a slot, user is at 1, password
// at 65, address at 129 (131 bytes), then protocol 260, port 264, remote channel 268, stream 344.
constexpr size_t kRemotesAt = 20;  // within a record
constexpr size_t kRemoteSize = 604;
constexpr int kRemoteSlots = 32;
constexpr uint32_t kDecodeLevels[7] = {1, 2, 3, 4, 5, 6, 7};
constexpr uint32_t kDecodeMiddle = 3;
// Protocol 3 finds the remote device by serial, 2 by MAC, anything else by loopback address and
// port.
constexpr int kNatProtocol = 3;
constexpr int kMacProtocol = 2;

// Digital-channel status block: one record per channel, four texts.
constexpr size_t kStatusSize = 214;

// Host byte order; a read past the end gives 0, which the callers treat as "none" or single link.
int32_t get32(const std::vector<uint8_t>& b, size_t off)
{
    int32_t v = 0;
    if (off + 4 <= b.size()) std::memcpy(&v, b.data() + off, 4);
    return v;
}

std::string getText(const std::vector<uint8_t>& b, size_t off, size_t field)
{
    if (off >= b.size()) return {};
    // The field is clipped to what remains of the block, so a short block gives a shorter text,
    // not an overrun.
    return Reader(b.data() + off, std::min(field, b.size() - off)).text(std::min(field, b.size() - off));
}

std::string lower(std::string s)
{
    // The unsigned char cast keeps bytes above 127 valid for std::tolower.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string sizeText(const StreamConf& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }
}  // namespace

void digitalChannelBlock(const DeviceConf& conf, std::vector<uint8_t>& b)
{
    // At most 64 records are filled, as the block has room for no more.
    const int n = std::min<int>(conf.digital, int(kMaxDigital));
    if (b.size() > 3) b[3] = 1;  // decode levels offered
    put32(b, kChannelCountAt, n);
    // Digital channels are numbered after the analog ones, so the base is the analog count.
    put32(b, kChannelBaseAt, conf.analog);
    for (size_t k = 0; k < 7; ++k) put32(b, kDecodeLevelsAt + 4 * k, int32_t(kDecodeLevels[k]));
    for (int i = 0; i < n; ++i) {
        put32(b, kDecodeValuesAt + 4 * size_t(i), int32_t(kDecodeMiddle));
        const size_t rec = kRecordsAt + kRecordSize * size_t(i);
        if (rec < b.size()) b[rec] = 1;  // enabled
        put32(b, rec + 4, 0);            // single link
        put32(b, rec + 8, 10);           // tour time
        // Slot 0 in the chosen-slot field means none; digitalSource reads 1 to 32 as slots 0 to
        // 31.
        put32(b, rec + 12, 0);           // no remote device chosen
    }
}

void remoteChannelInfoBlock(const DeviceConf& conf, std::vector<uint8_t>& b)
{
    putString(b, 0, 64, "SIMNVR");
    // The option bytes at 64 to 69 are set only when the block reaches that far.
    if (b.size() > 69) {
        b[64] = 1;  // protocol choice allowed
        b[65] = 1;  // by MAC address too
        b[66] = 0;  // no NAT
        b[67] = 0;  // the local search
        b[68] = 1;  // a found device's address can be changed
        b[69] = 0;
    }
    putAddress(b, 136, conf.address);
    putAddress(b, 140, conf.mask);
    putAddress(b, 144, conf.gateway);
}

void channelModesBlock(const DeviceConf& conf, std::vector<uint8_t>& b)
{
    constexpr size_t kModeCountAt = 132, kModesAt = 136, kModeSize = 64, kCurrentAt = 2184;
    constexpr size_t kNetwork1080p = 3, kAnalogD1 = 32 + 0, kPlaybackMax = 6, kPlaybackDefault = 38;
    // Channels count analog plus digital, capped at 255 for the byte fields.
    const int channels = std::min(conf.analog + conf.digital, 255);
    auto mode = [&](size_t i, int analog, int network) {
        const size_t m = kModesAt + kModeSize * i;
        if (m + kModeSize > b.size()) return;
        b[m + kNetwork1080p] = uint8_t(network);
        b[m + kAnalogD1] = uint8_t(analog);
        b[m + kPlaybackMax] = uint8_t(std::min(channels, 16));
        b[m + kPlaybackDefault] = uint8_t(std::min(channels, 4));
    };
    if (!b.empty()) b[0] = 1;  // playback counts shown
    // Mode 0 keeps the analog and digital counts as they are; a second mode, offered only when
    // there are analog channels, turns all of them into network channels. For 4 analog and 2
    // digital: (4, 2) and (0, 6), playback max 6, default 4.
    mode(0, std::min(conf.analog, 255), std::min(conf.digital, 255));
    int modes = 1;
    if (conf.analog > 0) mode(size_t(modes++), 0, channels);
    put32(b, kModeCountAt, modes);
    put32(b, kCurrentAt, 0);
}

std::vector<uint8_t> Simulator::channelSearch(const std::shared_ptr<Device>& dev, int kind)
{
    std::vector<std::string> names;
    bool none;
    {
        // Copied under dev's lock and released, so the loop below holds at most one device lock at
        // a time.
        std::lock_guard<std::mutex> lk(dev->mu);
        names = dev->conf.cameras;
        none = dev->conf.camerasNone;
    }
    // The local search and the protocol search cap the list at different counts; only listed
    // devices count toward n.
    const int max = kind == SearchLocal ? kMaxLocalSearchHosts : kMaxProtocolSearchHosts;
    Writer entries;
    int n = 0;
    for (const auto& d : devices) {
        if (none || n >= max) break;
        if (d == dev) continue;
        std::lock_guard<std::mutex> lk(d->mu);
        const DeviceConf& c = d->conf;
        if (!names.empty() && std::find(names.begin(), names.end(), c.name) == names.end()) continue;
        // Only devices that are up on the recorder's (loopback) network answer.
        if (!d->availableLocked() || !isLoopbackAddress(c.address)) continue;
        // The own-protocol search finds only vendor 0 devices.
        if (kind == SearchOwnProtocol && c.vendor != 0) continue;
        entries.text(c.name, 64).text(c.address, 16).text(c.mask, 16).text(c.gateway, 16).i32(c.port);
        entries.text(c.mac, 32).text(c.serial, 64).i32(c.vendor).i32(deviceTypeOf(c)).i32(d->channelsLocked());
        ++n;
    }
    Writer w;
    // The reply is the count followed by that many entries.
    w.i32(n).bytes(entries.data().data(), entries.data().size());
    return w.take();
}

DigitalSource Simulator::digitalSource(const std::shared_ptr<Device>& dev, int channel)
{
    DigitalSource src;
    std::vector<uint8_t> block;
    int analog, digital;
    {
        std::lock_guard<std::mutex> lk(dev->mu);
        analog = dev->conf.analog;
        digital = dev->conf.digital;
        // Only the block written for all channels (-1) is read; without one the channel stays
        // NoConfig.
        const auto it = dev->blobs.find({kCmdDigitalChannels, -1});
        if (it != dev->blobs.end()) block = it->second;
    }
    // Channel numbers include the analog ones: with 4 analog, channel 5 is record 1.
    const int i = channel - analog;
    if (i < 0 || i >= digital || size_t(i) >= kMaxDigital) return src;
    const size_t rec = kRecordsAt + kRecordSize * size_t(i);
    // A disabled record returns before a state is set, so src keeps its default state.
    if (!block.empty() && rec < block.size() && block[rec] == 0) return src;  // disabled
    src.state = "NoConfig";
    if (block.size() < rec + kRecordSize) return src;
    // Single link: the chosen record; multi link: the first record of the tour.
    int slot = -1;
    // Link mode 0 uses the slot chosen at rec + 12; otherwise the first enabled slot that has an
    // address.
    if (get32(block, rec + 4) == 0) {
        const int32_t current = get32(block, rec + 12);
        if (current >= 1 && current <= kRemoteSlots) slot = current - 1;
    } else {
        for (int j = 0; j < kRemoteSlots && slot < 0; ++j) {
            const size_t r = rec + kRemotesAt + kRemoteSize * size_t(j);
            if (block[r] && !getText(block, r + 129, 131).empty()) slot = j;
        }
    }
    if (slot < 0) return src;
    const size_t r = rec + kRemotesAt + kRemoteSize * size_t(slot);
    const std::string address = getText(block, r + 129, 131);
    const std::string user = getText(block, r + 1, 64);
    const std::string password = getText(block, r + 65, 64);
    const int32_t protocol = get32(block, r + 260);
    const int32_t port = get32(block, r + 264);
    const int32_t remote = get32(block, r + 268);
    const int32_t stream = get32(block, r + 344);
    if (address.empty()) return src;

    // The remote device: a simulated device at that address, MAC or serial.
    std::shared_ptr<Device> cam;
    for (const auto& d : devices) {
        std::lock_guard<std::mutex> lk(d->mu);
        const DeviceConf& c = d->conf;
        // An unreachable device never matches, so a moved device shows NoConnect rather than
        // Offline.
        const bool match = protocol == kNatProtocol   ? c.serial == address
                           : protocol == kMacProtocol ? lower(c.mac) == lower(address)
                                                      : isLoopbackAddress(address) && c.address == address;
        if (match && !d->unreachable) {
            cam = d;
            break;
        }
    }
    if (!cam) {
        src.state = "NoConnect";
        return src;
    }
    // A recorder pointing at itself is refused with this state.
    if (cam == dev) {
        src.state = "ForbitLocalIP";
        return src;
    }
    std::lock_guard<std::mutex> lk(cam->mu);
    const DeviceConf& c = cam->conf;
    // Checks go in order: offline, port (address protocol only), credentials, then remote channel
    // range; the first failing one names the state.
    if (!cam->availableLocked())
        src.state = "Offline";
    else if (protocol != kNatProtocol && protocol != kMacProtocol && port != c.port)
        src.state = "NoConnect";
    else if (user != c.user || password != c.password)
        src.state = "LoginFailed";
    else if (remote < 0 || remote >= cam->channelsLocked())
        src.state = "NoConnect";
    else {
        src.state = "Connected";
        src.camera = cam;
        src.remoteChannel = remote;
        // Stream 1 picks the remote's sub stream, any other value its main stream.
        src.stream = stream == 1 ? c.sub : c.main;
        src.mainStream = c.main;
    }
    return src;
}

void Simulator::digitalStatusBlock(const std::shared_ptr<Device>& dev, const DeviceConf& conf, std::vector<uint8_t>& b)
{
    // Each status record is 214 bytes: name 64, then main size, current size and state at 50 bytes
    // each.
    const int n = std::min<int>(conf.digital, int(kMaxDigital));
    for (int i = 0; i < n; ++i) {
        // digitalSource locks dev->mu, so the caller must not hold it; conf is passed separately
        // for that reason.
        const DigitalSource src = digitalSource(dev, conf.analog + i);
        const bool on = src.state == "Connected";
        const size_t rec = kStatusSize * size_t(i);
        putString(b, rec, 64, channelNameOf(conf, conf.analog + i));
        // An unconnected channel shows "Unknown" and "0x0" in place of sizes.
        putString(b, rec + 64, 50, on ? sizeText(src.mainStream) : "Unknown");
        putString(b, rec + 114, 50, on ? sizeText(src.stream) : "0x0");
        putString(b, rec + 164, 50, src.state);
    }
}

}  // namespace devsim
