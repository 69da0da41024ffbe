// The device manager in the whole program under Xvfb, driven as a person
// drives it: a device found on the local network gets a new address through
// the editor of its "IP/Port" cell (keys on the found row open it), and is
// added under its serial. The screens are kept as "device_manager_*.png";
// what the program stored is read back with sqlite3. Edit Device, opened the
// first time, opens its group list at its box.
#include "DevSimProcess.h"
#include "GuiResources.h"
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QImage>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

using Program = ProgramUnderXvfb;

int lightPixels(const QImage& shot, const QRect& area)
{
    return Program::countPixels(shot, area, [](const QColor& c) { return c.lightness() > 150; });
}

} // namespace

TEST(DeviceManagerProgram, AFoundDeviceGetsANewAddressAndIsAddedUnderItsSerial)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.181\nserial = GATE0181\npassword = gate1\nanalog = 4\n",
                          &error))
        << error;

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.rememberAdminLogin();
    // The local-network search asks the simulator which devices are up.
    QProcessEnvironment env = program.environment();
    env.insert("OSTREL_DEVSIM_CONTROL",
               QString::fromStdString(sim.control().ip + ":" + std::to_string(sim.control().port)));
    ASSERT_TRUE(program.start(env));
    const auto main = program.waitForWindow(Program::mainWindowSize());
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const QRect window(origin, Program::mainWindowSize());
    const auto at = [&](int x, int y) { return origin + QPoint(x, y); };

    // "Device Manager": the start-up search lists Gate in the left table,
    // proposed under its serial.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(0, 1), window))
        << "no device manager";
    const QRect firstFound(origin.x() + 40, origin.y() + 128, 420, 18);
    ASSERT_TRUE(program.stillScreenshot("device_manager_found.png",
                                        [&](const QImage& shot) { return lightPixels(shot, firstFound) >= 60; }, 60000))
        << "Gate was not found";

    // Its name cell, then Right twice to its "IP/Port" cell and Return: the
    // address editor opens over the cell, its address field taking the keys.
    program.click(at(100, 137));
    program.onDisplay("xdotool", {"key", "Right", "Right", "Return"});
    const QRect editor(origin.x() + 286, origin.y() + 150, 170, 130);
    ASSERT_TRUE(program.stillScreenshot("device_manager_address_editor.png",
                                        [&](const QImage& shot) { return lightPixels(shot, editor) >= 400; }, 30000))
        << "no address editor";
    // A new address, the device's password (five fields on), Return.
    program.onDisplay("xdotool", {"key", "ctrl+a"});
    program.type(QStringLiteral("127.0.0.182"));
    for (int i = 0; i < 5; ++i)
        program.onDisplay("xdotool", {"key", "Tab"});
    program.type(QStringLiteral("gate1"));
    program.onDisplay("xdotool", {"key", "Return"});
    ASSERT_TRUE(pollUntil([&] { return sim.command("devices").find("127.0.0.182") != std::string::npos; }, 30000))
        << sim.command("devices");
    // The change is confirmed over the found devices' table, with the new
    // address.
    EXPECT_TRUE(program.waitForTip(QStringLiteral("The device now has the address 127.0.0.182:%1.")
                                       .arg(sim.device("Gate").port)))
        << program.tipTexts().join(" | ").toStdString();
    const QRect foundTable(origin.x() + 10, origin.y() + 110, 490, 540);
    const auto notice = program.noticeWindow();
    if (notice.window) {
        EXPECT_TRUE(foundTable.contains(notice.rect.center()));
    }
    ASSERT_TRUE(program.stillScreenshot("device_manager_address_changed.png"));

    // Ticked and added: stored under its serial at its new address.
    program.click(at(21, 137));
    program.click(at(540, 230)); // "Add"
    const QString devices = home.file("data/users/admin/devices.db");
    EXPECT_TRUE(pollUntil([&] { return Program::sqlite(devices, "SELECT Name, Address FROM Devices") == "GATE0181|127.0.0.182"; },
                          30000))
        << Program::sqlite(devices, "SELECT Name, Address FROM Devices").toStdString();
    // It is tried there with the found row's default account (which Gate
    // refuses: it has a password of its own).
    EXPECT_TRUE(pollUntil([&] { return sim.stat("Gate", "login_failures") >= 1; }, 60000))
        << "Gate was never tried at its new address";
    program.stillScreenshot("device_manager_added.png");

    // "Remove" with the device ticked asks first: Escape keeps it.
    program.click(at(594, 136));
    const QList<Program::Geometry> before = program.windows();
    Program::Geometry question;
    for (int i = 0; i < 4 && !question.window; ++i) {
        program.click(at(540, 473));
        question = program.waitForNewWindow(before, 15000);
    }
    ASSERT_NE(question.window, WId(0)) << "Remove asked nothing";
    program.stillScreenshot("device_manager_remove_question.png");
    EXPECT_TRUE(program.keyUntilGone(question.window, QStringLiteral("Escape")));
    EXPECT_EQ(Program::sqlite(devices, "SELECT Name FROM Devices"), "GATE0181");

    // The added table scrolled to its last column, "Edit" on the device's
    // row opens Edit Device for the first time. Its group list opens at its
    // box: the dialog's window was moved over the main window just before
    // openbox took it into a frame, and the program once kept the frame's
    // first place, the screen's corner, as the dialog's (the list opened
    // there).
    Program::Geometry dialog;
    for (int i = 0; i < 4 && !dialog.window; ++i) {
        const QList<Program::Geometry> shown = program.windows();
        program.click(at(1050, 623)); // the scroll bar's right end, twice
        program.click(at(1050, 623));
        program.click(at(1034, 136)); // "Edit" in the "Operation" column
        dialog = program.waitForNewWindow(shown, 15000);
    }
    ASSERT_NE(dialog.window, WId(0)) << "Edit opened nothing";
    ASSERT_EQ(dialog.rect.size(), QSize(430, 391)) << "not Edit Device";
    EXPECT_TRUE(window.contains(dialog.rect.center())) << "Edit Device stands away from the main window";
    const QRect groupBox(dialog.rect.topLeft() + QPoint(135, 92), QSize(250, 25));
    const QList<Program::Geometry> withDialog = program.windows();
    Program::Geometry list;
    for (int i = 0; i < 4 && !list.window; ++i) {
        program.click(groupBox.center());
        list = program.waitForNewWindow(withDialog, 15000);
    }
    ASSERT_NE(list.window, WId(0)) << "the group list never opened";
    program.stillScreenshot("device_manager_edit_group_list.png");
    EXPECT_TRUE(list.rect.intersects(groupBox.adjusted(-4, -4, 4, 4)))
        << "the group list opened at " << list.rect.x() << "," << list.rect.y() << ", its box stands at "
        << groupBox.x() << "," << groupBox.y();
    program.onDisplay("xdotool", {"key", "Escape"});
    EXPECT_TRUE(pollUntil([&] { return !program.isShown(list.window); }, 20000));
    program.click(dialog.rect.topLeft() + QPoint(283, 352)); // "Cancel"
    EXPECT_TRUE(pollUntil([&] { return !program.isShown(dialog.window); }, 20000));
    EXPECT_EQ(program.process().state(), QProcess::Running);
}
