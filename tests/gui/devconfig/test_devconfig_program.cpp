// The whole program under a private X server: the remote device
// configuration (home page "Device Config") for the administrator's stored
// simulated recorder, chosen in the window's device tree, its network window
// with the TCP/IP tab and the other service tabs, then the system settings
// page; and the maintenance window's configuration export and import with
// their tips. The screens are kept as "devconfig_network_program.png",
// "devconfig_system_program.png" and "devconfig_transfer_*.png".

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Program = ProgramUnderXvfb;

// Light pixels (text) inside the rect.
int lightPixels(const QImage& shot, const QRect& area)
{
    return Program::countPixels(shot, area, [](const QColor& c) { return c.lightness() > 150; });
}

// The program with the administrator's stored simulated recorder, its
// "Device Config" window open and the recorder chosen in the window's tree.
class DevConfigProgram : public ::testing::Test {
protected:
    // Starts the recorder at address and the program; "Device Config" shows
    // its panel of function buttons, and the recorder's row turns the
    // selection colour. The screens go into shot.
    void openRecorder(const char* address, const QString& shot)
    {
        ASSERT_TRUE(GuiResources::installInto(home.path()));
        std::string error;
        ASSERT_TRUE(sim.start("[device.Recorder]\naddress = " + std::string(address) + "\npassword = pw\nanalog = 4\n",
                              &error))
            << error;
        const auto recorder = sim.device("Recorder");
        ASSERT_TRUE(Program::storeAdminDevices(
            {{"Recorder", QString::fromStdString(recorder.ip), recorder.port, QStringLiteral("pw")}}));
        program = std::make_unique<Program>(home.path());
        ASSERT_TRUE(program->hasDisplay()) << "no Xvfb";
        const auto main = program->startLoggedIn();
        ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
        origin = main.rect.topLeft();
        ASSERT_TRUE(program->clickUntil(origin + Program::homeButton(1, 0), shot, [&](const QImage& s) {
            return lightPixels(s, area(380, 160, 30, 25)) > 100; // "NW"
        })) << "no function panel";
        ASSERT_TRUE(program->clickUntil(origin + QPoint(82, 105), shot, [&](const QImage& s) {
            return Program::countPixels(s, area(120, 98, 60, 14), [](const QColor& c) {
                       return c.green() > c.red() + 60 && c.blue() > c.red() + 60;
                   }) > 200;
        })) << "the recorder is not selected";
    }
    QRect area(int x, int y, int w, int h) const { return QRect(origin + QPoint(x, y), QSize(w, h)); }

    TempHome home;
    DevSimProcess sim;
    std::unique_ptr<Program> program;
    QPoint origin;
};

} // namespace

TEST_F(DevConfigProgram, TheNetworkWindowAndTheSystemPageOfASimulatedRecorder)
{
    const QString network = QStringLiteral("devconfig_network_program.png");
    const QString system = QStringLiteral("devconfig_system_program.png");
    openRecorder("127.0.0.234", network);
    if (HasFatalFailure())
        return;

    // "Network": the tabs of the recorder's services, TCP/IP filled from the
    // device (its address in the IP field).
    EXPECT_TRUE(program->clickUntil(origin + QPoint(394, 173), network, [&](const QImage& shot) {
        return lightPixels(shot, area(660, 82, 50, 18)) > 40 // "RTSP", the last tab
            && lightPixels(shot, area(420, 195, 200, 18)) > 80; // the IP
    })) << "the network window is not filled";
    // Every row of the TCP/IP form has its label and value.
    EXPECT_GE(lightPixels(Program::screenshotImage(network), area(240, 130, 800, 340)), 2500);

    // "Cancel" back to the panel, then "System Config" filled from the
    // device (date format and the disk-full choice).
    ASSERT_TRUE(program->clickUntil(origin + QPoint(1030, 679), system, [&](const QImage& shot) {
        return lightPixels(shot, area(290, 160, 40, 25)) > 100; // "SC"
    })) << "no way back to the function panel";
    EXPECT_TRUE(program->clickUntil(origin + QPoint(308, 173), system, [&](const QImage& shot) {
        return lightPixels(shot, area(395, 153, 100, 18)) > 60 // "YYMMDD"
            && lightPixels(shot, area(395, 301, 100, 18)) > 60; // "StopRecord"
    })) << "the system page is not filled";
    EXPECT_GE(lightPixels(Program::screenshotImage(system), area(240, 110, 460, 290)), 1800);
    EXPECT_EQ(program->process().state(), QProcess::Running);
}

