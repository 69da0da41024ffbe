// The whole program under a private X server: the administrator's stored
// simulated device comes online at the start, the alarm list (home page
// "Alarm Info") fills with its video-loss alarms, a double click marks one
// processed; the screens are kept as "alarm_list_program.png" and
// "alarm_list_processed_program.png". A motion alarm with its sound switch on
// is heard: its sound's samples reach the sound output. A motion alarm that
// begins and ends is one row and one on the desktop counter, which stays on
// the desktop with the main window minimised ("alarm_one_row_program.png",
// "alarm_counter_minimised_program.png").

#include "AlarmSoundCapture.h"
#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QImage>
#include <QSettings>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The administrator logs in by himself, motion alarms let through: the main
// window, or a null window when it did not come.
ProgramUnderXvfb::Geometry startWithMotionAlarms(ProgramUnderXvfb& program, const TempHome& home)
{
    program.rememberAdminLogin();
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("AlarmGlobal/MotionDetect", true);
    }
    return program.start() ? program.waitForWindow(ProgramUnderXvfb::mainWindowSize()) : ProgramUnderXvfb::Geometry();
}

// Pixels of the untreated status colour (white text on deep red) inside the rect.
int redPixels(const QImage& shot, const QRect& area)
{
    return ProgramUnderXvfb::countPixels(shot, area, [](const QColor& c) { return c == QColor(200, 0, 0); });
}

} // namespace

TEST(AlarmProgram, TheAlarmListShowsTheAlarmsOfASimulatedDevice)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.232\npassword = gate1\nanalog = 2\n", &error)) << error;
    const auto gate = sim.device("Gate");
    ASSERT_TRUE(ProgramUnderXvfb::storeAdminDevices(
        {{"Gate", QString::fromStdString(gate.ip), gate.port, QStringLiteral("gate1")}}));

    ProgramUnderXvfb program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.rememberAdminLogin();
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("AlarmGlobal/VideoLoss", true);
    }
    ASSERT_TRUE(program.start());
    const auto main = program.waitForWindow(ProgramUnderXvfb::mainWindowSize());
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    ASSERT_TRUE(program.clickUntilChanged(main.rect.topLeft() + ProgramUnderXvfb::homeButton(0, 5), main.rect))
        << "no alarm page"; // "Alarm Info"

    // The table's status column on the screen.
    const QRect status(main.rect.left() + 70, main.rect.top() + 150, 300, 450);
    // Once the device is online its first alarm shows as a red status cell.
    int red = 0;
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired() && red == 0; QThread::msleep(1000)) {
        sim.command("alarm Gate 0 5 0");
        ASSERT_TRUE(program.screenshot("alarm_list_program.png"));
        red = redPixels(QImage(ProgramUnderXvfb::screenshotPath("alarm_list_program.png")), status);
    }
    ASSERT_GT(red, 0) << "no alarm row";
    // Two more: the loss on channel 2 and the end of the first.
    sim.command("alarm Gate 1 5 0");
    sim.command("alarm Gate 0 5 1");
    int more = 0;
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired() && more <= red; QThread::msleep(500)) {
        ASSERT_TRUE(program.screenshot("alarm_list_program.png"));
        more = redPixels(QImage(ProgramUnderXvfb::screenshotPath("alarm_list_program.png")), status);
    }
    EXPECT_GT(more, red) << "the later alarms add red rows";

    // A double click on the first row's status marks it processed: one red
    // cell fewer.
    const QPoint firstStatus = main.rect.topLeft() + QPoint(225, 172);
    program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(firstStatus.x()),
                                  QString::number(firstStatus.y()), "click", "--repeat", "2", "--delay", "80", "1"});
    int after = more;
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired() && after >= more; QThread::msleep(300)) {
        ASSERT_TRUE(program.screenshot("alarm_list_processed_program.png"));
        after = redPixels(QImage(ProgramUnderXvfb::screenshotPath("alarm_list_processed_program.png")), status);
    }
    EXPECT_LT(after, more) << "the processed row is no longer red";
    EXPECT_GT(after, 0) << "the other rows stay untreated";
    EXPECT_EQ(program.process().state(), QProcess::Running);
}

