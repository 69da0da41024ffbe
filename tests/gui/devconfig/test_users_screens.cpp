// Under Xvfb: an account dialog dragged by its title band follows the
// mouse while a press on a field moves nothing; the reboot page opens an
// empty modal dialog on every show; a screenshot of the "User Manager" tab
// filled from a simulated device.

#include "AccountBlocks.h"
#include "ChildProcess.h"
#include "DevSimProcess.h"
#include "PollUntil.h"
#include "ProbeRun.h"
#include "SimBlocks.h"
#include "devconfig/frame/CBlockView.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QProcess>
#include <QRegularExpression>

namespace {

using UsersScreens = screenprobe::ScreenTest;

// The account dialog on a 1280 x 1024 screen, moved with real input.
class UsersDragScreen : public screenprobe::ScreenTest {
protected:
    UsersDragScreen() : ScreenTest("1280x1024x24") {}

    bool xdotool(const QStringList& args) const
    {
        return screenprobe::runOnDisplay(QString::fromStdString(x.display()), "xdotool", args, nullptr, 10000);
    }
    // The dialog's top-left corner on the screen.
    bool dialogAt(QPoint* corner) const
    {
        return screenprobe::windowCorner(QString::fromStdString(x.display()), "Add User", corner);
    }
    // Presses at from, moves by (dx, dy) in steps, releases. No window
    // manager runs: the dialog moves itself by the moves, which it takes in
    // order however late.
    void dragFrom(QPoint from, int dx, int dy) const
    {
        ASSERT_TRUE(xdotool({"mousemove", QString::number(from.x()), QString::number(from.y())}));
        ASSERT_TRUE(xdotool({"mousedown", "1"}));
        for (int step = 1; step <= 8; ++step) {
            ASSERT_TRUE(xdotool({"mousemove", QString::number(from.x() + dx * step / 8),
                                 QString::number(from.y() + dy * step / 8)}));
        }
        ASSERT_TRUE(xdotool({"mouseup", "1"}));
    }
};

} // namespace

TEST_F(UsersDragScreen, AccountDialogDraggedByItsBandNotByAField)
{
    const QString picture = "devconfig_add_user.png";
    const QString folder = screenprobe::screenshotFolder({picture});
    ChildProcess probe;
    ASSERT_TRUE(screenprobe::startProbe(probe, "users_probe", x.display(), home.path(),
                                        {"drag", folder + "/" + picture}, QProcess::SeparateChannels));
    QByteArray seen;
    QRegularExpressionMatch ready;
    ASSERT_TRUE(screenprobe::waitForLine(probe, seen, QRegularExpression("^ready (\\d+) (\\d+)$"), &ready))
        << seen.constData();
    const QPoint field(ready.captured(1).toInt(), ready.captured(2).toInt());
    QPoint start;
    ASSERT_TRUE(dialogAt(&start));

    // The band (35 pixels high) drags the dialog.
    dragFrom(start + QPoint(150, 15), 120, 80);
    QPoint moved = start;
    pollUntil([&] { return dialogAt(&moved) && moved == start + QPoint(120, 80); }, 10000);
    EXPECT_EQ(moved, start + QPoint(120, 80)) << seen.constData();

    // A press on the name field does not: a drag of the band after it, which
    // the dialog takes after the field's, moves it by its own offset only.
    dragFrom(moved + field, 100, 60);
    dragFrom(moved + QPoint(150, 15), 30, 20);
    QPoint after = moved;
    pollUntil([&] { return dialogAt(&after) && after == moved + QPoint(30, 20); }, 10000);
    EXPECT_EQ(after, moved + QPoint(30, 20)) << seen.constData();

    screenprobe::quitProbe(probe);
}

TEST_F(UsersScreens, RebootPageOpensAnEmptyModalDialogOnEveryShow)
{
    ChildProcess probe;
    ASSERT_TRUE(screenprobe::startProbe(probe, "users_probe", x.display(), home.path(), {"reboot"},
                                        QProcess::SeparateChannels));
    ASSERT_TRUE(probe.waitForFinished(60000));
    const QByteArray out = probe.readAllStandardOutput();
    EXPECT_EQ(probe.exitCode(), 0) << out.constData();
    // No control in the dialog, and the page stays enabled.
    EXPECT_EQ(out, QByteArray("modal 0 1\nmodal 0 1\ndone\n"));
}

TEST_F(UsersScreens, UserManagerTabScreenshot)
{
    DevSimProcess sim;
    ASSERT_TRUE(devconfig_test::seedSimBlock(sim, 50, account_test::threeUsers()));
    // Two partitions of one disk, and a week recorded by day and by motion.
    QByteArray disks(10408, '\0');
    CBlockView d(&disks);
    d.setU8(0, 1);
    d.setU8(1, 1);
    d.setI32(4, 1);
    d.setI32(12, 2);
    const int partitions[2][3] = {{0, 953869, 402113}, {4, 10240, 8120}};
    for (int j = 0; j < 2; ++j) {
        d.setI32(16 + 160 * j, partitions[j][0]);
        d.setI32(16 + 160 * j + 8, partitions[j][1]);
        d.setI32(16 + 160 * j + 12, partitions[j][2]);
        const int first[6] = {2016, 11, 28, 7, 15, 3};
        for (int k = 0; k < 3; ++k)
            d.setI32(16 + 160 * j + 24 + 4 * k, first[k]);
        for (int k = 3; k < 6; ++k)
            d.setI32(16 + 160 * j + 24 + 4 * (k + 1), first[k]);
    }
    ASSERT_TRUE(devconfig_test::seedSimBlock(sim, 32, disks));
    QByteArray record(1372, '\0');
    CBlockView r(&record);
    r.setU8(0, 1);
    r.setU8(1, 1);
    r.setI32(8, 5);
    r.setI32(16, 60);
    r.setI32(20, 2);
    for (int day = 0; day < 7; ++day) {
        const int at = 24 + 168 * day;
        r.setI32(at + 4, 8);
        r.setI32(at + 16, 18);
        r.setI32(at + 28 + 4, 18);
        r.setI32(at + 28 + 16, 24);
        r.setU32(1200 + 24 * day, 1);
        r.setU32(1200 + 24 * day + 4, day == 0 ? 4 : 6);
    }
    ASSERT_TRUE(devconfig_test::seedSimBlock(sim, 33, record));
    std::string error;
    ASSERT_TRUE(sim.start("[device.Recorder]\naddress = 127.0.0.153\npassword = pw\nanalog = 4\n", &error)) << error;
    const auto device = sim.device("Recorder");
    const QStringList names = {"devconfig_user_manager.png", "devconfig_disk_page.png", "devconfig_record_page.png"};
    const QString folder = screenprobe::screenshotFolder(names);
    EXPECT_EQ(runProbe("users_probe", {"screen", QString::fromStdString(device.ip), QString::number(device.port), folder}),
              0);
    screenprobe::expectPictures(folder, names);
}
