// The whole program under a private X server: automatic snapshots ("Auto
// capture" of the system settings) while a live channel plays. The test
// drives the capture interval's clock (OSTREL_CAPTURE_CLOCK), so no real
// interval passes. A timed snapshot is written and kept without a dialog;
// the operator's own snapshot opens the capture dialog, a timed one that
// comes while it is open opens nothing, and "Cancel" closes the dialog and
// deletes only the operator's picture. The screens are kept as
// "capture_*_program.png".

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using Program = ProgramUnderXvfb;

// Places relative to the main window, in its 1080 x 720 size.
const QRect kFirstCell(3, 73, 432, 282);
const QPoint kFirstChannel(963, 152); // "CAM1" in the device tree
const QPoint kCaptureButton(334, 84); // the snapshot button on the playing cell's title bar
// The capture dialog and its "Cancel", relative to the dialog.
const QSize kCaptureDialog(731, 460);
const QPoint kCancel(672, 436);

bool isRed(const QColor& c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

void writeClock(const QString& file, int seconds)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray::number(seconds));
}

// The pictures in a folder.
QStringList pictures(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
}

} // namespace

TEST(CaptureProgram, TimedSnapshotsAreKeptWithoutADialogBesideTheOperatorsOwn)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.237\npassword = gate1\nanalog = 4\n", &error)) << error;
    const auto gate = sim.device("Gate");
    ASSERT_TRUE(Program::storeAdminDevices(
        {{"Gate", QString::fromStdString(gate.ip), gate.port, QStringLiteral("gate1")}}));

    // Snapshots, not the desktop: a bare server, where the dialog's buttons
    // lie where its window's geometry says.
    Program program(home.path(), Program::Desktop::BareServer);
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.rememberAdminLogin();
    {
        QSettings s(home.file(QStringLiteral("config.ini")), QSettings::IniFormat);
        s.setValue("GUI/AutoCapture", true);
        s.setValue("GUI/AutoCaptureTime", 30);
    }
    const QString clock = home.file(QStringLiteral("capture_clock"));
    writeClock(clock, 1000);
    QProcessEnvironment env = program.environment();
    env.insert(QStringLiteral("OSTREL_CAPTURE_CLOCK"), clock);
    ASSERT_TRUE(program.start(env));
    const auto main = program.waitForWindow(Program::mainWindowSize());
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    auto at = [&origin](const QRect& r) { return r.translated(origin); };
    auto name = [](const char* what) { return QStringLiteral("capture_%1_program.png").arg(QLatin1String(what)); };

    // The first channel plays in the first cell of a live page.
    ASSERT_TRUE(program.clickUntil(origin + Program::homeButton(0, 0), name("page"), [&](const QImage& shot) {
        return Program::countPixels(shot, at(QRect(930, 145, 80, 15)), [](const QColor& c) {
                   return c.lightness() > 150;
               }) > 30;
    })) << "no device tree with the channel";
    const QPoint channel = origin + kFirstChannel;
    ASSERT_TRUE(program.actUntil(
        [&] { program.doubleClick(channel); }, name("play"),
        [&](const QImage& shot) {
            const QRect cell = at(kFirstCell.adjusted(0, 20, 0, 0));
            return Program::countPixels(shot, cell, isRed) > cell.width() * cell.height() * 7 / 10;
        }))
        << "the channel does not play in the first cell";

    // The clock moves on by the interval: a timed snapshot of the channel,
    // into the channel's folder.
    const QString pictureFolder = home.file(QStringLiteral("data/users/admin/pictures"));
    const QString timedFolder = pictureFolder + QStringLiteral("/Gate_1");
    writeClock(clock, 1030);
    ASSERT_TRUE(pollUntil([&] { return pictures(timedFolder).size() == 1; }, 60000)) << "no timed snapshot";
    const QString timed = pictures(timedFolder).first();

    // The operator's own snapshot (into the capture folder itself) opens the
    // dialog; had the timed one opened it, this modal dialog would keep the
    // click from the page.
    const auto before = program.windows();
    program.click(origin + kCaptureButton);
    const auto dialog = program.waitForNewWindow(before);
    ASSERT_NE(dialog.window, WId(0)) << "no capture dialog for the operator's snapshot";
    EXPECT_EQ(dialog.rect.size(), kCaptureDialog);
    ASSERT_TRUE(program.stillScreenshot(name("dialog")));
    ASSERT_EQ(pictures(pictureFolder).size(), 1) << "the operator's picture";
    EXPECT_EQ(pictures(timedFolder), QStringList({timed})) << "the timed snapshot is kept";

    // While the dialog is open a timed snapshot comes: kept, no second
    // dialog.
    writeClock(clock, 1060);
    ASSERT_TRUE(pollUntil([&] { return pictures(timedFolder).size() == 2; }, 60000)) << "no second timed snapshot";
    int dialogs = 0;
    for (const auto& w : program.windows())
        dialogs += w.rect.size() == kCaptureDialog ? 1 : 0;
    EXPECT_EQ(dialogs, 1);

    // "Cancel" closes the dialog and deletes the operator's picture; the
    // timed ones stay.
    program.click(dialog.rect.topLeft() + kCancel);
    ASSERT_TRUE(pollUntil([&] { return pictures(pictureFolder).isEmpty(); }, 60000))
        << "the operator's picture is deleted by Cancel";
    ASSERT_TRUE(pollUntil([&] {
        for (const auto& w : program.windows())
            if (w.window == dialog.window)
                return false;
        return true;
    }, 60000)) << "the dialog stays open";
    EXPECT_EQ(pictures(timedFolder).size(), 2);
    EXPECT_TRUE(pictures(timedFolder).contains(timed));
    EXPECT_EQ(program.process().state(), QProcess::Running);
}
