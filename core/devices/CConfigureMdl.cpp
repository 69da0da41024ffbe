#include "CConfigureMdl.h"

#include "ISocketInterFace.h"

#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"

#include <cstring>

namespace {

QByteArray channelKey(int deviceId, int channel) { return QByteArray::number(deviceId) + ':' + QByteArray::number(channel); }

PtzPresetInfo presetRecord(int channel, int preset)
{
    PtzPresetInfo p;
    std::memset(&p, 0, sizeof p);
    p.Channel = static_cast<uint8_t>(channel);
    p.Preset = static_cast<uint8_t>(preset);
    return p;
}

} // namespace

int CConfigureMdl::HandleRequest(ModuleMsg& msg)
{
    if (msg.w[0] >= 253 && msg.w[0] <= 262 && msg.w[0] != 256)
        return HandlePtz(msg);
    return kNotSupported;
}

int CConfigureMdl::HandlePtz(ModuleMsg& msg)
{
    const int number = msg.w[0];
    const int channel = msg.w[4];
    const int command = msg.w[5];
    const int deviceId = msg.w[10];
    Tamber_DeviceInfo d;
    if (!CDeviceInfoManager::getInstance()->copyDevice(deviceId, &d) || d.LoginHandle <= 0)
        return -1;
    ISocketInterFace* socket = ISocketInterFace::createConnector(d.DeviceType, d.Vendor);
    if (!socket)
        return -1;
    const QByteArray key = channelKey(deviceId, channel);
    CDataCenter* dc = CDataCenter::getInstance();
    const uint8_t stop = msg.w[12] != 0 ? 1 : 0;
    PtzParams p{};
    PtzTourPresetInfo item;
    std::memset(&item, 0, sizeof item);
    switch (number) {
    case 253: case 254: case 255:
        p = {msg.w[11], 2, 3, 0};
        break;
    case 257: case 258: {
        item.Tour = static_cast<uint8_t>(msg.w[6]);
        const PtzPresetInfo* known = dc->getPtzPreset(key, msg.w[7]);
        // Without a stored preset only its number goes into the item.
        item.Preset = known ? *known : presetRecord(0, msg.w[7]);
        p = {msg.w[6], msg.w[7], number == 257 ? msg.w[11] : 3, 0};
        break;
    }
    case 259:
        p = {msg.w[6], 2, 3, 0};
        break;
    case 260:
        p = {msg.w[6], msg.w[6], 0, stop};
        break;
    case 261:
        p = {0, msg.w[6], 0, stop};
        break;
    case 262:
        p = {msg.w[6], 1, 3, 0};
        break;
    default:
        return -1;
    }
    const bool ok = socket->PtzControl(d.LoginHandle, command, channel, &p, nullptr, 0, 0);
    if (number == 260 && !stop) {
        // A move that starts is reported, whether the device took it or not.
        ModuleMsg n;
        n.w[0] = 25;
        n.w[1] = MsgKindNotice;
        n.w[4] = channel;
        n.w[5] = command;
        n.w[6] = ok ? 0 : -1;
        n.w[10] = deviceId;
        n.source = ModuleConfigure;
        n.destination = ModuleApplication;
        postRequest(n);
    }
    if (!ok)
        return -1;
    switch (number) {
    case 253:
        dc->setPtzPreset(key, presetRecord(channel, msg.w[11]));
        break;
    case 254:
        dc->removePtzPreset(key, presetRecord(channel, msg.w[11]));
        dc->removePresetFromTours(key, presetRecord(channel, msg.w[11]));
        break;
    case 257:
        dc->addTourPreset(key, item);
        break;
    case 258:
        dc->removeTourPreset(key, item, -1);
        break;
    case 259:
        dc->clearPtzTour(key, msg.w[6]);
        break;
    default:
        break;
    }
    ModuleMsg a = makeAnswer(msg, 0);
    postRequest(a);
    return 0;
}
