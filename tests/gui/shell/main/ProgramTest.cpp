// The whole program under a private X server with a fresh data root: the
// login dialog, the main window after "admin" and the initial password, Exit,
// the Login and Logout rows, the skin change that restarts the same process,
// and the launch script's login dialog. Screenshots go to the build's
// "screenshots" folder.
#include "ChildProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include "app/SkinLoader.h"

#include "DevSimProcess.h"
#include "FreeLoopbackAddresses.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using Geometry = ProgramUnderXvfb::Geometry;

QString program()
{
    return ProgramUnderXvfb::program();
}

QString screenshotPath(const QString& name)
{
    return ProgramUnderXvfb::screenshotPath(name);
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.hasDisplay()) << "no Xvfb";
        ASSERT_TRUE(GuiResources::installInto(home.path()));
    }
    void TearDown() override { run.stop(); }
    QProcessEnvironment environment() const { return run.environment(); }
    void start() { ASSERT_TRUE(run.start()); }
    QByteArray onDisplay(const QString& command, const QStringList& args) const
    {
        return run.onDisplay(command, args);
    }
    QList<Geometry> windows() const { return run.windows(); }
    Geometry waitForWindow(const QSize& size, int timeoutMs = 60000) const
    {
        return run.waitForWindow(size, timeoutMs);
    }
    void key(WId window, const QString& keys) { run.key(window, keys); }
    void type(const QString& text) { run.type(text); }
    void click(const QPoint& p) { run.click(p); }
    bool screenshot(const QString& name) { return run.screenshot(name); }
    int logRows(int subType) const
    {
        const QString connection = QStringLiteral("program_logs_%1").arg(subType);
        int count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
            db.setDatabaseName(home.file("data/users/admin/logs.db"));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare("select count(*) from operateLogInfo where LogType = 0 and SubLogType = ?");
                q.addBindValue(subType);
                if (q.exec() && q.next())
                    count = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return count;
    }
    void rememberLogin() { run.rememberAdminLogin(); }

    // Where the first closable tab lies in the bar (after the logo and Home).
    static constexpr int tabOffsetX = 300;

    TempHome home;
    ProgramUnderXvfb run{home.path()};
    QProcess& ostrel = run.process();
};

} // namespace

TEST_F(ProgramTest, LoginOpensTheFramelessMainWindowCentredAndClosingLogsOut)
{
    start();
    const Geometry login = waitForWindow(QSize(500, 300));
    ASSERT_NE(login.window, WId(0)) << "no login dialog";
    ASSERT_TRUE(screenshot("shell_login.png"));

    // The user field holds "admin"; the password follows Tab.
    key(login.window, "Tab");
    type("tuvek");
    key(login.window, "Return");
    const Geometry main = waitForWindow(QSize(1080, 720));
    ASSERT_NE(main.window, WId(0)) << "no main window";
    EXPECT_EQ(main.rect.topLeft(), QPoint((1600 - 1080) / 2, (1200 - 720) / 2)) << "centred";
    const QByteArray hints = onDisplay("xprop", {"-id", QString::number(main.window), "_MOTIF_WM_HINTS"});
    EXPECT_TRUE(hints.contains("= 0x2, 0x1, 0x0")) << "frameless: " << hints.constData();
    // The wizard and the alarm tip open beside it, not over the home page's
    // buttons.
    const Geometry wizard = waitForWindow(QSize(400, 179));
    EXPECT_NE(wizard.window, WId(0)) << "no wizard";
    const int buttonsInRow[3] = {6, 5, 4};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < buttonsInRow[row]; ++column) {
            const QRect button(main.rect.topLeft() + ProgramUnderXvfb::homeButton(row, column) - QPoint(50, 45),
                               QSize(100, 90));
            EXPECT_FALSE(wizard.rect.intersects(button)) << "the wizard covers the home page's button " << row << ","
                                                         << column;
        }
    }
    ASSERT_TRUE(run.stillScreenshot("shell_main_window.png"));

    // The tab bar's close button ends the run.
    click(main.rect.topLeft() + QPoint(1080 - 5 - 9, 35));
    ASSERT_TRUE(ostrel.waitForFinished(30000));
    EXPECT_EQ(ostrel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ostrel.exitCode(), 0);
    EXPECT_EQ(logRows(1), 1) << "Login";
    EXPECT_EQ(logRows(2), 1) << "Logout";
    EXPECT_FALSE(QFileInfo::exists(home.file("Ostrel.lock")));
}

