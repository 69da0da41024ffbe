// The whole program under a private X server: the log page searching the log
// of the administrator's stored simulated device, the system settings page
// and the users page after one operator was added, each opened from the home
// page. The screens are kept as "admin_device_log_program.png",
// "admin_settings_program.png" and "admin_users_program.png".

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QImage>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using Program = ProgramUnderXvfb;

QImage shot(const char* name)
{
    return QImage(Program::screenshotPath(QString::fromLatin1(name)));
}

// Light pixels (text) inside the rect.
int lightPixels(const QImage& image, const QRect& area)
{
    return Program::countPixels(image, area, [](const QColor& c) { return c.lightness() > 150; });
}

// Pixels of a user's picture: its coloured figure and its light ring.
int picturePixels(const QImage& image, const QRect& area)
{
    return Program::countPixels(image, area,
                                [](const QColor& c) { return c.lightness() > 150 || c.hsvSaturation() > 100; });
}

// Pixel lines of the rect that hold light pixels: many rows of text give
// many lines, a tip over the table a few.
int textLines(const QImage& image, const QRect& area)
{
    int lines = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        lines += lightPixels(image, QRect(area.left(), y, area.width(), 1)) > 0 ? 1 : 0;
    return lines;
}

} // namespace

TEST(AdminProgram, LogSettingsAndUsersPages)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Recorder]\naddress = 127.0.0.233\npassword = pw\nlog_count = 37\n", &error))
        << error;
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

    // "Log", its "Device" tab (the device combo holds the online recorder),
    // the begin a day earlier (Down on the day), then "Search" until rows come.
    const QRect window(origin, Program::mainWindowSize());
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(0, 4), window)) << "no log page";
    const QRect rows(origin.x() + 40, origin.y() + 215, 990, 400);
    const auto search = [&] {
        program.click(origin + QPoint(129, 112)); // "Device": refills the device combo
        program.click(origin + QPoint(219, 146)); // the begin's day
        program.onDisplay("xdotool", {"key", "Down"});
        program.click(origin + QPoint(715, 159)); // "Search"
    };
    EXPECT_TRUE(program.actUntil(search, "admin_device_log_program.png",
                                 [&](const QImage& shot) { return textLines(shot, rows) >= 60; }, 60000))
        << "no device log rows";

    // The system settings.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(1, 4), window)) << "no settings page";
    // The form's labels and fields show.
    const QRect form(origin.x() + 40, origin.y() + 130, 600, 300);
    EXPECT_TRUE(program.stillScreenshot("admin_settings_program.png",
                                        [&](const QImage& shot) { return lightPixels(shot, form) >= 2000; }));
    EXPECT_GE(lightPixels(shot("admin_settings_program.png"), form), 2000);

    // The users: one operator added by the add button.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(1, 3), window)) << "no users page";
    program.click(origin + QPoint(338, 392)); // the add button after the administrator's card
    program.onDisplay("xdotool", {"mousemove", "0", "0"});
    const QRect operatorCard(origin.x() + 280, origin.y() + 270, 120, 120);
    EXPECT_TRUE(program.stillScreenshot("admin_users_program.png",
                                        [&](const QImage& shot) { return picturePixels(shot, operatorCard) >= 2000; }));
    // Two cards: the administrator's and the operator's, each with its
    // picture.
    const QImage users = shot("admin_users_program.png");
    EXPECT_GE(picturePixels(users, QRect(origin.x() + 100, origin.y() + 270, 120, 120)), 2000) << "admin card";
    EXPECT_GE(picturePixels(users, operatorCard), 2000) << "operator card";
    EXPECT_EQ(program.process().state(), QProcess::Running);
}
