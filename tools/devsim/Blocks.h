#pragma once
// Writing fields into a configuration block that the simulator fills itself.
// Every write outside the block is skipped.

#include "simproto/Protocol.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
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

// Device command of a network service's block: this base plus its code.
constexpr uint32_t kCmdNetService = 0x2000;
constexpr uint32_t kCmdNetwork = 2;
constexpr uint32_t kCmdGeneral = 35;
// The network block carries the RTSP service's block from this offset on.
constexpr size_t kNetworkRtspAt = 2568;
constexpr int kServiceRtsp = 19;
// Where the general block holds the device clock (year, month, day, -,
// hour, minute, second: 4 bytes each).
constexpr size_t kGeneralClockAt = 8620;
constexpr size_t kGeneralClockSize = 28;

// Fills the block a freshly reset device answers for a configuration
// command of a channel (-1: the device), its clock reading `now`; false when
// the command has no default of its own (the block stays zero-filled).
bool configDefaultBlock(const DeviceConf& conf, int channels, uint32_t command, int32_t channel, std::time_t now,
                        std::vector<uint8_t>& b);
// The overlay block (command 38): per channel c a 360-byte record from
// byte 16 whose title text (from +280) the device draws over the picture,
// and the channel names, 64 bytes each from byte 23056. A device shows one
// name per channel in both places and in its channel-name list.
constexpr uint32_t kCmdDisplay = 38;
constexpr size_t kDisplayChannels = 64;
constexpr size_t kDisplayOverlays = 16, kDisplayOverlaySize = 360, kDisplayTitleText = 280;
constexpr size_t kDisplayNames = 23056, kDisplayNameSize = 64;
// Writes the device's channel names into an overlay block.
void putDisplayNames(const DeviceConf& conf, int channels, std::vector<uint8_t>& b);
// Takes the non-empty names of a written overlay block as the device's
// channel names; the channels renamed, with their new names.
std::vector<std::pair<int, std::string>> takeDisplayNames(const std::vector<uint8_t>& b, int channels,
                                                          DeviceConf* conf);

// Command of the account block, and the account commands that change it
// (add user 51, add group 52, modify user 53, modify group 54, password 55,
// delete user 56, delete group 57).
constexpr uint32_t kCmdAccounts = 50;
// Applies an account command's record to the account block as the device
// does and answers as the device does: ResOk when it changed, else the
// refusal, with the block unchanged (ResUserExists / ResGroupExists for a
// name taken, ResNoUser / ResNoGroup for an unknown name, ResBadPassword for
// a wrong old password, ResGroupInUse for a group that still has users,
// ResUserReserved for the login's own account, ResBadParameter for a short
// record or a full list). *login and *password follow a change of the
// device's login account.
int32_t applyAccountWrite(uint32_t command, const std::vector<uint8_t>& record, std::vector<uint8_t>& accounts,
                          std::string* login, std::string* password);
// Command of the disk block: a write carries an operation record at its end
// (set a partition's kind, recover, partition a disk, format) that the device
// carries out on its disks; the disks themselves are the device's, whatever
// the rest of the written block says.
constexpr uint32_t kCmdDisks = 32;
// Applies the operation of a written disk block to the device's disk block
// and clears its operation record; false when the operation is refused
// (a disk or partition that is not there, an unknown kind or action, the
// device's operation flag off, a snapshot kind the device does not offer,
// sizes that are not the disk's, a disk with a read-only partition split).
bool applyDiskOperation(const std::vector<uint8_t>& sent, std::vector<uint8_t>& disks);
// The encode block's choices: the resolutions each stream offers, video and
// audio of every channel, the extra stream's sizes and the capacity that
// lets every channel run both streams as set.
void encodeChoices(const DeviceConf& conf, int channels, std::vector<uint8_t>& b);
// Resolution index (of the encode block's table) nearest to a picture size.
int resolutionIndexOf(int width, int height);

}  // namespace devsim