// The configuration export and import of the maintenance window report
// their outcome in the fading tip: an export writes the device's
// configuration into the folder chosen in the folder dialog, an import sends
// the file chosen in the file dialog. The screen is kept as
// "devconfig_transfer_exported.png".
TEST_F(DevConfigProgram, ExportAndImportSayHowTheyWent)
{
    openRecorder("127.0.0.235", QStringLiteral("devconfig_transfer_panel.png"));
    if (HasFatalFailure())
        return;
    const QString exported = home.file(QStringLiteral("exported"));
    QDir().mkpath(exported);

    // "Tool Manager", its "Other Function" tab.
    ASSERT_TRUE(program->clickUntilChanged(origin + QPoint(787, 172), area(0, 60, 1080, 660))) << "no tool manager";
    ASSERT_TRUE(program->clickUntilChanged(origin + QPoint(496, 91), area(0, 60, 1080, 660))) << "no other functions";

    // "Export Config" into a folder: the file holds what the device answered.
    ASSERT_TRUE(program->chooseInFileDialog(origin + QPoint(628, 328), exported)) << "no folder chosen";
    ASSERT_TRUE(program->waitForTip(QStringLiteral("Settings exported.")))
        << program->tipTexts().join('|').toStdString();
    program->screenshot(QStringLiteral("devconfig_transfer_exported.png"));
    const QStringList files = QDir(exported).entryList({QStringLiteral("Cfg_Recorder_*_.cfg")}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << QDir(exported).entryList().join(' ').toStdString();
    QFile file(QDir(exported).filePath(files.at(0)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("[device]\nname=Recorder\n"));
    const long long writes = sim.stat("Recorder", "config_writes");

    // "Import Config" of that file: sent to the device.
    ASSERT_TRUE(program->chooseInFileDialog(origin + QPoint(405, 328), file.fileName())) << "no file chosen";
    EXPECT_TRUE(program->waitForTip(QStringLiteral("Settings imported.")))
        << program->tipTexts().join('|').toStdString();
    EXPECT_EQ(sim.stat("Recorder", "config_writes"), writes + 1);
    EXPECT_EQ(program->process().state(), QProcess::Running);
}

// The recorder drops while its "User Manager" tab is shown and logs in again
// at once: the page says it could not read while the recorder was away, and
// once it is back the window still shows that tab, read again, its
// commands answering (no other click in the device tree). The screen is
// kept as "devconfig_drop_back.png".
TEST_F(DevConfigProgram, ARecorderThatDropsIsReadAgainOnTheTabShown)
{
    const QString shot = QStringLiteral("devconfig_drop_back.png");
    openRecorder("127.0.0.248", shot);
    if (HasFatalFailure())
        return;
    // "Tool Manager", its "User Manager" tab.
    ASSERT_TRUE(program->clickUntilChanged(origin + QPoint(787, 172), area(0, 60, 1080, 660))) << "no tool manager";
    ASSERT_TRUE(program->clickUntilChanged(origin + QPoint(390, 91), area(0, 60, 1080, 660))) << "no user page";
    // "Delete User" with no user chosen: the page holds the recorder's users.
    const QPoint deleteUser = origin + QPoint(796, 360);
    ASSERT_TRUE(program->actUntilTip([&] { program->click(deleteUser); }, QStringLiteral("Select a user.")))
        << program->tipTexts().join('|').toStdString();

    const long long logins = sim.stat("Recorder", "logins");
    sim.command("drop Recorder");
    EXPECT_TRUE(program->waitForTip(QStringLiteral("Could not read the User Manager settings: Offline")))
        << program->tipTexts().join('|').toStdString();
    ASSERT_TRUE(pollUntil([&] { return sim.stat("Recorder", "logins") > logins; }, 30000)) << "no new login";
    // Back: the same tab answers again, read anew.
    EXPECT_TRUE(program->actUntilTip([&] { program->click(deleteUser); }, QStringLiteral("Select a user.")))
        << program->tipTexts().join('|').toStdString();
    program->screenshot(shot);
    EXPECT_GE(lightPixels(Program::screenshotImage(shot), area(375, 176, 50, 18)), 20); // "admin" in the table
    EXPECT_EQ(program->process().state(), QProcess::Running);
}
