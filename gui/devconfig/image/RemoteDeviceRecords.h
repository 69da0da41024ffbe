#pragma once
// The records a recorder exchanges about the remote devices behind its
// digital channels, as the device's configuration library lays them out:
// the remote device record (one per entry of a digital channel), what the
// recorder allows (type 60), the answers of the device search (type 61:
// SDK_NetDevList by protocol, an array of SDK_CONFIG_NET_COMMON for the
// local search) and the address change request (type 62). Integers are
// 32-bit little-endian, texts NUL-terminated local 8-bit, IPv4 addresses
// four bytes in network order. Bytes the program does not use are kept.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

namespace RemoteDevice {

struct REMOTE_DEVICE_CONFIG {
    uint8_t inTour;
    char userName[64];
    char password[64];
    char address[131]; // empty: a free slot
    int32_t protocol;  // 0 NETIP, 1 ONVIF, 2 MAC, 3 NAT
    int32_t port;
    int32_t remoteChannel; // 0-based
    int32_t reserved1;
    char configName[64];
    int32_t deviceType;
    int32_t stream;
    uint8_t reserved2[256];
};
static_assert(sizeof(REMOTE_DEVICE_CONFIG) == 604, "remote device record");
static_assert(offsetof(REMOTE_DEVICE_CONFIG, protocol) == 260, "protocol");
static_assert(offsetof(REMOTE_DEVICE_CONFIG, configName) == 276, "configuration name");
static_assert(offsetof(REMOTE_DEVICE_CONFIG, stream) == 344, "stream");

struct DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO {
    char identification[64];
    uint8_t protocolChoice;
    uint8_t macSupported;
    uint8_t natSupported;
    uint8_t searchByProtocol;
    uint8_t addressChange;
    uint8_t streamHidden;
    uint8_t reserved1[66];
    uint8_t address[4];
    uint8_t mask[4];
    uint8_t gateway[4];
    uint8_t reserved2[68];
};
static_assert(sizeof(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO) == 216, "remote channel info");
static_assert(offsetof(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO, address) == 136, "recorder address");

struct SDK_CONFIG_NET_COMMON {
    char hostName[64];
    uint8_t address[4];
    uint8_t mask[4];
    uint8_t gateway[4];
    int32_t httpPort;
    int32_t tcpPort; // the connection port
    int32_t sslPort;
    int32_t udpPort;
    int32_t maxConnections;
    int32_t kind;
    int32_t number1;
    int32_t number2;
    uint8_t reserved;
    char mac[35];
};
static_assert(sizeof(SDK_CONFIG_NET_COMMON) == 144, "network record");
static_assert(offsetof(SDK_CONFIG_NET_COMMON, tcpPort) == 80, "connection port");
static_assert(offsetof(SDK_CONFIG_NET_COMMON, mac) == 109, "mac");

struct SDK_NetDevEntry {
    char name[64];
    uint8_t address[4];
    uint8_t mask[4];
    uint8_t gateway[4];
    uint8_t reserved1[164];
    int32_t port;
    uint8_t reserved2[12];
    int32_t protocolKind;
    uint8_t reserved3[9];
    char mac[131];
};
static_assert(sizeof(SDK_NetDevEntry) == 400, "search entry");
static_assert(offsetof(SDK_NetDevEntry, port) == 240, "port");
static_assert(offsetof(SDK_NetDevEntry, protocolKind) == 256, "protocol kind");
static_assert(offsetof(SDK_NetDevEntry, mac) == 269, "mac");

constexpr int kMaxNetDevEntries = 256;
struct SDK_NetDevList {
    int32_t count;
    SDK_NetDevEntry entries[kMaxNetDevEntries];
};
static_assert(sizeof(SDK_NetDevList) == 102404, "search answer by protocol");

struct SDK_IPSetCfg {
    int32_t channel;
    int32_t deviceType;
    SDK_CONFIG_NET_COMMON net;
    char userName[32];
    char password[32];
    int32_t one;
};
static_assert(sizeof(SDK_IPSetCfg) == 220, "address change request");
static_assert(offsetof(SDK_IPSetCfg, userName) == 152, "user name");

constexpr int kLocalSearchRecords = 500;
constexpr int kLocalSearchSize = kLocalSearchRecords * int(sizeof(SDK_CONFIG_NET_COMMON));
static_assert(kLocalSearchSize == 72000, "local search buffer");

// Offsets of the fields the dialogs read and write (through CBlockView).
constexpr int kRecordSize = int(sizeof(REMOTE_DEVICE_CONFIG));
constexpr int kRemoteUser = int(offsetof(REMOTE_DEVICE_CONFIG, userName));
constexpr int kRemotePassword = int(offsetof(REMOTE_DEVICE_CONFIG, password));
constexpr int kRemoteAddress = int(offsetof(REMOTE_DEVICE_CONFIG, address));
constexpr int kRemoteProtocol = int(offsetof(REMOTE_DEVICE_CONFIG, protocol));
constexpr int kRemotePort = int(offsetof(REMOTE_DEVICE_CONFIG, port));
constexpr int kRemoteChannel = int(offsetof(REMOTE_DEVICE_CONFIG, remoteChannel));
constexpr int kRemoteName = int(offsetof(REMOTE_DEVICE_CONFIG, configName));
constexpr int kRemoteDeviceType = int(offsetof(REMOTE_DEVICE_CONFIG, deviceType));
constexpr int kRemoteStream = int(offsetof(REMOTE_DEVICE_CONFIG, stream));
constexpr int kTextWidth = 64;   // name, user and password
constexpr int kAddressWidth = 131;

constexpr int kInfoSize = int(sizeof(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO));
constexpr int kInfoRecorder = int(offsetof(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO, address));
constexpr int kInfoMask = int(offsetof(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO, mask));
constexpr int kInfoGateway = int(offsetof(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO, gateway));

constexpr int kNetSize = int(sizeof(SDK_CONFIG_NET_COMMON));
constexpr int kNetAddress = int(offsetof(SDK_CONFIG_NET_COMMON, address));
constexpr int kNetMask = int(offsetof(SDK_CONFIG_NET_COMMON, mask));
constexpr int kNetGateway = int(offsetof(SDK_CONFIG_NET_COMMON, gateway));
constexpr int kNetTcpPort = int(offsetof(SDK_CONFIG_NET_COMMON, tcpPort));
constexpr int kNetKind = int(offsetof(SDK_CONFIG_NET_COMMON, kind));
constexpr int kNetMac = int(offsetof(SDK_CONFIG_NET_COMMON, mac));

constexpr int kNetDevListSize = int(sizeof(SDK_NetDevList));
constexpr int kEntrySize = int(sizeof(SDK_NetDevEntry));
constexpr int kEntriesAt = int(offsetof(SDK_NetDevList, entries));
constexpr int kEntryPort = int(offsetof(SDK_NetDevEntry, port));
constexpr int kEntryKind = int(offsetof(SDK_NetDevEntry, protocolKind));
constexpr int kEntryMac = int(offsetof(SDK_NetDevEntry, mac));

constexpr int kIPSetSize = int(sizeof(SDK_IPSetCfg));
constexpr int kIPSetNet = int(offsetof(SDK_IPSetCfg, net));
constexpr int kIPSetUser = int(offsetof(SDK_IPSetCfg, userName));
constexpr int kIPSetPassword = int(offsetof(SDK_IPSetCfg, password));
constexpr int kIPSetOne = int(offsetof(SDK_IPSetCfg, one));

// The number of entries of a search answer by protocol, within 0..256; 0
// for a buffer too short to hold the count.
int netDevCount(const QByteArray& answer);

// The four network-order bytes at offset as dotted text ("" outside).
QString dottedQuad(const QByteArray& block, int offset);

// Dotted text of exactly four decimal numbers 0-255 into a host-order
// address; false for anything else (nothing is written then).
bool parseDottedQuad(const QString& text, quint32* hostOrder);

} // namespace RemoteDevice
