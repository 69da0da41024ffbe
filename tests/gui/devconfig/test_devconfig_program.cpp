// The whole program under a private X server: the remote device
// configuration (home page "Device Config") for the administrator's stored
// simulated recorder, chosen in the window's device tree, its network window
// with the TCP/IP tab and the other service tabs, then the system settings
// page. The screens are kept as "devconfig_network_program.png" and
// "devconfig_system_program.png".

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using Program = ProgramUnderXvfb;

// Light pixels (text) inside the rect.
int lightPixels(const QImage& shot, const QRect& area)
{
    return Program::countPixels(shot, area, [](const QColor& c) { return c.lightness() > 150; });
}

} // namespace

TEST(DevConfigProgram, TheNetworkWindowAndTheSystemPageOfASimulatedRecorder)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Recorder]\naddress = 127.0.0.234\npassword = pw\nanalog = 4\n", &error)) << error;
    const auto recorder = sim.device("Recorder");
    ASSERT_TRUE(Program::storeAdminDevices(
        {{"Recorder", QString::fromStdString(recorder.ip), recorder.port, QStringLiteral("pw")}}));

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const auto area = [&](int x, int y, int w, int h) { return QRect(origin + QPoint(x, y), QSize(w, h)); };
    const QString network = QStringLiteral("devconfig_network_program.png");
    const QString system = QStringLiteral("devconfig_system_program.png");

    // "Device Config": the panel of function buttons beside the device tree.
    ASSERT_TRUE(program.clickUntil(origin + Program::homeButton(1, 0), network, [&](const QImage& shot) {
        return lightPixels(shot, area(380, 160, 30, 25)) > 100; // "NW"
    })) << "no function panel";

    // The recorder chosen in the tree (its row turns the selection colour),
    // then "Network": the tabs of the recorder's services, TCP/IP filled from
    // the device (its address in the IP field).
    ASSERT_TRUE(program.clickUntil(origin + QPoint(82, 105), network, [&](const QImage& shot) {
        return Program::countPixels(shot, area(120, 98, 60, 14), [](const QColor& c) {
                   return c.green() > c.red() + 60 && c.blue() > c.red() + 60;
               }) > 200;
    })) << "the recorder is not selected";
    EXPECT_TRUE(program.clickUntil(origin + QPoint(394, 173), network, [&](const QImage& shot) {
        return lightPixels(shot, area(660, 82, 50, 18)) > 40 // "RTSP", the last tab
            && lightPixels(shot, area(420, 195, 200, 18)) > 80; // the IP
    })) << "the network window is not filled";
    // Every row of the TCP/IP form has its label and value.
    EXPECT_GE(lightPixels(Program::screenshotImage(network), area(240, 130, 800, 340)), 2500);

    // "Cancel" back to the panel, then "System Config" filled from the
    // device (date format and the disk-full choice).
    ASSERT_TRUE(program.clickUntil(origin + QPoint(1030, 679), system, [&](const QImage& shot) {
        return lightPixels(shot, area(290, 160, 40, 25)) > 100; // "SC"
    })) << "no way back to the function panel";
    EXPECT_TRUE(program.clickUntil(origin + QPoint(308, 173), system, [&](const QImage& shot) {
        return lightPixels(shot, area(395, 153, 100, 18)) > 60 // "YYMMDD"
            && lightPixels(shot, area(395, 301, 100, 18)) > 60; // "StopRecord"
    })) << "the system page is not filled";
    EXPECT_GE(lightPixels(Program::screenshotImage(system), area(240, 110, 460, 290)), 1800);
    EXPECT_EQ(program.process().state(), QProcess::Running);
}
