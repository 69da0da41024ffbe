// Under Xvfb: an account dialog dragged by its title band follows the
// mouse while a press on a field moves nothing; the reboot page opens an
// empty modal dialog on every show; a screenshot of the "User Manager" tab
// filled from a simulated device.

#include "AccountBlocks.h"
#include "DevSimProcess.h"
#include "devconfig/frame/CBlockView.h"
#include "GuiResources.h"
#include "TempHome.h"
#include "Xvfb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

namespace {

QProcessEnvironment displayEnvironment(const std::string& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(display));
    env.insert("QT_QPA_PLATFORM", "xcb");
    return env;
}

bool xdo(const std::string& display, const QStringList& args, QByteArray* out = nullptr)
{
    QProcess p;
    p.setProcessEnvironment(displayEnvironment(display));
    p.start("xdotool", args);
    if (!p.waitForFinished(10000))
        return false;
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The dialog's top-left corner on the screen.
QPoint dialogAt(const std::string& display)
{
    QByteArray g;
    if (!xdo(display, {"search", "--name", "Add User Dlg", "getwindowgeometry", "--shell"}, &g))
        return QPoint(-10000, -10000);
    return QPoint(QRegularExpression("X=(-?\\d+)").match(QString::fromLatin1(g)).captured(1).toInt(),
                  QRegularExpression("Y=(-?\\d+)").match(QString::fromLatin1(g)).captured(1).toInt());
}

bool readLine(QProcess& probe, QByteArray& seen, const QRegularExpression& pattern, QRegularExpressionMatch* match)
{
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        probe.waitForReadyRead(100);
        seen += probe.readAllStandardOutput();
        for (const QByteArray& line : seen.split('\n')) {
            const QRegularExpressionMatch m = pattern.match(QString::fromLatin1(line));
            if (m.hasMatch()) {
                if (match)
                    *match = m;
                return true;
            }
        }
    }
    return false;
}

// Presses at from, moves by (dx, dy) in steps, releases.
void dragFrom(const std::string& display, QPoint from, int dx, int dy)
{
    ASSERT_TRUE(xdo(display, {"mousemove", QString::number(from.x()), QString::number(from.y())}));
    ASSERT_TRUE(xdo(display, {"mousedown", "1"}));
    for (int step = 1; step <= 8; ++step) {
        ASSERT_TRUE(xdo(display, {"mousemove", QString::number(from.x() + dx * step / 8),
                                  QString::number(from.y() + dy * step / 8)}));
        QThread::msleep(30);
    }
    ASSERT_TRUE(xdo(display, {"mouseup", "1"}));
}

QString probePath()
{
    return QCoreApplication::applicationDirPath() + "/users_probe";
}

} // namespace

TEST(UsersScreens, AccountDialogDraggedByItsBandNotByAField)
{
    ostrel::test::Xvfb x("1280x1024x24");
    ASSERT_FALSE(x.display().empty());
    TempHome home;
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1String("/../screenshots");
    QDir().mkpath(folder);
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    QProcess probe;
    QProcessEnvironment env = displayEnvironment(x.display());
    env.insert("OSTREL_HOME", home.path());
    probe.setProcessEnvironment(env);
    probe.start(probePath(), {"drag", folder + "/devconfig_add_user.png"});
    ASSERT_TRUE(probe.waitForStarted(5000));
    QByteArray seen;
    QRegularExpressionMatch ready;
    ASSERT_TRUE(readLine(probe, seen, QRegularExpression("^ready (\\d+) (\\d+)$"), &ready)) << seen.constData();
    const QPoint field(ready.captured(1).toInt(), ready.captured(2).toInt());
    const QPoint start = dialogAt(x.display());
    ASSERT_GT(start.x(), -10000);

    // The band (35 pixels high) drags the dialog.
    dragFrom(x.display(), start + QPoint(150, 15), 120, 80);
    QPoint moved = start;
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && moved != start + QPoint(120, 80)) {
        QThread::msleep(100);
        moved = dialogAt(x.display());
    }
    EXPECT_EQ(moved, start + QPoint(120, 80)) << seen.constData();

    // A press on the name field does not.
    dragFrom(x.display(), moved + field, 100, 60);
    QThread::msleep(500);
    EXPECT_EQ(dialogAt(x.display()), moved);

    probe.write("quit\n");
    probe.closeWriteChannel();
    if (!probe.waitForFinished(5000)) {
        probe.kill();
        probe.waitForFinished(2000);
    }
}

TEST(UsersScreens, RebootPageOpensAnEmptyModalDialogOnEveryShow)
{
    ostrel::test::Xvfb x;
    ASSERT_FALSE(x.display().empty());
    TempHome home;
    QProcess probe;
    probe.setProcessEnvironment(displayEnvironment(x.display()));
    probe.start(probePath(), {"reboot"});
    ASSERT_TRUE(probe.waitForFinished(60000));
    const QByteArray out = probe.readAllStandardOutput();
    EXPECT_EQ(probe.exitCode(), 0) << out.constData();
    // No control in the dialog, and the page stays enabled.
    EXPECT_EQ(out, QByteArray("modal 0 1\nmodal 0 1\ndone\n"));
}

TEST(UsersScreens, UserManagerTabScreenshot)
{
    ostrel::test::Xvfb x;
    ASSERT_FALSE(x.display().empty());
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    QDir().mkpath(QString::fromStdString(sim.folder()) + "/blocks");
    auto seed = [&sim](int command, const QByteArray& block) {
        QFile f(QString::fromStdString(sim.folder()) + QStringLiteral("/blocks/%1.bin").arg(command));
        return f.open(QIODevice::WriteOnly) && f.write(block) == block.size();
    };
    ASSERT_TRUE(seed(50, account_test::threeUsers()));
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
    ASSERT_TRUE(seed(32, disks));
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
    ASSERT_TRUE(seed(33, record));
    std::string error;
    ASSERT_TRUE(sim.start("[device.Recorder]\naddress = 127.0.0.153\npassword = pw\nanalog = 4\n", &error)) << error;
    const auto device = sim.device("Recorder");
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1String("/../screenshots");
    QDir().mkpath(folder);
    const QString shotPath = folder + "/devconfig_user_manager.png";
    for (const char* name : {"/devconfig_user_manager.png", "/devconfig_disk_page.png", "/devconfig_record_page.png"})
        QFile::remove(folder + name);
    QProcess probe;
    QProcessEnvironment env = displayEnvironment(x.display());
    env.insert("OSTREL_HOME", home.path());
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    probe.start(probePath(), {"screen", QString::fromStdString(device.ip), QString::number(device.port), folder});
    ASSERT_TRUE(probe.waitForFinished(120000));
    EXPECT_EQ(probe.exitCode(), 0);
    for (const QString& path :
         {shotPath, folder + "/devconfig_disk_page.png", folder + "/devconfig_record_page.png"}) {
        SCOPED_TRACE(path.toStdString());
        QImage shot(path);
        ASSERT_FALSE(shot.isNull());
        QSet<QRgb> colours;
        for (int y = 0; y < 820; y += 7)
            for (int xx = 0; xx < 1280; xx += 7)
                colours.insert(shot.pixel(xx, y));
        EXPECT_GT(colours.size(), 8);
    }
}
