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
#include <QThread>

#include <gtest/gtest.h>

namespace {

using Program = ProgramUnderXvfb;

// Light pixels (text) inside the rect of a kept screenshot.
int lightPixels(const char* name, const QRect& area)
{
    return Program::countPixels(QImage(Program::screenshotPath(QString::fromLatin1(name))), area,
                                [](const QColor& c) { return c.lightness() > 150; });
}

// Clicks, then takes screenshots until the check holds or the deadline
// passes; the click is repeated now and then (a click lost while the page
// was busy). The check's last result.
bool clickUntil(const Program& program, const QPoint& at, const char* name, const std::function<bool()>& check)
{
    bool ok = false;
    int round = 0;
    for (QDeadlineTimer deadline(40000); !deadline.hasExpired() && !ok; QThread::msleep(500), ++round) {
        if (round % 8 == 0)
            program.click(at);
        QThread::msleep(300);
        if (!program.screenshot(QString::fromLatin1(name)))
            return false;
        ok = check();
    }
    return ok;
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
    program.rememberAdminLogin();
    ASSERT_TRUE(program.start());
    const auto main = program.waitForWindow(Program::mainWindowSize());
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const auto area = [&](int x, int y, int w, int h) { return QRect(origin + QPoint(x, y), QSize(w, h)); };

    // "Device Config": the panel of function buttons beside the device tree.
    ASSERT_TRUE(clickUntil(program, origin + Program::homeButton(1, 0), "devconfig_network_program.png", [&] {
        return lightPixels("devconfig_network_program.png", area(380, 160, 30, 25)) > 100; // "NW"
    })) << "no function panel";

    // The recorder chosen in the tree (its row turns the selection colour),
    // then "Network": the tabs of the recorder's services, TCP/IP filled from
    // the device (its address in the IP field).
    const QPoint recorderRow = origin + QPoint(82, 105);
    ASSERT_TRUE(clickUntil(program, recorderRow, "devconfig_network_program.png", [&] {
        const QImage s(Program::screenshotPath("devconfig_network_program.png"));
        return Program::countPixels(s, area(120, 98, 60, 14), [](const QColor& c) {
                   return c.green() > c.red() + 60 && c.blue() > c.red() + 60;
               }) > 200;
    })) << "the recorder is not selected";
    const bool network = clickUntil(program, origin + QPoint(394, 173), "devconfig_network_program.png", [&] {
        return lightPixels("devconfig_network_program.png", area(660, 82, 50, 18)) > 40 // "RTSP", the last tab
            && lightPixels("devconfig_network_program.png", area(420, 195, 200, 18)) > 80; // the IP
    });
    EXPECT_TRUE(network) << "the network window is not filled";
    // Every row of the TCP/IP form has its label and value.
    EXPECT_GE(lightPixels("devconfig_network_program.png", area(240, 130, 800, 340)), 2500);

    // "Cancel" back to the panel, then "System Config" filled from the
    // device (date format and the disk-full choice).
    ASSERT_TRUE(clickUntil(program, origin + QPoint(1030, 679), "devconfig_system_program.png", [&] {
        return lightPixels("devconfig_system_program.png", area(290, 160, 40, 25)) > 100; // "SC"
    })) << "no way back to the function panel";
    const bool system = clickUntil(program, origin + QPoint(308, 173), "devconfig_system_program.png", [&] {
        return lightPixels("devconfig_system_program.png", area(395, 153, 100, 18)) > 60 // "YYMMDD"
            && lightPixels("devconfig_system_program.png", area(395, 301, 100, 18)) > 60; // "StopRecord"
    });
    EXPECT_TRUE(system) << "the system page is not filled";
    EXPECT_GE(lightPixels("devconfig_system_program.png", area(240, 110, 460, 290)), 1800);
    EXPECT_EQ(program.process().state(), QProcess::Running);
}
