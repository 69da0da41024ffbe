// Under Xvfb: the network window with its tabs, the system page and the
// maintenance window of a simulated device, grabbed by the probe into
// build/.../screenshots for a person to look at.

#include "DevSimProcess.h"
#include "ProbeRun.h"
#include "SimBlocks.h"
#include "devconfig/frame/CBlockView.h"

#include <gtest/gtest.h>

using NetSysScreens = screenprobe::ScreenTest;

TEST_F(NetSysScreens, NetworkTabsAndSystemPage)
{
    DevSimProcess sim;
    QByteArray general(8812, '\0');
    CBlockView v(&general);
    v.setU8(0, 1);
    v.setI32(220, -60);
    v.setI32(228, 3);
    v.setText(232, 64, "English");
    v.setText(296, 64, "German");
    v.setText(360, 64, "French");
    v.setI32(8424, 2);
    v.setText(8428, 64, "PAL");
    v.setText(8492, 64, "NTSC");
    const int clock[] = {2026, 12, 13, 0, 9, 30, 0};
    for (int i = 0; i < 7; ++i)
        v.setI32(8620 + 4 * i, clock[i]);
    v.setI32(8656, 1);
    v.setI32(8732, 10);
    v.setI32(8740, 0);
    v.setI32(8756, 1);
    ASSERT_TRUE(devconfig_test::seedSimBlock(sim, 35, general));
    std::string error;
    ASSERT_TRUE(sim.start("[device.Recorder]\naddress = 127.0.0.65\npassword = pw\nanalog = 4\n", &error)) << error;
    const auto device = sim.device("Recorder");

    const QStringList names = {"netsys_network_tcpip.png", "netsys_system_page.png", "netsys_maintenance_page.png"};
    const QString folder = screenprobe::screenshotFolder(names);
    EXPECT_EQ(runProbe("netsys_probe", {QString::fromStdString(device.ip), QString::number(device.port), folder}), 0);
    screenprobe::expectPictures(folder, names);
}
