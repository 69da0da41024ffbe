#pragma once
// Writing fields into a configuration block that the simulator fills itself.
// Every write outside the block is skipped.

#include "simproto/Protocol.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace devsim {

inline void put32(std::vector<uint8_t>& b, size_t off, int32_t v)
{
    if (off + 4 <= b.size()) std::memcpy(b.data() + off, &v, 4);
}

inline void putString(std::vector<uint8_t>& b, size_t off, size_t field, const std::string& s)
{
    if (off + field <= b.size()) simproto::putText(reinterpret_cast<char*>(b.data() + off), field, s);
}

// An IPv4 text as the four bytes of a block, first part first.
inline void putAddress(std::vector<uint8_t>& b, size_t off, const std::string& text)
{
    unsigned p[4] = {0, 0, 0, 0};
    if (std::sscanf(text.c_str(), "%u.%u.%u.%u", &p[0], &p[1], &p[2], &p[3]) != 4) return;
    for (size_t i = 0; i < 4 && off + i < b.size(); ++i) b[off + i] = uint8_t(p[i]);
}

}  // namespace devsim

namespace devsim {

struct DeviceConf;

// Device commands of the digital-channel blocks a recorder serves.
constexpr uint32_t kCmdDigitalChannels = 59;   // channel settings and remote device lists
constexpr uint32_t kCmdRemoteChannelInfo = 60;  // what the recorder allows for a remote device
constexpr uint32_t kCmdDigitalStatus = 66;     // connection state of every digital channel
constexpr uint32_t kCmdChannelModes = 67;      // the analog/network mixes the recorder offers

// The digital-channel settings as a recorder holds them before any write:
// one enabled, unconfigured record per declared digital channel.
void digitalChannelBlock(const DeviceConf& conf, std::vector<uint8_t>& b);
// What the recorder allows when a remote device is set up, with its own address.
void remoteChannelInfoBlock(const DeviceConf& conf, std::vector<uint8_t>& b);
// The channel modes: the declared mix of analog and network channels (the
// current mode) and, for a recorder with analog channels, all of them as
// network channels.
void channelModesBlock(const DeviceConf& conf, std::vector<uint8_t>& b);

}  // namespace devsim