TEST(AlarmProgram, AMotionAlarmOfASimulatedDeviceIsHeard)
{
    AlarmSoundCapture capture;
    ASSERT_TRUE(capture.valid());
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.233\npassword = gate1\nanalog = 1\n", &error)) << error;
    const auto gate = sim.device("Gate");
    ASSERT_TRUE(ProgramUnderXvfb::storeAdminDevices(
        {{"Gate", QString::fromStdString(gate.ip), gate.port, QStringLiteral("gate1")}}));

    ProgramUnderXvfb program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.rememberAdminLogin();
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("AlarmGlobal/MotionDetect", true);
        s.setValue("AlarmGlobal/SoundMD", true);
    }
    const QString out = capture.file("program.raw");
    QProcessEnvironment env = program.environment();
    env.insert("OSTREL_AUDIO_OUTPUT", AlarmSoundCapture::deviceFor(out));
    ASSERT_TRUE(program.start(env));
    const auto main = program.waitForWindow(ProgramUnderXvfb::mainWindowSize());
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";

    // The program's own motion sound, beside it.
    const QString motion = GuiResources::builtFolder() + "/sound/English/motion.wav";
    ASSERT_FALSE(AlarmSoundCapture::samplesOf(motion).isEmpty());
    // Once the device is online and its alarms subscribed, a motion alarm
    // plays the sound.
    bool heard = false;
    for (QDeadlineTimer deadline(90000); !deadline.hasExpired() && !heard;) {
        sim.command("alarm Gate 0 4 0");
        for (QDeadlineTimer wait(1000); !wait.hasExpired() && !heard; QThread::msleep(50))
            heard = AlarmSoundCapture::holds(AlarmSoundCapture::readAll(out), motion);
    }
    EXPECT_TRUE(heard) << "no motion sound in " << out.toStdString();
    EXPECT_EQ(program.process().state(), QProcess::Running);
}

// Three devices online, motion alarms of each pushed before and while the
// list is open: a double click on a row's status cell marks that row
// processed; one on another cell of a row leaves it as it is.
TEST(AlarmProgram, ThreeDevicesAlarmsAreMarkedProcessedOnTheirStatusCell)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.236\npassword = gate1\nanalog = 4\n"
                          "[device.Hall]\naddress = 127.0.0.237\npassword = hall1\nanalog = 8\n"
                          "[device.Yard]\naddress = 127.0.0.238\npassword = yard1\nanalog = 1\n",
                          &error))
        << error;
    const char* const names[] = {"Gate", "Hall", "Yard"};
    QList<ProgramUnderXvfb::Device> devices;
    for (const char* n : names) {
        const auto a = sim.device(n);
        devices << ProgramUnderXvfb::Device{QString::fromLatin1(n), QString::fromStdString(a.ip), a.port,
                                            QString::fromLatin1(n).toLower() + QLatin1Char('1')};
    }
    ASSERT_TRUE(ProgramUnderXvfb::storeAdminDevices(devices));
    ProgramUnderXvfb program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    const auto main = startWithMotionAlarms(program, home);
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const QRect status(origin.x() + 70, origin.y() + 150, 300, 450);
    const QString shot = QStringLiteral("alarm_three_devices_program.png");
    auto red = [&](const QImage& image) { return redPixels(image, status); };
    auto doubleClick = [&](const QPoint& p) {
        const QPoint s = origin + p;
        program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(s.x()), QString::number(s.y()), "click",
                                      "--repeat", "2", "--delay", "80", "1"});
    };

    // Alarms of every device until six rows are red (the status cells of
    // one row cover about 300 x 30 pixels).
    program.click(origin + ProgramUnderXvfb::homeButton(0, 5)); // "Alarm Info"
    int sixRows = 0;
    ASSERT_TRUE(program.actUntil(
        [&] {
            for (const char* n : names)
                sim.command(std::string("alarm ") + n + " 0 4 0");
        },
        shot,
        [&](const QImage& image) {
            sixRows = red(image);
            return sixRows >= 6 * 280 * 20;
        },
        60000))
        << "no six alarm rows";

    // Row 2's device cell, then row 3's status cell: only row 3 is marked
    // processed.
    const int row2 = 172 + 31;
    const int row3 = row2 + 31;
    doubleClick(QPoint(1080 - 250, row2));
    int after = sixRows;
    ASSERT_TRUE(program.actUntil([&] { doubleClick(QPoint(225, row3)); }, shot, [&](const QImage& image) {
        after = red(image);
        return after < sixRows;
    })) << "the status cell's double click marks nothing";
    EXPECT_GT(after, sixRows - sixRows / 6 - sixRows / 12) << "one row is marked, not the one of the device cell";
    EXPECT_EQ(program.process().state(), QProcess::Running);
}

namespace {

// The program's window of this size; a null window when none is shown.
ProgramUnderXvfb::Geometry shownWindowOfSize(const ProgramUnderXvfb& program, const QSize& size)
{
    for (const ProgramUnderXvfb::Geometry& g : program.windows()) {
        if (g.rect.size() == size)
            return g;
    }
    return {};
}

// Sends one alarm command until the device has sent it to the program (its
// alarm subscription may come after its login); false when it never was.
bool deliverAlarm(DevSimProcess& sim, const std::string& command)
{
    const long long before = sim.stat("Gate", "alarms");
    for (QDeadlineTimer deadline(generousDeadline(60000)); !deadline.hasExpired(); QThread::msleep(500)) {
        sim.command(command);
        if (sim.stat("Gate", "alarms") > before)
            return true;
    }
    return false;
}

} // namespace

