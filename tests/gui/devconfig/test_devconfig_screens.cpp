// Under Xvfb: the configuration window's start panel and a filled motion
// page, grabbed by the probe into build/.../screenshots for a person to look at.

#include "DevSimProcess.h"
#include "ProbeRun.h"
#include "SimBlocks.h"
#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/CEventLinkageWidget.h"

#include <gtest/gtest.h>

using DevConfigScreens = screenprobe::ScreenTest;

TEST_F(DevConfigScreens, StartPanelAndMotionPage)
{
    DevSimProcess sim;
    QByteArray motion(2720, '\0');
    CBlockView v(&motion);
    v.setU8(1, 1);
    v.setU8(2, 1);
    v.setU8(4, 1);
    v.setI32(8, 4);
    v.setI32(16, 2);
    v.setI32(20, 18);
    v.setI32(24, 22);
    v.setU8(28, 1);
    v.setI32(32, 4);
    v.setU32(36, 0x3C);
    v.setU32(40, 0x3C);
    v.setU8(2716, 1);
    v.setI32(164 + CEventLinkageWidget::RecordDelay, 30);
    v.setI32(164 + CEventLinkageWidget::AlarmOutDelay, 60);
    v.setU8(164 + CEventLinkageWidget::RecordMask, 1);
    v.setU8(164 + CEventLinkageWidget::Buzzer, 1);
    ASSERT_TRUE(devconfig_test::seedSimBlock(sim, 43, motion));
    std::string error;
    ASSERT_TRUE(sim.start("[device.Recorder]\naddress = 127.0.0.45\npassword = pw\nanalog = 4\nalarm_in = 4\n"
                          "alarm_out = 2\nptz = 1\n",
                          &error))
        << error;
    const auto device = sim.device("Recorder");

    const QStringList names = {"devconfig_start_panel.png", "devconfig_motion_page.png"};
    const QString folder = screenprobe::screenshotFolder(names);
    EXPECT_EQ(runProbe("devconfig_probe", {QString::fromStdString(device.ip), QString::number(device.port), folder}), 0);
    screenprobe::expectPictures(folder, names, 1600);
}

// A recorder as reset (8 channels, 4 alarm inputs, 2 outputs, nothing
// written): every page of its configuration window filled, for a person to
// look at.
TEST_F(DevConfigScreens, EveryPageOfARecorderAsReset)
{
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Recorder]\naddress = 127.0.0.46\npassword = pw\nanalog = 8\nalarm_in = 4\n"
                          "alarm_out = 2\n",
                          &error))
        << error;
    const auto device = sim.device("Recorder");
    QStringList names;
    for (int function : {29, 17, 18, 19, 33, 22, 23, 24, 25, 26, 27, 28, 31})
        names << QStringLiteral("devconfig_walk_%1.png").arg(function);
    const QString folder = screenprobe::screenshotFolder(names);
    EXPECT_EQ(runProbe("devconfig_probe",
                       {QString::fromStdString(device.ip), QString::number(device.port), folder, "walk"}),
              0);
    screenprobe::expectPictures(folder, names, 1600);
}
