#pragma once
// The device simulator: devices read from an INI file, each listening on its
// own 127.0.0.N address, a text control port and the cloud service.

#include "Device.h"
#include "Ini.h"

#include "SimMedia.h"
#include "simproto/Protocol.h"

#include <tuple>

#include <memory>
#include <string>
#include <vector>

namespace devsim {

struct Session;

struct Endpoint {
    std::string ip = "127.0.0.1";
    int port = 0;
    bool enabled = true;
};
bool parseEndpoint(const std::string& text, Endpoint& out);
// Local calendar time of t: year, month 1-12, day, hour, minute, second (the
// epoch's when t lies outside years 0..9999).
void localTimeFields(std::time_t t, int32_t fields[6]);

struct CloudAccount {
    std::string name;
    std::string password;
    std::vector<std::string> serials;
};

struct CloudDevice {  // an entry of an account's list
    std::string serial, name, address, port, user, password;
};

struct UpdateOffer {
    std::string version;
    std::string download;
    std::string description;
};

// Where a recorder's digital channel takes its video from, as the recorder
// sees it now.
struct DigitalSource {
    // Connection state code: "None" (no digital channel, or disabled),
    // "NoConfig", "NoConnect", "Offline", "LoginFailed", "ForbitLocalIP" or
    // "Connected".
    std::string state = "None";
    std::shared_ptr<Device> camera;  // set when Connected
    int remoteChannel = 0;           // the camera's channel
    StreamConf stream;               // the camera's stream the channel takes
    StreamConf mainStream;           // the camera's main stream (its best picture)
};

class Simulator {
public:
    // Reads the configuration; false and *error on a bad file.
    bool configure(const IniFile& ini, std::string* error);
    // Binds the control port, the cloud port and every device; false when a
    // port cannot be bound.
    bool start(std::string* error);
    // "control <ip> <port>", "cloud <ip> <port>", "device <name> <ip> <port>" lines.
    std::string portsText();

    Endpoint control;
    Endpoint cloud{"127.0.0.1", 15010, true};
    // Folder of default configuration blocks "<command>.bin" (may be empty).
    std::string blocksDir;
    // Picture of the streams: the plain test pattern, or "busy" waves over
    // the whole picture (camera-like bit rates, for benchmarks).
    bool busyPattern = false;

    std::vector<std::shared_ptr<Device>> devices;

    // The block the device answers to a read of a command and channel (at
    // most size bytes): what a client wrote, else the blocks folder's, else
    // the device's own default; *refused for a read the device refuses.
    std::vector<uint8_t> answerBlock(const std::shared_ptr<Device>& dev, uint32_t cmd, int32_t ch, uint32_t size,
                                     bool* refused);

    // Control port: one command line in, the answer out.
    std::string command(const std::string& line);
    // Serves one accepted connection of the device until the peer closes it
    // (what the device's listener does for each client; the fuzz target of
    // the request parser calls it on a socket pair).
    void serveConnection(std::shared_ptr<Device> dev, int fd) { handleConnection(std::move(dev), fd); }

private:
    void deviceAcceptLoop(std::shared_ptr<Device> dev);
    void handleConnection(std::shared_ptr<Device> dev, int fd);
    void runSession(const std::shared_ptr<Device>& dev, const std::shared_ptr<Conn>& conn, Session& s,
                    simproto::FrameParser& parser);
    void runMedia(const std::shared_ptr<Device>& dev, const std::shared_ptr<Conn>& conn,
                  simproto::FrameParser& parser, const std::vector<uint8_t>& attach, uint32_t seq);
    void controlLoop(int listenFd);
    void cloudLoop(int listenFd);
    void cloudConnection(int fd);
    void scheduleReboot(const std::shared_ptr<Device>& dev, int delayMs);
    void finishUpgrade(const std::shared_ptr<Device>& dev, const std::shared_ptr<Conn>& conn, std::vector<int> phases);
    void pushAlarm(const std::shared_ptr<Device>& dev, int ch, int event, int status, std::time_t when);
    // The alarm with its time fields (year, month 1-12, day, hour, minute,
    // second) as given.
    void pushAlarm(const std::shared_ptr<Device>& dev, int ch, int event, int status, const int32_t when[6]);
    std::shared_ptr<Device> findDevice(const std::string& key);
    void prepareVideo();
    std::shared_ptr<const simmedia::VideoLoop> loopFor(int width, int height, int fps, int channel);
    void alarmTicker();
    std::vector<uint8_t> defaultBlock(const std::shared_ptr<Device>& dev, const DeviceConf& conf, int channels,
                                      uint32_t command, int32_t channel, uint32_t size);
    // The devices a recorder's channel search finds (CHAN_SEARCH answer after the result).
    std::vector<uint8_t> channelSearch(const std::shared_ptr<Device>& dev, int kind);
    DigitalSource digitalSource(const std::shared_ptr<Device>& dev, int channel);
    void digitalStatusBlock(const std::shared_ptr<Device>& dev, const DeviceConf& conf, std::vector<uint8_t>& b);

    std::mutex m_loopMu;
    std::map<std::tuple<int, int, int, int>, std::shared_ptr<const simmedia::VideoLoop>> m_busyLoops;
    std::mutex m_cloudMu;
    std::vector<CloudAccount> m_accounts;
    std::vector<CloudAccount> m_initialAccounts;
    std::map<std::string, CloudDevice> m_cloudExtra;  // serial -> devices added through the cloud
    UpdateOffer m_update;
    int m_controlFd = -1;
    int m_cloudFd = -1;
};

}  // namespace devsim