TEST_F(ProgramTest, ExitOnTheLoginDialogEndsWith0)
{
    start();
    const Geometry login = waitForWindow(QSize(500, 300));
    ASSERT_NE(login.window, WId(0));
    key(login.window, "Escape");
    ASSERT_TRUE(ostrel.waitForFinished(30000));
    EXPECT_EQ(ostrel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ostrel.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(home.file("data/users/admin/logs.db")) && logRows(1) > 0) << "nobody logged in";
}

TEST_F(ProgramTest, SecondSkinRestartsTheSameProcessOnceInTheNewSkin)
{
    rememberLogin();
    start();
    const qint64 pid = ostrel.processId();
    Geometry main = waitForWindow(QSize(1080, 720));
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    ASSERT_TRUE(run.stillScreenshot("shell_skin_before.png"));

    // The skin button, then the entry "light" of the menu (in the order the
    // folder lists them), then "Yes".
    const QList<Geometry> beforeMenu = windows();
    click(main.rect.topLeft() + QPoint(937, 37));
    const QStringList skins = QDir(home.file("skin")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    ASSERT_TRUE(skins.contains("light"));
    ASSERT_NE(run.waitForNewWindow(beforeMenu).window, WId(0)) << "no skin menu";
    const QList<Geometry> withMenu = windows();
    for (int i = 0; i <= skins.indexOf("light"); ++i)
        onDisplay("xdotool", {"key", "Down"});
    onDisplay("xdotool", {"key", "Return"});
    ASSERT_NE(run.waitForNewWindow(withMenu).window, WId(0)) << "no question";
    ASSERT_TRUE(run.stillScreenshot("shell_skin_question.png"));
    onDisplay("xdotool", {"key", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(QSettings(home.file("config.ini"), QSettings::IniFormat).value("GUI/theme").toString()
                                 == "light", 20000);

    // The same process comes back (no window of the first run is left) and
    // opens its main window again in the new skin, in the same place: the
    // title band shows another colour than before, and not the bare
    // screen's black or white between the two windows.
    QImage before(screenshotPath("shell_skin_before.png"));
    ASSERT_FALSE(before.isNull());
    const QPoint band = main.rect.topLeft() + QPoint(500, 20);
    EXPECT_TRUE(run.stillScreenshot("shell_skin_after.png", [&](const QImage& shot) {
        const QRgb c = shot.pixel(band) & 0xFFFFFF;
        return c != (before.pixel(band) & 0xFFFFFF) && c != 0 && c != 0xFFFFFF;
    }, 60000));
    main = waitForWindow(QSize(1080, 720));
    ASSERT_NE(main.window, WId(0));
    EXPECT_EQ(ostrel.state(), QProcess::Running);
    EXPECT_EQ(ostrel.processId(), pid);
    QImage after(screenshotPath("shell_skin_after.png"));
    EXPECT_NE(before.pixel(band), after.pixel(band)) << "the title band changed colour";

    // It restarted once: ending it now ends it.
    ::kill(pid_t(pid), SIGTERM);
    ASSERT_TRUE(ostrel.waitForFinished(30000));
    EXPECT_EQ(ostrel.exitCode(), 0);
    EXPECT_EQ(logRows(1), 2) << "two logins, one per run";
}

TEST_F(ProgramTest, ATabDraggedOutOfTheWindowBecomesADetachedWindow)
{
    rememberLogin();
    start();
    const Geometry main = waitForWindow(QSize(1080, 720));
    ASSERT_NE(main.window, WId(0));
    // The current tab is drawn in the skin's #Accent colour, as the default
    // skin beside the program names it.
    loadSkinFrom(GuiResources::builtFolder(), QStringLiteral("default"));
    QString accentText = QStringLiteral("#Accent");
    applySkinPath(accentText);
    const QColor accent(accentText);
    ASSERT_TRUE(accent.isValid()) << "the default skin names no #Accent";
    auto isCurrentTab = [accent](const QImage& shot, const QPoint& p) {
        const QColor c = shot.pixelColor(p);
        return qAbs(c.red() - accent.red()) < 12 && qAbs(c.green() - accent.green()) < 12
            && qAbs(c.blue() - accent.blue()) < 12;
    };
    const QPoint mainTab = main.rect.topLeft() + QPoint(tabOffsetX, 8);
    // "Device Manager" on the home page opens its tab right after Home.
    ASSERT_TRUE(run.clickUntil(main.rect.topLeft() + QPoint(218, 172), "shell_tab_opened.png",
                               [&](const QImage& shot) { return isCurrentTab(shot, mainTab); }));
    ASSERT_TRUE(run.stillScreenshot("shell_tab_opened.png"));

    // Drag that tab out to the left of the window, where no bar takes it.
    const QPoint tab = main.rect.topLeft() + QPoint(tabOffsetX, 35);
    const QPoint drop(20, 300);
    onDisplay("xdotool", {"mousemove", "--sync", QString::number(tab.x()), QString::number(tab.y()), "mousedown", "1"});
    for (int step = 1; step <= 12; ++step) {
        const QPoint p = tab + (drop - tab) * step / 12;
        onDisplay("xdotool", {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
        QThread::msleep(60);
    }
    onDisplay("xdotool", {"mouseup", "1"});

    // A second main window of the same size opens at the cursor.
    Geometry detached;
    for (QDeadlineTimer deadline(20000); !deadline.hasExpired() && !detached.window; QThread::msleep(200)) {
        for (const Geometry& g : windows()) {
            if (g.rect.size() == QSize(1080, 720) && g.window != main.window)
                detached = g;
        }
    }
    ASSERT_NE(detached.window, WId(0)) << "no detached window";
    EXPECT_EQ(detached.rect.topLeft(), drop) << "at the cursor";
    EXPECT_FALSE(windows().isEmpty());
    const QPoint detachedTab = drop + QPoint(tabOffsetX, 8);
    EXPECT_TRUE(run.stillScreenshot("shell_detached_window.png",
                                    [&](const QImage& shot) { return isCurrentTab(shot, detachedTab); }));

    // Dropped on the first window's bar (where the detached window leaves it
    // uncovered), the tab moves back.
    const QPoint bar = main.rect.topLeft() + QPoint(1000, 20);
    const QPoint from = drop + QPoint(tabOffsetX, 35);
    onDisplay("xdotool", {"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"});
    for (int step = 1; step <= 12; ++step) {
        const QPoint p = from + (bar - from) * step / 12;
        onDisplay("xdotool", {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
        QThread::msleep(60);
    }
    onDisplay("xdotool", {"mouseup", "1"});
    run.stillScreenshot("shell_tab_dropped_on_bar.png", [&](const QImage& shot) {
        return !isCurrentTab(shot, detachedTab) && isCurrentTab(shot, mainTab);
    });
    const QImage shot(screenshotPath("shell_tab_dropped_on_bar.png"));
    EXPECT_FALSE(isCurrentTab(shot, detachedTab)) << "the detached window lost the tab";
    EXPECT_TRUE(isCurrentTab(shot, mainTab)) << "the first window shows it";
    int mainWindows = 0;
    for (const Geometry& g : windows())
        mainWindows += g.rect.size() == QSize(1080, 720);
    EXPECT_EQ(mainWindows, 2) << "no further window";
}

TEST_F(ProgramTest, TheLaunchScriptShowsTheLoginDialog)
{
    // The example devices at free addresses: a simulator running on the
    // machine may hold the example's own.
    FreeLoopbackAddresses free(5);
    ASSERT_TRUE(free.ok()) << free.why();
    const QString config = home.file("devsim.ini");
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write(QByteArray::fromStdString(DevSimProcess::exampleIniAt(free.addresses()))), 0);
    }
    ChildProcess script;
    QProcessEnvironment env = environment();
    script.setProcessEnvironment(env);
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(QStringLiteral("bash"), {QStringLiteral(OSTREL_SOURCE_DIR "/scripts/launch.sh"), QStringLiteral("--build"),
                                          QDir::cleanPath(QCoreApplication::applicationDirPath() + "/.."),
                                          QStringLiteral("--devsim-config"), config});
    ASSERT_TRUE(script.waitForStarted(10000));
    Geometry login;
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired() && !login.window; QThread::msleep(200)) {
        const QByteArray ids = onDisplay("xdotool", {"search", "--onlyvisible", "--name", "^$"});
        for (const QByteArray& id : ids.split('\n')) {
            if (id.trimmed().isEmpty())
                continue;
            const QByteArray shape = onDisplay("xdotool", {"getwindowgeometry", QString::fromLatin1(id)});
            if (shape.contains("Geometry: 500x300"))
                login.window = WId(id.trimmed().toULongLong());
        }
    }
    EXPECT_NE(login.window, WId(0)) << "no login dialog";
    EXPECT_TRUE(run.stillScreenshot("shell_launch_login.png"));
    // The script's simulator holds the example devices where they were put.
    EXPECT_EQ(DevSimProcess::portsOf({free.at(0), 34499}).devices.size(), 4u);
    script.terminate();
    EXPECT_TRUE(script.waitForFinished(30000));
}

TEST_F(ProgramTest, WizardAddsTheFoundDevicesAndTheAlarmTipCountsTheirAlarms)
{
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Yard]\naddress = 127.0.0.81\npassword =\nserial = YARD0081\nanalog = 1\n", &error))
        << error;
    rememberLogin();
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("GUI/showwizard", true);
        // Long enough to find the countdown on the screen; the devices are
        // added when the start-up search has ended, however late that is.
        s.setValue("GUI/wizardwaittime", 6);
        s.setValue("AlarmGlobal/MotionDetect", true);
    }
    QProcessEnvironment env = environment();
    env.insert("OSTREL_DEVSIM_CONTROL",
               QString::fromStdString(sim.control().ip + ":" + std::to_string(sim.control().port)));
    ostrel.setProcessEnvironment(env);
    ostrel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ostrel.start(program(), QStringList());
    ASSERT_TRUE(ostrel.waitForStarted());

    const Geometry wizard = waitForWindow(QSize(400, 179));
    ASSERT_NE(wizard.window, WId(0)) << "no wizard";
    ASSERT_TRUE(run.stillScreenshot("shell_wizard.png"));
    const QList<Geometry> beforeQuestion = windows();
    click(wizard.rect.topLeft() + QPoint(242, 150)); // "OK", automatic
    ASSERT_NE(run.waitForNewWindow(beforeQuestion).window, WId(0)) << "no question";
    const QList<Geometry> withQuestion = windows();
    onDisplay("xdotool", {"key", "Return"});         // "Yes"
    ASSERT_NE(run.waitForNewWindow(withQuestion).window, WId(0)) << "no countdown";
    ASSERT_TRUE(run.stillScreenshot("shell_wizard_countdown.png"));
    QTRY_VERIFY_WITH_TIMEOUT(QSettings(home.file("data/users/admin/config.ini"), QSettings::IniFormat)
                                 .value("System/automodifyip").toBool(), 10000);

    // Once the added device is online its motion alarms reach the tip.
    const QRect tip(1600 - 141 - 40, 70, 141, 45);
    auto redCount = [&] {
        const QImage shot(screenshotPath("shell_alarm_tip.png"));
        int red = 0;
        for (int y = tip.top(); y < tip.bottom(); ++y) {
            for (int x = tip.left() + 80; x < tip.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                red += c.red() > 180 && c.green() < 80 && c.blue() < 80;
            }
        }
        return red;
    };
    int red = 0;
    for (QDeadlineTimer deadline(40000); !deadline.hasExpired() && red < 20; QThread::msleep(1000)) {
        sim.command("alarm Yard 0 4 0");
        screenshot("shell_alarm_tip.png");
        red = redCount();
    }
    EXPECT_GE(red, 20) << "the count shows in red";
    ASSERT_TRUE(screenshot("shell_alarm_tip_full.png"));
}
