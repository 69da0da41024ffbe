// The first run as the README tells it, with the example devices of
// tools/devsim/example.ini (on free ports): log in, the wizard's "Add devices
// automatically" adds the four found devices with the default account; Gate
// and Yard keep it and come online, Hall and Depot refuse it; a refused
// device given its password on the device manager comes online and plays.
// The whole program under Xvfb.
#include "DevSimProcess.h"
#include "GuiResources.h"
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QSettings>

#include <gtest/gtest.h>

TEST(FirstRun, TheWizardsAutomaticAddBringsGateAndYardOnlineAndHallAndDepotRefuse)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    const std::string ini = DevSimProcess::exampleIni();
    ASSERT_NE(ini.find("[device.Gate]"), std::string::npos);
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start(ini, &error)) << error;

    ProgramUnderXvfb program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    QProcessEnvironment env = program.environment();
    env.insert("OSTREL_DEVSIM_CONTROL",
               QString::fromStdString(sim.control().ip + ":" + std::to_string(sim.control().port)));
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("GUI/wizardwaittime", 5);
    }
    ASSERT_TRUE(program.start(env));
    // Log in as the first start offers it: "admin" and the initial password.
    const auto login = program.waitForWindow(QSize(500, 300));
    ASSERT_NE(login.window, WId(0)) << "no login dialog";
    program.key(login.window, "Tab");
    program.type("tuvek");
    program.key(login.window, "Return");
    ASSERT_NE(program.waitForWindow(ProgramUnderXvfb::mainWindowSize()).window, WId(0)) << "no main window";

    // The wizard: "Add devices automatically" is chosen; "Ok", then "Yes".
    const auto wizard = program.waitForWindow(QSize(400, 179));
    ASSERT_NE(wizard.window, WId(0)) << "no wizard";
    ASSERT_TRUE(program.screenshot("first_run_wizard.png"));
    const auto beforeQuestion = program.windows();
    program.click(wizard.rect.topLeft() + QPoint(242, 150));
    ASSERT_NE(program.waitForNewWindow(beforeQuestion).window, WId(0)) << "no question";
    program.onDisplay("xdotool", {"key", "Return"});

    // Gate and Yard log in with the default account; Hall and Depot refuse it.
    const bool done = pollUntil(
        [&] {
            return sim.stat("Gate", "logins") >= 1 && sim.stat("Yard", "logins") >= 1
                   && sim.stat("Hall", "login_failures") >= 1 && sim.stat("Depot", "login_failures") >= 1;
        },
        90000);
    EXPECT_TRUE(done) << "Gate " << sim.stat("Gate", "logins") << ", Yard " << sim.stat("Yard", "logins")
                      << ", Hall refused " << sim.stat("Hall", "login_failures") << ", Depot refused "
                      << sim.stat("Depot", "login_failures");
    EXPECT_EQ(sim.stat("Hall", "logins"), 0);
    EXPECT_EQ(sim.stat("Depot", "logins"), 0);
    program.screenshot("first_run_devices.png");
}

// Step 4 of the first run: a device that refused the default account gets
// its password on the "Device Manager" page (the row's "Edit" button,
// "Password:", "OK"), logs in with it and its channel plays on a live page.
TEST(FirstRun, AnEditedPasswordBringsTheDeviceOnlineAndItsChannelPlays)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Hall]\naddress = 127.0.0.176\npassword = hall1\nanalog = 2\n", &error)) << error;
    const auto hall = sim.device("Hall");
    ASSERT_TRUE(ProgramUnderXvfb::storeAdminDevices({{"Hall", QString::fromStdString(hall.ip), hall.port, QString()}}));

    ProgramUnderXvfb program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint corner = main.rect.topLeft();
    const QRect window(corner, ProgramUnderXvfb::mainWindowSize());
    ASSERT_TRUE(pollUntil([&] { return sim.stat("Hall", "login_failures") >= 1; }, 60000)) << "the empty password was never tried";

    ASSERT_TRUE(program.clickUntilChanged(corner + ProgramUnderXvfb::homeButton(0, 1), window)) << "no device manager";
    ASSERT_TRUE(program.stillScreenshot("device_password_manager.png"));
    // The added devices' list is scrolled to its right end (clicks on its
    // scroll bar's track), where the row's "Edit" button is.
    for (int i = 0; i < 3; ++i)
        program.click(corner + QPoint(1040, 624));
    ASSERT_TRUE(program.stillScreenshot("device_password_scrolled.png"));
    const QList<ProgramUnderXvfb::Geometry> before = program.windows();
    program.click(corner + QPoint(1034, 137));
    const auto dialog = program.waitForNewWindow(before);
    ASSERT_NE(dialog.window, WId(0)) << "no edit dialog";
    ASSERT_TRUE(program.stillScreenshot("device_password_dialog.png"));
    // "Password:", then "OK".
    program.click(dialog.rect.topLeft() + QPoint(258, 279));
    program.type("hall1");
    program.click(dialog.rect.topLeft() + QPoint(143, 353));

    ASSERT_TRUE(pollUntil([&] { return sim.stat("Hall", "logins") >= 1; }, 60000)) << "the edited password was never tried";
    ASSERT_TRUE(program.stillScreenshot("device_password_online.png"));

    // A live page: "Home", then "Monitor".
    ASSERT_TRUE(program.clickUntilChanged(corner + ProgramUnderXvfb::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(corner + ProgramUnderXvfb::homeButton(0, 0), window)) << "no live page";
    ASSERT_TRUE(program.stillScreenshot("device_password_live.png"));

    // A double click on the device tree's "CAM1" plays it in the selected
    // (first) window: the cell shows the channel's colour.
    const QPoint cam1 = corner + QPoint(964, 154);
    const QRect cell = QRect(4, 74, 430, 282).translated(corner);
    const auto playing = [&](const QImage& shot) {
        const int coloured = ProgramUnderXvfb::countPixels(shot, cell, [](const QColor& c) {
            const QColor hsv = c.toHsv();
            return hsv.hsvSaturation() > 80 && hsv.value() > 60 && hsv.hsvHue() >= 0;
        });
        return coloured > cell.width() * cell.height() / 3;
    };
    EXPECT_TRUE(program.actUntil(
        [&] {
            program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(cam1.x()), QString::number(cam1.y()),
                                          "click", "--repeat", "2", "--delay", "100", "1"});
        },
        "device_password_plays.png", playing, 60000))
        << "the channel never showed in the window";
    EXPECT_GE(sim.stat("Hall", "streams_started"), 1);
}