// A motion alarm that begins and ends is one row, whose type cell the end
// turns from "started" to "ended", and one on the desktop counter. The counter
// is the desktop's: with the main window minimised by the window manager it
// is still shown, and counts the alarm that comes meanwhile.
TEST(AlarmProgram, OneAlarmIsOneRowAndTheCounterCountsOnWithTheWindowMinimised)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.239\npassword = gate1\nanalog = 2\n", &error)) << error;
    const auto gate = sim.device("Gate");
    ASSERT_TRUE(ProgramUnderXvfb::storeAdminDevices(
        {{"Gate", QString::fromStdString(gate.ip), gate.port, QStringLiteral("gate1")}}));
    ProgramUnderXvfb program(home.path());
    ASSERT_TRUE(program.hasDisplay() && program.hasWindowManager()) << "no Xvfb or no openbox";
    const auto main = startWithMotionAlarms(program, home);
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    ASSERT_TRUE(program.clickUntilChanged(origin + ProgramUnderXvfb::homeButton(0, 5), main.rect))
        << "no alarm page"; // "Alarm Info"
    ProgramUnderXvfb::Geometry counter;
    for (QDeadlineTimer deadline(generousDeadline(20000)); !deadline.hasExpired() && !counter.window;
         QThread::msleep(200))
        counter = shownWindowOfSize(program, QSize(141, 45));
    ASSERT_NE(counter.window, WId(0)) << "no alarm counter";
    ASSERT_FALSE(counter.rect.intersects(main.rect)) << "the counter lies over the window";

    const QString shot = QStringLiteral("alarm_one_row_program.png");
    const QRect status(origin.x() + 70, origin.y() + 150, 300, 450);
    const QRect firstType(origin.x() + 380, origin.y() + 160, 170, 24);
    // The counter's number, right of its running picture.
    const QRect count(counter.rect.x() + 62, counter.rect.y(), 64, counter.rect.height());
    // A row's status cell: about 280 x 20 red pixels.
    const int oneRow = 280 * 20;
    const auto redNumber = [&](const QImage& image) {
        return ProgramUnderXvfb::countPixels(image, count, [](const QColor& c) {
            return c.red() > 150 && c.green() < 90 && c.blue() < 90;
        }) > 50;
    };
    // Screens until one passes the check (the counter's picture runs, so
    // the screen never stands still while alarms wait).
    const auto screenUntil = [&](const QString& name, const std::function<bool(const QImage&)>& check) {
        return program.actUntil([] {}, name, check, 60000);
    };

    // The alarm begins: one red row, a red number.
    ASSERT_TRUE(deliverAlarm(sim, "alarm Gate 0 4 0")) << "the device sends no alarm";
    ASSERT_TRUE(screenUntil(shot, [&](const QImage& image) {
        return redPixels(image, status) >= oneRow && redNumber(image);
    })) << "no alarm row or no count";
    const QImage begun = ProgramUnderXvfb::screenshotImage(shot);
    const int oneRowRed = redPixels(begun, status);
    EXPECT_LT(oneRowRed, 2 * oneRow) << "more than one row";
    const QImage typeBegun = begun.copy(firstType);
    const QImage countOne = begun.copy(count);

    // It ends: the same row says so; no second row, the same count.
    ASSERT_TRUE(deliverAlarm(sim, "alarm Gate 0 4 1"));
    ASSERT_TRUE(screenUntil(shot, [&](const QImage& image) { return image.copy(firstType) != typeBegun; }))
        << "the end does not show in the alarm's row";
    const QImage ended = ProgramUnderXvfb::screenshotImage(shot);
    EXPECT_EQ(redPixels(ended, status), oneRowRed) << "the end is listed as an alarm of its own";
    EXPECT_EQ(ended.copy(count), countOne) << "the end is counted";

    // The window minimised by the window manager: the counter stays on the
    // desktop and counts the next alarm.
    program.onDisplay("xdotool", {"windowminimize", "--sync", QString::number(main.window)});
    for (QDeadlineTimer deadline(generousDeadline(20000)); !deadline.hasExpired() && program.isShown(main.window);
         QThread::msleep(100)) {
    }
    ASSERT_FALSE(program.isShown(main.window)) << "the window is not minimised";
    EXPECT_TRUE(program.isShown(counter.window)) << "the counter went with the window";
    ASSERT_TRUE(deliverAlarm(sim, "alarm Gate 1 4 0"));
    EXPECT_TRUE(screenUntil("alarm_counter_minimised_program.png", [&](const QImage& image) {
        return image.copy(count) != countOne && redNumber(image);
    })) << "the counter does not show the alarm that came while the window was minimised";
    EXPECT_TRUE(program.isShown(counter.window));
    EXPECT_EQ(program.process().state(), QProcess::Running);
}
