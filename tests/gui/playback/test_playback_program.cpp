// The whole program under a private X server: the playback page as an
// operator meets it, with a day of five-minute recordings of a simulated
// recorder. Searched and played in file mode, a file shows its position on
// the slider, the play button offers the pause while it plays, and two
// presses of "Fast" show the speed; switched to the time view afterwards,
// the row of the channel shows the whole day's recordings and a click on it
// plays from the time clicked. The screens are kept as
// "playback_*_program.png".

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Program = ProgramUnderXvfb;

// Places relative to the main window, in its 1080 x 720 size, once the
// result area under the tool bar is open.
const QPoint kDeviceTab(953, 90);
const QPoint kFirstChannelBox(920, 161); // CAM1's check box in the device tree
const QPoint kBeginDay(920, 632);        // the day of "Begin"
const QPoint kEndDay(920, 655);          // the day of "End"
const QPoint kSearch(965, 680);
const QRect kFirstCell(10, 79, 420, 250);
const QRect kFirstListRow(10, 604, 780, 12);
const QRect kSlider(12, 506, 836, 1);
const QRect kPlayButton(379, 525, 41, 41);
const QPoint kFast(472, 545);
const QRect kSpeed(601, 535, 61, 21);
const QPoint kViewMode(49, 554);
// The time view: the first row's time line, 00:00 to 24:00 of the day.
const int kDayLeft = 216;
const int kDayWidth = 613;
const QRect kFirstTimeRow(kDayLeft, 610, kDayWidth, 12);
const QRect kThirdTimeRow(kDayLeft, 654, kDayWidth, 12);

int xOfHour(double hour)
{
    return kDayLeft + int(hour / 24.0 * kDayWidth);
}

bool near(const QColor& c, int r, int g, int b)
{
    return qAbs(c.red() - r) < 30 && qAbs(c.green() - g) < 30 && qAbs(c.blue() - b) < 30;
}

bool isRed(const QColor& c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

// The play position's line on a row of the dark skin: a light red.
bool isCursor(const QColor& c)
{
    return c.red() > 200 && c.green() < 150 && c.blue() < 150 && c.red() - c.green() > 100;
}

bool isLight(const QColor& c)
{
    return c.lightness() > 120;
}

} // namespace

TEST(PlaybackProgram, FilePlayedShowsPositionSpeedAndPauseAndTheTimeViewKeepsTheDay)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Rec]\naddress = 127.0.0.238\npassword = rec1\nanalog = 4\nrecord_days = 2\n"
                          "record_minutes = 5\n",
                          &error))
        << error;
    const auto rec = sim.device("Rec");
    ASSERT_TRUE(
        Program::storeAdminDevices({{"Rec", QString::fromStdString(rec.ip), rec.port, QStringLiteral("rec1")}}));

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    auto at = [&origin](const QRect& r) { return r.translated(origin); };
    auto name = [](const char* what) { return QStringLiteral("playback_%1_program.png").arg(QLatin1String(what)); };
    auto count = [&](const QImage& shot, const QRect& area, const std::function<bool(const QColor&)>& take) {
        return Program::countPixels(shot, at(area), take);
    };
    auto key = [&](const char* keys) { program.onDisplay("xdotool", {"key", QLatin1String(keys)}); };

    // Playback, the device tab, the first channel, yesterday: a search in
    // file mode lists the day's files.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(0, 2), main.rect)) << "no playback page";
    program.click(origin + kDeviceTab);
    program.click(origin + kFirstChannelBox);
    program.click(origin + kBeginDay);
    key("Down");
    program.click(origin + kEndDay);
    key("Down");
    ASSERT_TRUE(program.clickUntil(origin + kSearch, name("files"), [&](const QImage& shot) {
        return count(shot, kFirstListRow, isLight) > 100;
    })) << "no file listed";

    // The first file played by a double click: its picture in the first
    // cell, the pause offered, its position on the slider.
    const QPoint firstRow = origin + kFirstListRow.center();
    ASSERT_TRUE(program.actUntil(
        [&] { program.doubleClick(firstRow); }, name("file_playing"),
        [&](const QImage& shot) {
            return count(shot, kFirstCell, isRed) > kFirstCell.width() * kFirstCell.height() * 7 / 10;
        }))
        << "the file does not play in the first cell";
    const auto played = [](const QColor& c) { return near(c, 53, 160, 170); }; // the slider's played part
    ASSERT_TRUE(program.stillScreenshot(name("file_position"), [&](const QImage& shot) {
        return count(shot, kSlider, played) > 10;
    })) << "no position on the slider";
    const QImage playing = Program::screenshotImage(name("file_position"));
    EXPECT_GT(count(playing, kPlayButton, [](const QColor& c) { return near(c, 60, 200, 210); }), 100)
        << "the pause is offered";
    EXPECT_EQ(count(playing, kPlayButton, [](const QColor& c) { return near(c, 60, 200, 90); }), 0)
        << "the play picture while the file plays";
    const int before = count(playing, kSlider, played);

    // "Fast" twice: the speed shows, and the position runs on.
    EXPECT_EQ(count(playing, kSpeed, isLight), 0) << "a speed at normal speed";
    program.click(origin + kFast);
    ASSERT_TRUE(program.clickUntil(origin + kFast, name("file_fast"), [&](const QImage& shot) {
        return count(shot, kSpeed, isLight) > 6;
    })) << "no speed shown";
    ASSERT_TRUE(program.stillScreenshot(name("file_fast"), [&](const QImage& shot) {
        return count(shot, kSlider, played) > before + 10;
    })) << "the position stands";

    // The time view: the whole day's recordings on the channel's row, after
    // the file played from the list.
    program.click(origin + kViewMode);
    key("Down");
    key("Return");
    ASSERT_TRUE(program.stillScreenshot(name("time_view")));
    // The third row is empty: its ground is the row's own.
    const QColor ground = Program::screenshotImage(name("time_view")).pixelColor(at(kThirdTimeRow).center());
    // The row from 00:30 to 23:30.
    const QRect dayRow(xOfHour(0.5), kFirstTimeRow.top(), xOfHour(23.5) - xOfHour(0.5), kFirstTimeRow.height());
    const auto spanned = [&](const QImage& shot) {
        return count(shot, dayRow,
                     [&](const QColor& c) { return !near(c, ground.red(), ground.green(), ground.blue()); });
    };
    const int rowArea = dayRow.width() * dayRow.height();
    ASSERT_TRUE(program.stillScreenshot(name("time_view"),
                                        [&](const QImage& shot) { return spanned(shot) > rowArea * 8 / 10; }))
        << "the day's recordings are not on the row: " << spanned(Program::screenshotImage(name("time_view")))
        << " of " << rowArea;

    // A click on the row at 18:00 plays from there: the row's cursor goes
    // to the time clicked.
    const QRect cursorBand(xOfHour(18) - 20, kFirstTimeRow.top(), 40, kFirstTimeRow.height());
    ASSERT_TRUE(program.clickUntil(origin + QPoint(xOfHour(18), kFirstTimeRow.center().y()), name("time_click"),
                                   [&](const QImage& shot) { return count(shot, cursorBand, isCursor) > 5; }))
        << "the click does not play from its time";
    EXPECT_GT(count(Program::screenshotImage(name("time_click")), kFirstCell, isRed),
              kFirstCell.width() * kFirstCell.height() * 7 / 10);
    EXPECT_EQ(program.process().state(), QProcess::Running);
}
